/*
 * Checks the help window by drawing it on a scripted console and reading text and colours back by
 * row and column. The window tests write a help file of fixed 700-byte topics into the run's
 * folder, point the ui at it and call ShowHelp. Where a test inspects the open window it queues no
 * key, so the call throws at its wait and leaves the drawing on the screen. One test instead reads
 * the built help file and repeats the wrapping to show that its topics fit.
 */
#include "shell/help.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "fixture.h"
#include "platform/files.h"
#include "store/league_files.h"
#include "ui/split_line.h"

namespace {

// A help file whose topic n holds texts[n].
struct HelpRun : TestRun {
  explicit HelpRun(std::map<int, std::string> texts, int topics = 95) {
    std::string file(static_cast<size_t>(topics) * 700, ' ');
    // Topics count from 1, so topic 40 starts at byte 39 * 700 = 27300. The span replaced is as
    // long as the text, which keeps the later topics in place; a text over 700 characters would
    // run into the next topic.
    for (auto& [n, text] : texts) file.replace(static_cast<size_t>(n - 1) * 700, text.size(), text);
    std::ofstream(dir / "brntr.hlp", std::ios::binary) << file;
    ui.HelpFilePath = "C:\\brntr.hlp";
    ui.HelpAvailable = true;
  }
  void Show(int topic) {
    // Queued before the call, so that the wait inside ShowHelp finds a key and the call returns.
    console.Type('k');
    ShowHelp(ui, topic, SelectedTeamName(league));
  }
  // The help window while it waits for its key.
  void ShowAndStay(int topic) { EXPECT_THROW(ShowHelp(ui, topic, SelectedTeamName(league)), KeysExhausted); }
};

TEST(Help, NoTopicOrNoFileOnlyBeeps) {
  HelpRun h({});
  ShowHelp(h.ui, 0, "");
  EXPECT_EQ(h.console.bells, 1);
  h.ui.HelpAvailable = false;
  ShowHelp(h.ui, 5, "");
  EXPECT_EQ(h.console.bells, 2);
  EXPECT_EQ(h.console.waits, 0);
}

TEST(Help, ShortTextIsOneLineEndingOnRow23) {
  HelpRun h({{40, "Short help."}});
  h.ShowAndStay(40);
  EXPECT_EQ(h.Text(21, 8, 1), "\xC9");
  // The box takes its width from the text: 11 characters, two blanks and a border on each side
  // make 17 columns, 8 to 24.
  EXPECT_EQ(h.Text(22, 8, 17), "\xBA  Short help.  \xBA");  // one blank each side, inside the margin
  EXPECT_EQ(h.Text(23, 8, 1), "\xC8");
  EXPECT_EQ(h.Fg(22, 10), 15);
  EXPECT_EQ(h.Bg(22, 10), 3);
  EXPECT_EQ(h.Fg(21, 8), 0);
  EXPECT_TRUE(h.Shows(" Brantor Help "));
  EXPECT_TRUE(h.Shows(" Press Any Key "));
}

TEST(Help, LongTextWrapsAt50AndParagraphsIndent) {
  std::string text = "This paragraph is long enough that it has to be wrapped onto a second line.#Second paragraph.";
  HelpRun h({{41, text}});
  h.ShowAndStay(41);
  // three lines: rows 19-23
  EXPECT_EQ(h.Text(19, 8, 1), "\xC9");
  // The first 47 characters fit; " wrapped" would make 55, so the word moves down and blanks fill
  // the row to 50.
  EXPECT_EQ(h.Text(20, 10, 50), "This paragraph is long enough that it has to be   ");
  EXPECT_EQ(h.Text(21, 10, 27), "wrapped onto a second line.");
  // The # is not shown: it starts a new line, indented by three blanks.
  EXPECT_EQ(h.Text(22, 10, 20), "   Second paragraph.");
  EXPECT_EQ(h.Text(23, 8, 1), "\xC8");
}

TEST(Help, DataEntryLayoutWithTheKeys) {
  HelpRun h({{1, "Type the name. Then press ENTER."}, {81, "No point here"}});
  h.ShowAndStay(1);
  EXPECT_EQ(h.Text(11, 8, 1), "\xC9");
  EXPECT_EQ(h.Text(12, 10, 14), "Type the name.");
  EXPECT_EQ(h.Text(13, 10, 59), CenterText(std::string("*** EDITING KEYS ***"), 59));
  EXPECT_EQ(h.Text(14, 10, 50), "   <ENTER>      finished - move to next data field");
  EXPECT_EQ(h.Text(22, 10, 44), "   <INSERT>     toggle insert/overwrite mode");
  // The text is split after its first point, and the remainder keeps its leading blank.
  EXPECT_EQ(h.Text(23, 10, 18), " Then press ENTER.");
  EXPECT_EQ(h.Text(24, 8, 1), "\xC8");
  HelpRun n({{81, "No point here"}});
  n.ShowAndStay(81);
  // Without a point there is no first sentence: row 12 stays blank and the whole text goes to row
  // 23.
  EXPECT_EQ(n.Text(12, 10, 20), std::string(20, ' '));
  EXPECT_EQ(n.Text(23, 10, 13), "No point here");
}

TEST(Help, TeamSentenceOfTheManagersOptions) {
  HelpRun none({{30, "Shows the roster."}});
  none.ShowAndStay(30);
  // The sentence is joined on before wrapping: this row has 44 characters, and " selected." would
  // make 54.
  EXPECT_TRUE(none.Shows("Shows the roster. There is no team currently"));
  EXPECT_TRUE(none.Shows("selected. You must select a team before choosing"));
  HelpRun chosen({{30, "Shows the roster."}});
  chosen.league.CurrentTeam = 2;
  chosen.league.TeamNames[2] = "Harbor Hawks";
  chosen.ShowAndStay(30);
  EXPECT_TRUE(chosen.Shows("Shows the roster. Currently selected team is"));
  EXPECT_TRUE(chosen.Shows("Harbor Hawks"));
  HelpRun other({{35, "Ranks the teams."}});
  other.ShowAndStay(35);
  EXPECT_FALSE(other.Shows("currently selected"));
}

TEST(Help, PitcherSentenceOfTheStatInput) {
  HelpRun pitcher({{16, "Type the totals."}});
  pitcher.ui.HelpForPitcher = true;
  pitcher.ShowAndStay(16);
  EXPECT_TRUE(pitcher.Shows("162.1"));
  HelpRun batter({{16, "Type the totals."}});
  batter.ui.HelpForPitcher = false;
  batter.ShowAndStay(16);
  EXPECT_FALSE(batter.Shows("162.1"));
}

TEST(Help, ClosesAndLeavesTheScreenAsItWas) {
  HelpRun h({{40, "Text."}});
  Windows(h.ui, MessageStyle(), {"under"});
  const Page before = h.host.screen.VisiblePage();
  h.Show(40);
  EXPECT_EQ(h.host.screen.ActivePage(), 1);
  EXPECT_EQ(h.host.screen.VisiblePage(), before);
}

TEST(Help, TopicBeyondTheFile) {
  HelpRun h({}, 10);
  // Topic 50 would start at byte 34300 of a 7000-byte file; the window still opens and waits for
  // its key.
  h.ShowAndStay(50);
  EXPECT_TRUE(h.Shows("No help is available for this item."));
}

// The shipped help file: every topic a screen sets has a text that fits.
TEST(HelpFile, EveryTopicHasTextThatFitsTheScreen) {
  TestRun t;
  t.host.drives.Map('H', BRANTOR_BINARY_DIR);
  RecordFile file(t.host.drives, "H:\\brntr.hlp", 700, RecordFile::kFail);
  ASSERT_GE(file.Length(), 99 * 700);
  for (int topic = 1; topic <= 99; ++topic) {
    std::string text = file.Read(topic);
    size_t end = text.find_last_not_of(' ');
    // Must stop the test here, since a blank topic has no last character to cut after.
    ASSERT_NE(end, std::string::npos) << "topic " << topic << " is empty";
    text = text.substr(0, end + 1);
    if ((topic >= 1 && topic <= 4) || topic == 81) {
      size_t point = text.find('.');
      ASSERT_NE(point, std::string::npos) << topic;
      // These topics are not wrapped: each part gets one row of 69 columns, 10 to 78. The point
      // counts with the first sentence.
      EXPECT_LE(point + 1, 69u) << "first sentence of topic " << topic;
      EXPECT_LE(text.size() - point - 1, 69u) << "remainder of topic " << topic;
      continue;
    }
    // The longest additions the help window makes to a text.
    if (topic >= 29 && topic <= 34)
      text += " There is no team currently selected. You must select a team before choosing this option";
    if (topic == 16)
      text +=
          "     Separate paritial innings pitched from full innings pitched with a decimal point.For example "
          "162 1/3 innings would be entered as 162.1 and 51 2/3 innings would be entered as 51.2";
    int lines = 0;
    while (!text.empty()) {
      std::string rest;
      // Leaves one line in text and the remainder in rest, so the loop ends when nothing remains.
      SplitLine(text, rest, 50);
      text = rest;
      ++lines;
    }
    EXPECT_LE(lines, 21) << "topic " << topic;
  }
}

TEST(Help, ATopicTooLongForTheScreenIsCut) {
  std::string paragraphs;
  for (int i = 0; i < 100; ++i) paragraphs += "line " + std::to_string(i) + "#";
  // 699 characters stay inside the topic's 700 bytes yet hold over 80 short paragraphs, far more
  // than the 21 rows.
  HelpRun h({{40, paragraphs.substr(0, 699)}});
  h.ShowAndStay(40);
  // 21 lines on rows 2-22, inside borders on rows 1 and 23.
  EXPECT_EQ(h.Text(2, 10, 6), "line 0");
  EXPECT_EQ(h.Text(22, 10, 10), "   line 20");
  EXPECT_TRUE(h.Shows(" Press Any Key "));
  EXPECT_EQ(h.Row(24), "");
  // The first sentence has 91 characters with its point, so 22 are cut.
  HelpRun d({{1, std::string(90, 'x') + ". " + std::string(90, 'y')}});
  d.ShowAndStay(1);
  EXPECT_EQ(d.Text(12, 10, 69), std::string(69, 'x'));  // cut to the 69 columns of the layout
  EXPECT_EQ(d.Text(11, 80, 1), "\xBB");
}

}  // namespace
