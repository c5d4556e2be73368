#include "season/player_draft.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"
#include "rules/draft_order.h"
#include "rules/draft_pick.h"
#include "rules/draft_session.h"
#include "rules/kept_salaries.h"
#include "store/change.h"
#include "store/position_table.h"
#include "undo_check.h"

namespace {

using namespace key;

std::vector<int> Teams(const std::vector<StandingRecord>& records) {
  std::vector<int> teams;
  for (const StandingRecord& r : records) teams.push_back(r.Team);
  return teams;
}

TEST(DraftOrder, SplitPointRoundsHalvesToEven) {
  const int expected[] = {0, 0, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 8, 8, 8};
  for (int n = 2; n <= 15; ++n) EXPECT_EQ(DraftSplit(n), expected[n]) << n;
}

TEST(DraftOrder, FromTheLastStandings) {
  // No standings yet: every place 0, team order kept, read from the 6th.
  EXPECT_EQ(Teams(DraftOrder(SortedByPlace(std::vector<float>(10, 0)))),
            (std::vector<int>{6, 7, 8, 9, 10, 1, 2, 3, 4, 5}));
  std::vector<float> places;
  for (int t = 1; t <= 10; ++t) places.push_back(static_cast<float>(t));
  EXPECT_EQ(Teams(SortedByPlace(places)), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(Teams(DraftOrder(SortedByPlace(places))), (std::vector<int>{5, 4, 3, 2, 1, 10, 9, 8, 7, 6}));
  // Equal places keep team order among themselves.
  EXPECT_EQ(Teams(SortedByPlace({2, 1, 2, 3})), (std::vector<int>{4, 1, 3, 2}));
}

TEST(DraftOrder, AHeldOrderFollowsTheLeagueAsItIsNow) {
  auto rec = [](int t) { return StandingRecord{static_cast<int16_t>(t), 0}; };
  // A team added since: it picks last. A team gone, or named twice: once.
  EXPECT_EQ(PickingTeams({rec(3), rec(1), rec(2)}, 4), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(PickingTeams({rec(3), rec(1), rec(3), rec(2)}, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(PickingTeams({}, 3), (std::vector<int>{1, 2, 3}));
}

TEST(PlayerDraft, HeldStateAndPossessive) {
  EXPECT_EQ(LeagueState::DraftHeldAt({12, 0, DraftMode::kNoStats}).Text(), "12  0 02");
  EXPECT_EQ(LeagueState::DraftHeldAt({4, 0, DraftMode::kStatsToDate}).Text(), " 4  0 01");
  EXPECT_EQ(LeagueState::DraftHeldAt({0, -1, DraftMode::kNoStats}).Text(), " 0 -1 02");
  EXPECT_EQ(Possessive("Will Clark"), "Will Clark's");
  EXPECT_EQ(Possessive("Tony Gwynn  "), "Tony Gwynn's");
  EXPECT_EQ(Possessive("Jose Canseco Rodgers"), "Jose Canseco Rodgers'");
  EXPECT_EQ(Possessive("CHILI DAVIS"), "CHILI DAVIS's");
}

struct DraftRun : RosterRun {
  explicit DraftRun(bool draft = false) : RosterRun(4, draft) {}
  void Keys(std::initializer_list<int> keys) { console.Type(keys); }
  void Typed(const std::string& text) {
    console.TypeText(text.c_str());
    console.Type(kEnter);
  }
  // From the team menu: a player named and priced, Starter, Baltimore, YES.
  void Take(const std::string& name, const std::string& price = "", bool confirm = true) {
    Keys({kEnter});
    Typed(name);
    if (!league.IsDraftLeague()) Typed(price);
    Keys({kEnter, kEnter});
    Keys(confirm ? std::initializer_list<int>{kEnter} : std::initializer_list<int>{kRight, kEnter});
  }
  // An auction purchase for team `team` (its place in the team list).
  void Buy(int team, const std::string& name, const std::string& price) {
    for (int i = 1; i < team; ++i) Keys({kDown});
    Keys({kEnter});
    Take(name, price);
  }
  // From the team menu to the quit menu's item.
  void Quit(int item) {
    Keys({kUp, kEnter});
    for (int i = 1; i < item; ++i) Keys({kDown});
    Keys({kEnter});
  }
  void Hold(const std::string& state) {
    LeagueHeader h = HeaderNow();
    h.DraftHeld = 1;
    h.LeagueState = state;
    RecordFile(host.drives, "mgmt.dat", LeagueHeader::kSize).Write(kHeaderRecord, Pack(h));
  }
  void Order(std::vector<int> teams) {
    RecordFile f(host.drives, "Draft.Dat", StandingRecord::kSize);
    for (size_t k = 0; k < teams.size(); ++k)
      f.Write(static_cast<int64_t>(k + 1), Pack(StandingRecord{static_cast<int16_t>(teams[k]), 0}));
  }
  void Places(std::initializer_list<float> places) {
    int slot = 1;
    for (float p : places) {
      TeamRecord t = TeamAt(slot);
      t.Place = p;
      RecordFile(host.drives, "mgmt.dat", TeamRecord::kSize).Write(slot++, Pack(t));
    }
  }
  void Run() { EXPECT_THROW(PlayerDraft(ui, league), KeysExhausted); }
};

TEST(PlayerDraft, AnAuctionPurchase) {
  DraftRun r;
  r.Buy(2, "Kirby Puckett", "25");
  r.Run();
  PlayerRecord p = r.At(2, 1);
  EXPECT_EQ(Trimmed(p.PlayerName), "Kirby Puckett");
  EXPECT_EQ(p.Position, 1);
  EXPECT_EQ(p.MlTeam, 1);
  EXPECT_EQ(p.Salary, 25);
  EXPECT_EQ(p.ContractThrough, 1997);  // three-year contracts from 1995
  EXPECT_EQ(p.Guaranteed, 0);
  EXPECT_EQ(Trimmed(p.Acquired), " 1995 Player Auction");
  EXPECT_EQ(p.Stat1Total, 0);
  EXPECT_EQ(r.TeamAt(2).Funds, 325);
  EXPECT_EQ(Trimmed(r.TeamAt(2).AmountDue), " 25");
  EXPECT_EQ(r.HeaderNow().PrizeFund, 25);
  // Begun today and now holding a pick: held, so it never starts anew.
  EXPECT_EQ(r.HeaderNow().DraftHeld, 1);
  EXPECT_EQ(r.HeaderNow().LeagueState, " 0  0 02");
  EXPECT_TRUE(r.Shows("Select Purchasing Team"));
}

TEST(PlayerDraft, AuctionScreens) {
  DraftRun r;
  r.SetFunds(1, 1010.5);
  r.WatchHelp();
  r.Keys({kEnter, kF1});
  r.Run();
  EXPECT_EQ(r.Text(9, 21, 39), CenterText("TEAM A", 39));
  EXPECT_EQ(r.Text(10, 21, 39), CenterText("OWNER: Owner 1", 39));
  EXPECT_EQ(r.Text(12, 21, 39), CenterText("Total Funds Remaining: $1010.5", 39));
  EXPECT_EQ(r.Text(13, 27, 1), "\xCB");
  EXPECT_TRUE(r.Shows("\xAF Select Player \xAE"));
  EXPECT_EQ(r.helpShown, std::vector<int>{51});  // the team menu's first item
  for (int step : {1, 2}) {
    DraftRun named;
    named.Keys({kEnter, kEnter});
    named.Typed("Tony Gwynn");
    named.Typed("30");
    if (step == 2) named.Keys({kEnter});  // Starter, then the club chooser
    named.Run();
    EXPECT_EQ(Trimmed(named.Text(3)),
              Trimmed(CenterText(
                  step == 1 ? "Select a Position for Tony Gwynn" : "Select Tony Gwynn's Major League Team", 80)));
  }
  DraftRun named;
  named.Keys({kEnter, kEnter});
  named.Typed("Tony Gwynn");
  named.Typed("30");
  named.Keys({kEnter, kEnter});
  named.Run();  // the confirmation
  EXPECT_EQ(named.Text(9, 21, 39), CenterText("Team A", 39));
  EXPECT_EQ(named.Text(10, 18, 45), "\xC7" + std::string(43, '\xC4') + "\xB6");
  EXPECT_EQ(Trimmed(named.Text(11, 21, 40)), "Player's Name: Tony Gwynn");
  EXPECT_EQ(Trimmed(named.Text(12, 21, 40)), "Position: " + PositionLongName(1));
  EXPECT_EQ(Trimmed(named.Text(13, 21, 40)), "Major League Team: Baltimore Orioles");
  EXPECT_EQ(Trimmed(named.Text(14, 21, 20)), "Salary: $30");
  EXPECT_TRUE(named.Shows("Is Data Correct?"));
}

TEST(PlayerDraft, PriceEqualToTheFundsIsTakenAboveIsRefused) {
  DraftRun r;
  r.SetFunds(1, 25);
  r.Buy(1, "Kirby Puckett", "25");
  r.Run();
  EXPECT_EQ(r.TeamAt(1).Funds, 0);
  EXPECT_EQ(r.HeaderNow().PrizeFund, 25);

  for (bool dismissed : {false, true}) {
    DraftRun over;
    over.SetFunds(1, 25);
    auto before = over.Files();
    over.Keys({kEnter, kEnter});
    over.Typed("Kirby Puckett");
    over.Typed("26");
    if (dismissed) over.Keys({kEnter});
    over.Run();
    // The refusal, then the start of the pick again with nothing written.
    EXPECT_EQ(over.Shows(" Proposed Salary Exceeds Funds Remaining "), !dismissed);
    EXPECT_EQ(over.Shows("Select Purchasing Team"), dismissed);
    EXPECT_EQ(over.Files(), before);
  }
}

TEST(PlayerDraft, ARefusedPriceLeavesThePickWhereItWas) {
  // Only a NO at the confirmation gives a pick back, at an auction too.
  DraftRun r;
  r.SetFunds(1, 25);
  r.Keys({kEnter, kEnter});
  r.Typed("Kirby Puckett");
  r.Typed("26");
  r.Keys({kEnter});                              // the refusal
  r.Keys({kEnter, kUp, kEnter, kDown, kEnter});  // team A, Quit Drafting, Quit for Today
  PlayerDraft(r.ui, r.league);
  EXPECT_EQ(r.HeaderNow().DraftHeld, 1);
  EXPECT_EQ(r.HeaderNow().LeagueState, " 0 -1 02");

  DraftRun no;
  no.Keys({kEnter});
  no.Take("Kirby Puckett", "5", false);
  no.Keys({kEnter, kUp, kEnter, kDown, kEnter});
  PlayerDraft(no.ui, no.league);
  EXPECT_EQ(no.HeaderNow().LeagueState, " 0 -2 02");
}

TEST(PlayerDraft, NamesAndPricesThatCannotBeTakenAreAskedAgain) {
  DraftRun r;
  r.Keys({kEnter, kEnter, kEnter});  // no name
  r.Keys({kEnter});                  // the refusal
  r.Typed("open");
  r.Keys({kEnter});
  r.Typed("Kirby Puckett");
  r.Typed("-5");  // refused with the tune, kept in the field
  r.Keys({kCtrlY});
  r.Typed("5");
  r.Keys({kEnter, kEnter, kEnter});
  r.Run();
  EXPECT_EQ(r.console.bells, 3);
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Kirby Puckett");
  EXPECT_EQ(r.TeamAt(1).Funds, 345);
}

TEST(PlayerDraft, NoAtTheConfirmationOrEscapeTakesNobody) {
  // The position's holder goes to the reserve only with the pick itself.
  for (bool confirm : {false, true}) {
    DraftRun r;
    Player starter("Starter One", 1);
    starter.contractThrough = 1996;
    r.Put(1, 1, starter);
    auto before = r.Files();
    r.Keys({kEnter});
    r.Take("Kirby Puckett", "5", confirm);
    r.Run();
    EXPECT_EQ(r.At(1, 1).Position, confirm ? 11 : 1);
    EXPECT_EQ(Trimmed(r.At(1, 2).PlayerName), confirm ? "Kirby Puckett" : "open");
    if (!confirm) {
      EXPECT_EQ(r.Files(), before);
    }
  }
  DraftRun esc;
  auto before = esc.Files();
  esc.Keys({kEnter, kEnter, 'K', kEsc});
  esc.Run();
  EXPECT_TRUE(esc.Shows("Select Purchasing Team"));
  EXPECT_EQ(esc.Files(), before);
}

TEST(PlayerDraft, ANewDraftMarksOptionYearsAndChargesKeptSalaries) {
  DraftRun r;
  Player option("Ozzie Smith", 18);
  option.contractThrough = 1995;
  option.salary = 20;
  r.Put(1, 1, option);
  Player costly("Jose Canseco", 23);
  costly.salary = 400;
  r.Put(2, 1, costly);
  r.Keys({kEnter});                     // the Insufficient Funds window of Team B's player
  r.Keys({kEnter, kUp, kEnter, kEsc});  // team A, Quit Drafting, Escape in the quit menu
  PlayerDraft(r.ui, r.league);
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Ozzie Smith *");
  EXPECT_EQ(r.TeamAt(1).Funds, 330);
  EXPECT_EQ(Trimmed(r.TeamAt(1).AmountDue), " 0");  // kept salaries are not owed
  EXPECT_EQ(r.TeamAt(2).Funds, 350);
  EXPECT_EQ(r.HeaderNow().PrizeFund, 20);
  // Escape after the charges keeps the draft held: no second charge.
  EXPECT_EQ(r.HeaderNow().DraftHeld, 1);
  EXPECT_EQ(r.HeaderNow().LeagueState, " 0 -1 02");
}

// A second draft of the same pre-season (for an expansion team, say) finds
// the kept salaries paid and the option years marked.
TEST(PlayerDraft, KeptSalariesAndOptionYearsOncePerSeason) {
  DraftRun r;
  Player option("Ozzie Smith", 18);
  option.contractThrough = 1995;
  option.salary = 20;
  r.Put(1, 1, option);
  Player signed_("Signed FA *", 21);  // signed this season: his mark is there already
  signed_.contractThrough = 1995;
  signed_.salary = 10;
  r.Put(2, 1, signed_);
  auto closeOutFirst = [&r] {
    r.Keys({kEnter, kUp, kEnter, kDown, kDown, kEnter, kEnter});  // Close Out, YES
    PlayerDraft(r.ui, r.league);
    EXPECT_EQ(r.HeaderNow().DraftHeld, 0);
  };
  closeOutFirst();
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Ozzie Smith *");
  EXPECT_EQ(Trimmed(r.At(2, 1).PlayerName), "Signed FA *");
  EXPECT_EQ(r.TeamAt(1).Funds, 330);
  EXPECT_EQ(r.TeamAt(2).Funds, 340);
  EXPECT_EQ(r.HeaderNow().PrizeFund, 30);

  r.Buy(1, "Kirby Puckett", "25");
  closeOutFirst();
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Ozzie Smith *");
  EXPECT_EQ(Trimmed(r.At(2, 1).PlayerName), "Signed FA *");
  EXPECT_EQ(r.TeamAt(1).Funds, 305);
  EXPECT_EQ(r.TeamAt(2).Funds, 340);
  EXPECT_EQ(r.HeaderNow().PrizeFund, 55);

  // Next season's draft charges again.
  SetToday(r.today, DateFromText("03-03-1996").value());
  closeOutFirst();
  EXPECT_EQ(r.TeamAt(1).Funds, 260);  // both kept salaries
  EXPECT_EQ(r.TeamAt(2).Funds, 330);
  EXPECT_EQ(r.HeaderNow().PrizeFund, 110);
}

TEST(PlayerDraft, EscapeInTheQuitMenuOfAnUntouchedOrResumedDraftLeavesTheHeader) {
  DraftRun fresh;
  fresh.Keys({kEnter, kUp, kEnter, kEsc});
  PlayerDraft(fresh.ui, fresh.league);
  EXPECT_EQ(fresh.HeaderNow().DraftHeld, 0);
  EXPECT_EQ(Trimmed(fresh.HeaderNow().LeagueState), "00");

  DraftRun resumed;  // the picks stay, the header keeps its last Quit for Today
  resumed.Hold(" 0 -1 02");
  resumed.Buy(1, "Kirby Puckett", "5");
  resumed.Keys({kEnter, kUp, kEnter, kEsc});
  PlayerDraft(resumed.ui, resumed.league);
  EXPECT_EQ(Trimmed(resumed.At(1, 1).PlayerName), "Kirby Puckett");
  EXPECT_EQ(resumed.HeaderNow().LeagueState, " 0 -1 02");
  EXPECT_EQ(resumed.HeaderNow().DraftHeld, 1);
}

TEST(PlayerDraft, ANewDraftIsRefusedWhileTheSeasonHasStatisticsOrARosterIsOver20) {
  DraftRun season;
  Player hitter("Wade Boggs", 14);
  hitter.totals = {3, 1, 0, 0, 0, 0};
  season.Put(3, 30, hitter);
  auto before = season.Files();
  season.Run();
  EXPECT_TRUE(season.Shows(CenterText("Season In Progress", 40)));
  season.Keys({kEnter});
  PlayerDraft(season.ui, season.league);
  EXPECT_EQ(season.Files(), before);

  DraftRun resumed;  // a held draft goes on whatever the rows hold
  resumed.Put(3, 30, hitter);
  resumed.Hold(" 0 -1 01");
  resumed.Run();
  EXPECT_TRUE(resumed.Shows("Select Purchasing Team"));

  DraftRun over;
  over.Fill(2, 1, 21);
  before = over.Files();
  over.Run();
  EXPECT_TRUE(over.Shows(CenterText("Team B exceeding 20 player limit", 60)));
  EXPECT_EQ(over.console.bells, 1);
  over.Keys({kEnter, kEnter});
  PlayerDraft(over.ui, over.league);
  EXPECT_TRUE(over.Shows(CenterText("Rosters Must Be Reduced to 20 Players", 39)));
  EXPECT_EQ(over.Files(), before);
}

TEST(PlayerDraft, TheDraftLeaguePicksInOrderRoundByRound) {
  DraftRun r(true);
  r.Places({1, 2, 3, 4});  // sorted 4 3 2 1, read from the third on: 2 1 4 3
  r.Take("First Pick");
  r.Take("Second Pick");
  r.Run();
  EXPECT_EQ(Teams(ReadStandingFile(r.league, "Draft.Dat")), (std::vector<int>{2, 1, 4, 3}));
  EXPECT_EQ(Teams(ReadStandingFile(r.league, "standing.dat")), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(Trimmed(r.At(2, 1).PlayerName), "First Pick");
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Second Pick");
  EXPECT_EQ(Trimmed(r.At(2, 1).Acquired), " 1995 Player Draft   Round 1");
  EXPECT_EQ(r.At(2, 1).Salary, 0);
  EXPECT_EQ(r.TeamAt(2).Funds, 0);
  EXPECT_EQ(r.Text(9, 21, 39), CenterText("TEAM D", 39));  // the third pick's team
  EXPECT_EQ(r.Text(12, 21, 39), CenterText(" 1995 Player Draft   Round 1", 39));
  EXPECT_EQ(r.HeaderNow().LeagueState, " 1  2 02");
}

TEST(PlayerDraft, HoldAndResumeAtTheSameRoundAndPick) {
  DraftRun r(true);
  r.Order({3, 4, 1, 2});
  r.Hold("12  0 02");
  r.Quit(2);  // round 12, pick 1 at once: Quit for Today
  PlayerDraft(r.ui, r.league);
  EXPECT_EQ(r.HeaderNow().LeagueState, "12  0 02");
  r.Take("Pick One");
  r.Run();
  EXPECT_EQ(Trimmed(r.At(3, 1).PlayerName), "Pick One");
  EXPECT_EQ(Trimmed(r.At(3, 1).Acquired), " 1995 Player Draft   Round 12");

  // The end of round 3 answered NO, then Quit for Today: round 4, pick 0.
  DraftRun round(true);
  round.Order({3, 4, 1, 2});
  round.Hold(" 3  4 02");
  round.Run();
  EXPECT_TRUE(round.Shows("End of Round 3"));
  EXPECT_TRUE(round.Shows("Begin Another Round?"));
  round.Keys({kRight, kEnter, kDown, kEnter});
  PlayerDraft(round.ui, round.league);
  EXPECT_EQ(round.HeaderNow().LeagueState, " 4  0 02");
}

TEST(PlayerDraft, AnotherRoundIsNotOfferedWhenEveryRosterIsFull) {
  DraftRun r(true);
  for (int t = 1; t <= 4; ++t) r.Fill(t, 1, 30);
  r.Order({1, 2, 3, 4});
  r.Hold(" 2  4 02");
  r.Run();
  EXPECT_TRUE(r.Shows("Every Roster Is Full"));
  EXPECT_FALSE(r.Shows("Begin Another Round?"));
  r.Keys({kEnter});
  r.Run();
  EXPECT_TRUE(r.Shows("Quit Draft?"));
}

TEST(PlayerDraft, ClosingOutTheDraft) {
  DraftRun r(true);
  r.Order({1, 2, 3, 4});
  r.Hold(" 2  1 02");
  r.Quit(3);
  r.WatchHelp();
  r.Keys({kF1});
  r.Run();
  // Two lines, as every question of the dialog: the year's text goes with the draft.
  EXPECT_EQ(r.Text(11, 29, 21), CenterText("Close Out", 21));
  EXPECT_EQ(r.Text(12, 29, 21), CenterText(" 1995 Player Draft?", 21));
  EXPECT_EQ(r.helpShown, std::vector<int>{90});
  DraftRun auction;
  auction.Keys({kEnter});
  auction.Quit(3);
  auction.Run();
  EXPECT_EQ(auction.Text(11, 29, 21), CenterText("Close Out", 21));
  EXPECT_EQ(auction.Text(12, 29, 21), CenterText(" 1995 Player Auction?", 21));
  r.Quit(3);
  r.Keys({kEnter});
  PlayerDraft(r.ui, r.league);
  EXPECT_EQ(r.HeaderNow().DraftHeld, 0);
  EXPECT_EQ(r.HeaderNow().LeagueState, "00 00 00");
  EXPECT_FALSE(LeagueFileExists(r.league, "Draft.Dat"));
}

TEST(PlayerDraft, FromAprilTheStatisticsToDateCountForNobody) {
  DraftRun r;
  SetToday(r.today, DateFromText("04-15-1995").value());
  r.Keys({kEnter, kEnter});
  r.Typed("Tom Glavine");
  r.Typed("10");
  r.Keys({kEnter, kEnter, kEnter});  // Starter, Baltimore, YES
  r.Keys({kCtrlY, '5', kEnter, kEnter, kCtrlY, '4', '0', '.', '1', kEnter, kEnter, kEnter, kEnter, kEnter});
  r.Run();
  PlayerRecord p = r.At(1, 1);
  EXPECT_EQ(p.Stat1Total, 5);
  EXPECT_EQ(p.Stat1Bench, 5);
  EXPECT_FLOAT_EQ(p.Stat3Total, 40.1f);
  EXPECT_FLOAT_EQ(p.Stat3Bench, 40.1f);
  EXPECT_EQ(r.HeaderNow().LeagueState, " 0  0 01");
}

// In 5 x 5 a pitcher taken in April is asked his strikeouts to date too,
// booked as total and bench.
TEST(PlayerDraft, AFiveByFivePickAsksTheStrikeoutsToDate) {
  DraftRun r;
  r.Score(FiveByFive());
  SetToday(r.today, DateFromText("04-15-1995").value());
  r.Keys({kEnter, kEnter});
  r.Typed("Tom Glavine");
  r.Typed("10");
  r.Keys({kEnter, kEnter, kEnter});  // Starter, Baltimore, YES
  r.Keys({kCtrlY, '5', kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kCtrlY, '3', '3', kEnter, kEnter});
  r.Run();
  const PlayerRecord p = ReadPlayer(r.league, 1, 1);
  EXPECT_EQ(p.Stat1Bench, 5);
  EXPECT_EQ(p.ExtraTotal[extra::kStrikeoutsPitched], 33);
  EXPECT_EQ(p.ExtraBench[extra::kStrikeoutsPitched], 33);
  EXPECT_EQ(ExtraStatsMismatch(r.league), "");
}

TEST(PlayerDraft, TheExpansionDayFollowsTheSeasonYear) {
  DraftRun r;
  r.Configure([](LeagueConfig& c) { c.ExpansionDay = 243; });
  SetToday(r.today, DateFromText("02-01-1996").value());  // a leap year
  r.Run();
  EXPECT_EQ(Unpacked<LeagueConfig>(RecordFile(r.host.drives, "brntr.cfg", LeagueConfig::kSize).Read(1)).ExpansionDay,
            244);
  EXPECT_EQ(r.league.Config.ExpansionDay, 244);
}

// The screens record a pick as the rules do, so that picks entered any
// other way leave the league's files byte for byte as the screens would:
// here a new auction that marks an option year and charges a kept salary,
// then a purchase whose position's holder goes to the reserve ...
TEST(PlayerDraft, ThePickScreensWriteWhatThePickRulesWrite) {
  auto league = [](DraftRun& r) {
    Player kept("Starter One", 1);
    kept.contractThrough = 1995;
    kept.salary = 20;
    r.Put(1, 1, kept);
  };
  DraftRun screens;
  league(screens);
  screens.Buy(1, "Kirby Puckett", "5");
  screens.Run();
  EXPECT_EQ(screens.At(1, 1).Position, 11);
  EXPECT_EQ(Trimmed(screens.At(1, 1).PlayerName), "Starter One *");
  EXPECT_EQ(Trimmed(screens.At(1, 2).PlayerName), "Kirby Puckett");

  DraftRun rules;
  league(rules);
  const DraftPlace place{0, 0, DraftMode::kNoStats};
  {
    Change change(rules.league, "Player Draft");
    if (ChargeKeptPlayers(change, 1995).changed) HoldDraft(change, place, 1995);
    change.Commit();
  }
  {
    Change change(rules.league, "Player Draft");
    RecordPick(change, DraftPick{1, 2, "Kirby Puckett", Cents::Of(500), 1, 1, std::nullopt}, place.round, 1995);
    HoldDraft(change, place, 1995);
    change.Commit();
  }
  EXPECT_EQ(rules.Files(), screens.Files());
}

// ... and the first pick of a draft held in April, in the order made from
// the last standings, with the statistics to date as total and bench.
TEST(PlayerDraft, ADraftPickWithStatisticsToDateIsWrittenAsTheRulesWriteIt) {
  DraftRun screens(true);
  SetToday(screens.today, DateFromText("04-15-1995").value());
  screens.Keys({kEnter});  // Select Player, for the first team of the order
  screens.Typed("Tom Glavine");
  screens.Keys({kEnter, kEnter, kEnter});  // Starter, Baltimore, YES
  screens.Keys({kCtrlY, '5', kEnter, kEnter, kCtrlY, '4', '0', '.', '1', kEnter, kEnter, kEnter, kEnter, kEnter});
  screens.Run();
  EXPECT_EQ(screens.At(3, 1).Stat1Bench, 5);
  EXPECT_EQ(Trimmed(screens.At(3, 1).Acquired), " 1995 Player Draft   Round 1");

  DraftRun rules(true);
  std::vector<int> order;
  {
    Change change(rules.league, "Player Draft");
    order = MakeDraftOrder(change);
    change.Commit();
  }
  ASSERT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
  {
    Change change(rules.league, "Player Draft");
    const DraftPick pick{order[0], 1, "Tom Glavine", Cents{}, 1, 1, StatsArray{0, 5, 0, 40.1f, 0, 0, 0, 0}};
    RecordPick(change, pick, 1, 1995);
    HoldDraft(change, DraftPlace{1, 1, DraftMode::kStatsToDate}, 1995);
    change.Commit();
  }
  EXPECT_EQ(rules.Files(), screens.Files());
}

// A session of picks is one change, undone as one.
TEST(PlayerDraft, ASessionIsUndoneFromTheHistory) {
  DraftRun r(true);
  r.Places({1, 2, 3, 4});
  r.Take("First Pick");
  r.Take("Second Pick");
  ExpectUndoneAndRedone(
      r, [&] { r.Run(); },
      "Team A: row 1 Second Pick added; Team B: row 1 First Pick added; mgmt.dat: the league state");
}

}  // namespace
