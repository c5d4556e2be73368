/*
 * Draws windows and runs menus on the stack of video pages, where the active page number is also
 * the number of open windows. Windows and Menu both draw through Open, which moves one page up; a
 * menu then loops over keys until one gives an outcome. The window stays open when either returns,
 * so the caller pairs each call with CloseWindow. Bad geometry, an empty list or too many windows
 * ends the program through an exception.
 */
#include "ui/window.h"

#include <algorithm>

#include "platform/colors.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "ui/module_scope.h"
#include "ui/scrambled.h"
#include "ui/screen_frame.h"

namespace {

struct FrameChars {
  char topLeft, topRight, bottomLeft, bottomRight, vertical, horizontal;
};

// Indexed by the number of the FrameType, so the rows must keep the order of that enum, and the
// range check in Open must follow the table's size.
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

// Goes back to page 0 so that the message is not left on a page out of sight. The throw passes
// through the caller's ModuleScope, which then leaves "Windows" in ModuleName for the report.
[[noreturn]] void Fatal(Ui& ui, const std::string& message) {
  Screen& screen = ui.host.screen;
  screen.SetActivePage(0);
  screen.SetVisiblePage(0);
  screen.Print(message);
  throw ProgramEnd{{message}};
}

// The result has exactly `width` characters, cut or filled with blanks, so that drawing it covers
// whatever stood there before.
std::string Fit(const std::string& text, size_t width) {
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, ' ');
  return out;
}

void SetColors(Ui& ui, ColorPair c) { ui.host.screen.SetColor(c.fg, c.bg); }

// Opens one page above the menu that called it and closes again, so the menu's highlight is still
// there afterwards. Stored() gives new strings, which Decode can change without touching the
// constants.
void ShowInformation(Ui& ui) {
  std::string first = kInfoLine1.Stored(), second = kInfoLine2.Stored();
  Windows(ui, NoticeStyle().At(16, 10), {CenterText(Decode(ui, first), 60), CenterText(Decode(ui, second), 60)});
  WaitKey(ui);
  CloseWindow(ui);
}

void DrawItem(Ui& ui, const WindowSpec& style, const std::vector<std::string>& lines, size_t width, int item) {
  SetColors(ui, style.text);
  // Item 1 is on the row below the top border; column left + 2 skips the border and the blank
  // inside it.
  PrintAt(ui, style.top + item, style.left + 2, Fit(lines[item - 1], width));
}

void DrawHighlight(Ui& ui, const WindowSpec& style, const std::vector<std::string>& lines, size_t width, int item) {
  std::string text = Fit(lines[item - 1], width);
  if (width >= 2) {
    text[0] = '\xAF';
    text[1] = ' ';
  }
  // The closing mark goes one blank after the item's text: "  Quit  " has its first pair of blanks
  // at 6, so the mark lands at 7. The opening mark written above keeps the two leading blanks from
  // being found as a pair.
  size_t pair = text.find("  ");
  if (pair != std::string::npos) text[pair + 1] = '\xAE';
  SetColors(ui, style.highlight);
  PrintAt(ui, style.top + item, style.left + 2, text);
}

int HelpTopicOf(const MenuOptions& options, int item) {
  return options.helpBase != 0 ? MenuHelpTopic(options.helpBase, item, options.helpTopic) : options.helpTopic;
}

