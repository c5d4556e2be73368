#include "roster/trades.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"
#include "undo_check.h"

namespace {

using namespace key;

struct TradeRun : RosterRun {
  explicit TradeRun(bool draft = false) : RosterRun(4, draft) {
    Player arm("Arm A", 3);
    arm.totals = {5, 1, 50.1f, 40, 20, 15};
    arm.bench = {1, 0, 10.2f, 8, 4, 3};
    arm.salary = 12;
    arm.club = 7;
    arm.contractThrough = 1996;
    Put(1, 1, arm);
    Player bat("Bat A", 21);
    bat.totals = {100, 30, 5, 20, 4, 0};
    Put(1, 2, bat);
    Put(2, 1, Player("Bat B", 14));
  }
  // Marks rows (left column, increasing) then Escape, then YES to "Correct?".
  void Mark(std::initializer_list<int> rows, bool confirm = true) {
    int at = 1;
    for (int row : rows) {
      for (; at < row; ++at) console.Type(kDown);
      console.Type(kEnter);
    }
    console.Type(kEsc);
    if (confirm) console.Type(kEnter);
  }
  void Partner(int team) {
    for (int i = 1; i < team; ++i) console.Type(kDown);
    console.Type(kEnter);
  }
  void Fee(const char* text, bool confirm = true) {
    console.Type(kCtrlY);
    console.TypeText(text);
    console.Type(kEnter);
    if (confirm) console.Type(kEnter);
  }
  // The trade as the main menu runs it: on the selected team, whose
  // selection it gives back.
  void Trade() { Select(PlayerTrades(ui, league, league.CurrentTeam)); }
};

// In a league that keeps extra statistics they travel with the player as
// the six slots do: his old team keeps what he earned for it, his new one
// counts only what comes after the trade.
TEST(Trades, AnExtraStatisticTravelsAndCountsOnlyFromTheTrade) {
  TradeRun t;
  t.Score(FiveByFive());
  Player arm("Arm A", 3);
  arm.totals = {5, 1, 50.1f, 40, 20, 15};
  arm.extraTotals[extra::kStrikeoutsPitched] = 48, arm.extraBench[extra::kStrikeoutsPitched] = 8;
  t.Put(1, 1, arm);
  t.Mark({1});
  t.Partner(2);
  t.Mark({1});
  t.Fee("10");
  t.Trade();
  const PlayerRecord received = ReadPlayer(t.league, 2, 1);
  ASSERT_EQ(Trimmed(received.PlayerName), "Arm A");
  EXPECT_EQ(received.ExtraTotal[extra::kStrikeoutsPitched], 48);
  EXPECT_EQ(received.ExtraBench[extra::kStrikeoutsPitched], 48);
  EXPECT_EQ(ReadPlayer(t.league, 1, 31).ExtraTotal[extra::kStrikeoutsPitched], 40);
  EXPECT_EQ(ExtraStatsMismatch(t.league), "");
}

TEST(Trades, ThreePlayersWithTheFeesPaidByTeamB) {
  TradeRun t;
  t.Mark({1, 2});
  t.Partner(2);
  t.Mark({1});
  t.Fee("15");
  t.Trade();
  // team B received the pitcher as 11 and the batter as 26, benches equal to totals
  PlayerRecord arm = t.At(2, 1), bat = t.At(2, 2), back = t.At(1, 1);
  EXPECT_EQ(Trimmed(arm.PlayerName), "Arm A");
  EXPECT_EQ(arm.Position, 11);
  EXPECT_EQ(arm.Stat1Total, 5);
  EXPECT_EQ(arm.Stat1Bench, 5);
  EXPECT_FLOAT_EQ(arm.Stat3Bench, 50.1f);
  EXPECT_EQ(arm.Salary, 12);
  EXPECT_EQ(arm.ContractThrough, 1996);
  EXPECT_EQ(arm.MlTeam, 7);
  EXPECT_EQ(Trimmed(arm.Acquired), "Trade with Team A 03-03-1995");
  EXPECT_EQ(Trimmed(bat.PlayerName), "Bat A");
  EXPECT_EQ(bat.Position, 26);
  EXPECT_EQ(Trimmed(back.PlayerName), "Bat B");
  EXPECT_EQ(back.Position, 26);
  EXPECT_EQ(Trimmed(t.At(1, 2).PlayerName), "open");
  // what they earned for team A stays with team A
  EXPECT_FLOAT_EQ(t.At(1, 31).Stat3Total, 39.2f);
  EXPECT_EQ(t.At(1, 31).Stat1Total, 4);
  EXPECT_EQ(t.At(1, 32).Stat1Total, 100);
  // money: total 3 x 5 = 15, all paid by team B
  EXPECT_EQ(t.TeamAt(1).Funds, 350);
  EXPECT_EQ(Trimmed(t.TeamAt(1).AmountDue), " 0");
  EXPECT_EQ(t.TeamAt(2).Funds, 335);
  EXPECT_EQ(Trimmed(t.TeamAt(2).AmountDue), " 15");
  EXPECT_EQ(t.HeaderNow().PrizeFund, 15);
  std::vector<std::string> log = t.Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], "Team A traded Arm A to Team B 03-03");
  EXPECT_EQ(log[2], "Team A traded Bat A to Team B 03-03");
  EXPECT_EQ(log[3], "Team B traded Bat B to Team A 03-03");
  EXPECT_EQ(t.league.CurrentTeam, 1);
}

