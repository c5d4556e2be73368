#include "stats/stat_update.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"
#include "store/league_state.h"
#include "undo_check.h"

namespace {

using namespace key;

struct UpdateRun : RosterRun {
  explicit UpdateRun(int teams = 2) : RosterRun(teams) {}
  // The active positions of a team filled with National League players,
  // so that its roster passes the check.
  static constexpr int kRowOfPosition25 = 28;
  void Complete(int team) {
    int row = 5;  // rows 5-28
    for (int code = 1; code <= 25; ++code) {
      if (code == 11) continue;
      Player p("Regular " + std::to_string(code), code);
      p.club = 26;
      Put(team, row++, p);
    }
  }
  // One batter's screen: his at-bats typed, the rest kept, YES.
  void AtBats(int n) {
    console.Type(kCtrlY);
    console.TypeText(std::to_string(n).c_str());
    console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});
  }
  void Yes(int times = 1) {
    for (int i = 0; i < times; ++i) console.Type(kEnter);
  }
  void SetState(const std::string& state, float draftHeld = 0) {
    RecordFile mgmt(host.drives, "mgmt.dat", 80);
    LeagueHeader h = Unpacked<LeagueHeader>(mgmt.Read(16));
    h.LeagueState = state;
    h.DraftHeld = draftHeld;
    mgmt.Write(16, Pack(h));
  }
  std::string State() const { return HeaderNow().LeagueState; }
};

Player Batter(const std::string& name, int club, int position = 21) {
  Player p(name, position);
  p.club = club;
  return p;
}

TEST(StatUpdate, ClubByClubThenTeamByTeam) {
  UpdateRun u;
  u.Complete(1);
  u.Complete(2);
  u.Put(1, 1, Batter("Orioles Of A", 1, 26));
  u.Put(2, 1, Batter("Orioles Of B", 1, 26));
  u.Put(1, 2, Batter("Red Sox Of A", 2, 26));
  Player released = Batter("Released Batters", 1, 26);
  u.Put(1, 32, released);  // never shown
  u.AtBats(11);            // club 1, team 1
  u.AtBats(12);            // club 1, team 2
  u.Yes();                 // "Orioles Finished / Begin Red Sox?"
  u.AtBats(13);            // club 2, team 1
  u.Yes(12);               // clubs 2 to 13 asked after, players or not; none after 14
  StatUpdate(u.ui, u.league, 1, 14);
  EXPECT_EQ(u.At(1, 1).Stat1Total, 11);
  EXPECT_EQ(u.At(2, 1).Stat1Total, 12);
  EXPECT_EQ(u.At(1, 2).Stat1Total, 13);
  EXPECT_EQ(u.console.KeysLeft(), 0u);
  EXPECT_EQ(u.State(), "00 00 00");
  EXPECT_EQ(u.league.CurrentTeam, 1);  // the selection is the main menu's to clear
}

TEST(StatUpdate, TheQuestionBetweenClubsAndStoppingThere) {
  UpdateRun u;
  u.Complete(1);
  u.Complete(2);
  u.WatchHelp();
  u.console.Type(kF1);
  EXPECT_THROW(StatUpdate(u.ui, u.league, 1, 14), KeysExhausted);
  EXPECT_EQ(u.Text(17, 12, 21), CenterText("Orioles Finished", 21));  // the question at row 16, column 10
  EXPECT_EQ(u.Text(18, 12, 21), CenterText("Begin Red Sox?", 21));
  EXPECT_EQ(u.helpShown, std::vector<int>{87});
  UpdateRun stop;
  stop.Complete(1);
  stop.Complete(2);
  stop.Yes(3);                          // after clubs 1, 2 and 3
  stop.console.Type({kRight, kEnter});  // NO after club 4
  StatUpdate(stop.ui, stop.league, 1, 14);
  EXPECT_EQ(stop.State(), "03 05 00");
  // The next start resumes at club 5, the roster check and all.
  stop.Put(1, 1, Batter("Indian", 5, 26));
  stop.AtBats(7);
  stop.Yes(9);
  StatUpdate(stop.ui, stop.league, 5, 14);
  EXPECT_EQ(stop.At(1, 1).Stat1Total, 7);
  EXPECT_EQ(stop.State(), "00 00 00");
  // The last club of the range asks nothing.
  UpdateRun last;
  last.Complete(1);
  last.Complete(2);
  StatUpdate(last.ui, last.league, 14, 14);
  EXPECT_EQ(last.State(), "00 00 00");
}

