#include "stats/stat_input.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"
#include "rules/stat_totals.h"

namespace {

using namespace key;

struct InputRun : RosterRun {
  StatsArray stats{0, 12, 3, 162.1f, 150, 60, 45, 0};
  PlayerRecord player;
  // The entry screen for Abbott of team A, then his totals stored as the callers store them.
  void Enter(int position) {
    StatInput(ui, "Team A", "Abbott", position, league.clubs.FullName(3), stats);
    StoreTotals(player, stats);
  }
};

void Text(InputRun& r, const char* text) { r.console.TypeText(text); }

TEST(StatInput, ScreenForAPitcher) {
  InputRun r;
  r.WatchHelp();
  r.console.Type({'x', kF1});
  EXPECT_THROW(r.Enter(3), KeysExhausted);
  EXPECT_EQ(r.Text(7, 21, 39), CenterText(std::string("CALIFORNIA ANGELS"), 39));
  EXPECT_EQ(r.Text(8, 21, 39), CenterText(std::string("Abbott"), 39));
  EXPECT_EQ(r.Text(17, 21, 39), CenterText(std::string("Starter\xFF"), 39));
  EXPECT_EQ(r.Text(18, 21, 39), CenterText(std::string("TEAM A"), 39));
  EXPECT_EQ(r.Text(9, 20, 41), "\xC7" + std::string(39, '\xC4') + "\xB6");
  EXPECT_EQ(r.Text(12, 22, 21), "Innings Pitched (IP):");  // the field covers the last blank
  EXPECT_EQ(r.Text(12, 43, 5), "162.1");
  EXPECT_EQ(r.Text(15, 22, 21), "Base on Balls (BB)  :");
  EXPECT_EQ(r.helpShown, std::vector<int>{16});
}

TEST(StatInput, EnteredTotalsAreStored) {
  InputRun r;
  r.console.Type(kCtrlY), Text(r, "14"), r.console.Type(kEnter);
  r.console.Type({kEnter, kCtrlY}), Text(r, "170.2"), r.console.Type(kEnter);
  r.console.Type({kEnter, kEnter, kCtrlY, kEnter, kEnter});  // walks emptied: 0; then YES
  r.Enter(3);
  EXPECT_EQ(r.stats[1], 14);
  EXPECT_FLOAT_EQ(r.stats[3], 170.2f);
  EXPECT_EQ(r.stats[6], 0);
  EXPECT_EQ(r.player.Stat1Total, 14);
  EXPECT_FLOAT_EQ(r.player.Stat3Total, 170.2f);
  EXPECT_EQ(r.player.Stat4Total, 150);
  EXPECT_EQ(r.player.Stat6Total, 0);
}

// The totals stand filled: what is typed replaces them (9 over 12 is 9).
TEST(StatInput, TypingATotalReplacesTheOneShown) {
  InputRun r;
  Text(r, "9"), r.console.Type({kEnter, kEnter});
  Text(r, "99.2"), r.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter});
  r.Enter(3);
  EXPECT_EQ(r.stats[1], 9);
  EXPECT_FLOAT_EQ(r.stats[3], 99.2f);
  EXPECT_EQ(r.stats[4], 150);
}

TEST(StatInput, ThirdsAboveTwoAndSlashesAreRefused) {
  for (const char* bad : {"162.3", "141.5", "9 1/3", "1/3"}) {
    InputRun r;
    r.console.Type({kEnter, kEnter, kCtrlY});
    Text(r, bad);
    r.console.Type(kEnter);
    EXPECT_THROW(r.Enter(3), KeysExhausted);
    EXPECT_TRUE(r.Shows("Partial innings pitched are separated")) << bad;
    EXPECT_TRUE(r.Shows(" Press Any Key ")) << bad;
    EXPECT_EQ(r.Text(14, 40, 1), "\xD5");
  }
  // After the key the field holds the opening value again and is edited anew.
  InputRun r;
  r.console.Type({kEnter, kEnter, kCtrlY});
  Text(r, "9.3");
  r.console.Type({kEnter, 'k', kEnter, kEnter, kEnter, kEnter, kEnter});
  r.Enter(3);
  EXPECT_FLOAT_EQ(r.stats[3], 162.1f);
}

TEST(StatInput, BatterHomeRunsHaveNoThirdsTest) {
  InputRun r;
  r.stats = {0, 100, 30, 4, 20, 2, 0, 0};
  r.console.Type({kEnter, kEnter, kCtrlY});
  Text(r, "5.5");
  r.console.Type({kEnter, kEnter, kEnter, kEnter});
  r.Enter(21);
  EXPECT_FLOAT_EQ(r.stats[3], 5.5f);
  EXPECT_FLOAT_EQ(r.player.Stat3Total, 5.5f);
}

TEST(StatInput, MovesEscapeAndNo) {
  InputRun r;
  // Up on field 1 stays; Esc restores the field and goes to field 1; NO keeps edits.
  r.console.Type({kUp, kCtrlY});
  Text(r, "20");
  r.console.Type({kDown, kCtrlY});
  Text(r, "9");
  r.console.Type({kEsc});                                            // saves back to 3, to field 1
  r.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});  // through the six fields
  r.console.Type({kRight, kEnter});                                  // NO: drawn again, edits kept
  r.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});
  r.Enter(3);
  EXPECT_EQ(r.stats[1], 20);
  EXPECT_EQ(r.stats[2], 3);
}

}  // namespace
