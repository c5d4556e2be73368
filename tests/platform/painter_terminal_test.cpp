// The painter's output as a terminal shows it: after every paint of a
// sequence, each cell of a real terminal model holds the page's glyph in the
// page's colours, whatever the painter chose to leave out.
#include <gtest/gtest.h>

#include <random>

#include "league_fixture.h"
#include "platform/keys.h"
#include "shell/startup.h"
#include "terminal_model.h"
#include "ui/window.h"

namespace {

// Every code in every colour pair: code i in foreground i % 32 (blinking
// from 16 on) on background i / 32 % 8.
Page EveryGlyphAndColour() {
  Page page;
  for (size_t i = 0; i < page.size(); ++i) {
    const int n = static_cast<int>(i);
    page[i] = Cell{static_cast<uint8_t>(n % 256), MakeAttr(n % 32, n / 32 % 8)};
  }
  return page;
}

Cell& At(Page& page, int row, int col) { return page[static_cast<size_t>(Screen::Index(row, col))]; }

// Each step of `pages` shown as painted; `what` names the sequence.
void ExpectEachShown(const std::vector<Page>& pages, const char* what) {
  const std::vector<TermView> views = PaintThrough(pages);
  for (size_t i = 0; i < pages.size(); ++i) EXPECT_TRUE(ShowsPage(views[i], pages[i])) << what << ", paint " << i + 1;
}

TEST(PainterOnATerminal, AFullPaintShowsEveryGlyphInItsColours) {
  ExpectEachShown({EveryGlyphAndColour()}, "every glyph");
}

// A cell whose character stays and whose colour alone changes is painted.
TEST(PainterOnATerminal, AChangeOfColourAloneIsPainted) {
  std::vector<Page> pages = {EveryGlyphAndColour()};
  auto next = [&](auto change) {
    Page page = pages.back();
    change(page);
    pages.push_back(page);
  };
  next([](Page& p) { At(p, 5, 10).attr = MakeAttr(AttrFg(At(p, 5, 10).attr) ^ 4, AttrBg(At(p, 5, 10).attr)); });
  next([](Page& p) { At(p, 5, 11).attr = MakeAttr(AttrFg(At(p, 5, 11).attr), (AttrBg(At(p, 5, 11).attr) + 1) % 8); });
  next([](Page& p) { At(p, 5, 12).attr ^= 0x80; });  // blink alone
  next([](Page& p) {
    for (int col = 1; col <= kScreenCols; ++col) At(p, 12, col).attr = MakeAttr(14, 4);  // a whole row
  });
  next([](Page& p) { At(p, 25, 80).attr = MakeAttr(1, 7); });  // the last cell
  next([](Page& p) { At(p, 12, 3).attr = MakeAttr(15, 1); });  // one cell inside a run of another colour
  ExpectEachShown(pages, "colour changes");
}

TEST(PainterOnATerminal, AChangeOfCharacterAloneIsPainted) {
  std::vector<Page> pages = {EveryGlyphAndColour()};
  for (int col : {1, 2, 4, 8, 80}) {
    Page page = pages.back();
    At(page, 7, col).ch = static_cast<uint8_t>(At(page, 7, col).ch ^ 0x41);
    pages.push_back(page);
  }
  ExpectEachShown(pages, "character changes");
}

// A screen cleared to blanks in a colour, written, and cleared in another.
TEST(PainterOnATerminal, AnEraseShowsBlanksInTheirColour) {
  Screen s;
  std::vector<Page> pages;
  s.SetColor(15, 1);
  s.Clear();
  pages.push_back(s.VisiblePage());
  s.PrintAt(10, 20, "Print League Newsletter");
  s.SetColor(30, 4);
  s.PrintAt(25, 70, "blinking!!");
  pages.push_back(s.VisiblePage());
  s.SetColor(7, 0);
  s.Clear();
  pages.push_back(s.VisiblePage());
  ExpectEachShown(pages, "erase");
}

TEST(PainterOnATerminal, AWindowOpenedAndClosedIsShownAndTakenAway) {
  TestRun r;
  r.host.screen.SetColor(14, 1);
  r.host.screen.Clear();
  for (int row = 1; row <= kScreenRows; ++row)
    r.host.screen.PrintAt(row, 1, std::string(80, static_cast<char>('A' + row)));
  std::vector<Page> pages = {r.host.screen.VisiblePage()};
  Windows(r.ui, MessageStyle().At(10, 27), {"Proposed Trade Would Bring", "Team A"}, " ERROR ", "");
  pages.push_back(r.host.screen.VisiblePage());
  Windows(r.ui, NoticeStyle().At(12, 5), {"a second window over the first"});
  pages.push_back(r.host.screen.VisiblePage());
  CloseWindow(r.ui);
  pages.push_back(r.host.screen.VisiblePage());
  CloseWindow(r.ui);
  pages.push_back(r.host.screen.VisiblePage());
  ASSERT_NE(pages[1], pages[0]);
  ASSERT_EQ(pages[4], pages[0]);
  ExpectEachShown(pages, "windows");
}

// After a resize the terminal's cells are lost or garbled; the painter,
// told so, writes everything again.
TEST(PainterOnATerminal, AResizeRepaintsEverything) {
  const Page page = EveryGlyphAndColour();
  const std::vector<TermView> views = PaintThrough({PaintStep{page}, PaintStep{page, {}, true}});
  EXPECT_TRUE(ShowsPage(views[1], page));
}

TEST(PainterOnATerminal, TheCursorIsWhereTheProgramHasItAndAsItHasIt) {
  const Page page = EveryGlyphAndColour();
  const std::vector<PaintStep> steps = {
      {page, {3, 7, true, CursorShape::Thin}},          {page, {3, 8, true, CursorShape::Thin}},
      {page, {25, 80, true, CursorShape::Block}},       {page, {1, 1, false, CursorShape::Block}},
      {page, {11, 40, true, CursorShape::Block}, true},
  };
  const std::vector<TermView> views = PaintThrough(steps);
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_TRUE(ShowsPage(views[i], steps[i].page, steps[i].cursor)) << "paint " << i + 1;
}

// Many small changes, near each other and apart, of characters, colours or
// both, some putting back what was there: each paint shows its page.
TEST(PainterOnATerminal, RandomChangesAreEachShown) {
  std::mt19937 random(1977);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const uint8_t glyphs[] = {' ', 'a', 'b', 0xB0, 0xC9, 0xFF};
  std::vector<PaintStep> steps = {{EveryGlyphAndColour()}};
  for (int step = 0; step < 300; ++step) {
    PaintStep next = steps.back();
    const int row = 1 + pick(kScreenRows), col = 1 + pick(kScreenCols);
    for (int n = pick(8); n >= 0; --n) {
      Cell& cell = At(next.page, row, std::min(kScreenCols, col + pick(6)));
      if (pick(2)) cell.ch = glyphs[pick(6)];
      if (pick(2)) cell.attr = MakeAttr(pick(32), pick(8));
    }
    next.cursor = {1 + pick(kScreenRows), 1 + pick(kScreenCols), pick(3) > 0,
                   pick(2) ? CursorShape::Block : CursorShape::Thin};
    next.resized = pick(50) == 0;
    steps.push_back(next);
  }
  const std::vector<TermView> views = PaintThrough(steps);
  for (size_t i = 0; i < steps.size(); ++i)
    ASSERT_TRUE(ShowsPage(views[i], steps[i].page, steps[i].cursor)) << "paint " << i + 1;
}

// A console that keeps the page and cursor the terminal is to show at
// every key wait.
class RecordingConsole : public ScriptedConsole {
 public:
  int ReadKey(const Screen& screen, bool wait) override {
    if (wait) Keep(screen);
    return ScriptedConsole::ReadKey(screen, wait);
  }
  void Keep(const Screen& s) { steps.push_back({s.VisiblePage(), {s.Row(), s.Col(), s.CursorVisible(), s.Shape()}}); }
  std::vector<PaintStep> steps;
};

// The program's own screens, each painted over the one before: the title,
// a screen change to the date and to the main menu, highlight moves in two
// pull-downs, Player Search with a name typed and left, a message window
// opened and closed; then each screen again after a resize.
TEST(PainterOnATerminal, TheProgramsScreensAreEachShown) {
  LeagueRun league;
  RecordingConsole console;
  Program program(console);
  program.host.drives.Map('C', league.dir.path());
  program.host.drives.Select('C');
  program.host.systemDate = "06-08-1995";
  using namespace key;
  console.Type({'x', kEnter, kDown, kDown, kDown, kRight, kRight, kDown, kDown, kEnter});
  console.TypeText("Player");
  console.Type({kBackspace, kLeft, kLeft, kDelete, kEsc});
  EXPECT_EQ(StartupOutcome(program), "keys");
  Windows(program.ui, MessageStyle().At(10, 27), {"Proposed Trade Would Bring", "Team A Over 30 Players"}, " ERROR ",
          "");
  console.Keep(program.host.screen);
  CloseWindow(program.ui);
  console.Keep(program.host.screen);
  std::vector<PaintStep> steps = console.steps;
  ASSERT_GE(steps.size(), 20u);
  for (const PaintStep& step : console.steps) steps.push_back({step.page, step.cursor, true});
  const std::vector<TermView> views = PaintThrough(steps);
  int typed = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_TRUE(ShowsPage(views[i], steps[i].page, steps[i].cursor)) << "paint " << i + 1;
    if (i > 0 && steps[i].cursor.visible && steps[i - 1].cursor.visible && !steps[i].resized) ++typed;
  }
  EXPECT_GE(typed, 6);  // the name field was painted key by key
}

