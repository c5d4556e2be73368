/*
 * Checks the routines the screens share: centring text, the title and date rows, boxes, reading
 * keys, decoding text and calling help. Each test builds its own TestRun, whose simulated screen
 * and console record what was drawn, sounded and waited for, so no test depends on another.
 */
#include "ui/screen_frame.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/keys.h"
#include "ui/help_topics.h"

namespace {

// Blanks at both ends go before centring. "abc" in 6 leaves three blanks, one on the left and two
// on the right; text wider than the width comes back uncut.
TEST(CenterText, TrimsAndPutsTheOddBlankRight) {
  EXPECT_EQ(CenterText("  ab ", 6), "  ab  ");
  EXPECT_EQ(CenterText(std::string("abc"), 6), " abc  ");
  EXPECT_EQ(CenterText(std::string("abcdefg"), 5), "abcdefg");
  EXPECT_EQ(CenterText(std::string(""), 4), "    ");
  EXPECT_EQ(CenterText(std::string("   "), 3), "   ");
}

TEST(ClearScreen, DrawsTitleAndDateRows) {
  TestRun t;
  t.ui.TitleLine = "My League    Commissioner: Pat";
  t.today.CurrentDateLong = "Friday, March 03,1995";
  // Starting on page 3 shows that ClearScreen itself goes back to page 0, for drawing as well as
  // for display.
  t.host.screen.SetActivePage(3);
  t.host.screen.SetVisiblePage(3);
  const ModuleScope caller(t.ui, "Stat Update");
  ClearScreen(t.ui);
  EXPECT_EQ(t.host.screen.ActivePage(), 0);
  EXPECT_EQ(t.host.screen.VisiblePageNumber(), 0);
  EXPECT_EQ(t.Text(1), CenterText(std::string("My League    Commissioner: Pat"), 80));
  // Date, gap and help text make 21 + 32 + 7 = 60 characters, so 10 blanks stand on each side.
  EXPECT_EQ(t.Text(2), CenterText(std::string("Friday, March 03,1995") + std::string(32, ' ') + "F1=Help", 80));
  EXPECT_EQ(t.Fg(1, 1), 15);
  EXPECT_EQ(t.Bg(1, 1), 4);
  EXPECT_EQ(t.Bg(2, 80), 4);
  EXPECT_EQ(t.Bg(3, 1), 0);
  EXPECT_EQ(t.Bg(25, 80), 0);
  EXPECT_EQ(t.host.screen.Foreground(), 15);
  EXPECT_EQ(t.host.screen.Background(), 1);
  EXPECT_EQ(t.ui.ModuleName, "Stat Update");  // the caller's name again
}

TEST(ClearScreen, EmptyDateShowsHelpAloneInTheMiddle) {
  TestRun t;
  ClearScreen(t.ui);
  EXPECT_EQ(t.Text(2), CenterText(std::string("F1=Help"), 80));
  EXPECT_EQ(t.Row(1), "");
}

// Arguments are top, left, bottom and right, and the box takes the current colour. An edge has
// right - left - 1 characters: four for 20 to 25, none for 1 to 2.
TEST(DrawBox, CornersEdgesAndBlankedInside) {
  TestRun t;
  t.host.screen.SetColor(14, 4);
  t.host.screen.PrintAt(11, 21, "xxxx");
  DrawBox(t.ui, 10, 20, 12, 25);
  EXPECT_EQ(t.Text(10, 20, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(t.Text(11, 20, 6), "\xBA    \xBA");
  EXPECT_EQ(t.Text(12, 20, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(t.Fg(11, 22), 14);
  EXPECT_EQ(t.Bg(11, 22), 4);
  DrawBox(t.ui, 1, 1, 3, 2);  // columns one apart: corners only
  EXPECT_EQ(t.Text(1, 1, 2), "\xC9\xBB");
  EXPECT_EQ(t.Text(3, 1, 2), "\xC8\xBC");
}

TEST(Keys, WaitPollAndFlush) {
  TestRun t;
  EXPECT_EQ(PollKey(t.ui), 0);  // nothing waiting: at once
  t.console.Type({key::kF1, 'a', key::kCtrlY});
  // An extended key is its scan code times 256, here 59 * 256, so it can't collide with a
  // character code.
  EXPECT_EQ(WaitKey(t.ui), 15104);
  EXPECT_EQ(WaitKey(t.ui), 97);
  EXPECT_EQ(WaitKey(t.ui), 25);
  t.console.TypeAhead('z');
  t.console.Type('q');
  FlushKeyboard(t.ui);
  EXPECT_EQ(WaitKey(t.ui), 'q');  // the key typed ahead is gone
}

TEST(Decode, UnscramblesInPlace) {
  TestRun t;
  std::string text = "Bill";
  for (char& c : text) c = static_cast<char>(c + 7);  // stored raised by the offset
  const ModuleScope caller(t.ui, "Start Up");
  std::string& result = Decode(t.ui, text);
  // The result is the caller's own string, not a copy, so decoding the same text twice would lower
  // it twice.
  EXPECT_EQ(&result, &text);
  EXPECT_EQ(text, "Bill");
  EXPECT_EQ(t.ui.ModuleName, "Start Up");
}

TEST(Help, EachF1BeforeTheKeyShowsTheTopicGiven) {
  TestRun t;
  t.WatchHelp();
  t.console.Type({key::kF1, key::kF1, key::kEsc});
  EXPECT_EQ(WaitKeyAfterHelp(t.ui, topic::kLeagueType), key::kEsc);
  EXPECT_EQ(t.helpShown, (std::vector<int>{topic::kLeagueType, topic::kLeagueType}));
}

TEST(Help, WithoutTheHelpSystemF1PlaysTheWarningTune) {
  TestRun t;
  CallHelp(t.ui, topic::kConfirm);
  EXPECT_EQ(t.console.bells, 1);
  EXPECT_EQ(t.console.pausedMs, 250);
  // The count stays at the 1 from the first call: with sound off no tune is added.
  t.host.soundOn = false;
  CallHelp(t.ui, topic::kConfirm);
  EXPECT_EQ(t.console.bells, 1);
}

}  // namespace