TEST(Trades, FeeOutsideTheTotalIsAskedAgainAndTeamBCannotBeTeamA) {
  TradeRun t;
  t.Mark({1});
  t.Partner(1);  // team A itself: tune, choose again
  t.Partner(2);
  t.Mark({});
  t.Fee("16", false);
  t.Fee("-1", false);
  t.Fee("2");
  t.Trade();
  EXPECT_EQ(t.console.bells, 3);
  EXPECT_EQ(t.TeamAt(1).Funds, 347);  // 5 in all, 2 paid by team B
  EXPECT_EQ(t.TeamAt(2).Funds, 348);
  EXPECT_EQ(t.HeaderNow().PrizeFund, 5);
  EXPECT_EQ(Trimmed(t.At(2, 2).PlayerName), "Arm A");
}

TEST(Trades, FeeScreens) {
  TradeRun t;
  t.Mark({1, 2});
  t.Partner(2);
  t.Mark({1});
  t.console.Type({kCtrlY, '5', kEnter});
  EXPECT_THROW(t.Trade(), KeysExhausted);
  EXPECT_TRUE(t.Shows("FEE DISTRIBUTION"));
  EXPECT_TRUE(t.Shows("Team A : 10"));
  EXPECT_TRUE(t.Shows("Team B : 5"));
  TradeRun s;
  s.Mark({1, 2});
  s.Partner(2);
  s.Mark({1});
  EXPECT_THROW(s.Trade(), KeysExhausted);
  EXPECT_TRUE(s.Shows("Total Fees Involved in This Trade $15"));
  EXPECT_EQ(s.Text(13, 11, 27), "Amount to be paid by Team B");
  EXPECT_EQ(s.Text(13, 40, 7), std::string(7, '\xB0'));  // two blanks after the text
}

// Fees in cents: 2 players at 1.10 show $2.2, and a share can be the whole
// or nothing of a fee that single precision cannot hold.
TEST(Trades, FeesAreExactToTheCent) {
  TradeRun show;
  show.Configure([](LeagueConfig& c) { c.TradeFee = 1.10f; });
  show.Mark({1});
  show.Partner(2);
  show.Mark({1});
  EXPECT_THROW(show.Trade(), KeysExhausted);
  EXPECT_TRUE(show.Shows("Total Fees Involved in This Trade $2.2 "));
  struct Case {
    const char* typed;
    const char* dueA;
    const char* dueB;
  };
  for (Case c : {Case{".7", " 0", " .7"}, Case{"0", " .7", " 0"}, Case{".35", " .35", " .35"}}) {
    TradeRun t;
    t.Configure([](LeagueConfig& cfg) { cfg.TradeFee = 0.35f; });
    t.Mark({1});
    t.Partner(2);
    t.Mark({1});
    t.Fee(c.typed);
    t.Trade();
    EXPECT_EQ(Trimmed(t.TeamAt(1).AmountDue), c.dueA) << c.typed;
    EXPECT_EQ(Trimmed(t.TeamAt(2).AmountDue), c.dueB) << c.typed;
    EXPECT_DOUBLE_EQ(t.HeaderNow().PrizeFund, 0.7) << c.typed;
    EXPECT_DOUBLE_EQ(t.TeamAt(1).Funds + t.TeamAt(2).Funds, 700 - 0.7) << c.typed;
  }
}

TEST(Trades, AOneTeamLeagueHasNoTradeToTrapTheUser) {
  TradeRun t;
  t.league.TeamCount = 1;
  auto before = t.Files();
  EXPECT_THROW(t.Trade(), KeysExhausted);
  EXPECT_TRUE(t.Shows("A Trade Needs Two Teams"));
  t.console.Type('k');
  t.Trade();  // any key and it is over
  EXPECT_EQ(t.Files(), before);
}

