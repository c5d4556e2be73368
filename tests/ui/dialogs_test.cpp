/*
 * Drives the two-way dialogs Verify and Choose with scripted keys, then checks the choice left in
 * the caller's variable and the box on the screen. The keys are queued before the call, because a
 * dialog keeps reading until Enter. Where the drawing is examined, the script holds no Enter: the
 * dialog uses up its keys, KeysExhausted ends it, and the open box is still there to be read.
 */
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/keys.h"
#include "ui/help_topics.h"
#include "ui/screen_frame.h"

namespace {

// Verify changes `choice` in place; here that is a local copy, so the value passed in is just the
// start and the answer comes back as the result.
int Ask(TestRun& t, int choice, std::initializer_list<int> keys) {
  t.console.Type(keys);
  Verify(t.ui, 10, 27, "IS DATE CORRECT?", "", choice, topic::kConfirm);
  return choice;
}

// A start of 0 counts as 1. The answers wrap both ways: Left from 1 gives 2, Right from 2 gives 1.
// Esc, a letter and Down neither move the selector nor end the dialog.
TEST(Verify, AnswersAndWrapping) {
  {
    TestRun t;
    EXPECT_EQ(Ask(t, 0, {key::kEnter}), 1);
  }
  {
    TestRun t;
    EXPECT_EQ(Ask(t, 2, {key::kEnter}), 2);
  }
  {
    TestRun t;
    EXPECT_EQ(Ask(t, 1, {key::kLeft, key::kEnter}), 2);
  }
  {
    TestRun t;
    EXPECT_EQ(Ask(t, 2, {key::kRight, key::kEnter}), 1);
  }
  {
    TestRun t;
    EXPECT_EQ(Ask(t, 1, {key::kRight, key::kRight, key::kEnter}), 1);
  }
  {
    TestRun t;
    EXPECT_EQ(Ask(t, 1, {key::kEsc, 'n', key::kDown, key::kEnter}), 1);
  }
}

TEST(Verify, Layout) {
  TestRun t;
  t.console.Type(key::kRight);
  // The start of 0 stands for YES, so the single Right lands on NO.
  int c = 0;
  EXPECT_THROW(Verify(t.ui, 10, 27, "IS DATE CORRECT?", "", c, topic::kConfirm), KeysExhausted);
  // box rows 10-16, columns 27-51; NO selected: key box at column 40
  EXPECT_EQ(t.Text(10, 27, 1), "\xD5");
  EXPECT_EQ(t.Text(16, 51, 1), "\xBE");
  EXPECT_EQ(t.Text(11, 29, 21), CenterText(std::string("IS DATE CORRECT?"), 21));
  EXPECT_EQ(t.Text(14, 34, 3), "YES");
  EXPECT_EQ(t.Text(13, 40, 1), "\xC9");
  EXPECT_EQ(t.Text(14, 40, 8), "\xBA  NO  \xBA");
  EXPECT_EQ(t.Fg(11, 30), 0);
  EXPECT_EQ(t.Bg(11, 30), 2);
  EXPECT_EQ(t.Fg(14, 42), 15);
  EXPECT_EQ(t.ui.ModuleName, "Windows");
}

TEST(Verify, ClosesTheCallersWindows) {
  TestRun t;
  Windows(t.ui, MessageStyle(), {"caller's window"});
  int choice = 0;
  // A key queued with Type survives the dialog's flush; one queued with TypeAhead would be dropped
  // and the call would run out of keys.
  t.console.Type(key::kEnter);
  Verify(t.ui, 5, 5, "A much longer first line than 21", "", choice, topic::kConfirm);
  EXPECT_EQ(t.host.screen.ActivePage(), 0);
  EXPECT_EQ(t.console.flushes, 1);
}

TEST(Verify, AfterHelpTheSelectorTakesTheKeyStyleColours) {
  TestRun t;
  t.ui.ShowHelp = [](Ui&, int) {};
  int c = 0;
  t.console.Type('x');
  EXPECT_THROW(Verify(t.ui, 10, 27, "IS DATE CORRECT?", "", c, topic::kConfirm), KeysExhausted);
  EXPECT_EQ(t.Fg(13, 31), 15);  // white frame on green at first
  TestRun h;
  h.WatchHelp();
  h.console.Type(key::kF1);
  EXPECT_THROW(Verify(h.ui, 10, 27, "IS DATE CORRECT?", "", c, topic::kConfirm), KeysExhausted);
  EXPECT_EQ(h.Fg(13, 31), 0);  // black on green once help was shown
  EXPECT_EQ(h.Bg(13, 31), 2);
  EXPECT_EQ(h.helpShown, std::vector<int>{topic::kConfirm});
}

// YES keeps its distance of seven columns from the box's left edge: column 12 for a box at 5,
// column 34 for one at 27.
TEST(Verify, WideFirstLineWidensTheBoxOnly) {
  TestRun t;
  t.console.Type('x');
  int c = 0;
  EXPECT_THROW(Verify(t.ui, 5, 5, "A much longer first line than 21", "", c, topic::kConfirm), KeysExhausted);
  EXPECT_EQ(t.Text(6, 7, 32), "A much longer first line than 21");
  EXPECT_EQ(t.Text(9, 12, 3), "YES");
  EXPECT_EQ(t.Text(9, 9, 9), "\xBA  YES  \xBA");
}

TEST(Choose, OptionsAndSelector) {
  TestRun t;
  int choice = 2;
  t.console.Type('x');
  EXPECT_THROW(Choose(t.ui, "League Type", "Auction", "Draft", choice, topic::kLeagueType), KeysExhausted);
  EXPECT_EQ(t.Text(10, 28, 1), "\xC9");
  EXPECT_EQ(t.Text(16, 52, 1), "\xBC");
  EXPECT_EQ(t.Text(11, 29, 23), CenterText(std::string("League Type"), 23));
  EXPECT_EQ(t.Text(13, 41, 11), "\xBA " + CenterText(std::string("Draft"), 7) + " \xBA");
  EXPECT_EQ(t.Fg(13, 42), 14);
  EXPECT_EQ(t.Bg(13, 42), 0);
  EXPECT_EQ(t.Fg(13, 41), 15);

  TestRun u;
  int c = 1;
  // From 1 the choice goes to 2, stays there on Esc, then goes to 1, 2 and 1 before Enter takes
  // it.
  u.console.Type({key::kRight, key::kEsc, key::kRight, key::kLeft, key::kLeft, key::kEnter});
  const ModuleScope caller(u.ui, "Set up");
  Choose(u.ui, "League Type", "Auction", "Draft", c, topic::kLeagueType);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(u.host.screen.ActivePage(), 0);
  EXPECT_EQ(u.ui.ModuleName, "Set up");
}

TEST(Choose, HelpSetsTheSelectorUpAgain) {
  TestRun t;
  t.WatchHelp();
  int c = 1;
  t.console.Type({key::kF1, key::kRight});
  EXPECT_THROW(Choose(t.ui, "League Type", "Auction", "Draft", c, topic::kLeagueType), KeysExhausted);
  EXPECT_EQ(t.helpShown, std::vector<int>{topic::kLeagueType});
  // The choice is stored as the selector moves, not on Enter, so the second call below starts from
  // 2.
  EXPECT_EQ(c, 2);
  EXPECT_EQ(t.Fg(13, 42), 14);  // the selector keeps its yellow on black
  EXPECT_EQ(t.Bg(13, 42), 0);
  t.console.Type(key::kEnter);
  Choose(t.ui, "League Type", "Auction", "Draft", c, topic::kLeagueType);
  EXPECT_EQ(c, 2);
}

}  // namespace
