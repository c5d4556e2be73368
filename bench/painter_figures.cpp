// Bytes the painter writes to the terminal for each kind of screen change,
// against ncurses drawing the very same frames: the program's own screens,
// recorded at each key wait, painted both ways into an 80 x 25 xterm.
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/startup.h"
#include "store/league_files.h"
#include "ui/window.h"

namespace {

struct Frame {
  Page page;
  CursorState cursor;
};

// A console that keeps what the terminal would show at every key wait.
class RecordingConsole : public ScriptedConsole {
 public:
  int ReadKey(const Screen& screen, bool wait) override {
    if (wait) Keep(screen);
    return ScriptedConsole::ReadKey(screen, wait);
  }
  void Keep(const Screen& screen) { frames.push_back({screen.VisiblePage(), CursorOf(screen)}); }
  std::vector<Frame> frames;
};

// The frames the figures use, by their place in the recording.
enum FrameAt : size_t {
  kDateScreen = 1,
  kMainMenu = 2,       // the first pull-down, then four highlight moves
  kThirdPullDown = 8,  // then two highlight moves
  kPlayerSearch = 11,  // then "Player" typed into its name field
  kBackAtTheMenu = 18,
  kMessageOpen = 19,  // a message window over the menu
  kMessageClosed = 20,
};

// A full league started up to its main menu, a walk through two pull-downs
// into Player Search, a name typed and the search left; then a message
// window opened over the menu and closed.
std::vector<Frame> RecordFrames() {
  BenchLeague bench("brantor-bench-painter", kTeamSlots);
  FillRosters(bench.league, kTeamSlots);
  std::ofstream(bench.dir / "brntr.hlp") << std::string(700 * 95, ' ');
  RecordingConsole console;
  Program program(console);
  program.host.drives.Map('C', bench.dir.string());
  program.host.drives.Select('C');
  program.host.systemDate = "06-08-1995";
  using namespace key;
  console.Type({'x', kEnter, kDown, kDown, kDown, kDown, kRight, kRight, kDown, kDown, kEnter});
  console.TypeText("Player");
  console.Type(kEsc);
  try {
    Startup(program);
  } catch (const KeysExhausted&) {
  }
  Windows(program.ui, MessageStyle().At(10, 27), {"Proposed Trade Would Bring", "Team 3 Over 30 Players"}, " ERROR ",
          "");
  console.Keep(program.host.screen);
  CloseWindow(program.ui);
  console.Keep(program.host.screen);
  return console.frames;
}

// One paint to measure: the terminal shows frame `from` (garbled by a
// resize when `resized`), and is brought to frame `to`.
struct Step {
  size_t from, to;
  bool resized = false;
};

// Paints through the program's painter, counting the bytes of each measured step.
size_t PainterBytes(const std::vector<Frame>& frames, const std::vector<Step>& steps) {
  Painter painter;
  size_t bytes = 0;
  for (const Step& step : steps) {
    painter.Paint(frames[step.from].page, frames[step.from].cursor);
    if (step.resized) painter.Invalidate();
    bytes += painter.Paint(frames[step.to].page, frames[step.to].cursor).size();
  }
  return bytes;
}

// ncurses on a terminal of xterm-256color's kind, writing into a file whose
// growth is its output. Each PC colour pair is a colour pair of its own.
class Curses {
 public:
  Curses() {
    std::setlocale(LC_ALL, "C.UTF-8");
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    out_ = std::tmpfile();
    in_ = std::fopen("/dev/null", "r");
    screen_ = newterm("xterm-256color", out_, in_);
    set_term(screen_);
    start_color();
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 16; ++fg)
        init_pair(static_cast<short>(Pair(MakeAttr(fg, bg))), static_cast<short>(AnsiColor(fg) | (fg & 8)),
                  static_cast<short>(AnsiColor(bg)));
    Written();
  }
  ~Curses() {
    endwin();
    delscreen(screen_);
    std::fclose(out_);
    std::fclose(in_);
  }
  Curses(const Curses&) = delete;
  Curses& operator=(const Curses&) = delete;

