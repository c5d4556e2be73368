#include "roster/player_options.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"
#include "store/change.h"
#include "store/change_history.h"

namespace {

using namespace key;

// Player Options on team 1, row `row` (left column), then option `option`.
struct OptionsRun : RosterRun {
  explicit OptionsRun(bool draft = false) : RosterRun(4, draft) {}
  // Only queues keys, so it must come before the call that reads them. Row and option count from
  // 1, and both lists open on their first entry: Open(1, 4) types Enter, three Downs, Enter.
  void Open(int row, int option) {
    for (int i = 1; i < row; ++i) console.Type(kDown);
    console.Type(kEnter);
    for (int i = 1; i < option; ++i) console.Type(kDown);
    console.Type(kEnter);
  }
  // Expects the script to run out while a screen still waits for a key. If PlayerOptions returns
  // by itself, this fails.
  void Go() { EXPECT_THROW(PlayerOptions(ui, league, 1), KeysExhausted); }
};

// Position 3 has one holder, so the newcomer and the old holder trade places: 11 becomes 3 and 3
// becomes 11. The log already has an entry at index 0, which is why the move is read from index 1.
TEST(PlayerOptions, ChangePositionLogsAndWrites) {
  OptionsRun o;
  o.Put(1, 1, Player{"Reserve Arm", 11});
  o.Put(1, 2, Player{"Starter Three", 3});
  o.Open(1, 2);
  o.console.Type({kDown, kDown, kEnter});  // Starter, code 3
  o.Go();
  EXPECT_EQ(o.At(1, 1).Position, 3);
  EXPECT_EQ(o.At(1, 2).Position, 11);
  ASSERT_EQ(o.Log().size(), 2u);
  EXPECT_EQ(o.Log()[1], "Reserve Arm moved from RES to SP by Team A 03-03");
}

// A rename in Edit Player is the name from then on: the menu's header, the
// log line of a position change and the history's words of that change.
TEST(PlayerOptions, ARenameCountsFromTheMomentItIsStored) {
  OptionsRun o;
  o.Put(1, 1, Player{"Tom Glavin", 11});
  o.Put(1, 2, Player{"Starter Three", 3});
  o.Open(1, 7);  // Edit Player
  o.console.Type(kCtrlY);
  o.console.TypeText("Tom Glavine");
  for (int i = 0; i < 13; ++i) o.console.Type(kEnter);  // the name, twelve values
  o.console.Type(kEnter);                               // Is Data Correct? YES
  o.console.Type({kDown, kEnter});                      // Change Position
  o.console.Type({kDown, kDown, kEnter});               // Starter, code 3
  o.Go();
  EXPECT_EQ(o.Text(8, 21, 39), CenterText("Tom Glavine", 39));
  EXPECT_EQ(o.Log().back(), "Tom Glavine moved from RES to SP by Team A 03-03");
  const std::vector<HistoryEntry> history = ReadChanges(o.league);
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.front().words.front(),  // the latest first
            "Team A: row 1 Tom Glavine changed, row 2 Starter Three changed; logged: Tom Glavine moved from RES to SP "
            "by Team A 03-03");
}

// The options menu's side arrows open it again on its first item, after a
// change of club as before one (that change used to turn them off).
TEST(PlayerOptions, SideArrowsReopenTheMenuAfterAChangeOfClub) {
  for (bool clubChanged : {false, true}) {
    OptionsRun o;
    o.Put(1, 1, Player{"Arm", 3});
    if (clubChanged)
      o.Open(1, 6), o.console.Type(kEnter);  // Change Major League Team, the first club
    else
      o.console.Type(kEnter);
    // The two Downs leave the first item, so seeing View Stats highlighted afterwards proves that
    // the menu was reopened and not just left standing.
    o.console.Type({kDown, kDown, kRight});
    o.Go();
    EXPECT_TRUE(o.Shows("\xAF View Stats \xAE")) << clubChanged;
  }
}

