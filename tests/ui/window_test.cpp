#include "ui/window.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/faults.h"
#include "ui/keys.h"
#include "ui/screen_frame.h"

namespace {

std::string FatalMessage(TestRun& t, WindowSpec spec, std::vector<std::string> lines) {
  try {
    Windows(t.run, spec, lines);
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(t.run.screen.VisiblePageNumber(), 0);
    return end.farewell.empty() ? "" : end.farewell[0];
  }
  return "no stop";
}

TEST(Windows, GeometryFrameAndColours) {
  TestRun t;
  WindowSpec& s = t.run.MessageStyle;
  s.top = 10;
  s.left = 20;
  Windows(t.run, s, {"abc", "de"});
  EXPECT_EQ(t.run.screen.VisiblePageNumber(), 1);
  EXPECT_EQ(t.Text(10, 20, 7), "\xD5\xCD\xCD\xCD\xCD\xCD\xB8");
  EXPECT_EQ(t.Text(11, 20, 7), "\xB3 abc \xB3");
  EXPECT_EQ(t.Text(12, 20, 7), "\xB3 de  \xB3");
  EXPECT_EQ(t.Text(13, 20, 7), "\xD4\xCD\xCD\xCD\xCD\xCD\xBE");
  EXPECT_EQ(t.Fg(10, 20), 14);
  EXPECT_EQ(t.Bg(10, 20), 4);
  EXPECT_EQ(t.Fg(11, 22), 15);
  EXPECT_EQ(t.run.screen.Foreground(), 14);  // the colours the window leaves
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(t.run.ModuleName, "Windows");
  CloseWindow(t.run);
  EXPECT_EQ(t.run.screen.VisiblePageNumber(), 0);
  EXPECT_EQ(t.Row(10), "");
}

TEST(Windows, FrameTypes) {
  TestRun t;
  const char* corners[] = {"    ", "\xDA\xBF\xC0\xD9", "\xC9\xBB\xC8\xBC", "\xD5\xB8\xD4\xBE", "\xCB\xCB\xC8\xBC"};
  for (int frame = 0; frame <= 4; ++frame) {
    WindowSpec s = t.run.MessageStyle;
    s.frame = static_cast<int16_t>(frame);
    s.top = 1;
    s.left = 1;
    Windows(t.run, s, {"x"});
    std::string got = t.Text(1, 1, 1) + t.Text(1, 5, 1) + t.Text(3, 1, 1) + t.Text(3, 5, 1);
    EXPECT_EQ(got, corners[frame]) << frame;
    CloseWindow(t.run);
  }
}

TEST(Windows, TitlesAreCentredOnTheBorders) {
  TestRun t;
  WindowSpec s = t.run.KeyStyle;
  s.kind = 0;
  s.top = 5;
  s.left = 10;
  Windows(t.run, s, {std::string(20, 'x')}, " Top ", " Bottom ");
  // right = 10 + 20 + 3 = 33; column = (10 + 33 - 5 + 1) / 2 = 19
  EXPECT_EQ(t.Text(5, 19, 5), " Top ");
  EXPECT_EQ(t.Fg(5, 19), 15);
  EXPECT_EQ(t.Bg(5, 19), 1);
  EXPECT_EQ(t.Text(7, 18, 8), " Bottom ");
  // a title wider than the window starts left of its middle
  WindowSpec n = t.run.MessageStyle;
  n.top = 12;
  n.left = 30;
  Windows(t.run, n, {"ab"}, "A much longer title");
  EXPECT_EQ(t.Text(12, 23, 19), "A much longer title");  // (30 + 35 - 19 + 1) / 2
}

TEST(Windows, KindOneReturnsTheKeyEvenF1) {
  TestRun t;
  t.console.Type(key::kF1);
  Windows(t.run, t.run.KeyStyle, {"Press"});
  EXPECT_EQ(t.run.KeyStyle.result, static_cast<int16_t>(15104));
  EXPECT_EQ(t.console.bells, 0);
}

TEST(Windows, EdgesOfTheScreenAndTheFourStops) {
  TestRun t;
  WindowSpec s = t.run.MessageStyle;
  s.top = 23;  // one line: rows 23-25
  s.left = 76;  // width 1: columns 76-80
  Windows(t.run, s, {"x"});
  CloseAllWindows(t.run);
  s.top = 24;
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - part of window is off screen");
  s.top = 23;
  s.left = 77;
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - part of window is off screen");
  s.left = 0;
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - part of window is off screen");
  s.left = 1;
  EXPECT_EQ(FatalMessage(t, s, {}), "Error: Windows - text array dimensioned incorrectly");
  s.frame = 5;
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - Edge line type incorrect");
  s.frame = 1;
  for (int i = 0; i < 7; ++i) Windows(t.run, s, {"x"});
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - not enough video pages");
}

TEST(Windows, CloseAllReturnsToPageZero) {
  TestRun t;
  for (int i = 0; i < 3; ++i) Windows(t.run, t.run.MessageStyle, {"x"});
  EXPECT_EQ(t.run.screen.ActivePage(), 3);
  CloseAllWindows(t.run);
  EXPECT_EQ(t.run.screen.ActivePage(), 0);
  CloseWindow(t.run);  // on page 0 nothing happens
  EXPECT_EQ(t.run.screen.ActivePage(), 0);
}

TEST(Windows, DrawnOutOfSightUntilFinished) {
  // The page below must not change while the window is built on its copy.
  TestRun t;
  t.run.screen.PrintAt(5, 5, "under");
  Page before = t.run.screen.PageAt(0);
  Windows(t.run, t.run.MessageStyle, {"over it"});
  EXPECT_EQ(t.run.screen.PageAt(0), before);
}

// Menus.
struct MenuRun {
  TestRun t;
  std::vector<std::string> items{"First", "Second", "Third"};
  int Run(std::initializer_list<int> keys, int memory = 0, int side = 0) {
    t.run.MenuMemory = static_cast<int16_t>(memory);
    t.run.MenuSideExit = static_cast<int16_t>(side);
    t.run.MenuStyle.top = 4;
    t.run.MenuStyle.left = 10;
    t.console.Type(keys);
    Windows(t.run, t.run.MenuStyle, items);
    return t.run.MenuStyle.result;
  }
};

TEST(Menu, HighlightWithMarksAndColours) {
  MenuRun m;
  UntilKeysRunOut([&] { m.Run({}); });
  // items are "  First  " etc.; width 10; highlight at column 12
  EXPECT_EQ(m.t.Text(5, 12, 10), "\xAF First \xAE ");
  EXPECT_EQ(m.t.Fg(5, 12), 15);
  EXPECT_EQ(m.t.Bg(5, 12), 0);
  EXPECT_EQ(m.t.Text(6, 11, 12), "   Second   ");
  EXPECT_EQ(m.t.Fg(6, 13), 7);
  EXPECT_EQ(m.t.Bg(6, 13), 1);
  EXPECT_EQ(m.items[0], "  First  ");  // the caller's lines are padded
}

TEST(Menu, MovesWrapsAndChooses) {
  EXPECT_EQ(MenuRun().Run({key::kEnter}), 1);
  EXPECT_EQ(MenuRun().Run({key::kDown, key::kDown, key::kEnter}), 3);
  EXPECT_EQ(MenuRun().Run({key::kUp, key::kEnter}), 3);
  EXPECT_EQ(MenuRun().Run({key::kUp, key::kDown, key::kEnter}), 1);
  EXPECT_EQ(MenuRun().Run({key::kDown, key::kDown, key::kDown, key::kEnter}), 1);
  EXPECT_EQ(MenuRun().Run({'x', key::kHome, key::kEsc}), kMenuEscape);
}

TEST(Menu, SideExitsOnlyWhenAsked) {
  EXPECT_EQ(MenuRun().Run({key::kLeft, key::kRight, key::kDown, key::kEnter}), 2);
  EXPECT_EQ(MenuRun().Run({key::kLeft}, 0, 1), kMenuLeft);
  EXPECT_EQ(MenuRun().Run({key::kRight}, 0, 1), kMenuRight);
}

TEST(Menu, MemoryStartsThereAndFollowsTheHighlight) {
  MenuRun three;
  EXPECT_EQ(three.Run({key::kEnter}, 3), 3);
  MenuRun four;
  EXPECT_EQ(four.Run({key::kEnter}, 4), 1);
  MenuRun moved;
  EXPECT_EQ(moved.Run({key::kUp, key::kEsc}, 2), kMenuEscape);
  EXPECT_EQ(moved.t.run.MenuMemory, 1);
}

TEST(Menu, AKeyTypedAheadIsHandledLikeAnyOther) {
  MenuRun m;
  m.t.console.TypeAhead(key::kDown);
  EXPECT_EQ(m.Run({key::kEnter}), 2);
}

TEST(Menu, SingleItem) {
  MenuRun m;
  m.items = {"Only"};
  EXPECT_EQ(m.Run({key::kDown, key::kEnter}), 1);
  EXPECT_EQ(m.t.Text(5, 12, 8), "\xAF Only \xAE");
}

TEST(Menu, F1TurnsTheHelpBaseIntoTheTopic) {
  MenuRun m;
  int seen = -1;
  static int* topic;
  topic = &seen;
  m.t.run.ShowHelp = [](::Run& run) { *topic = run.HelpTopic; };
  m.t.run.HelpBase = 2000;
  EXPECT_EQ(m.Run({key::kDown, key::kF1, key::kEnter}), 2);
  EXPECT_EQ(seen, 29);
}

TEST(Menu, HelpTopicTable) {
  struct Case { int base, item, topic; };
  for (Case c : {Case{0, 3, 67}, Case{50, 1, 117}, Case{1000, 1, 26}, Case{1000, 2, 27}, Case{2000, 1, 28},
                 Case{2000, 7, 34}, Case{3000, 1, 35}, Case{3000, 7, 41}, Case{4000, 1, 42}, Case{4000, 2, 43},
                 Case{5000, 6, 49}, Case{5000, 7, 74}, Case{5000, 8, 50}, Case{5000, 9, 52}, Case{6000, 1, 51},
                 Case{6500, 1, 58}, Case{7000, 1, 61}, Case{8000, 1, 65}, Case{9000, 1, 12}, Case{500, 2, 12}})
    EXPECT_EQ(MenuHelpTopic(c.base, c.item, 12), c.topic) << c.base << "/" << c.item;
}

TEST(Menu, AltCShowsTheInformationWindowAndGoesOn) {
  MenuRun m;
  UntilKeysRunOut([&] { m.Run({key::kAltC}); });
  EXPECT_EQ(m.t.run.screen.VisiblePageNumber(), 2);
  EXPECT_TRUE(m.t.Shows("Brantor Fantasy Baseball  -  Release 2.6"));
  EXPECT_EQ(m.t.Bg(17, 12), 5);
  EXPECT_EQ(m.t.run.NoticeStyle.top, 16);
  MenuRun back;
  EXPECT_EQ(back.Run({key::kAltC, 'x', key::kDown, key::kEnter}), 2);
  EXPECT_EQ(back.t.run.screen.VisiblePageNumber(), 1);
}

TEST(ResetWindowStyles, DefaultsAndUntouchedPlace) {
  TestRun t;
  t.run.MenuStyle.top = 7;
  t.run.MenuStyle.textFg = 3;
  ResetWindowStyles(t.run);
  EXPECT_EQ(t.run.MenuStyle.top, 7);
  EXPECT_EQ(t.run.MenuStyle.textFg, 7);
  EXPECT_EQ(t.run.MenuStyle.kind, 2);
  EXPECT_EQ(t.run.KeyStyle.frameFg, 0);
  EXPECT_EQ(t.run.KeyStyle.frameBg, 2);
  EXPECT_EQ(t.run.NoticeStyle.textBg, 5);
  EXPECT_EQ(t.run.MessageStyle.frame, 3);
}

}  // namespace
