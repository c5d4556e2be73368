#include "ui/screen_frame.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/keys.h"

namespace {

TEST(CenterText, TrimsTheVariableAndPutsTheOddBlankRight) {
  std::string text = "  ab ";
  EXPECT_EQ(CenterText(text, 6), "  ab  ");
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(CenterText(std::string("abc"), 6), " abc  ");
  EXPECT_EQ(CenterText(std::string("abcdefg"), 5), "abcdefg");
  EXPECT_EQ(CenterText(std::string(""), 4), "    ");
  EXPECT_EQ(CenterText(std::string("   "), 3), "   ");
}

TEST(ClearScreen, DrawsTitleAndDateRows) {
  TestRun t;
  t.run.TitleLine = "My League    Commissioner: Pat";
  t.run.CurrentDateLong = "Friday, March 03,1995";
  t.run.screen.SetActivePage(3);
  t.run.screen.SetVisiblePage(3);
  ClearScreen(t.run);
  EXPECT_EQ(t.run.screen.ActivePage(), 0);
  EXPECT_EQ(t.run.screen.VisiblePageNumber(), 0);
  EXPECT_EQ(t.Text(1), CenterText(std::string("My League    Commissioner: Pat"), 80));
  EXPECT_EQ(t.Text(2), CenterText(std::string("Friday, March 03,1995") + std::string(32, ' ') + "F1=Help", 80));
  EXPECT_EQ(t.Fg(1, 1), 15);
  EXPECT_EQ(t.Bg(1, 1), 4);
  EXPECT_EQ(t.Bg(2, 80), 4);
  EXPECT_EQ(t.Bg(3, 1), 0);
  EXPECT_EQ(t.Bg(25, 80), 0);
  EXPECT_EQ(t.run.screen.Foreground(), 15);
  EXPECT_EQ(t.run.screen.Background(), 1);
  EXPECT_EQ(t.run.ModuleName, "ClearScreen");
}

TEST(ClearScreen, EmptyDateShowsHelpAloneInTheMiddle) {
  TestRun t;
  ClearScreen(t.run);
  EXPECT_EQ(t.Text(2), CenterText(std::string("F1=Help"), 80));
  EXPECT_EQ(t.Row(1), "");
}

TEST(DrawBox, CornersEdgesAndBlankedInside) {
  TestRun t;
  t.run.screen.SetColor(14, 4);
  t.run.screen.PrintAt(11, 21, "xxxx");
  DrawBox(t.run, 10, 20, 12, 25);
  EXPECT_EQ(t.Text(10, 20, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(t.Text(11, 20, 6), "\xBA    \xBA");
  EXPECT_EQ(t.Text(12, 20, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(t.Fg(11, 22), 14);
  EXPECT_EQ(t.Bg(11, 22), 4);
  DrawBox(t.run, 1, 1, 3, 2);  // columns one apart: corners only
  EXPECT_EQ(t.Text(1, 1, 2), "\xC9\xBB");
  EXPECT_EQ(t.Text(3, 1, 2), "\xC8\xBC");
}

TEST(Keys, WaitPollAndFlush) {
  TestRun t;
  EXPECT_EQ(PollKey(t.run), 0);  // nothing waiting: at once
  t.console.Type({key::kF1, 'a', key::kCtrlY});
  EXPECT_EQ(WaitKey(t.run), 15104);
  EXPECT_EQ(WaitKey(t.run), 97);
  EXPECT_EQ(WaitKey(t.run), 25);
  t.console.TypeAhead('z');
  t.console.Type('q');
  FlushKeyboard(t.run);
  EXPECT_EQ(WaitKey(t.run), 'q');  // the key typed ahead is gone
}

TEST(Decode, UnscramblesInPlace) {
  TestRun t;
  std::string text = "Bill";
  for (char& c : text) c = static_cast<char>(c + 7);  // stored raised by the offset
  std::string& result = Decode(t.run, text);
  EXPECT_EQ(&result, &text);
  EXPECT_EQ(text, "Bill");
  EXPECT_EQ(t.run.ModuleName, " DECODE");
}

TEST(Help, WithoutTheHelpSystemF1PlaysTheWarningTune) {
  TestRun t;
  CallHelp(t.run);
  EXPECT_EQ(t.console.bells, 1);
  EXPECT_EQ(t.console.pausedMs, 250);
  t.run.soundOn = false;
  CallHelp(t.run);
  EXPECT_EQ(t.console.bells, 1);
}

}  // namespace