MenuChoice RunMenu(Ui& ui, const WindowSpec& style, const std::vector<std::string>& lines, size_t width,
                   const MenuOptions& options) {
  // Open has refused an empty list by now, so n is at least 1 and the wrapping below always finds
  // an item.
  int n = static_cast<int>(lines.size());
  int s = options.start;
  if (s < 1 || s > n) s = 1;
  // 0 stands for no highlight drawn yet; it differs from every valid item, so the first pass draws
  // one whatever the poll returned.
  int shown = 0;
  bool firstLook = true;
  for (;;) {
    // The first look does not wait, so the highlight appears at once; after
    // that, waiting for the key does what polling for it would.
    int k = firstLook ? PollKey(ui) : WaitKey(ui);
    firstLook = false;
    // 0 keeps the loop going. Items count from 1 and the other outcomes are negative, so none of
    // them can be taken for it.
    int outcome = 0;
    switch (k) {
      case key::kUp: --s; break;
      case key::kDown: ++s; break;
      case key::kEnter: outcome = s; break;
      case key::kEsc: outcome = kMenuEscape; break;
      case key::kLeft:
        if (options.sideExits) outcome = kMenuLeft;
        break;
      case key::kRight:
        if (options.sideExits) outcome = kMenuRight;
        break;
      case key::kF1: CallHelp(ui, HelpTopicOf(options, s)); break;
      case key::kAltC: ShowInformation(ui); break;
    }
    // Up from item 1 gives 0 and wraps to n; Down from n gives n + 1 and wraps to 1. This comes
    // before the drawing, which uses s as an index into the lines.
    if (s < 1) s = n;
    if (s > n) s = 1;
    if (s != shown) {
      if (shown) DrawItem(ui, style, lines, width, shown);
      DrawHighlight(ui, style, lines, width, s);
      shown = s;
    }
    if (outcome != 0) return {outcome, s};
  }
}

// Draws `lines` as a window of `style` one page up and shows it; returns the
// width of its lines.
size_t Open(Ui& ui, const WindowSpec& style, const std::vector<std::string>& lines, const std::string& topTitle,
            const std::string& bottomTitle) {
  Screen& screen = ui.host.screen;
  VideoInfo video = VideoState(screen);
  int p = video.activePage, q = p + 1;
  // Each open window takes a page, so the number of pages limits how deep windows can be stacked,
  // the information window over a menu included.
  if (q > kScreenPages - 1) Fatal(ui, "Error: Windows - not enough video pages");
  screen.CopyPage(p, q);
  screen.SetActivePage(q);
  if (lines.empty()) Fatal(ui, "Error: Windows - text array dimensioned incorrectly");
  size_t w = 0;
  for (const auto& line : lines) w = std::max(w, line.size());
  int n = static_cast<int>(lines.size());
  int bottom = style.top + n + 1;
  // Two borders and a blank inside each add 4 columns to the text: left 10 and width 60 end at 10
  // + 60 + 3 = 73.
  int right = style.left + static_cast<int>(w) + 3;
  if (style.top < 1 || style.left < 1 || bottom > kScreenRows || right > video.columns)
    Fatal(ui, "Error: Windows - part of window is off screen");
  int frame = static_cast<int>(style.frame);
  if (frame < 0 || frame > 4) Fatal(ui, "Error: Windows - Edge line type incorrect");
  const FrameChars& f = kFrames[frame];

  std::string horizontal(w + 2, f.horizontal);
  SetColors(ui, style.frameColors);
  PrintAt(ui, style.top, style.left, std::string(1, f.topLeft) + horizontal + f.topRight);
  for (int r = style.top + 1; r <= bottom - 1; ++r) {
    SetColors(ui, style.frameColors);
    PrintAt(ui, r, style.left, std::string(1, f.vertical));
    SetColors(ui, style.text);
    screen.Print(" " + Fit(lines[static_cast<size_t>(r - style.top - 1)], w) + " ");
    SetColors(ui, style.frameColors);
    screen.Print(std::string(1, f.vertical));
  }
  SetColors(ui, style.frameColors);
  PrintAt(ui, bottom, style.left, std::string(1, f.bottomLeft) + horizontal + f.bottomRight);
  auto title = [&](const std::string& text, int row, ColorPair colors) {
    if (text.empty()) return;
    SetColors(ui, colors);
    // With borders at 10 and 73, a title of 4 characters starts at (10 + 73 - 4 + 1) / 2 = 40. A
    // title too long for the window could start left of the screen, hence the floor at 1.
    int col = (style.left + right - static_cast<int>(text.size()) + 1) / 2;
    PrintAt(ui, row, std::max(col, 1), text);
  };
  title(topTitle, style.top, style.topTitle);
  title(bottomTitle, bottom, style.bottomTitle);
  screen.SetVisiblePage(q);
  return w;
}

}  // namespace

WindowSpec MessageStyle() {
  WindowSpec s;
  s.kind = WindowKind::Show;
  s.frame = FrameType::DoubleSingle;
  s.frameColors = {color::kYellow, color::kRed};
  s.text = {color::kWhite, color::kRed};
  s.topTitle = s.bottomTitle = {color::kYellow, color::kRed};
  return s;
}