  // Draws `frame` into the window and updates the terminal.
  void Draw(const Frame& frame) {
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col) {
        const Cell& cell = frame.page[Screen::Index(row, col)];
        const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437Glyph(cell.ch)), 0};
        cchar_t c{};
        setcchar(&c, glyph, AttrBlink(cell.attr) ? A_BLINK : A_NORMAL, static_cast<short>(Pair(cell.attr)), nullptr);
        mvwadd_wch(stdscr, row - 1, col - 1, &c);  // the last cell cannot move the cursor on: ERR, but drawn
      }
    curs_set(frame.cursor.visible ? 1 : 0);
    leaveok(stdscr, frame.cursor.visible ? FALSE : TRUE);
    if (frame.cursor.visible) wmove(stdscr, frame.cursor.row - 1, frame.cursor.col - 1);
    wnoutrefresh(stdscr);
    doupdate();
  }
  // As after a resize: the whole screen cleared and drawn again.
  void Redraw(const Frame& frame) {
    clearok(curscr, TRUE);
    Draw(frame);
  }
  // Bytes written since the last call.
  size_t Written() {
    std::fflush(out_);
    struct stat st {};
    fstat(fileno(out_), &st);
    const size_t grown = static_cast<size_t>(st.st_size) - size_;
    size_ = static_cast<size_t>(st.st_size);
    return grown;
  }

 private:
  static int Pair(uint8_t attr) { return 1 + AttrFg(attr) + 16 * AttrBg(attr); }

  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  SCREEN* screen_ = nullptr;
  size_t size_ = 0;
};

size_t CursesBytes(Curses& curses, const std::vector<Frame>& frames, const std::vector<Step>& steps) {
  size_t bytes = 0;
  for (const Step& step : steps) {
    curses.Draw(frames[step.from]);
    curses.Written();
    if (step.resized)
      curses.Redraw(frames[step.to]);
    else
      curses.Draw(frames[step.to]);
    bytes += curses.Written();
  }
  return bytes;
}

// Steps from each frame to the next, `first` to `last`.
std::vector<Step> Run(size_t first, size_t last) {
  std::vector<Step> steps;
  for (size_t i = first; i < last; ++i) steps.push_back({i, i + 1});
  return steps;
}

struct Kind {
  const char* what;
  const char* unit;  // what the count is divided by
  size_t units;
  std::vector<Step> steps;
  double goal = 0;  // bytes per unit at most, beside ncurses (0: ncurses alone)
};

}  // namespace

void PainterFigures() {
  const std::vector<Frame> frames = RecordFrames();
  if (frames.size() != kMessageClosed + 1) {
    std::printf("painter figures: the walk through the screens gave %zu frames, not %d: mend RecordFrames\n",
                frames.size(), static_cast<int>(kMessageClosed) + 1);
    return;
  }
  std::vector<Step> moves = Run(kMainMenu, kMainMenu + 4);
  for (const Step& move : Run(kThirdPullDown, kThirdPullDown + 2)) moves.push_back(move);
  const std::vector<Kind> kinds = {
      {"a full redraw after a resize",
       "screen",
       3,
       {{kDateScreen, kDateScreen, true}, {kMainMenu, kMainMenu, true}, {kPlayerSearch, kPlayerSearch, true}}},
      {"closing a window", "window", 1, {{kMessageOpen, kMessageClosed}}},
      {"opening and closing one", "window", 1, {{kBackAtTheMenu, kMessageOpen}, {kMessageOpen, kMessageClosed}}},
      {"a screen change",
       "change",
       3,
       {{kDateScreen, kMainMenu}, {kThirdPullDown + 2, kPlayerSearch}, {kPlayerSearch + 6, kBackAtTheMenu}}},
      {"a menu highlight move", "move", moves.size(), moves},
      {"typing one character in a field", "character", 6, Run(kPlayerSearch, kPlayerSearch + 6), 2},
  };
  Curses curses;
  for (const Kind& kind : kinds) {
    const double n = static_cast<double>(kind.units);
    const double ours = static_cast<double>(PainterBytes(frames, kind.steps)) / n;
    const double theirs = static_cast<double>(CursesBytes(curses, frames, kind.steps)) / n;
    char goal[80];
    if (kind.goal > 0)
      std::snprintf(goal, sizeof goal, "goal: at most %.0f and at or below ncurses", kind.goal);
    else
      std::snprintf(goal, sizeof goal, "goal: at or below ncurses");
    std::printf("painter, %s: %.1f bytes per %s, ncurses %.1f (%.2f x; %s)\n", kind.what, ours, kind.unit, theirs,
                ours / theirs, goal);
  }
}
