/*
 * Exercises the screen on which a team's players are marked, through queued keys. TagPlayer
 * returns an array indexed by roster row from 1 to 30, holding 1 for a marked row and 0 otherwise.
 * Escape ends it normally; tests that inspect the screen let the keys run out instead, so that it
 * is still displayed.
 */
#include "roster/marking.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"
#include "ui/help_topics.h"

namespace {

using namespace key;

TEST(TagPlayer, MarkUnmarkAndBothSides) {
  RosterRun r;
  r.Put(1, 1, Player("First", 3));
  r.Put(1, 2, Player("Second", 12));
  r.Put(1, 16, Player("Sixteenth", 26));
  // mark 1, mark 2, unmark 2, right side (the highlight keeps its line: up to
  // 16) mark 16, back left, help, escape
  r.WatchHelp();
  r.console.Type({kEnter, kDown, kEnter, kEnter, kRight, kUp, kEnter, kLeft, kF1, kEsc});
  Marks marks = TagPlayer(r.ui, r.league, 1, " Mark/Unmark Players To Trade With <ENTER>", topic::kTradeMarking);
  EXPECT_EQ(marks[1], 1);
  EXPECT_EQ(marks[2], 0);
  EXPECT_EQ(marks[16], 1);
  // The sum also catches a mark set on a row the test does not name.
  int total = 0;
  for (int k = 1; k <= 30; ++k) total += marks[k];
  EXPECT_EQ(total, 2);
  EXPECT_EQ(r.helpShown, std::vector<int>{topic::kTradeMarking});  // on either side, the caller's topic
}

TEST(TagPlayer, EmptyRowsCannotBeMarkedAndEscapeGivesZeros) {
  RosterRun r;
  r.Put(1, 1, Player("Only", 3));
  auto before = r.Files();
  r.console.Type({kDown, kEnter, kEsc});  // row 2 is empty
  Marks marks = TagPlayer(r.ui, r.league, 1, "Mark the players who will make up the off-season roster.",
                          topic::kOffSeasonMarking);
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(marks[k], 0) << k;
  // Marks live only in the returned array; the league files stay as they were.
  EXPECT_EQ(r.Files(), before);
}

TEST(TagPlayer, Screen) {
  RosterRun r(2);
  r.league.TeamNames[1] = "Nine Char";
  r.Put(1, 1, Player("First", 3));
  r.console.Type(kEnter);
  EXPECT_THROW(TagPlayer(r.ui, r.league, 1, "Prompt", topic::kTradeMarking), KeysExhausted);
  EXPECT_EQ(r.Text(3, 34, 11), " Nine Char ");  // 39 - (9 + 2) / 2
  // In CP437 0xFB is the check mark and 0xFF a blank, so a marked row reads as check, blank, name,
  // padding.
  EXPECT_EQ(r.Text(5, 11, 9),
            "\xFB\xFF"
            "First\xFF\xFF");
  // An empty row has a blank in the mark's place and 24 shaded cells for the name.
  EXPECT_EQ(r.Text(6, 11, 25), "\xFF" + std::string(24, '\xB0'));
  EXPECT_EQ(r.Text(20, 61, 8), "Marked: ");
  EXPECT_EQ(r.Text(20, 68, 2), " 1");
  EXPECT_EQ(r.Text(22, 4, 73), CenterText(std::string("Prompt"), 73));
  EXPECT_EQ(r.Text(23, 4, 73), CenterText(std::string("Press Escape When Finished"), 73));
  EXPECT_EQ(r.Text(21, 40, 1), "\xCF");
  EXPECT_EQ(r.Text(21, 6, 1), "\xCA");
}

TEST(TagPlayer, TheCountLeavesNoDigitBehind) {
  RosterRun r;
  r.Fill(1, 1, 10);
  for (int i = 0; i < 10; ++i) r.console.Type({kEnter, kDown});
  r.console.Type({kUp, kEnter});  // ten marked, the last unmarked again
  EXPECT_THROW(TagPlayer(r.ui, r.league, 1, "Prompt", topic::kTradeMarking), KeysExhausted);
  // The count is written from column 68 with a leading blank. Going from 10 to 9 must also blank
  // column 70, or the old 0 would make it read 90.
  EXPECT_EQ(r.Text(20, 61, 10), "Marked: 9 ");
}

}  // namespace