TEST(StatUpdate, WhileAClubIsEnteredTheUpdateCountsAsStoppedThere) {
  UpdateRun u;
  u.Complete(1);
  u.Complete(2);
  u.Put(2, 1, Batter("Angel", 3, 26));
  u.Yes(2);                                                        // clubs 1 and 2
  EXPECT_THROW(StatUpdate(u.ui, u.league, 1, 14), KeysExhausted);  // the program stops at the Angel
  EXPECT_TRUE(u.Shows("CALIFORNIA ANGELS"));
  EXPECT_EQ(u.State(), "03 03 00");
}

TEST(StatUpdate, TheRosterCheck) {
  UpdateRun u(3);
  u.Complete(1);
  u.Complete(2);
  // team 2 without its position 25, team 3 with nothing; reserves are not required
  u.Put(2, UpdateRun::kRowOfPosition25, Player("open", 0));
  EXPECT_THROW(StatUpdate(u.ui, u.league, 1, 14), KeysExhausted);
  EXPECT_TRUE(u.Shows(CenterText("Team B roster incomplete", 60)));
  EXPECT_TRUE(u.Shows("Press <ESC> to Return to Main Menu"));
  EXPECT_TRUE(u.Shows("Press Any Other Key To Continue Check"));
  EXPECT_EQ(u.console.bells, 1);
  // ESC ends it at once, after a resumed start has set the state idle.
  UpdateRun e(3);
  e.Complete(1);
  e.SetState("03 05 00");
  e.Put(1, 1, Batter("Indian", 5, 26));
  auto before = e.Row(TeamFileName(1), 1);
  e.console.Type(kEsc);
  StatUpdate(e.ui, e.league, 5, 14);
  EXPECT_EQ(e.State(), "00 00 00");
  EXPECT_EQ(e.At(1, 1).Stat1Total, before.Stat1Total);
  EXPECT_FALSE(e.Shows("INDIAN"));
}

TEST(StatUpdate, ReservesBeforeTheExpansionDayGoToTheBench) {
  UpdateRun u;
  u.Configure([](LeagueConfig& c) { c.ExpansionDay = 243; });  // today is day 62
  u.Complete(1);
  u.Complete(2);
  Player bench = Batter("Bench Bat", 1, 26);
  bench.totals = {80, 20, 2, 10, 1, 0};
  u.Put(1, 1, bench);
  u.console.Type({kEnter, kCtrlY, '2', '3', kEnter, kEnter, kEnter, kEnter, kEnter});
  u.Yes(13);
  StatUpdate(u.ui, u.league, 1, 14);
  EXPECT_EQ(u.At(1, 1).Stat2Total, 23);
  EXPECT_EQ(u.At(1, 1).Stat2Bench, 3);
}

TEST(StatUpdate, RefusedWhileADraftIsHeldOrARosterIsMissing) {
  UpdateRun held;
  held.SetState("00 00 00", 1);
  auto before = held.Files();
  EXPECT_THROW(StatUpdate(held.ui, held.league, 1, 14), KeysExhausted);
  EXPECT_TRUE(held.Shows(CenterText("Player Draft In Progress", 40)));
  EXPECT_TRUE(held.Shows(CenterText("Before Beginning Statistical Update", 40)));
  held.WatchHelp();
  held.console.Type(kF1);  // help, and the refusal is over
  StatUpdate(held.ui, held.league, 1, 14);
  EXPECT_EQ(held.helpShown, std::vector<int>{18});
  EXPECT_EQ(held.Files(), before);
  UpdateRun gone;
  std::filesystem::remove(gone.dir / "team2.dat");
  auto still = gone.Files();
  gone.console.Type('k');
  StatUpdate(gone.ui, gone.league, 1, 14);
  EXPECT_EQ(gone.Files(), still);
}