TEST(PlayerOptions, SamePositionWritesNothing) {
  OptionsRun o;
  o.Put(1, 1, Player{"Catcher One", 12});
  auto before = o.Files();
  o.Open(1, 2);
  // Right goes to the second position menu, whose first item is code 12, the position the player
  // already holds.
  o.console.Type({kRight, kEnter});  // Catcher, code 12 again
  o.Go();
  EXPECT_EQ(o.Files(), before);
}

// The raise is the spending limit spread over 30 and rounded, 260 / 30 = 8.67 to 9, and it counts
// once per year signed: 10 + 2 x 9 = 28. The years are added to the 1995 season, giving 1997.
TEST(PlayerOptions, ExtendContract) {
  OptionsRun o;
  o.Configure([](LeagueConfig& c) { c.SpendingLimit = 260; });  // raise 9 (8.67 rounded)
  Player p{"Young Arm", 3};
  p.salary = 10;
  p.contractThrough = 1995;
  o.Put(1, 1, p);
  o.Open(1, 4);
  o.console.Type({'7', kEnter});  // more than 5 years: tune, asked again
  // Ctrl-Y empties the field first, otherwise the 2 would join the rejected 7.
  o.console.Type({kCtrlY, '2', kEnter});
  EXPECT_THROW(PlayerOptions(o.ui, o.league, 1), KeysExhausted);
  EXPECT_EQ(o.console.bells, 1);
  EXPECT_TRUE(o.Shows("Current Salary: $10"));
  EXPECT_TRUE(o.Shows("Proposed Contract: $28 Per Year"));
  EXPECT_TRUE(o.Shows("Guaranteed through:  1997"));
  // The same again, signed: YES to the contract, then Esc out of the options.
  o.Open(1, 4);
  o.console.Type({'7', kEnter, kCtrlY, '2', kEnter, kEnter, kEsc});
  PlayerOptions(o.ui, o.league, 1);
  PlayerRecord r = o.At(1, 1);
  EXPECT_EQ(r.Salary, 28);
  EXPECT_EQ(r.ContractThrough, 1997);
  EXPECT_EQ(r.Guaranteed, 1);
  EXPECT_EQ(o.Log().back(), "Young Arm signed to guaranteed 2 year contract by Team A 03-03");
}

// 45 / 30 is exactly 1.5, the case where rounding to the even number and rounding down part ways
// with rounding up on other values; one year at a raise of 2 gives 5 + 2 = 7.
TEST(PlayerOptions, ExtensionRaiseRoundsHalvesUp) {
  OptionsRun o;
  o.Configure([](LeagueConfig& c) { c.SpendingLimit = 45; });  // 1.5 per year becomes 2
  Player p{"Arm", 3};
  p.salary = 5;
  o.Put(1, 1, p);
  o.Open(1, 4);
  o.console.Type({'1', kEnter});
  EXPECT_THROW(PlayerOptions(o.ui, o.league, 1), KeysExhausted);
  EXPECT_TRUE(o.Shows("Proposed Contract: $7 Per Year"));
}

// Three things block an extension: the guaranteed flag, a name ending in an asterisk, and a draft
// league. The first three runs end waiting for a key at the message.
TEST(PlayerOptions, ExtensionRefusals) {
  Player guaranteed{"Signed Man", 3};
  guaranteed.guaranteed = 1;
  OptionsRun g;
  g.Put(1, 1, guaranteed);
  g.Open(1, 4);
  g.Go();
  EXPECT_TRUE(g.Shows("This Player Has Previously Been Signed"));
  OptionsRun star;
  star.Put(1, 1, Player{"Option Man *", 3});
  star.Open(1, 4);
  star.Go();
  EXPECT_TRUE(star.Shows("This Player Is Playing Out His Option"));
  OptionsRun draft(true);
  draft.Put(1, 1, Player{"Drafted", 3});
  draft.Open(1, 4);
  draft.Go();
  EXPECT_TRUE(draft.Shows("Players Cannot Be Re-Signed"));
  EXPECT_TRUE(draft.Shows("In A Draft League"));
  EXPECT_EQ(draft.console.bells, 1);
  // no years ends Player Options with nothing changed
  OptionsRun none;
  none.Put(1, 1, Player{"Arm", 3});
  auto before = none.Files();
  none.Open(1, 4);
  none.console.Type(kEnter);
  PlayerOptions(none.ui, none.league, 1);
  EXPECT_EQ(none.Files(), before);
}

