#include "season/season_closeout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "platform/faults.h"
#include "platform/keys.h"
#include "roster_fixture.h"
#include "rules/standings_history.h"
#include "rules/standings_ranking.h"
#include "season/player_draft.h"
#include "stats/standings_screens.h"
#include "store/change.h"
#include "store/recovery.h"
#include "undo_check.h"
#include "values/money.h"

namespace {

using namespace key;

const char* const kMarkPrompt = "Mark the players who will make up the off-season roster.";
const std::string kHeading = CenterText("Newly Released Free Agents", 80);

// A league at the end of the season `year`: the prize fund and the teams'
// money as the season left them.
struct Closeout : RosterRun {
  explicit Closeout(int teams = 4, bool draft = false, int year = 1991) : RosterRun(teams, draft) {
    SetToday(today, DateFromText("10-05-" + std::to_string(year)).value());
    if (!draft) {
      SetFunds(1, 12.5);
      SetDue(1, " 25");
      SetHeader([](LeagueHeader& h) { h.PrizeFund = 300; });
    }
  }
  template <typename Edit>
  void SetHeader(Edit edit) {
    LeagueHeader h = HeaderNow();
    edit(h);
    RecordFile(host.drives, "mgmt.dat", LeagueHeader::kSize).Write(kHeaderRecord, Pack(h));
  }
  void SetDue(int slot, const std::string& due) {
    TeamRecord t = TeamAt(slot);
    t.AmountDue = due;
    RecordFile(host.drives, "mgmt.dat", TeamRecord::kSize).Write(slot, Pack(t));
  }
  void Keys(const std::vector<int>& keys) {
    for (int k : keys) console.Type(k);
  }
  // YES to "Continue?", a key to go on, the nine standings windows and, in
  // an auction league, the distribution.
  void Begin(bool auction = true) {
    Keys({kLeft, kEnter, 'x'});
    for (int k = 0; k < kCategories; ++k) console.Type('x');
    if (auction) console.Type('x');
  }
  // Tag Player marking `rows`, then Escape.
  void Mark(const std::vector<int>& rows) {
    int item = 1, side = 0;
    for (int row : rows) {
      const int want = row <= 15 ? 0 : 1, target = row <= 15 ? row : row - 15;
      if (want != side) console.Type(want ? kRight : kLeft);
      side = want;
      for (; item < target; ++item) console.Type(kDown);
      for (; item > target; --item) console.Type(kUp);
      console.Type(kEnter);
    }
    console.Type(kEsc);
  }
  void Yes() { Keys({kLeft, kEnter}); }  // from NO
  void No() { console.Type(kEnter); }    // NO preselected
  std::vector<std::string> FreeAgents() const { return ReadTextFile(host.drives, "FreeAgnt.tmp"); }
  bool Archived() const { return std::filesystem::exists(dir / "archive"); }
};

bool Empty(const PlayerRecord& p) { return Pack(p) == Pack(EmptyRow()); }

TEST(CloseOut, TheWarningAndItsQuestion) {
  Closeout r;
  r.WatchHelp();
  r.console.Type(kF1);
  EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
  const std::vector<std::string> lines = {"   Using the END SEASON option will reset all player statistics to zero ",
                                          "and release any players that have played out their options or whose     ",
                                          "guaranteed contracts have come to an end. ",
                                          "   This option will also reset the prize fund to zero in preparation for",
                                          "the coming season.",
                                          "   Before you continue you must have a list from each owner of the 18 or",
                                          "fewer players that will compromise the Off Season Roster for his team.  "};
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(r.Text(static_cast<int>(i) + 4, 4, static_cast<int>(lines[i].size())), lines[i]) << i;
  EXPECT_EQ(r.Text(3, 1, 80), std::string(80, ' '));
  for (auto [row, col] : {std::pair{3, 1}, {4, 4}, {24, 80}}) {
    EXPECT_EQ(r.Fg(row, col), 1) << row;
    EXPECT_EQ(r.Bg(row, col), 3) << row;
  }
  EXPECT_EQ(r.Text(13, 29, 21), CenterText("Continue?", 21));
  EXPECT_EQ(r.Text(16, 42, 4), " NO ");  // preselected
  EXPECT_EQ(r.helpShown, std::vector<int>{25});

  r.Yes();
  EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
  EXPECT_EQ(r.Text(11, 11, 59), CenterText("Preparing to Reset Statistics", 59));
  EXPECT_EQ(r.Text(12, 11, 59), CenterText("Press <ESC> to Exit or Any Other Key to Continue", 59));
  EXPECT_EQ(r.Text(10, 10, 1), "\xC9");
  EXPECT_EQ(r.Text(13, 70, 1), "\xBC");
}

TEST(CloseOut, TheTwoWaysOutWriteNothing) {
  const std::vector<std::pair<const char*, std::vector<int>>> ways = {
      {"NO to Continue?", {kEnter}},
      {"ESC on the preparing screen", {kLeft, kEnter, kEsc}},
  };
  for (const auto& [name, keys] : ways) {
    Closeout r;
    r.Put(1, 1, Player("Run Out", 3));
    const auto before = r.Files();
    r.Keys(keys);
    CloseOutSeason(r.ui, r.league);
    EXPECT_EQ(r.Files(), before) << name;
    EXPECT_FALSE(r.Archived()) << name;
    EXPECT_EQ(r.console.KeysLeft(), 0u) << name;
  }
}

TEST(CloseOut, RefusedWhileADraftIsHeldBeforeTheWarning) {
  Closeout r;
  r.SetHeader([](LeagueHeader& h) { h.DraftHeld = 1; });
  const auto before = r.Files();
  EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
  EXPECT_EQ(r.Text(11, 22, 40), CenterText("Player Draft In Progress", 40));
  EXPECT_EQ(r.Text(12, 22, 40), CenterText("Please Close Out Player Draft", 40));
  EXPECT_EQ(r.Text(13, 22, 40), CenterText("Before Closing Out The Season", 40));
  EXPECT_EQ(r.Bg(11, 30), 4);
  EXPECT_EQ(r.console.bells, 1);
  r.WatchHelp();
  r.console.Type(kF1);  // help, and the refusal is over
  CloseOutSeason(r.ui, r.league);
  EXPECT_EQ(r.helpShown, std::vector<int>{18});
  EXPECT_EQ(r.Files(), before);
  EXPECT_FALSE(r.Shows("Continue?"));
}

// What would stop the standings stops the close-out before anything is kept
// or changed: no archive, no distribution of an old standing.tmp.
TEST(CloseOut, RefusedWhenTheStandingsCannotRun) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a stat update stopped", "        Stat Update In Progress "},
      {"a roster file missing", CenterText("The Roster File TEAM3.DAT Of", 44)},
  };
  for (const auto& [name, shown] : cases) {
    Closeout r;
    if (std::string(name) == "a stat update stopped")
      r.SetHeader([](LeagueHeader& h) { h.LeagueState = "03 05 00"; });
    else
      std::filesystem::remove(r.dir / "team3.dat");
    std::ofstream(r.dir / "Standing.tmp") << std::string("\x02\0\0\0\0\0", 6);  // an old final order
    const auto before = r.Files();
    r.Keys({kLeft, kEnter, 'x'});
    EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted) << name;
    EXPECT_TRUE(r.Shows(shown)) << name;
    r.Keys({kLeft, kEnter, 'x', 'k'});
    CloseOutSeason(r.ui, r.league);
    EXPECT_EQ(r.Files(), before) << name;
    EXPECT_FALSE(r.Archived()) << name;
  }
}