TEST(StoppedAtClub, TheResumePointAndADamagedHeader) {
  struct Case {
    const char* state;
    int club;
  };
  for (Case c : {Case{"00 00 00", 0}, Case{"00", 0}, Case{"03 05 00", 5}, Case{"03 21 00", 21}, Case{"03 xx 00", 0},
                 Case{"03 27 00", 0}, Case{"03", 0}, Case{" 3 04 01", 0}})
    EXPECT_EQ(LeagueState::Read(c.state).StoppedBeforeClub(ClubTable::Original()), c.club) << c.state;
}

// Today's clubs: each league's update walks its clubs in code order, the
// question between clubs names the next club of the walk, and a stop
// before Tampa Bay (30) is kept and resumed like any other.
TEST(StatUpdate, TodaysAmericanLeagueEndsWithHoustonAndTampaBay) {
  UpdateRun u;
  u.UseTodaysClubs();
  u.Complete(1);
  u.Complete(2);
  u.Put(1, 1, Batter("Oriole", 1, 26));
  u.Put(1, 2, Batter("Brewer", 8, 26));  // the National League's now
  u.Put(2, 1, Batter("Astro", 18, 26));
  u.Put(1, 3, Batter("Ray", 30, 26));
  u.AtBats(11);  // Baltimore
  u.Yes(12);     // after 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12 and 13
  EXPECT_THROW(StatUpdate(u.ui, u.league, 1, 30), KeysExhausted);
  EXPECT_EQ(u.Text(17, 12, 21), CenterText("Blue Jays Finished", 21));
  EXPECT_EQ(u.Text(18, 12, 21), CenterText("Begin Astros?", 21));

  UpdateRun stop;
  stop.UseTodaysClubs();
  stop.Complete(1);
  stop.Complete(2);
  stop.Put(1, 1, Batter("Oriole", 1, 26));
  stop.Put(1, 2, Batter("Brewer", 8, 26));
  stop.Put(2, 1, Batter("Astro", 18, 26));
  stop.Put(1, 3, Batter("Ray", 30, 26));
  stop.AtBats(11);
  stop.Yes(13);                         // through Toronto, on to Houston
  stop.AtBats(12);                      // Houston
  stop.console.Type({kRight, kEnter});  // "Astros Finished / Begin Rays?" NO
  StatUpdate(stop.ui, stop.league, 1, 30);
  EXPECT_EQ(stop.console.KeysLeft(), 0u);
  EXPECT_EQ(stop.State(), "03 30 00");
  EXPECT_EQ(stop.At(1, 1).Stat1Total, 11);
  EXPECT_EQ(stop.At(2, 1).Stat1Total, 12);
  EXPECT_EQ(stop.At(1, 2).Stat1Total, 0);  // Milwaukee is not walked
  EXPECT_EQ(stop.At(1, 3).Stat1Total, 0);
  EXPECT_EQ(LeagueState::Read(stop.State()).StoppedBeforeClub(stop.league.clubs), 30);
  // The resumed update does Tampa Bay alone and asks nothing after it.
  stop.AtBats(13);
  StatUpdate(stop.ui, stop.league, 30, 30);
  EXPECT_EQ(stop.console.KeysLeft(), 0u);
  EXPECT_EQ(stop.At(1, 3).Stat1Total, 13);
  EXPECT_EQ(stop.At(1, 2).Stat1Total, 0);
  EXPECT_EQ(stop.State(), "00 00 00");
}