// Every refusal leaves every league file as it was.
TEST(Trades, RefusalsWriteNothing) {
  {  // side 1 marks nobody
    TradeRun t;
    auto before = t.Files();
    t.Mark({}, false);
    t.Trade();
    EXPECT_EQ(t.Files(), before);
  }
  {  // team B cannot pay its share
    TradeRun t;
    t.SetFunds(2, 14);
    auto before = t.Files();
    t.Mark({1, 2});
    t.Partner(2);
    t.Mark({1});
    t.Fee("15");
    t.console.Type('k');
    t.Trade();
    EXPECT_TRUE(t.Shows("Insufficient Funds"));  // the refusal stays until the menu clears it
    EXPECT_TRUE(t.Shows("Trade Aborted"));
    EXPECT_EQ(t.Files(), before);
    EXPECT_EQ(t.league.CurrentTeam, 1);
  }
  {  // team A cannot pay its share
    TradeRun t;
    t.SetFunds(1, 1);
    auto before = t.Files();
    t.Mark({1});
    t.Partner(2);
    t.Mark({});
    t.Fee("0");
    t.console.Type('k');
    t.Trade();
    EXPECT_EQ(t.Files(), before);
    EXPECT_EQ(t.league.CurrentTeam, 1);
  }
  {  // team B would go over 30 players
    TradeRun t;
    t.Fill(2, 2, 30);
    auto before = t.Files();
    t.Mark({1, 2});
    t.Partner(2);
    t.Mark({1});
    t.Fee("0");
    t.console.Type('k');
    t.Trade();
    EXPECT_TRUE(t.Shows("Proposed Trade Would Bring"));
    EXPECT_TRUE(t.Shows("Over The 30 Player Limit"));
    EXPECT_TRUE(t.Shows(" ERROR "));
    EXPECT_TRUE(t.Shows("Team B"));
    EXPECT_EQ(t.Files(), before);
  }
}

TEST(Trades, TeamBRefusedAtTheLimitIsThenTheSelectedTeam) {
  TradeRun t;
  t.Fill(2, 2, 30);
  t.Mark({1, 2});
  t.Partner(2);
  t.Mark({1});
  t.Fee("0");
  t.console.Type('k');
  t.Trade();
  EXPECT_EQ(t.league.CurrentTeam, 2);
}

TEST(Trades, EqualNumbersSkipTheLimitCheck) {
  TradeRun t;
  t.Fill(1, 3, 30);
  t.Fill(2, 2, 30);  // both full
  t.Mark({1});
  t.Partner(2);
  t.Mark({1});
  t.Fee("5");
  t.Trade();
  EXPECT_EQ(Trimmed(t.At(2, 1).PlayerName), "Arm A");
  EXPECT_EQ(Trimmed(t.At(1, 1).PlayerName), "Bat B");
}

TEST(Trades, MarkingAgainAfterNoTradesOnlyTheSecondChoice) {
  TradeRun t;
  t.Mark({1}, false);
  t.console.Type({kRight, kEnter});  // Correct? NO
  t.Mark({2}, false);
  t.console.Type({kLeft, kEnter});  // NO is preselected now: over to YES
  t.Partner(2);
  t.Mark({});
  t.Fee("0");
  t.Trade();
  EXPECT_EQ(Trimmed(t.At(1, 1).PlayerName), "Arm A");
  EXPECT_EQ(Trimmed(t.At(2, 2).PlayerName), "Bat A");
}

TEST(Trades, DraftLeagueAsksNoFeesAndWritesNoMoney) {
  TradeRun t(true);
  std::string mgmt = t.Bytes("mgmt.dat");
  t.Mark({1});
  t.Partner(2);
  t.Mark({1});
  t.Trade();
  EXPECT_EQ(t.Bytes("mgmt.dat"), mgmt);
  EXPECT_EQ(Trimmed(t.At(2, 1).PlayerName), "Arm A");
  EXPECT_FALSE(t.Shows("Total Fees"));
}

}  // namespace

TEST(Trades, UndoneFromTheHistory) {
  TradeRun t(true);
  t.Mark({2});
  t.Partner(2);
  t.Mark({});
  ExpectUndoneAndRedone(
      t, [&] { t.Trade(); },
      "Team A: row 2 Bat A removed, row 32 Released Batters changed; Team B: row 2 Bat A added; "
      "logged: Team A traded Bat A to Team B 03-03");
}