TEST(CloseOut, AnArchiveThatCannotBeWrittenStopsItWithNothingChanged) {
  for (int error : {ENOSPC, EROFS}) {
    // The first writes are the marker that the close-out is under way: a
    // failure there is the error report's, with nothing changed either.
    struct Failing : Closeout {
      FileFaults faults;
    };
    auto failingAt = [&](int n, std::vector<int> keys) {
      auto r = std::make_unique<Failing>();
      r->faults.failAt = n;
      r->faults.error = error;
      r->host.drives.faults = &r->faults;
      r->Keys(keys);
      return r;
    };
    int first = 0;
    for (int n = 1; first == 0; ++n) {
      auto r = failingAt(n, {kLeft, kEnter, 'x'});
      const auto before = r->Files();
      try {
        CloseOutSeason(r->ui, r->league);
        ADD_FAILURE() << "the close-out went on past a failed write " << n;
        break;
      } catch (const RuntimeFault& f) {
        EXPECT_EQ(f.module, "end season");
        EXPECT_EQ(r->Files(), before) << n;
      } catch (const KeysExhausted&) {
        first = n;
        EXPECT_EQ(r->Text(11, 20, 44), CenterText("The 1991 Season Could Not Be Archived", 44));
        EXPECT_EQ(r->Text(12, 20, 44), CenterText(error == ENOSPC ? "(Error 61)" : "(Error 70)", 44));
        EXPECT_EQ(r->Text(13, 20, 44), CenterText("The Season Was Not Closed Out", 44));
        EXPECT_EQ(r->console.bells, 1);
      }
    }
    // The window's key: the close-out returns with the league as it was.
    auto r = failingAt(first, {kLeft, kEnter, 'x', 'k'});
    const auto before = r->Files();
    CloseOutSeason(r->ui, r->league);
    r->host.drives.faults = nullptr;
    EXPECT_EQ(r->Files(), before);
    EXPECT_FALSE(r->Archived());
  }
}