// Releasing a guaranteed contract in the 1995 season: the fee shown, and
// what paying it does. The fee raises what is due and the prize fund, never
// the funds; a contract already run out costs nothing and refunds nothing.
TEST(PlayerOptions, ReleaseFeesOfGuaranteedContracts) {
  struct Case {
    const char* name;
    int contractThrough;
    float salary;
    const char* feeLine;
    const char* amountDue;
    double prizeFund;
  };
  // The fee is the salary times the seasons left after 1995: (1997 - 1995) x 15 = 30, and 0 x 20 =
  // 0. For 1993 the same sum would be -20, so it has to stop at zero.
  for (const Case& c : {Case{"two seasons left", 1997, 15, "a fee of $30 must be paid>", " 30", 30},
                        Case{"ending this season", 1995, 20, "a fee of $0 must be paid>", " 0", 0},
                        Case{"run out in 1993", 1993, 10, "a fee of $0 must be paid>", " 0", 0}}) {
    Player p{"Costly Bat", 14};
    p.guaranteed = 1;
    p.contractThrough = c.contractThrough;
    p.salary = c.salary;
    OptionsRun o;
    o.Put(1, 1, p);
    o.Open(1, 5);
    // NO is preselected in this question and in the fee question, so YES needs Left before Enter.
    // A bare Enter declines.
    o.console.Type({kLeft, kEnter});  // Release This Player? YES
    EXPECT_THROW(PlayerOptions(o.ui, o.league, 1), KeysExhausted) << c.name;
    EXPECT_TRUE(o.Shows("COSTLY BAT is under a guaranteed contract")) << c.name;
    EXPECT_TRUE(o.Shows(c.feeLine)) << c.name;
    OptionsRun paid;  // the same, answered through
    paid.Put(1, 1, p);
    paid.Open(1, 5);
    paid.console.Type({kLeft, kEnter, kLeft, kEnter});
    PlayerOptions(paid.ui, paid.league, 1);
    // Trimmed leaves the leading blank of the stored amount, hence " 30" here.
    EXPECT_EQ(Trimmed(paid.TeamAt(1).AmountDue), c.amountDue) << c.name;
    EXPECT_EQ(paid.TeamAt(1).Funds, 350) << c.name;
    EXPECT_EQ(paid.HeaderNow().PrizeFund, c.prizeFund) << c.name;
    EXPECT_EQ(Trimmed(paid.At(1, 1).PlayerName), "open") << c.name;
    EXPECT_EQ(paid.Log().back(), "Costly Bat released by Team A 03-03") << c.name;
    OptionsRun declined;  // NO to the fee: Player Options ends and nothing is written
    declined.Put(1, 1, p);
    auto before = declined.Files();
    declined.Open(1, 5);
    declined.console.Type({kLeft, kEnter, kEnter});
    PlayerOptions(declined.ui, declined.league, 1);
    EXPECT_EQ(declined.Files(), before) << c.name;
  }
}