WindowSpec KeyStyle() {
  WindowSpec s;
  s.kind = WindowKind::WaitForKey;
  s.frame = FrameType::Double;
  s.frameColors = {color::kBlack, color::kGreen};
  s.text = {color::kWhite, color::kGreen};
  s.topTitle = {color::kWhite, color::kBlue};
  s.bottomTitle = {color::kWhite, color::kGreen};
  return s;
}

WindowSpec MenuStyle() {
  WindowSpec s;
  s.kind = WindowKind::Menu;
  s.frame = FrameType::Double;
  s.frameColors = {color::kWhite, color::kBlue};
  s.text = {color::kGrey, color::kBlue};
  s.highlight = {color::kWhite, color::kBlack};
  s.topTitle = s.bottomTitle = {color::kYellow, color::kGrey};
  return s;
}

WindowSpec NoticeStyle() {
  WindowSpec s;
  s.kind = WindowKind::Show;
  s.frame = FrameType::DoubleSingle;
  s.frameColors = s.text = {color::kWhite, color::kMagenta};
  s.topTitle = s.bottomTitle = {color::kWhite, color::kMagenta};
  return s;
}

// Each band of bases maps its items to a run of topics: base 2000 gives items 2 to 7 the topics 29
// to 34, which must agree with kFirstTeamOption and kLastTeamOption. A base below 100 gives the
// whole menu one topic, so 5 gives 72 on every item.
int MenuHelpTopic(int b, int s, int current) {
  if (b < 100) return b + 67;
  if (b >= 1000 && b <= 1999) return b + s - 975;
  if (b >= 2000 && b <= 2999) return b + s - 1973;
  if (b >= 3000 && b <= 3999) return b + s - 2966;
  if (b >= 4000 && b <= 4999) return b + s - 3959;
  if (b >= 5000 && b <= 5999) {
    // Base 5000 gives item 1 topic 44. Item 7 would reach 50 but gives 74, and item 8 would reach
    // 51 but gives 50; topic 51 belongs to item 1 of base 6000.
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

VideoInfo VideoState(const Screen& screen) { return VideoInfo{3, kScreenCols, screen.ActivePage()}; }

int Windows(Ui& ui, const WindowSpec& style, std::vector<std::string> lines, const std::string& topTitle,
            const std::string& bottomTitle) {
  // A menu run this way drops both titles and returns only the outcome; call Menu itself to learn
  // the highlighted item too.
  if (style.kind == WindowKind::Menu) return Menu(ui, style, std::move(lines), {}).outcome;
  const ModuleScope scope(ui, "Windows");
  Screen& screen = ui.host.screen;
  // Drawing moves the cursor, so its place is kept here and put back once the window is done.
  int savedRow = screen.Row(), savedCol = screen.Col();
  Open(ui, style, lines, topTitle, bottomTitle);
  int result = style.kind == WindowKind::WaitForKey ? WaitKey(ui) : 0;
  screen.Locate(savedRow, savedCol, false);
  return result;
}

MenuChoice Menu(Ui& ui, const WindowSpec& style, std::vector<std::string> items, const MenuOptions& options) {
  const ModuleScope scope(ui, "Windows");
  Screen& screen = ui.host.screen;
  int savedRow = screen.Row(), savedCol = screen.Col();
  // The blanks make room for the highlight's two marks. They go into this function's own copy, so
  // the caller's items stay as they were.
  for (auto& item : items) item = "  " + item + "  ";
  const size_t width = Open(ui, style, items, "", "");
  const MenuChoice choice = RunMenu(ui, style, items, width, options);
  screen.Locate(savedRow, savedCol, false);
  return choice;
}

void CloseWindow(Ui& ui) {
  Screen& screen = ui.host.screen;
  int p = VideoState(screen).activePage;
  // On page 0 no window is open, and an extra call does nothing.
  if (p > 0) {
    screen.SetActivePage(p - 1);
    screen.SetVisiblePage(p - 1);
  }
}

void CloseAllWindows(Ui& ui) {
  // The count is taken before the loop because each CloseWindow lowers the active page.
  int p = VideoState(ui.host.screen).activePage;
  for (int i = 0; i < p; ++i) CloseWindow(ui);
}