TEST(CloseOut, TheDistributionShowsThePlacesThatExist) {
  struct Case {
    int teams;
    std::vector<std::string> places;  // rows 9-12 from column 16
  };
  const std::vector<Case> cases = {
      {4, {" 1        Team C", " 2        Team A", " 3        Team B", " 4        Team D"}},
      {3, {" 1        Team C", " 2        Team A", " 3        Team B", ""}},
  };
  const char* shares[] = {"$ 120.00", "$  90.00", "$  60.00", "$  30.00"};
  for (const Case& c : cases) {
    Closeout r(c.teams);
    Player slugger("Slugger", 21);
    slugger.totals = {500, 150, 40, 100, 30, 0};
    r.Put(3, 1, slugger);
    r.Begin(false);
    EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
    EXPECT_EQ(r.Text(7, 11, 59), CenterText("PRIZE FUND DISTRIBUTION", 59));
    EXPECT_EQ(r.Text(8, 14, 53), "Place       Team                          Prize Money");
    for (int k = 1; k <= 4; ++k) {
      const std::string& place = c.places[static_cast<size_t>(k - 1)];
      if (place.empty()) {
        EXPECT_EQ(r.Text(8 + k, 11, 59), std::string(59, ' ')) << c.teams << " teams";
        continue;
      }
      EXPECT_EQ(r.Text(8 + k, 16, 40), FieldText(place, 40)) << c.teams << " teams, place " << k;
      EXPECT_EQ(r.Text(8 + k, 56, 8), shares[k - 1]) << c.teams << " teams, place " << k;
    }
    EXPECT_EQ(r.Text(15, 10, 1), "\xC8");
  }
}

TEST(CloseOut, ADraftLeagueHasNoMoneyScreensAndKeepsItsMoney) {
  Closeout r(4, true);
  r.Put(1, 1, Player("Keeper", 3));
  r.SetFunds(1, 12.5);
  r.SetDue(1, " 25");
  r.Begin(false);
  r.WatchHelp();
  r.console.Type(kF1);
  EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
  EXPECT_TRUE(r.Shows(CenterText(kMarkPrompt, 73)));
  EXPECT_FALSE(r.Shows("PRIZE FUND DISTRIBUTION"));
  EXPECT_EQ(r.helpShown, std::vector<int>{73});  // the off-season marking's topic
  r.Begin(false);
  r.Mark({1});
  r.Keys({kEsc, kEsc, kEsc});
  CloseOutSeason(r.ui, r.league);
  EXPECT_EQ(r.console.KeysLeft(), 0u);
  EXPECT_EQ(r.TeamAt(1).Funds, 12.5);
  EXPECT_EQ(Trimmed(r.TeamAt(1).AmountDue), " 25");
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Keeper");
  EXPECT_EQ(Trimmed(r.HeaderNow().LeagueState), "00 00 00");
}

// Closing 1991: contracts through 1991 or earlier go whatever the marks,
// 1992 stays; every statistic goes to zero, rows 31 and 32 keep their names.
TEST(CloseOut, RunOutContractsMoneyAndStatistics) {
  Closeout r;
  Player old("Old Timer", 3);
  old.contractThrough = 1990;
  old.totals = {9, 2, 80.1f, 70, 30, 20};
  r.Put(1, 1, old);
  Player last("Last Year *", 21);
  last.contractThrough = 1991;
  r.Put(1, 2, last);
  Player stays("Stays", 12);
  stays.contractThrough = 1992;
  stays.salary = 14;
  stays.totals = {400, 120, 20, 80, 10, 0};
  stays.bench = {100, 30, 5, 20, 2, 0};
  r.Put(1, 3, stays);
  Player other("Other", 4);
  other.contractThrough = 1991;
  r.Put(2, 5, other);
  Player releasedArms("Released Pitchers", 11);
  releasedArms.totals = {3, 1, 20.2f, 15, 6, 4};
  r.Put(1, 31, releasedArms);
  Player releasedBats("Released Batters", 26);
  releasedBats.totals = {50, 12, 2, 6, 3, 0};
  r.Put(1, 32, releasedBats);
  r.SetHeader([](LeagueHeader& h) { h.LeagueState = "00 07 00"; });
  WriteTextFile(r.host.drives, "FreeAgnt.tmp", {"last year's list"});
  r.Begin();
  r.Mark({1, 2, 3});  // the run-out rows are empty by now: only Stays is marked
  r.Keys({kEsc, kEsc, kEsc});
  r.Keys({kRight, kEnter});  // no print-out
  CloseOutSeason(r.ui, r.league);
  EXPECT_EQ(r.console.KeysLeft(), 0u);

  EXPECT_EQ(r.Bytes("FreeAgnt.tmp"), kHeading +
                                         "\r\nOld Timer released by Team A\r\n"
                                         "Last Year * released by Team A\r\nOther released by Team B\r\n");
  EXPECT_TRUE(Empty(r.At(1, 1)));
  EXPECT_TRUE(Empty(r.At(1, 2)));
  EXPECT_TRUE(Empty(r.At(2, 5)));
  const PlayerRecord kept = r.At(1, 3);
  EXPECT_EQ(Trimmed(kept.PlayerName), "Stays");
  EXPECT_EQ(kept.ContractThrough, 1992);
  EXPECT_EQ(kept.Salary, 14);
  EXPECT_EQ(Totals(kept), StatLine{});
  EXPECT_EQ(Bench(kept), StatLine{});
  for (auto [row, name, position] : {std::tuple{31, "Released Pitchers", 11}, {32, "Released Batters", 26}}) {
    const PlayerRecord p = r.At(1, row);
    EXPECT_EQ(Trimmed(p.PlayerName), name);
    EXPECT_EQ(p.Position, position);
    EXPECT_EQ(Totals(p), StatLine{}) << row;
    EXPECT_EQ(Bench(p), StatLine{}) << row;
  }
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    EXPECT_EQ(r.TeamAt(slot).Funds, 350) << slot;
    EXPECT_EQ(Trimmed(r.TeamAt(slot).AmountDue), "00 00 00") << slot;
  }
  EXPECT_EQ(r.HeaderNow().PrizeFund, 0);
  EXPECT_EQ(Trimmed(r.HeaderNow().LeagueState), "00 00 00");
  EXPECT_EQ(r.HeaderNow().DraftHeld, 0);
  EXPECT_FLOAT_EQ(r.TeamAt(1).Place, 1);  // the final standings were calculated
  EXPECT_FALSE(std::filesystem::exists(r.dir / "brntr.prn"));
  EXPECT_EQ(r.league.CurrentTeam, 1);  // the selection is the main menu's to clear
}