TEST(RetirePlayer, CountingStatisticsStayWithTheTeam) {
  RosterRun r;
  Player arm{"Arm", 3};
  arm.totals = {5, 1, 50.1f, 40, 20, 15};
  arm.bench = {1, 0, 10.2f, 8, 4, 3};
  r.Put(1, 1, arm);
  Player bat{"Bat", 21};
  bat.totals = {100, 30, 5, 20, 4, 0};
  bat.bench = {10, 3, 1, 2, 1, 0};
  r.Put(1, 2, bat);
  Change change(r.league, "Player Options");
  const ModuleScope caller(r.ui, "Player Options");
  RetirePlayer(r.ui, change, 1, 1, ReadPlayer(r.league, 1, 1));
  RetirePlayer(r.ui, change, 1, 2, ReadPlayer(r.league, 1, 2));
  change.Commit();
  EXPECT_EQ(r.ui.ModuleName, "Player Options");  // the caller's name again
  PlayerRecord pitchers = r.At(1, 31), batters = r.At(1, 32);
  EXPECT_FLOAT_EQ(pitchers.Stat3Total, 39.2f);
  EXPECT_EQ(pitchers.Stat1Total, 4);
  EXPECT_EQ(pitchers.Stat4Total, 32);
  EXPECT_EQ(pitchers.Stat6Total, 12);
  EXPECT_EQ(batters.Stat1Total, 90);
  EXPECT_FLOAT_EQ(batters.Stat3Total, 4);
  EXPECT_EQ(Trimmed(batters.PlayerName), "Released Batters");
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "open");
  EXPECT_EQ(r.At(1, 2).Stat1Total, 0);
}

TEST(RetirePlayer, TheExtraStatisticsOfAReleasedPlayerStayWithTheTeamToo) {
  RosterRun r;
  r.Score(FiveByFive());
  Player arm{"Arm", 3};
  arm.totals = {5, 1, 50.1f, 40, 20, 15};
  arm.extraTotals[extra::kStrikeoutsPitched] = 60, arm.extraBench[extra::kStrikeoutsPitched] = 15;
  r.Put(1, 1, arm);
  Player bat{"Bat", 21};
  bat.extraTotals[extra::kRuns] = 44, bat.extraBench[extra::kRuns] = 4;
  r.Put(1, 2, bat);
  Change change(r.league, "Player Options");
  RetirePlayer(r.ui, change, 1, 1, ReadPlayer(r.league, 1, 1));
  RetirePlayer(r.ui, change, 1, 2, ReadPlayer(r.league, 1, 2));
  change.Commit();
  EXPECT_EQ(ReadPlayer(r.league, 1, 31).ExtraTotal[extra::kStrikeoutsPitched], 45);
  EXPECT_EQ(ReadPlayer(r.league, 1, 32).ExtraTotal[extra::kRuns], 40);
  EXPECT_EQ(ReadPlayer(r.league, 1, 1).ExtraTotal, ExtraSlots{});
  EXPECT_EQ(Trimmed(ReadExtraStats(r.league, 1, 1).PlayerName), "open");
  EXPECT_EQ(ExtraStatsMismatch(r.league), "");
}

// The player sits at reserve position 26, so the rise from 20 to 23 is also credited to his bench
// figure, which becomes 3.
TEST(PlayerOptions, UpdateStatsAppliesTheReserveRule) {
  OptionsRun o;
  o.Configure([](LeagueConfig& c) { c.ExpansionDay = 243; });  // and today is day 62
  Player p{"Bench Bat", 26};
  p.totals = {80, 20, 2, 10, 1, 0};
  o.Put(1, 1, p);
  o.Open(1, 3);
  // Enter keeps the first figure, Ctrl-Y and 23 replace the second, and the remaining Enters keep
  // the others and confirm.
  o.console.Type({kEnter, kCtrlY, '2', '3', kEnter, kEnter, kEnter, kEnter, kEnter});
  o.console.Type(kEsc);
  PlayerOptions(o.ui, o.league, 1);
  EXPECT_EQ(o.At(1, 1).Stat2Total, 23);
  EXPECT_EQ(o.At(1, 1).Stat2Bench, 3);
}

