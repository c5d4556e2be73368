#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/keys.h"
#include "ui/screen_frame.h"

namespace {

int Ask(TestRun& t, int choice, std::initializer_list<int> keys) {
  t.console.Type(keys);
  Verify(t.run, 10, 27, "IS DATE CORRECT?", "", choice);
  return choice;
}

TEST(Verify, AnswersAndWrapping) {
  { TestRun t; EXPECT_EQ(Ask(t, 0, {key::kEnter}), 1); }
  { TestRun t; EXPECT_EQ(Ask(t, 2, {key::kEnter}), 2); }
  { TestRun t; EXPECT_EQ(Ask(t, 1, {key::kLeft, key::kEnter}), 2); }
  { TestRun t; EXPECT_EQ(Ask(t, 2, {key::kRight, key::kEnter}), 1); }
  { TestRun t; EXPECT_EQ(Ask(t, 1, {key::kRight, key::kRight, key::kEnter}), 1); }
  { TestRun t; EXPECT_EQ(Ask(t, 1, {key::kEsc, 'n', key::kDown, key::kEnter}), 1); }
}

TEST(Verify, Layout) {
  TestRun t;
  t.console.Type(key::kRight);
  UntilKeysRunOut([&] { int c = 0; Verify(t.run, 10, 27, "IS DATE CORRECT?", "", c); });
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
  EXPECT_EQ(t.run.ModuleName, "Windows");
}

TEST(Verify, ClosesTheCallersWindowsAndRestoresStyles) {
  TestRun t;
  Windows(t.run, t.run.MessageStyle, {"caller's window"});
  int choice = 0;
  t.console.Type(key::kEnter);
  Verify(t.run, 5, 5, "A much longer first line than 21", "", choice);
  EXPECT_EQ(t.run.screen.ActivePage(), 0);
  EXPECT_EQ(t.run.MessageStyle.textFg, 15);
  EXPECT_EQ(t.run.KeyStyle.frameFg, 0);
  EXPECT_EQ(t.console.flushes, 1);
}

TEST(Verify, WideFirstLineWidensTheBoxOnly) {
  TestRun t;
  t.console.Type('x');
  UntilKeysRunOut([&] { int c = 0; Verify(t.run, 5, 5, "A much longer first line than 21", "", c); });
  EXPECT_EQ(t.Text(6, 7, 32), "A much longer first line than 21");
  EXPECT_EQ(t.Text(9, 12, 3), "YES");
  EXPECT_EQ(t.Text(9, 9, 9), "\xBA  YES  \xBA");
}

TEST(Choose, OptionsAndSelector) {
  TestRun t;
  int choice = 2;
  t.console.Type('x');
  UntilKeysRunOut([&] { Choose(t.run, "League Type", "Auction", "Draft", choice); });
  EXPECT_EQ(t.Text(10, 28, 1), "\xC9");
  EXPECT_EQ(t.Text(16, 52, 1), "\xBC");
  EXPECT_EQ(t.Text(11, 29, 23), CenterText(std::string("League Type"), 23));
  EXPECT_EQ(t.Text(13, 41, 11), "\xBA " + CenterText(std::string("Draft"), 7) + " \xBA");
  EXPECT_EQ(t.Fg(13, 42), 14);
  EXPECT_EQ(t.Bg(13, 42), 0);
  EXPECT_EQ(t.Fg(13, 41), 15);

  TestRun u;
  int c = 1;
  u.console.Type({key::kRight, key::kEsc, key::kRight, key::kLeft, key::kLeft, key::kEnter});
  Choose(u.run, "League Type", "Auction", "Draft", c);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(u.run.screen.ActivePage(), 0);
  EXPECT_EQ(u.run.KeyStyle.textFg, 14);  // left for the caller to reset
  EXPECT_EQ(u.run.ModuleName, "Windows");
}

TEST(Choose, HelpSetsTheSelectorUpAgain) {
  TestRun t;
  static bool helped;
  helped = false;
  t.run.ShowHelp = [](::Run& run) {
    helped = true;
    ResetWindowStyles(run);
  };
  int c = 1;
  t.console.Type({key::kF1, key::kRight, key::kEnter});
  Choose(t.run, "League Type", "Auction", "Draft", c);
  EXPECT_TRUE(helped);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(t.run.KeyStyle.textFg, 14);
}

}  // namespace