// The working history holds the season under way: the close-out's copy
// keeps the season's days, its final standings with them, and the next
// season's standings begin a history of their own.
TEST(CloseOut, TheSeasonsHistoryGoesWithItsCopyAndTheNextStartsEmpty) {
  Closeout r;
  Player kept("Kept", 3);
  kept.contractThrough = 1993;
  kept.totals = {9, 2, 80.1f, 70, 30, 20};
  r.Put(1, 1, kept);
  auto standings = [&r](const char* date) {
    SetToday(r.today, DateFromText(date).value());
    for (int k = 0; k < kCategories; ++k) r.console.Type('x');
    ASSERT_TRUE(CalculateStandings(r.ui, r.league));
  };
  standings("09-28-1991");
  const std::string season = r.Bytes(kHistoryFile);
  SetToday(r.today, DateFromText("10-05-1991").value());
  r.Begin();
  r.Mark({1});
  r.Keys({kEsc, kEsc, kEsc});
  CloseOutSeason(r.ui, r.league);
  ASSERT_EQ(r.console.KeysLeft(), 0u);

  EXPECT_EQ(r.Bytes(kHistoryFile), season.substr(0, season.find("\r\n") + 2));  // the header alone
  EXPECT_TRUE(ReadHistory(r.league).empty());
  const std::string archived = r.Bytes("archive/1991/history.dat");
  EXPECT_EQ(archived.substr(0, season.size()), season);
  const std::optional<std::vector<HistoryLine>> closed = ArchivedHistory(r.league, 1991);
  ASSERT_TRUE(closed.has_value());
  ASSERT_EQ(closed->size(), 8u);
  EXPECT_EQ(closed->front().date, "09-28-1991");
  EXPECT_EQ(closed->back().date, "10-05-1991");
  EXPECT_EQ(closed->front().name, "Team A");

  standings("04-12-1992");
  const std::vector<HistoryLine> next = ReadHistory(r.league);
  ASSERT_EQ(next.size(), 4u);
  EXPECT_EQ(next[0].date, "04-12-1992");
  EXPECT_EQ(r.Bytes("archive/1991/history.dat"), archived);
}

// A league of its own scoring closes its season as one of the original
// eight does: ten windows of standings, its extra statistics copied with
// the season and cleared for the next, its scoring kept.
TEST(CloseOut, AScoringOfItsOwnAndItsExtraStatisticsGoWithTheSeason) {
  Closeout r;
  r.Score(FiveByFive());
  Player kept("Kept", 21);
  kept.contractThrough = 1993;
  kept.totals = {400, 120, 20, 80, 10, 0};
  kept.extraTotals[extra::kRuns] = 77, kept.extraBench[extra::kRuns] = 7;
  r.Put(1, 1, kept);
  r.Keys({kLeft, kEnter, 'x'});
  for (int k = 0; k < 11; ++k) r.console.Type('x');
  r.console.Type('x');  // the distribution
  r.Mark({1});
  r.Keys({kEsc, kEsc, kEsc});
  CloseOutSeason(r.ui, r.league);
  ASSERT_EQ(r.console.KeysLeft(), 0u);
  const PlayerRecord next = ReadPlayer(r.league, 1, 1);
  EXPECT_EQ(Trimmed(next.PlayerName), "Kept");
  EXPECT_EQ(next.ExtraTotal, ExtraSlots{});
  EXPECT_EQ(next.ExtraBench, ExtraSlots{});
  const ExtraStatsRecord season =
      Unpacked<ExtraStatsRecord>(r.Bytes("archive/1991/extstats.dat").substr(0, ExtraStatsRecord::kSize));
  EXPECT_EQ(season.Total[extra::kRuns], 77);
  EXPECT_EQ(r.Bytes("archive/1991/scoring.cfg"), r.Bytes(kScoringFile));
  EXPECT_EQ(ReadScoring(r.league).List(), FiveByFive().List());
  EXPECT_EQ(ExtraStatsMismatch(r.league), "");
}