TEST(PlayerOptions, ViewStats) {
  OptionsRun o;
  Player p{"Arm", 3};
  p.totals = {6, 2, 20.1f, 30, 10, 5};
  p.bench = {1, 0, 10.2f, 15, 5, 2};
  p.salary = 12.5f;
  p.club = 11;
  p.acquired = " 1995 Player Auction";
  o.Put(1, 1, p);
  o.Open(1, 1);
  o.Go();
  EXPECT_TRUE(o.Shows("PLAYER : Arm"));
  EXPECT_TRUE(o.Shows("MAJOR LEAGUE TEAM : Oakland Athletics"));
  EXPECT_TRUE(o.Shows("ACQUIRED : 1995 Player Auction"));
  EXPECT_EQ(o.Text(10, 20, 5), "$12.5");
  EXPECT_EQ(o.Text(11, 22, 12), "Through 1995");
  EXPECT_EQ(o.Text(13, 33, 30), " ACTIVE      INACTIVE    TOTAL");
  EXPECT_EQ(o.Text(14, 35, 3), "  5");
  // The columns are active, inactive and total, and active is worked out as total minus bench: 20
  // 1/3 - 10 2/3 = 9 2/3.
  EXPECT_EQ(o.Text(16, 33, 5), "  9.2");  // 20.1 - 10.2 in thirds
  EXPECT_EQ(o.Text(16, 46, 5), " 10.2");
  EXPECT_EQ(o.Text(18, 32, 6), "  4.66");   // 5 x 9 / 9.66
  // The 18 is the active part of the fourth and sixth figures, (30 - 15) + (5 - 2). The innings
  // count as 9.66: with a full 9 2/3 the result would print as 1.862.
  EXPECT_EQ(o.Text(21, 31, 7), "  1.863");  // 18 / 9.66
  OptionsRun d(true);
  d.Put(1, 1, p);
  d.Open(1, 1);
  d.Go();
  // In a draft league this text stands where the salary is shown otherwise.
  EXPECT_EQ(d.Text(10, 20, 12), "Draft League");
}

// In 5 x 5 a reserve pitcher's strikeouts are asked after his six and
// grow his bench part as his six do; the view then shows them.
TEST(PlayerOptions, UpdateStatsAsksTheExtrasAndTheReserveRuleTakesThem) {
  OptionsRun o;
  o.Score(FiveByFive());
  o.Configure([](LeagueConfig& c) { c.ExpansionDay = 243; });  // and today is day 62
  Player p{"Bench Arm", 11};
  p.totals = {1, 0, 9.2f, 8, 3, 2};
  p.extraTotals[extra::kStrikeoutsPitched] = 30, p.extraBench[extra::kStrikeoutsPitched] = 12;
  p.extraTotals[extra::kHolds] = 4;  // not asked in 5 x 5
  o.Put(1, 1, p);
  o.Open(1, 3);
  o.console.Type({kEnter, kEnter, kCtrlY});
  o.console.TypeText("10.1");
  o.console.Type({kEnter, kEnter, kEnter, kEnter, kCtrlY});
  o.console.TypeText("38");
  o.console.Type({kEnter, kEnter});  // the strikeouts, then YES
  o.console.Type(kEnter);            // View Stats
  o.Go();
  const PlayerRecord arm = ReadPlayer(o.league, 1, 1);
  EXPECT_FLOAT_EQ(arm.Stat3Total, 10.1f);
  EXPECT_FLOAT_EQ(arm.Stat3Bench, 0.2f);
  EXPECT_EQ(arm.ExtraTotal[extra::kStrikeoutsPitched], 38);
  EXPECT_EQ(arm.ExtraBench[extra::kStrikeoutsPitched], 20);
  EXPECT_EQ(arm.ExtraTotal[extra::kHolds], 4);
  EXPECT_EQ(o.TestRun::Row(22), "         \xBA   STRIKEOUTS   :        18           20        38         \xBA");
}