// Whole screens of blank runs and boxes in every colour, blinking ones
// among them, blank codes other than 32, text over them, rows cleared to
// their end or in part, and resizes: each paint shows its page.
TEST(PainterOnATerminal, RandomScreensAreEachShown) {
  std::mt19937 random(1991);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const uint8_t blanks[] = {' ', ' ', ' ', 0, 255};
  std::vector<PaintStep> steps;
  Page page;
  page.fill(Cell{' ', MakeAttr(7, 0)});
  for (int step = 0; step < 400; ++step) {
    const int kind = pick(6);
    const uint8_t attr = MakeAttr(pick(32), pick(8));
    if (kind == 0) {
      page.fill(Cell{blanks[pick(5)], attr});
    } else if (kind == 1) {  // a box of blanks, as a window opens
      const int top = 1 + pick(kScreenRows), left = 1 + pick(kScreenCols);
      const int bottom = std::min(kScreenRows, top + pick(12)), right = std::min(kScreenCols, left + pick(60));
      for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col) At(page, row, col) = Cell{blanks[pick(5)], attr};
    } else if (kind == 2) {  // a row blanked from a column to its end
      const int row = 1 + pick(kScreenRows);
      for (int col = 1 + pick(kScreenCols); col <= kScreenCols; ++col) At(page, row, col) = Cell{' ', attr};
    } else {  // text, a word or a line of it
      const int row = 1 + pick(kScreenRows), col = 1 + pick(kScreenCols);
      for (int c = col, n = pick(kind == 3 ? 80 : 6); c <= kScreenCols && n >= 0; ++c, --n)
        At(page, row, c) =
            Cell{static_cast<uint8_t>(pick(3) ? 'a' + pick(26) : pick(256)), pick(4) ? attr : page[0].attr};
    }
    const CursorState cursor{1 + pick(kScreenRows), 1 + pick(kScreenCols), pick(3) > 0,
                             pick(2) ? CursorShape::Block : CursorShape::Thin};
    steps.push_back({page, cursor, pick(30) == 0});
  }
  const std::vector<TermView> views = PaintThrough(steps);
  for (size_t i = 0; i < steps.size(); ++i)
    ASSERT_TRUE(ShowsPage(views[i], steps[i].page, steps[i].cursor)) << "paint " << i + 1;
}

}  // namespace