TEST(CloseOut, NobodyReleasedAsksNoPrintQuestion) {
  Closeout r;
  Player kept("Kept", 3);
  kept.contractThrough = 1993;
  r.Put(1, 1, kept);
  r.Begin();
  r.Mark({1});
  r.Keys({kEsc, kEsc, kEsc});
  CloseOutSeason(r.ui, r.league);
  EXPECT_EQ(r.console.KeysLeft(), 0u);
  EXPECT_FALSE(r.Shows("Free Agents & Fees Due?"));
  EXPECT_EQ(r.FreeAgents(), std::vector<std::string>{kHeading});
  EXPECT_FALSE(std::filesystem::exists(r.dir / "brntr.prn"));
}

// A guaranteed player through 1993 with salary 20, released at the close of
// 1991, costs 40: owed and in the prize fund, not out of the funds.
TEST(CloseOut, ReleasingAGuaranteedContractCostsItsFee) {
  auto league = [] {
    auto r = std::make_unique<Closeout>();
    Player deal("Long Deal", 3);
    deal.contractThrough = 1993;
    deal.guaranteed = 1;
    deal.salary = 20;
    r->Put(1, 1, deal);
    Player keeper("Keeper", 21);
    keeper.contractThrough = 1993;
    r->Put(1, 2, keeper);
    r->Begin();
    r->Mark({2});
    return r;
  };
  auto shown = league();
  shown->WatchHelp();
  shown->console.Type(kF1);
  EXPECT_THROW(CloseOutSeason(shown->ui, shown->league), KeysExhausted);
  EXPECT_EQ(shown->Text(11, 11, 59), CenterText("LONG DEAL is under a guaranteed contract", 59));
  EXPECT_EQ(shown->Text(12, 21, 39), CenterText("Before Releasing This Player", 39));
  EXPECT_EQ(shown->Text(13, 21, 39), CenterText("a fee of $40 must be paid>", 39));
  EXPECT_EQ(shown->Text(17, 29, 21), CenterText("Release This Player?", 21));
  EXPECT_EQ(shown->Text(20, 42, 4), " NO ");
  EXPECT_EQ(shown->helpShown, std::vector<int>{88});

  auto r = league();
  r->Yes();
  r->Keys({kEsc, kEsc, kEsc});
  r->console.Type(kEnter);  // YES, print
  CloseOutSeason(r->ui, r->league);
  EXPECT_EQ(r->console.KeysLeft(), 0u);
  EXPECT_TRUE(Empty(r->At(1, 1)));
  EXPECT_EQ(AmountDueOf(r->TeamAt(1)), Cents::Of(4000));
  EXPECT_EQ(ToCents(r->HeaderNow().PrizeFund), Cents::Of(4000));
  EXPECT_EQ(r->TeamAt(1).Funds, 350);
  EXPECT_EQ(Trimmed(r->TeamAt(2).AmountDue), "00 00 00");
  EXPECT_EQ(r->FreeAgents(), (std::vector<std::string>{kHeading, "        Long Deal released by Team A"}));
  EXPECT_EQ(r->Bytes("brntr.prn"), kHeading + "\n        Long Deal released by Team A\n\nFEES DUE AND PAYABLE\n" +
                                       FieldText("Team A", 30) + "$  40.00\n" + FieldText("Team B", 30) + "$   0.00\n" +
                                       FieldText("Team C", 30) + "$   0.00\n" + FieldText("Team D", 30) +
                                       "$   0.00\n\f");
}

// Agreed to, a release adds its fee even when it is 0: what is due is the
// sum's text, not the idle mark.
TEST(CloseOut, AGuaranteedReleaseWithoutAFeeStillAddsIt) {
  Closeout r;
  Player deal("Cheap Deal", 3);
  deal.contractThrough = 1993;
  deal.guaranteed = 1;
  r.Put(1, 1, deal);
  r.Begin();
  r.Mark({});
  r.Yes();  // release every player of the team
  r.Yes();  // and this one, for nothing
  r.Keys({kEsc, kEsc, kEsc});
  r.Keys({kRight, kEnter});  // no print-out
  CloseOutSeason(r.ui, r.league);
  EXPECT_EQ(r.console.KeysLeft(), 0u);
  EXPECT_TRUE(Empty(r.At(1, 1)));
  EXPECT_EQ(r.TeamAt(1).AmountDue, " 0      ");
  EXPECT_EQ(r.TeamAt(2).AmountDue, "00 00 00");
  EXPECT_EQ(r.HeaderNow().PrizeFund, 0);
}