// Edit Player from the options edits the extras the league's scoring needs.
TEST(PlayerOptions, EditPlayerEditsTheExtrasOfTheLeaguesScoring) {
  OptionsRun o;
  o.Score(FiveByFive());
  Player bat{"Bat", 21};
  bat.extraTotals[extra::kRuns] = 12;
  o.Put(1, 1, bat);
  o.Open(1, 7);
  for (int i = 0; i < 11; ++i) o.console.Type(kEnter);  // the name and the ten values
  o.console.Type(kCtrlY);
  o.console.TypeText("15");
  o.console.Type({kEnter, kEnter, kEnter});  // the runs' two parts, then YES
  o.Go();
  EXPECT_EQ(ReadPlayer(o.league, 1, 1).ExtraTotal[extra::kRuns], 15);
}

// The view's table takes the extras the scoring needs in the style of the
// six, its box grown down for them; a batter's that do not fit below his
// six follow on a second page after a key.
TEST(PlayerOptions, ViewStatsShowsTheExtras) {
  const std::string left = "         \xBA   ";
  auto bottom = [](int row) { return std::pair{row, "         \xC8" + std::string(59, '\xCD') + "\xBC"}; };
  OptionsRun pitcher;
  pitcher.Score(EveryExtra());
  Player arm{"Arm", 3};
  arm.totals = {6, 2, 20.1f, 30, 10, 5};
  arm.extraTotals = {7, 3, 25};
  arm.extraBench = {2, 0, 5};
  pitcher.Put(1, 1, arm);
  pitcher.Open(1, 1);
  pitcher.Go();
  for (const auto& [row, text] :
       {std::pair{21, left + "RATIO        :     1.722        0.000     1.722         \xBA"},
        std::pair{22, left + "LOSSES       :         5            2         7         \xBA"},
        std::pair{23, left + "HOLDS        :         3            0         3         \xBA"},
        std::pair{24, left + "STRIKEOUTS   :        20            5        25         \xBA"}, bottom(25)})
    EXPECT_EQ(pitcher.TestRun::Row(row), text) << row;

  OptionsRun batter;
  batter.Score(EveryExtra());
  Player bat{"Bat", 21};
  bat.totals = {100, 30, 4, 20, 2, 0};
  for (int k = 0; k < kExtraSlots; ++k) bat.extraTotals[static_cast<size_t>(k)] = static_cast<int16_t>(10 + k);
  bat.extraBench[extra::kCaughtStealing] = 3;
  batter.Put(1, 1, bat);
  batter.Open(1, 1);
  batter.Go();
  EXPECT_EQ(batter.TestRun::Row(19), left + "STEALS      :          2            0          2        \xBA");
  EXPECT_EQ(batter.TestRun::Row(20), "         \xBA" + std::string(59, ' ') + "\xBA");
  EXPECT_EQ(batter.TestRun::Row(22), bottom(22).second);
  OptionsRun next;
  next.Score(EveryExtra());
  next.Put(1, 1, bat);
  next.Open(1, 1);
  next.console.Type(kEnter);  // the second page
  next.Go();
  EXPECT_EQ(next.Text(6, 11, 15), "PLAYER : Bat   ");
  EXPECT_EQ(next.Text(13, 33, 30), " ACTIVE      INACTIVE    TOTAL");
  for (const auto& [row, text] :
       {std::pair{14, left + "RUNS           :      10            0         10        \xBA"},
        std::pair{20, left + "CAUGHT STEALING:      13            3         16        \xBA"},
        std::pair{21, left + "STRIKEOUTS     :      17            0         17        \xBA"}, bottom(22)})
    EXPECT_EQ(next.TestRun::Row(row), text) << row;
}

// One key must be enough to leave in both cases; a further prompt would throw KeysExhausted and
// fail the test.
TEST(PlayerOptions, EscapeAndEmptyRowsLeave) {
  OptionsRun o;
  auto before = o.Files();
  o.console.Type(kEnter);  // row 1 is empty
  PlayerOptions(o.ui, o.league, 1);
  o.console.Type(kEsc);
  PlayerOptions(o.ui, o.league, 1);
  EXPECT_EQ(o.Files(), before);
}

}  // namespace
