#include "ui/screen_frame.h"

#include "platform/sound.h"
#include "run.h"
#include "ui/scrambled.h"

void SetColor(Run& run, int fg, int bg) { run.screen.SetColor(fg, bg); }

void PrintAt(Run& run, int row, int col, const std::string& text) {
  run.screen.Locate(row, col, false);
  run.screen.Print(text);
}

void ClearScreen(Run& run) {
  run.ModuleName = "ClearScreen";
  Screen& s = run.screen;
  s.SetActivePage(0);
  s.SetVisiblePage(0);
  s.SetColor(7, 0);
  s.Clear();
  s.SetCursorVisible(false);
  s.SetColor(15, 4);
  PrintAt(run, 1, 1, CenterText(run.TitleLine, 80));
  PrintAt(run, 2, 1, CenterText(run.CurrentDateLong + std::string(32, ' ') + "F1=Help ", 80));
  s.SetColor(15, 1);
}

void DrawBox(Run& run, int top, int left, int bottom, int right) {
  int inner = right - left - 1;
  if (inner < 0) inner = 0;
  PrintAt(run, top, left, "\xC9" + std::string(inner, '\xCD') + "\xBB");
  for (int row = top + 1; row <= bottom - 1; ++row)
    PrintAt(run, row, left, "\xBA" + std::string(inner, ' ') + "\xBA");
  PrintAt(run, bottom, left, "\xC8" + std::string(inner, '\xCD') + "\xBC");
}

std::string CenterText(std::string& text, int width) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
  } else {
    size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
  }
  int extra = width - static_cast<int>(text.size());
  if (extra <= 0) return text;
  return std::string(extra / 2, ' ') + text + std::string(extra - extra / 2, ' ');
}

std::string CenterText(const std::string& text, int width) {
  std::string copy = text;
  return CenterText(copy, width);
}

int WaitKey(Run& run) { return run.console.ReadKey(run.screen, true); }

int PollKey(Run& run) { return run.console.ReadKey(run.screen, false); }

void FlushKeyboard(Run& run) { run.console.FlushInput(); }

std::string& Decode(Run& run, std::string& text) {
  for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) - kScrambleOffset);
  run.ModuleName = " DECODE";
  return text;
}

void CallHelp(Run& run) {
  if (run.ShowHelp) run.ShowHelp(run);
  else PlayTune(run, 1);
}