// The close-out gives every team its spending limit again, so the next
// draft, even one in the same year, charges the kept salaries against it.
TEST(CloseOut, TheNextDraftChargesTheKeptSalariesAgain) {
  Closeout r;
  r.Configure([](LeagueConfig& c) { c.KeptSalariesSeason = 1991; });
  Player keeper("Keeper", 21);
  keeper.contractThrough = 1993;
  keeper.salary = 30;
  r.Put(1, 1, keeper);
  r.Begin();
  r.Mark({1});
  r.Keys({kEsc, kEsc, kEsc});
  CloseOutSeason(r.ui, r.league);
  EXPECT_EQ(r.TeamAt(1).Funds, 350);
  r.Keys({kEnter, kUp, kEnter, kEsc});  // the auction: team A, Quit Drafting, Escape
  PlayerDraft(r.ui, r.league);
  EXPECT_EQ(r.console.KeysLeft(), 0u);
  EXPECT_EQ(r.TeamAt(1).Funds, 320);
  EXPECT_EQ(r.HeaderNow().PrizeFund, 30);
}

// Declining the release keeps him, which leaves 19 on the roster: named,
// and marked again until 18 or fewer are left.
TEST(CloseOut, AKeptGuaranteedPlayerCanForceTheMarkingAgain) {
  Closeout r;
  r.Fill(1, 1, 19);
  Player deal("Long Deal", 3);
  deal.contractThrough = 1993;
  deal.guaranteed = 1;
  deal.salary = 20;
  r.Put(1, 1, deal);
  std::vector<int> rows;
  for (int row = 2; row <= 19; ++row) rows.push_back(row);
  r.Begin();
  r.Mark(rows);
  r.No();  // keep Long Deal
  EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
  EXPECT_EQ(r.Text(11, 11, 59), CenterText("Team A still over 18 player limit", 59));
  EXPECT_EQ(r.Text(12, 11, 59), CenterText("Press Any Key to Continue Roster Check", 59));

  r.Begin();
  r.Mark(rows);
  r.No();
  r.console.Type('x');
  r.Mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  r.Keys({kEsc, kEsc, kEsc});
  r.Keys({kRight, kEnter});
  CloseOutSeason(r.ui, r.league);
  EXPECT_EQ(r.console.KeysLeft(), 0u);
  EXPECT_EQ(CountRosterPlayers(r.league, 1), 18);
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Long Deal");
  EXPECT_EQ(r.At(1, 1).Guaranteed, 1);
  EXPECT_TRUE(Empty(r.At(1, 19)));
  EXPECT_EQ(r.FreeAgents(), (std::vector<std::string>{kHeading, "        Filler 19 released by Team A"}));
  EXPECT_EQ(Trimmed(r.TeamAt(1).AmountDue), "00 00 00");
}

// Escape with nothing marked would release the whole roster: asked first,
// NO goes back to the marking of the same team.
TEST(CloseOut, NoMarkAtAllIsAskedBeforeEveryoneIsReleased) {
  Closeout r;
  r.Fill(1, 1, 2);
  r.Begin();
  r.console.Type(kEsc);
  r.WatchHelp();
  r.console.Type(kF1);
  EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
  EXPECT_EQ(r.Text(11, 11, 59), CenterText("Team A", 59));
  EXPECT_EQ(r.Text(12, 11, 59), CenterText("No Player Is Marked For The Off-Season Roster", 59));
  EXPECT_EQ(r.Text(17, 29, 21), CenterText("Release Every Player", 21));
  EXPECT_EQ(r.Text(18, 29, 21), CenterText("Of This Team?", 21));
  EXPECT_EQ(r.Text(20, 42, 4), " NO ");
  EXPECT_EQ(r.helpShown, std::vector<int>{25});

  r.Begin();
  r.console.Type(kEsc);
  r.No();
  r.Keys({kEnter, kEnter, kEsc});  // marked and unmarked again
  EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
  EXPECT_TRUE(r.Shows("Release Every Player"));

  r.Begin();
  r.console.Type(kEsc);
  r.No();
  r.Keys({kEnter, kEnter, kEsc});
  r.Yes();
  r.Keys({kEsc, kEsc, kEsc});
  r.Keys({kRight, kEnter});
  CloseOutSeason(r.ui, r.league);
  EXPECT_EQ(r.console.KeysLeft(), 0u);
  EXPECT_EQ(CountRosterPlayers(r.league, 1), 0);
  EXPECT_EQ(r.FreeAgents(), (std::vector<std::string>{kHeading, "        Filler 1 released by Team A",
                                                      "        Filler 2 released by Team A"}));
}

