/*
 * Works out how long a music string would sound and uses that as the pause after a single terminal
 * bell. PlayTune decides whether to ring, notes the console's wait count for its next call, then
 * rings and pauses.
 */
#include "platform/sound.h"

#include <cctype>

#include "platform/host.h"
#include "platform/text.h"

namespace {

// Leaves i on the first non-digit; -1 tells a missing number from a written 0.
int ReadNumber(const std::string& s, size_t& i) {
  int n = 0;
  bool any = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    n = n * 10 + (s[i++] - '0');
    any = true;
  }
  return any ? n : -1;
}

}  // namespace

int MusicLengthMs(const std::string& music) {
  double tempo = 120, length = 4, total = 0;
  size_t i = 0;
  auto noteMs = [&](double len, int dots) {
    // A whole note lasts 240000 / tempo ms: T120 with L4 gives 500, one dot makes it 750, two 875.
    double ms = 240000.0 / (tempo * len);
    double extra = ms;
    for (int d = 0; d < dots; ++d) {
      extra /= 2;
      ms += extra;
    }
    return ms;
  };
  while (i < music.size()) {
    const char c = UpperLetter(music[i++]);
    if (c == 'T') {
      int n = ReadNumber(music, i);
      if (n >= 32 && n <= 255) tempo = n;
    } else if (c == 'L') {
      int n = ReadNumber(music, i);
      if (n >= 1 && n <= 64) length = n;
    } else if (c == 'O') {
      ReadNumber(music, i);
    } else if (c == 'M') {
      if (i < music.size()) ++i;  // MN, ML, MS: articulation only, not length
    } else if ((c >= 'A' && c <= 'G') || c == 'P' || c == 'N') {
      if (c != 'P' && i < music.size() && (music[i] == '#' || music[i] == '+' || music[i] == '-')) ++i;
      int n = ReadNumber(music, i);
      double len = length;
      // The number after N is not a length, so N keeps the L setting, as do lengths outside 1-64.
      if (c == 'P' && n >= 1 && n <= 64) len = n;
      if (c >= 'A' && c <= 'G' && n >= 1 && n <= 64) len = n;
      int dots = 0;
      while (i < music.size() && music[i] == '.') ++i, ++dots;
      total += noteMs(len, dots);
    }
  }
  return static_cast<int>(total + 0.5);
}

std::string TuneMusic(int tune) {
  // Six notes of 25 ms and a last one of 100 ms: 250 ms.
  if (tune == 1) return "T150L64MSO4BFC<GD<AL16E";
  if (tune == 2) return "T150L64MSO3DFA>CEGL16B";
  return "";
}

void PlayTune(Host& host, int tune) {
  std::string music = TuneMusic(tune);
  if (music.empty() || !host.soundOn) return;
  // Refused keys that arrive together (a paste) ring once, for the first.
  if (host.rangAtWait == host.console.Waits() && host.console.KeyWaiting()) return;
  host.rangAtWait = host.console.Waits();
  host.console.Bell();
  host.console.Pause(host.screen, MusicLengthMs(music));
}