TEST(StatUpdate, TodaysNationalLeagueBeginsWithMilwaukee) {
  UpdateRun u;  // the rosters are incomplete (the fillers would be Giants, of this league)
  u.UseTodaysClubs();
  u.Put(1, 1, Batter("Brewer", 8, 26));
  u.Put(2, 1, Batter("Astro", 18, 26));  // the American League's now
  u.Put(2, 2, Batter("Rockie", 27, 26));
  u.console.Type({'x', 'x'});  // the two roster warnings
  u.AtBats(21);                // Milwaukee
  u.Yes(12);                   // after 8, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26
  EXPECT_THROW(StatUpdate(u.ui, u.league, 8, 29), KeysExhausted);
  EXPECT_TRUE(u.Shows("COLORADO ROCKIES"));
  EXPECT_EQ(u.At(1, 1).Stat1Total, 21);
  EXPECT_EQ(u.State(), "03 27 00");
  u.console.Type({'x', 'x'});
  u.AtBats(22);                      // Colorado, resumed where the program stopped
  u.Yes(1);                          // "Rockies Finished / Begin Marlins?"
  u.console.Type({kRight, kEnter});  // "Marlins Finished / Begin Diamondbacks?" NO
  StatUpdate(u.ui, u.league, 27, 29);
  EXPECT_EQ(u.console.KeysLeft(), 0u);
  EXPECT_EQ(u.At(2, 2).Stat1Total, 22);
  EXPECT_EQ(u.At(2, 1).Stat1Total, 0);
  EXPECT_EQ(u.State(), "03 29 00");
  // The code of a later club is a stopped update only in a league that has it.
  EXPECT_EQ(LeagueState::Read("03 29 00").StoppedBeforeClub(u.league.clubs), 29);
  EXPECT_EQ(LeagueState::Read("03 29 00").StoppedBeforeClub(ClubTable::Original()), 0);
}

// The players of one run are one change, undone as one.
TEST(StatUpdate, UndoneFromTheHistoryAsOneChange) {
  UpdateRun u;
  u.Complete(1);
  u.Complete(2);
  u.Put(1, 1, Batter("Orioles Of A", 1, 26));
  u.Put(2, 1, Batter("Orioles Of B", 1, 26));
  u.AtBats(11);
  u.AtBats(12);
  u.Yes(13);
  ExpectUndoneAndRedone(
      u, [&] { StatUpdate(u.ui, u.league, 1, 14); },
      "Team A: row 1 Orioles Of A changed; Team B: row 1 Orioles Of B changed");
  EXPECT_EQ(u.At(1, 1).Stat1Total, 11);
}

// A 5 x 5 league asks each batter his runs after the five and keeps them
// as it keeps the five: before the expansion day a reserve's growth goes
// to his bench part too, an active player's counts for his team.
TEST(StatUpdate, AFiveByFiveLeagueAsksTheRunsAndTheReserveRuleTakesThem) {
  UpdateRun u;
  u.Score(FiveByFive());
  u.Configure([](LeagueConfig& c) { c.ExpansionDay = 243; });  // and today is day 62
  u.Complete(1);
  u.Complete(2);
  for (int row : {1, 2}) {
    Player p = Batter(row == 1 ? "Bench Bat" : "Regular Bat", 1, row == 1 ? 26 : 20);
    p.extraTotals[extra::kRuns] = 40, p.extraBench[extra::kRuns] = row == 1 ? 40 : 5;
    p.extraTotals[extra::kDoubles] = 9;  // not asked in 5 x 5
    u.Put(1, row, p);
    u.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kCtrlY});
    u.console.TypeText("46");
    u.console.Type({kEnter, kEnter});  // the runs, then YES
  }
  StatUpdate(u.ui, u.league, 1, 1);
  EXPECT_EQ(u.console.KeysLeft(), 0u);
  EXPECT_EQ(u.At(1, 1).Stat1Total, 0);
  const PlayerRecord reserve = ReadPlayer(u.league, 1, 1), regular = ReadPlayer(u.league, 1, 2);
  EXPECT_EQ(reserve.ExtraTotal[extra::kRuns], 46);
  EXPECT_EQ(reserve.ExtraBench[extra::kRuns], 46);
  EXPECT_EQ(regular.ExtraTotal[extra::kRuns], 46);
  EXPECT_EQ(regular.ExtraBench[extra::kRuns], 5);
  EXPECT_EQ(regular.ExtraTotal[extra::kDoubles], 9);
  EXPECT_EQ(ExtraStatsMismatch(u.league), "");
}

}  // namespace
