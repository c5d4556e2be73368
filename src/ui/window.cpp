#include "ui/window.h"

#include <algorithm>

#include "platform/faults.h"
#include "run.h"
#include "ui/keys.h"
#include "ui/scrambled.h"
#include "ui/screen_frame.h"

namespace {

struct FrameChars {
  char topLeft, topRight, bottomLeft, bottomRight, vertical, horizontal;
};

constexpr FrameChars kFrames[] = {
    {' ', ' ', ' ', ' ', ' ', ' '},
    {'\xDA', '\xBF', '\xC0', '\xD9', '\xB3', '\xC4'},
    {'\xC9', '\xBB', '\xC8', '\xBC', '\xBA', '\xCD'},
    {'\xD5', '\xB8', '\xD4', '\xBE', '\xB3', '\xCD'},
    {'\xCB', '\xCB', '\xC8', '\xBC', '\xBA', '\xCD'},
};

// The information window's two texts, kept scrambled.
constexpr ScrambledText kInfoLine1("Brantor Fantasy Baseball  -  Release 2.6");
constexpr ScrambledText kInfoLine2("A rotisserie league commissioner's program by Vexlo");

[[noreturn]] void Fatal(Run& run, const std::string& message) {
  run.screen.SetActivePage(0);
  run.screen.SetVisiblePage(0);
  run.screen.Print(message);
  throw ProgramEnd{{message}};
}

std::string Fit(const std::string& text, size_t width) {
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, ' ');
  return out;
}

void ShowInformation(Run& run) {
  std::string first = kInfoLine1.Stored(), second = kInfoLine2.Stored();
  run.NoticeStyle.top = 16;
  run.NoticeStyle.left = 10;
  Windows(run, run.NoticeStyle,
          {CenterText(Decode(run, first), 60), CenterText(Decode(run, second), 60)});
  WaitKey(run);
  CloseWindow(run);
}

void DrawHighlight(Run& run, const WindowSpec& style, const std::vector<std::string>& lines,
                   size_t width, int item) {
  std::string text = Fit(lines[item - 1], width);
  if (width >= 2) {
    text[0] = '\xAF';
    text[1] = ' ';
  }
  size_t pair = text.find("  ");
  if (pair != std::string::npos) text[pair + 1] = '\xAE';
  run.screen.SetColor(style.highlightFg, style.highlightBg);
  PrintAt(run, style.top + item, style.left + 2, text);
}

int RunMenu(Run& run, const WindowSpec& style, const std::vector<std::string>& lines, size_t width) {
  int n = static_cast<int>(lines.size());
  int s = run.MenuMemory > 0 ? run.MenuMemory : 1;
  if (s < 1 || s > n) s = 1;
  int shown = 0;
  bool firstLook = true;
  for (;;) {
    // The first look does not wait, so the highlight appears at once; after
    // that, waiting for the key does what polling for it would.
    int k = firstLook ? PollKey(run) : WaitKey(run);
    firstLook = false;
    int outcome = 0;
    switch (k) {
      case key::kUp: --s; break;
      case key::kDown: ++s; break;
      case key::kEnter: outcome = s; break;
      case key::kEsc: outcome = kMenuEscape; break;
      case key::kLeft: if (run.MenuSideExit == 1) outcome = kMenuLeft; break;
      case key::kRight: if (run.MenuSideExit == 1) outcome = kMenuRight; break;
      case key::kF1:
        run.HelpTopic = static_cast<int16_t>(MenuHelpTopic(run.HelpBase, s, run.HelpTopic));
        CallHelp(run);
        break;
      case key::kAltC: ShowInformation(run); break;
    }
    if (s < 1) s = n;
    if (s > n) s = 1;
    if (run.MenuMemory > 0) run.MenuMemory = static_cast<int16_t>(s);
    if (s != shown) {
      if (shown) {
        run.screen.SetColor(style.textFg, style.textBg);
        PrintAt(run, style.top + shown, style.left + 2, Fit(lines[shown - 1], width));
      }
      DrawHighlight(run, style, lines, width, s);
      shown = s;
    }
    if (outcome != 0) return outcome;
  }
}

}  // namespace

int MenuHelpTopic(int b, int s, int current) {
  if (b < 100) return b + 67;
  if (b >= 1000 && b <= 1999) return b + s - 975;
  if (b >= 2000 && b <= 2999) return b + s - 1973;
  if (b >= 3000 && b <= 3999) return b + s - 2966;
  if (b >= 4000 && b <= 4999) return b + s - 3959;
  if (b >= 5000 && b <= 5999) {
    int t = b + s - 4957;
    if (t == 50) return 74;
    if (t == 51) return 50;
    return t;
  }
  if (b >= 6000 && b <= 6499) return b + s - 5950;
  if (b >= 6500 && b <= 6999) return b + s - 6443;
  if (b >= 7000 && b <= 7999) return b + s - 6940;
  if (b >= 8000 && b <= 8999) return b + s - 7936;
  return current;
}

VideoInfo VideoState(Run& run) { return VideoInfo{3, kScreenCols, run.screen.ActivePage()}; }

