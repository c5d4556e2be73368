/*
 * Draws windows and menus on a test console and reads the characters, colours and page numbers
 * back from its screen. A window opens on the next video page above the one in use, so the page
 * number tells how many are open. Keys are queued before the call that reads them, and a queue
 * that runs dry throws KeysExhausted, which some tests use to look at a menu still waiting. Most
 * menu tests go through MenuRun, which queues the keys, runs one menu and keeps the item it ended
 * on.
 */
#include "ui/window.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "ui/screen_frame.h"

namespace {

// Gives the first farewell line when Windows ends the program over a bad spec, and "no stop" when
// it draws after all, so a missing check shows as a mismatch. A stop must also be back on page 0,
// which lets callers try one bad spec after another without closing anything.
std::string FatalMessage(TestRun& t, WindowSpec spec, std::vector<std::string> lines) {
  try {
    Windows(t.ui, spec, lines);
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(t.host.screen.VisiblePageNumber(), 0);
    return end.farewell.empty() ? "" : end.farewell[0];
  }
  return "no stop";
}

TEST(Windows, GeometryFrameAndColours) {
  TestRun t;
  const ModuleScope caller(t.ui, "Free Agent");
  EXPECT_EQ(Windows(t.ui, MessageStyle().At(10, 20), {"abc", "de"}), 0);
  EXPECT_EQ(t.host.screen.VisiblePageNumber(), 1);
  // The width is the longest line plus a border and a blank on each side: 3 + 4 = 7 columns, 20 to
  // 26. The shorter "de" is padded to match.
  EXPECT_EQ(t.Text(10, 20, 7), "\xD5\xCD\xCD\xCD\xCD\xCD\xB8");
  EXPECT_EQ(t.Text(11, 20, 7), "\xB3 abc \xB3");
  EXPECT_EQ(t.Text(12, 20, 7), "\xB3 de  \xB3");
  EXPECT_EQ(t.Text(13, 20, 7), "\xD4\xCD\xCD\xCD\xCD\xCD\xBE");
  EXPECT_EQ(t.Fg(10, 20), 14);
  EXPECT_EQ(t.Bg(10, 20), 4);
  EXPECT_EQ(t.Fg(11, 22), 15);
  EXPECT_EQ(t.host.screen.Foreground(), 14);  // the colours the window leaves
  EXPECT_EQ(t.ui.ModuleName, "Free Agent");   // the caller's name again
  CloseWindow(t.ui);
  EXPECT_EQ(t.host.screen.VisiblePageNumber(), 0);
  EXPECT_EQ(t.Row(10), "");
}

TEST(Windows, FrameTypes) {
  TestRun t;
  // Indexed by the number of the frame type; each entry runs top left, top right, bottom left,
  // bottom right, the order in which the loop reads the corners of a window 5 columns by 3 rows.
  const char* corners[] = {"    ", "\xDA\xBF\xC0\xD9", "\xC9\xBB\xC8\xBC", "\xD5\xB8\xD4\xBE", "\xCB\xCB\xC8\xBC"};
  for (int frame = 0; frame <= 4; ++frame) {
    Windows(t.ui, MessageStyle().At(1, 1).WithFrame(static_cast<FrameType>(frame)), {"x"});
    std::string got = t.Text(1, 1, 1) + t.Text(1, 5, 1) + t.Text(3, 1, 1) + t.Text(3, 5, 1);
    EXPECT_EQ(got, corners[frame]) << frame;
    CloseWindow(t.ui);
  }
}

TEST(Windows, TitlesAreCentredOnTheBorders) {
  TestRun t;
  WindowSpec shown = KeyStyle().At(5, 10);
  // The key style waits for a key; as Show the window returns at once, with no key queued.
  shown.kind = WindowKind::Show;
  Windows(t.ui, shown, {std::string(20, 'x')}, " Top ", " Bottom ");
  // right = 10 + 20 + 3 = 33; column = (10 + 33 - 5 + 1) / 2 = 19
  EXPECT_EQ(t.Text(5, 19, 5), " Top ");
  EXPECT_EQ(t.Fg(5, 19), 15);
  EXPECT_EQ(t.Bg(5, 19), 1);
  EXPECT_EQ(t.Text(7, 18, 8), " Bottom ");
  // a title wider than the window starts left of its middle
  Windows(t.ui, MessageStyle().At(12, 30), {"ab"}, "A much longer title");
  EXPECT_EQ(t.Text(12, 23, 19), "A much longer title");  // (30 + 35 - 19 + 1) / 2
}

TEST(Windows, KindOneReturnsTheKeyEvenF1) {
  TestRun t;
  t.console.Type(key::kF1);
  // 15104 is 59 * 256, the scan code of F1 in the high byte. The key goes back to the caller and
  // no help is looked for.
  EXPECT_EQ(Windows(t.ui, KeyStyle(), {"Press"}), 15104);
  EXPECT_EQ(t.console.bells, 0);
}

TEST(Windows, EdgesOfTheScreenAndTheFourStops) {
  TestRun t;
  WindowSpec s = MessageStyle().At(23, 76);  // one line: rows 23-25; width 1: columns 76-80
  Windows(t.ui, s, {"x"});
  CloseAllWindows(t.ui);
  // The bottom border would fall on row 24 + 1 + 1 = 26.
  s.top = 24;
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - part of window is off screen");
  s.top = 23;
  // The right border would fall on column 77 + 1 + 3 = 81; the row is valid again, so only the
  // column can cause the stop.
  s.left = 77;
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - part of window is off screen");
  s.left = 0;
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - part of window is off screen");
  s.left = 1;
  EXPECT_EQ(FatalMessage(t, s, {}), "Error: Windows - text array dimensioned incorrectly");
  s.frame = static_cast<FrameType>(5);
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - Edge line type incorrect");
  s.frame = FrameType::Single;
  // Seven windows take pages 1 to 7 above page 0, and the eighth finds none left.
  for (int i = 0; i < 7; ++i) Windows(t.ui, s, {"x"});
  EXPECT_EQ(FatalMessage(t, s, {"x"}), "Error: Windows - not enough video pages");
}

TEST(Windows, CloseAllReturnsToPageZero) {
  TestRun t;
  for (int i = 0; i < 3; ++i) Windows(t.ui, MessageStyle(), {"x"});
  EXPECT_EQ(t.host.screen.ActivePage(), 3);
  CloseAllWindows(t.ui);
  EXPECT_EQ(t.host.screen.ActivePage(), 0);
  CloseWindow(t.ui);  // on page 0 nothing happens
  EXPECT_EQ(t.host.screen.ActivePage(), 0);
}

TEST(Windows, DrawnOutOfSightUntilFinished) {
  // The page below must not change while the window is built on its copy.
  TestRun t;
  t.host.screen.PrintAt(5, 5, "under");
  Page before = t.host.screen.PageAt(0);
  Windows(t.ui, MessageStyle(), {"over it"});
  EXPECT_EQ(t.host.screen.PageAt(0), before);
}

// Menus.
struct MenuRun {
  TestRun t;
  std::vector<std::string> items{"First", "Second", "Third"};
  MenuOptions options;
  int highlighted = 0;  // the item highlighted as the menu ended
  // Returns the menu's outcome: the item's number, counted from 1, after Enter, or a kMenu code
  // when it was left another way. A start of 0 names no item, so the menu opens on the first. The
  // keys join the console's queue before the menu runs.
  int Run(std::initializer_list<int> keys, int start = 0, bool sideExits = false) {
    options.start = start;
    options.sideExits = sideExits;
    t.console.Type(keys);
    const MenuChoice choice = Menu(t.ui, MenuStyle().At(4, 10), items, options);
    highlighted = choice.item;
    return choice.outcome;
  }
};

TEST(Menu, HighlightWithMarksAndColours) {
  MenuRun m;
  // With no keys the menu draws itself and throws at its first read, which leaves the highlight on
  // the screen to be examined.
  EXPECT_THROW(m.Run({}), KeysExhausted);
  // items are "  First  " etc.; width 10; highlight at column 12
  EXPECT_EQ(m.t.Text(5, 12, 10), "\xAF First \xAE ");
  EXPECT_EQ(m.t.Fg(5, 12), 15);
  EXPECT_EQ(m.t.Bg(5, 12), 0);
  EXPECT_EQ(m.t.Text(6, 11, 12), "   Second   ");
  EXPECT_EQ(m.t.Fg(6, 13), 7);
  EXPECT_EQ(m.t.Bg(6, 13), 1);
}

TEST(Menu, MovesWrapsAndChooses) {
  // Each case has a MenuRun of its own, because Menu leaves its window open when it returns.
  EXPECT_EQ(MenuRun().Run({key::kEnter}), 1);
  EXPECT_EQ(MenuRun().Run({key::kDown, key::kDown, key::kEnter}), 3);
  EXPECT_EQ(MenuRun().Run({key::kUp, key::kEnter}), 3);
  EXPECT_EQ(MenuRun().Run({key::kUp, key::kDown, key::kEnter}), 1);
  EXPECT_EQ(MenuRun().Run({key::kDown, key::kDown, key::kDown, key::kEnter}), 1);
  EXPECT_EQ(MenuRun().Run({'x', key::kHome, key::kEsc}), kMenuEscape);
}

TEST(Menu, SideExitsOnlyWhenAsked) {
  // Left and Right are ignored here, so Down still starts from item 1.
  EXPECT_EQ(MenuRun().Run({key::kLeft, key::kRight, key::kDown, key::kEnter}), 2);
  EXPECT_EQ(MenuRun().Run({key::kLeft}, 0, true), kMenuLeft);
  EXPECT_EQ(MenuRun().Run({key::kRight}, 0, true), kMenuRight);
}

TEST(Menu, StartsOnTheItemGivenAndSaysWhichItemItEndedOn) {
  MenuRun three;
  EXPECT_EQ(three.Run({key::kEnter}, 3), 3);
  MenuRun four;
  // There are only three items, so a start of 4 falls back to the first.
  EXPECT_EQ(four.Run({key::kEnter}, 4), 1);
  MenuRun moved;
  EXPECT_EQ(moved.Run({key::kUp, key::kEsc}, 2), kMenuEscape);
  EXPECT_EQ(moved.highlighted, 1);
  MenuRun wrapped;
  EXPECT_EQ(wrapped.Run({key::kUp, key::kRight}, 1, true), kMenuRight);
  EXPECT_EQ(wrapped.highlighted, 3);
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
  // The lambda below captures nothing, so it reaches the local through this static pointer, which
  // is set anew on each run.
  static int* topic;
  topic = &seen;
  m.t.ui.ShowHelp = [](Ui&, int shown) { *topic = shown; };
  m.options.helpBase = 2000;
  EXPECT_EQ(m.Run({key::kDown, key::kF1, key::kEnter}), 2);
  // Base 2000 gives topic 28 for item 1, and F1 was pressed on item 2.
  EXPECT_EQ(seen, 29);
}

TEST(Menu, F1WithoutABaseShowsTheMenusOneTopic) {
  MenuRun m;
  m.t.WatchHelp();
  m.options.helpTopic = 63;
  EXPECT_EQ(m.Run({key::kF1, key::kDown, key::kF1, key::kEnter}), 2);
  MenuRun none;  // no topic at all: the tune, as for any place without help
  none.options = {};
  EXPECT_EQ(none.Run({key::kF1, key::kEnter}), 1);
  EXPECT_EQ(m.t.helpShown, (std::vector<int>{63, 63}));
  EXPECT_EQ(none.t.console.bells, 1);
}

TEST(Menu, AWindowOfTheMenuStyleRunsTheMenuPlainly) {
  MenuRun m;
  m.t.console.Type({key::kLeft, key::kDown, key::kEnter});
  // For a spec of kind Menu, Windows returns the menu's outcome. Left does not end it, so side
  // exits are off.
  EXPECT_EQ(Windows(m.t.ui, MenuStyle().At(4, 10), m.items), 2);
}

TEST(Menu, HelpTopicTable) {
  struct Case {
    int base, item, topic;
  };
  // The last argument, 12, comes back for bases that have no topics, here 9000 and 500. Topics
  // need not follow the items in step: under base 5000, items 6 to 9 give 49, 74, 50 and 52.
  for (Case c : {Case{0, 3, 67},    Case{50, 1, 117},  Case{1000, 1, 26}, Case{1000, 2, 27}, Case{2000, 1, 28},
                 Case{2000, 7, 34}, Case{3000, 1, 35}, Case{3000, 7, 41}, Case{4000, 1, 42}, Case{4000, 2, 43},
                 Case{5000, 6, 49}, Case{5000, 7, 74}, Case{5000, 8, 50}, Case{5000, 9, 52}, Case{6000, 1, 51},
                 Case{6500, 1, 58}, Case{7000, 1, 61}, Case{8000, 1, 65}, Case{9000, 1, 12}, Case{500, 2, 12}})
    EXPECT_EQ(MenuHelpTopic(c.base, c.item, 12), c.topic) << c.base << "/" << c.item;
}

TEST(Menu, AltCShowsTheInformationWindowAndGoesOn) {
  MenuRun m;
  EXPECT_THROW(m.Run({key::kAltC}), KeysExhausted);
  EXPECT_EQ(m.t.host.screen.VisiblePageNumber(), 2);
  EXPECT_TRUE(m.t.Shows("Brantor Fantasy Baseball  -  Release 2.6"));
  EXPECT_EQ(m.t.Text(16, 10, 1), "\xD5");  // the notice window at row 16, column 10
  EXPECT_EQ(m.t.Bg(17, 12), 5);
  MenuRun back;
  // The notice uses up the 'x' that closes it; the menu then takes Down and Enter as usual, and
  // its own page 1 is showing again.
  EXPECT_EQ(back.Run({key::kAltC, 'x', key::kDown, key::kEnter}), 2);
  EXPECT_EQ(back.t.host.screen.VisiblePageNumber(), 1);
}

TEST(WindowStyles, TheFourDefaults) {
  struct Case {
    const char* name;
    WindowSpec style;
    WindowKind kind;
    FrameType frame;
    // Foreground comes before background in each pair. The two lists compared below follow this
    // order, so a colour added here must go into both at the same place.
    int frameFg, frameBg, textFg, textBg, highlightFg, highlightBg, topFg, topBg, bottomFg, bottomBg;
  };
  using enum WindowKind;
  using enum FrameType;
  for (const Case& c : {Case{"message", MessageStyle(), Show, DoubleSingle, 14, 4, 15, 4, 0, 0, 14, 4, 14, 4},
                        Case{"key", KeyStyle(), WaitForKey, Double, 0, 2, 15, 2, 0, 0, 15, 1, 15, 2},
                        Case{"menu", MenuStyle(), Menu, Double, 15, 1, 7, 1, 15, 0, 14, 7, 14, 7},
                        Case{"notice", NoticeStyle(), Show, DoubleSingle, 15, 5, 15, 5, 0, 0, 15, 5, 15, 5}}) {
    const WindowSpec& s = c.style;
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_EQ(s.frame, c.frame) << c.name;
    EXPECT_EQ(std::vector<int>({s.frameColors.fg, s.frameColors.bg, s.text.fg, s.text.bg, s.highlight.fg,
                                s.highlight.bg, s.topTitle.fg, s.topTitle.bg, s.bottomTitle.fg, s.bottomTitle.bg}),
              std::vector<int>({c.frameFg, c.frameBg, c.textFg, c.textBg, c.highlightFg, c.highlightBg, c.topFg,
                                c.topBg, c.bottomFg, c.bottomBg}))
        << c.name;
  }
  // A style taken somewhere else is that place and nothing more.
  WindowSpec moved = MenuStyle().At(7, 3);
  EXPECT_EQ(moved.top, 7);
  EXPECT_EQ(moved.left, 3);
  EXPECT_EQ(MenuStyle().top, 1);
}

}  // namespace