// A form feed after every 63 counted lines (the list's and the teams'; the
// blank line and the heading of the fees are not counted) and at the end.
TEST(CloseOut, ThePrintOutAndItsPages) {
  Closeout r;
  std::vector<std::string> released;
  for (int t = 1; t <= 4; ++t)
    for (int row = 1; row <= 30; ++row) {
      Player p("P" + std::to_string(t) + "-" + std::to_string(row), row <= 10 ? 3 : 21);
      p.contractThrough = 1991;
      r.Put(t, row, p);
      released.push_back(p.name + " released by Team " + std::string(1, static_cast<char>('A' + t - 1)));
    }
  r.Begin();
  r.Keys({kEsc, kEsc, kEsc, kEsc});  // nobody left to mark
  r.WatchHelp();
  r.console.Type(kF1);
  EXPECT_THROW(CloseOutSeason(r.ui, r.league), KeysExhausted);
  EXPECT_EQ(r.Text(9, 29, 21), CenterText("Print Out List of", 21));
  EXPECT_EQ(r.Text(10, 29, 23), "Free Agents & Fees Due?");  // wider than the dialog: not cut
  EXPECT_EQ(r.Text(12, 33, 5), " YES ");
  EXPECT_EQ(r.helpShown, std::vector<int>{25});
  // Answered: the close-out was written before the question.
  EXPECT_EQ(CountRosterPlayers(r.league, 1), 0);

  Closeout again;
  for (int t = 1; t <= 4; ++t)
    for (int row = 1; row <= 30; ++row) {
      Player p("P" + std::to_string(t) + "-" + std::to_string(row), row <= 10 ? 3 : 21);
      p.contractThrough = 1991;
      again.Put(t, row, p);
    }
  again.Begin();
  again.Keys({kEsc, kEsc, kEsc, kEsc, kEnter});
  CloseOutSeason(again.ui, again.league);
  std::string expected = kHeading + "\n";
  for (size_t i = 0; i < released.size(); ++i) {
    expected += released[i] + "\n";
    if (i + 2 == 63) expected += "\f";  // the heading and 62 players
  }
  expected += "\nFEES DUE AND PAYABLE\n";
  for (const char* team : {"Team A", "Team B", "Team C", "Team D"}) expected += FieldText(team, 30) + "$   0.00\n";
  expected += "\f";  // 58 + 4 = 62 lines: no break of the count's own
  EXPECT_EQ(again.Bytes("brntr.prn"), expected);
}

// Every file below a folder by its path relative to it, the archive apart.
using Tree = std::map<std::string, std::string>;

Tree TreeOf(const std::string& root, bool archive) {
  Tree tree = FolderTree(root);
  for (auto it = tree.begin(); it != tree.end();)
    it = (it->first.rfind("archive/", 0) == 0) != archive ? tree.erase(it) : std::next(it);
  return tree;
}

// A close-out of three teams with a run-out contract, a guaranteed release,
// a released reserve and no print-out.
std::unique_ptr<Closeout> WholeCloseout() {
  auto r = std::make_unique<Closeout>(3);
  Player old("Old Timer", 3);
  old.contractThrough = 1991;
  old.totals = {4, 1, 30, 20, 10, 5};
  r->Put(1, 1, old);
  Player deal("Long Deal", 21);
  deal.contractThrough = 1992;
  deal.guaranteed = 1;
  deal.salary = 15;
  r->Put(2, 1, deal);
  r->Fill(3, 1, 2);
  r->Begin();
  r->console.Type(kEsc);
  r->Mark({1});
  r->Yes();
  r->Mark({2});
  r->Keys({kRight, kEnter});
  return r;
}