void Windows(Run& run, WindowSpec& style, std::vector<std::string>&& lines, const std::string& topTitle,
             const std::string& bottomTitle) {
  Windows(run, style, lines, topTitle, bottomTitle);
}

void Windows(Run& run, WindowSpec& style, std::vector<std::string>& lines, const std::string& topTitle,
             const std::string& bottomTitle) {
  run.ModuleName = "Windows";
  Screen& screen = run.screen;
  VideoInfo video = VideoState(run);
  int savedRow = screen.Row(), savedCol = screen.Col();
  int p = video.activePage, q = p + 1;
  if (q > kScreenPages - 1) Fatal(run, "Error: Windows - not enough video pages");
  screen.CopyPage(p, q);
  screen.SetActivePage(q);
  if (lines.empty()) Fatal(run, "Error: Windows - text array dimensioned incorrectly");
  if (style.kind == 2)
    for (auto& line : lines) line = "  " + line + "  ";
  size_t w = 0;
  for (const auto& line : lines) w = std::max(w, line.size());
  int n = static_cast<int>(lines.size());
  int bottom = style.top + n + 1;
  int right = style.left + static_cast<int>(w) + 3;
  if (style.top < 1 || style.left < 1 || bottom > kScreenRows || right > video.columns)
    Fatal(run, "Error: Windows - part of window is off screen");
  if (style.frame < 0 || style.frame > 4) Fatal(run, "Error: Windows - Edge line type incorrect");
  const FrameChars& f = kFrames[style.frame];

  std::string horizontal(w + 2, f.horizontal);
  screen.SetColor(style.frameFg, style.frameBg);
  PrintAt(run, style.top, style.left, std::string(1, f.topLeft) + horizontal + f.topRight);
  for (int r = style.top + 1; r <= bottom - 1; ++r) {
    screen.SetColor(style.frameFg, style.frameBg);
    PrintAt(run, r, style.left, std::string(1, f.vertical));
    screen.SetColor(style.textFg, style.textBg);
    screen.Print(" " + Fit(lines[r - style.top - 1], w) + " ");
    screen.SetColor(style.frameFg, style.frameBg);
    screen.Print(std::string(1, f.vertical));
  }
  screen.SetColor(style.frameFg, style.frameBg);
  PrintAt(run, bottom, style.left, std::string(1, f.bottomLeft) + horizontal + f.bottomRight);
  auto title = [&](const std::string& text, int row, int fg, int bg) {
    if (text.empty()) return;
    screen.SetColor(fg, bg);
    int col = (style.left + right - static_cast<int>(text.size()) + 1) / 2;
    PrintAt(run, row, std::max(col, 1), text);
  };
  title(topTitle, style.top, style.topTitleFg, style.topTitleBg);
  title(bottomTitle, bottom, style.bottomTitleFg, style.bottomTitleBg);
  screen.SetVisiblePage(q);

  if (style.kind == 1) style.result = static_cast<int16_t>(WaitKey(run));
  else if (style.kind == 2) style.result = static_cast<int16_t>(RunMenu(run, style, lines, w));
  else style.result = 0;
  screen.Locate(savedRow, savedCol, false);
}

void CloseWindow(Run& run) {
  int p = VideoState(run).activePage;
  if (p > 0) {
    run.screen.SetActivePage(p - 1);
    run.screen.SetVisiblePage(p - 1);
  }
}

void CloseAllWindows(Run& run) {
  int p = VideoState(run).activePage;
  for (int i = 0; i < p; ++i) CloseWindow(run);
}

void ResetWindowStyles(Run& run) {
  auto set = [](WindowSpec& s, int kind, int frame, int ffg, int fbg, int tfg, int tbg, int hfg, int hbg,
                int ttfg, int ttbg, int btfg, int btbg) {
    s.kind = static_cast<int16_t>(kind);
    s.frame = static_cast<int16_t>(frame);
    s.frameFg = static_cast<int16_t>(ffg), s.frameBg = static_cast<int16_t>(fbg);
    s.textFg = static_cast<int16_t>(tfg), s.textBg = static_cast<int16_t>(tbg);
    s.highlightFg = static_cast<int16_t>(hfg), s.highlightBg = static_cast<int16_t>(hbg);
    s.topTitleFg = static_cast<int16_t>(ttfg), s.topTitleBg = static_cast<int16_t>(ttbg);
    s.bottomTitleFg = static_cast<int16_t>(btfg), s.bottomTitleBg = static_cast<int16_t>(btbg);
  };
  set(run.MessageStyle, 0, 3, 14, 4, 15, 4, 0, 0, 14, 4, 14, 4);
  set(run.KeyStyle, 1, 2, 0, 2, 15, 2, 0, 0, 15, 1, 15, 2);
  set(run.MenuStyle, 2, 2, 15, 1, 7, 1, 15, 0, 14, 7, 14, 7);
  set(run.NoticeStyle, 0, 3, 15, 5, 15, 5, 0, 0, 15, 5, 15, 5);
}