// Stopped dead or failed at any write of the disk, the close-out leaves the
// league as before or, after the next start, as after it; a season folder in
// the archive is always the whole league as it was.
TEST(CloseOut, OneUnitKilledOrFailedAtAnyWrite) {
  Tree before, after, archived;
  {
    auto r = WholeCloseout();
    before = TreeOf(r->dir.path(), false);
    CloseOutSeason(r->ui, r->league);
    ASSERT_EQ(r->console.KeysLeft(), 0u);
    after = TreeOf(r->dir.path(), false);
    archived = TreeOf(r->dir.path(), true);
  }
  ASSERT_NE(before, after);
  Tree expectedArchive;
  for (const char* name : {"brntr.cfg", "mgmt.dat", "team1.dat", "team2.dat", "team3.dat", "team4.dat", "transact.dat"})
    if (before.count(name)) expectedArchive[std::string("archive/1991/") + name] = before.at(name);
  // The season's history goes with the copy, the final standings' day in it.
  ASSERT_EQ(archived.count("archive/1991/history.dat"), 1u);
  EXPECT_NE(archived.at("archive/1991/history.dat").find("\r\n1991,10-05-1991,"), std::string::npos);
  expectedArchive["archive/1991/history.dat"] = archived.at("archive/1991/history.dat");
  expectedArchive["archive/"] = expectedArchive["archive/1991/"] = "";
  EXPECT_EQ(archived, expectedArchive);

  for (bool kill : {true, false}) {
    int finished = 0, undone = 0;
    for (int n = 1; n < 1000; ++n) {
      auto r = WholeCloseout();
      FileFaults faults;
      faults.failAt = n;
      faults.kill = kill;
      r->host.drives.faults = &faults;
      bool stopped = false;
      try {
        CloseOutSeason(r->ui, r->league);
      } catch (const SimulatedKill&) {
        stopped = true;
      } catch (const RuntimeFault& fault) {
        stopped = true;
        EXPECT_EQ(fault.code, 61) << n;
        EXPECT_EQ(fault.module, "end season") << n;
      } catch (const KeysExhausted&) {
        stopped = true;  // a refused archive: the rest of the keys are left
      }
      r->host.drives.faults = nullptr;
      if (!stopped && faults.count < n) {
        EXPECT_EQ(TreeOf(r->dir.path(), false), after);
        break;
      }
      Recovery rec = RecoverLeague(r->host.drives, "C:\\");
      const Tree now = TreeOf(r->dir.path(), false);
      if (now == after) {
        ++finished;
      } else {
        ++undone;
        EXPECT_EQ(now, before) << "neither before nor after at write " << n << (kill ? " (kill)" : " (fail)");
        EXPECT_NE(rec.outcome, Recovery::kFinished) << n;
      }
      // A copy never finished, and the archive made for it, go with the
      // close-out that did not happen.
      for (const auto& [name, bytes] : TreeOf(r->dir.path(), true))
        EXPECT_TRUE(archived.count(name) && archived.at(name) == bytes) << name << " at write " << n;
      // The season is in the archive exactly when the close-out happened.
      EXPECT_EQ(TreeOf(r->dir.path(), true).count("archive/1991/mgmt.dat") == 1, now == after) << n;
      EXPECT_FALSE(std::filesystem::exists(r->dir / "archive/.unfinished")) << n;
    }
    EXPECT_GT(finished, 0) << kill;
    EXPECT_GT(undone, 0) << kill;
  }
}

// A close-out stopped dead or refused before its change is written leaves
// no season behind: the next close-out of the year is archive\1991, not
// archive\1991-2.
TEST(CloseOut, OneThatDidNotHappenLeavesNoSeasonInTheArchive) {
  namespace fs = std::filesystem;
  for (bool kill : {true, false}) {
    std::unique_ptr<Closeout> r;
    if (kill) {
      // Stopped dead with the copy made and the change not yet recorded.
      for (int n = 1; !r; ++n) {
        auto t = WholeCloseout();
        FileFaults faults;
        faults.failAt = n;
        faults.kill = true;
        t->host.drives.faults = &faults;
        try {
          CloseOutSeason(t->ui, t->league);
          FAIL() << "no stop between the copy and the record";
        } catch (const SimulatedKill&) {
        }
        t->host.drives.faults = nullptr;
        if (fs::exists(t->dir / "archive/.unfinished/mgmt.dat") && !fs::exists(t->dir / kJournalName)) r = std::move(t);
      }
      EXPECT_EQ(RecoverLeague(r->host.drives, "C:\\").outcome, Recovery::kUndone);
    } else {
      r = WholeCloseout();
      r->host.drives.FreeBytesProbe = [](const std::string&) -> uint64_t { return 0; };
      EXPECT_THROW(CloseOutSeason(r->ui, r->league), RuntimeFault);
      r->host.drives.FreeBytesProbe = nullptr;
      EXPECT_FALSE(fs::exists(r->dir / "archive")) << "the copy of a refused close-out stayed";
      EXPECT_EQ(RecoverLeague(r->host.drives, "C:\\").outcome, Recovery::kNothing);
    }
    EXPECT_FALSE(fs::exists(r->dir / "archive/1991")) << kill;
    // The close-out again on the same league, whole this time.
    auto again = WholeCloseout();
    again->host.drives.Map('C', r->dir.path());
    CloseOutSeason(again->ui, again->league);
    EXPECT_TRUE(fs::exists(r->dir / "archive/1991/mgmt.dat")) << kill;
    EXPECT_FALSE(fs::exists(r->dir / "archive/1991-2")) << kill;
    EXPECT_FALSE(fs::exists(r->dir / "archive/.unfinished")) << kill;
  }
}

// Undone, the close-out takes its archive away; made again, it is back.
TEST(CloseOut, UndoneFromTheHistoryWithItsArchive) {
  Closeout r;
  Player old("Old Timer", 3);
  old.contractThrough = 1990;
  r.Put(1, 1, old);
  r.Begin();
  r.Mark({});
  r.Keys({kEsc, kEsc, kEsc});
  r.Keys({kRight, kEnter});  // no print-out
  ExpectUndoneAndRedone(
      r, [&] { CloseOutSeason(r.ui, r.league); }, "Team A: row 1 Old Timer removed");
  EXPECT_TRUE(r.Archived());
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_FALSE(std::filesystem::exists(r.dir / "archive/1991"));
}

}  // namespace
