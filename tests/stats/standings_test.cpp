#include <gtest/gtest.h>

#include "places.h"
#include "platform/keys.h"
#include "roster_fixture.h"
#include "rules/standings_ranking.h"
#include "stats/standings_screens.h"
#include "undo_check.h"
#include "values/numbers.h"

namespace {

using namespace key;

std::vector<float> Values(std::initializer_list<float> byTeam) {
  std::vector<float> v = {0};
  v.insert(v.end(), byTeam);
  return v;
}

TEST(Ranking, PlacesTiesAndSharedPoints) {
  struct Case {
    const char* name;
    std::vector<float> values;
    bool lower;
    std::vector<int> order;
    std::vector<float> points;
    std::vector<bool> valued = {};  // by team number; empty: every team has a value
  };
  const std::vector<bool> kNone = {};  // entry 0 of `valued`, unused
  const std::vector<Case> cases = {
      {"tied for first", Values({50, 60, 60}), false, {2, 3, 1}, {14.5f, 14.5f, 13}},
      {"three tied for second", Values({9, 5, 5, 5}), false, {1, 2, 3, 4}, {15, 13, 13, 13}},
      {"a tie at the bottom", Values({3, 1, 2, 1}), false, {1, 3, 2, 4}, {15, 14, 12.5f, 12.5f}},
      {"lower is better, an ERA of 0 ranks first", Values({3.5f, 0, 2.25f}), true, {2, 3, 1}, {15, 14, 13}},
      {"lower is better, ties keep team order", Values({2, 2, 1}), true, {3, 1, 2}, {15, 13.5f, 13.5f}},
      {"no innings ranks after every team that pitched",
       Values({0, 2.135f, 0, 4.5f}),
       true,
       {2, 4, 1, 3},
       {15, 14, 12.5f, 12.5f},
       {false, false, true, false, true}},
      {"ten teams without innings share the last places",
       Values({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.135f}),
       true,
       {11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {15, 9.5f, 9.5f, 9.5f, 9.5f, 9.5f, 9.5f, 9.5f, 9.5f, 9.5f, 9.5f},
       {false, false, false, false, false, false, false, false, false, false, false, true}},
      {"no at-bats ranks after an average of .000",
       Values({0, 0, .25f}),
       false,
       {3, 2, 1},
       {15, 14, 13},
       {false, false, true, true}},
      {"ten teams without saves",
       Values({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
       false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       std::vector<float>(10, 10.5f)},
      {"three tied for first", Values({1, 1, 1, 0}), false, {1, 2, 3, 4}, {14, 14, 14, 12}},
  };
  for (const Case& c : cases) {
    std::vector<Place> places = RankCategory(c.values, c.lower, c.valued);
    EXPECT_EQ(TeamsOf(places), c.order) << c.name;
    EXPECT_EQ(PointsOf(places), c.points) << c.name;
  }
}

// A league of four teams with one pitcher and one batter each; team 1 also
// has statistics in its released rows and on a reserve's bench.
struct ScoredLeague : RosterRun {
  ScoredLeague() {
    for (int t = 1; t <= 4; ++t) {
      Player arm("Arm " + std::to_string(t), 3);
      arm.totals = {static_cast<float>(t), 0, 10, 9, static_cast<float>(4 - t), 3};
      Put(t, 1, arm);
      Player bat("Bat " + std::to_string(t), 21);
      bat.totals = {100, static_cast<float>(20 + t), static_cast<float>(t), 10, 1, 0};
      Put(t, 2, bat);
    }
  }
};

TEST(Standings, TotalsCountWhatIsActiveAndWhatReleasedPlayersEarned) {
  ScoredLeague s;
  Player reserve("Sitting", 26);
  reserve.totals = {50, 20, 5, 10, 5, 0};
  reserve.bench = {50, 20, 5, 10, 5, 0};  // everything on the bench: nothing counts
  s.Put(1, 3, reserve);
  Player released("Released Batters", 26);
  released.totals = {40, 12, 2, 6, 3, 0};
  s.Put(1, 32, released);
  Player releasedArms("Released Pitchers", 11);
  releasedArms.totals = {2, 1, 4.2f, 5, 1, 2};
  s.Put(1, 31, releasedArms);
  Standings st = ComputeStandings(s.league);
  const TeamTotals& t = st.totals[1];
  EXPECT_EQ(t.wins, 3);
  EXPECT_EQ(t.atBats, 140);
  EXPECT_EQ(t.hits, 33);
  EXPECT_EQ(t.homeRuns, 3);
  EXPECT_FLOAT_EQ(t.innings.Figure(), 14.2f);  // 10 and 4 2/3
  EXPECT_EQ(t.hitsPlusWalks, 9 + 3 + 5 + 2);
}

TEST(Standings, CategoryValuesDivideThePlainInningsAndRound) {
  constexpr int kEra = 2, kRatio = 3, kAverage = 4;  // places in the categories' table, from 0
  ASSERT_STREQ(kCategoryRules[kEra].title, "PITCHER'S ERA");
  ASSERT_STREQ(kCategoryRules[kRatio].title, "PITCHER'S RATIO");
  ASSERT_STREQ(kCategoryRules[kAverage].title, "BATTING AVERAGE");
  std::vector<TeamTotals> totals(3);
  totals[1].earnedRuns = 10, totals[1].innings = Innings::Of(1000.2f), totals[1].hitsPlusWalks = 300;
  totals[1].atBats = 7, totals[1].hits = 2;
  totals[2].earnedRuns = 5;  // no innings, no at-bats: 0
  EXPECT_FLOAT_EQ(CategoryValues(totals, kEra)[1], static_cast<float>(RoundTo(10 / 1000.2f * 9, -3)));
  EXPECT_FLOAT_EQ(CategoryValues(totals, kEra)[1], 0.09f);
  EXPECT_FLOAT_EQ(CategoryValues(totals, kRatio)[1], 0.2999f);
  EXPECT_FLOAT_EQ(CategoryValues(totals, kAverage)[1], 0.28571f);
  EXPECT_EQ(CategoryValues(totals, kEra)[2], 0);
  EXPECT_EQ(CategoryValues(totals, kAverage)[2], 0);
}

// The calculation at its end: the nine windows, each left with a key.
void Calculate(RosterRun& r) {
  for (int k = 0; k < kCategories; ++k) r.console.Type('x');
  EXPECT_TRUE(CalculateStandings(r.ui, r.league));
}

// A team that pitched no innings has no ERA and no ratio, and one without
// at-bats no average: each is shown with 0 and ranks after every team that
// has a value, on the screen, in News.dat and in what the exports read.
TEST(Standings, ATeamWithoutInningsOrAtBatsRanksLast) {
  ScoredLeague s;
  Player idle("Idle Arm", 3);
  s.Put(2, 1, idle);                    // team B: no innings at all
  s.Put(3, 2, Player("Idle Bat", 21));  // team C: no at-bats
  const Standings st = ComputeStandings(s.league);
  const auto teamsAndPoints = [&](int category) {
    std::vector<std::pair<int, float>> out;
    for (const Place& p : st.categories[static_cast<size_t>(category)].places) out.emplace_back(p.team, p.points);
    return out;
  };
  using Ranked = std::vector<std::pair<int, float>>;
  // ERA: D 0 (in 10 innings), C 0.9, A 2.7, then B without innings.
  EXPECT_EQ(teamsAndPoints(2), (Ranked{{4, 15}, {3, 14}, {1, 13}, {2, 12}}));
  EXPECT_EQ(teamsAndPoints(3), (Ranked{{1, 14}, {3, 14}, {4, 14}, {2, 12}}));  // ratio: 1.2 each, then B
  EXPECT_EQ(teamsAndPoints(4).back(), (std::pair<int, float>{3, 12}));         // average: C last
  Calculate(s);
  const std::vector<std::string> news = ReadTextFile(s.host.drives, "news.dat");
  auto era = std::find(news.begin(), news.end(), std::string(40, ' ') + "PITCHER'S ERA");
  ASSERT_NE(era, news.end());
  EXPECT_EQ(*(era + 2), std::string(8, ' ') + FieldText("Team D", 32) + FieldText(" 0", 13) + " 15");
  EXPECT_EQ(*(era + 5), std::string(8, ' ') + FieldText("Team B", 32) + FieldText(" 0", 13) + " 12");
}

TEST(Standings, ReportPlacesAndTheFinalOrder) {
  ScoredLeague s;
  Calculate(s);
  std::vector<std::string> news = ReadTextFile(s.host.drives, "news.dat");
  ASSERT_GE(news.size(), 10u);
  EXPECT_EQ(news[0], CenterText("Test League", 79));
  EXPECT_EQ(news[1], CenterText("Commissioner : Pat", 79));
  EXPECT_EQ(news[2], " ");
  EXPECT_EQ(news[3], CenterText("Standings as of Friday, March 03,1995", 79));
  EXPECT_EQ(news[4], " ");
  EXPECT_EQ(news[5], " ");
  EXPECT_EQ(news[6], std::string(40, ' ') + "PITCHER'S WINS");
  EXPECT_EQ(news[7], std::string(53, ' ') + "Points");
  EXPECT_EQ(news[8], std::string(8, ' ') + FieldText("Team D", 32) + " 4" + std::string(11, ' ') + " 15");
  EXPECT_EQ(news[11], std::string(8, ' ') + FieldText("Team A", 32) + " 1" + std::string(11, ' ') + " 12");
  // League standings: no points column.
  auto final = std::find(news.begin(), news.end(), std::string(40, ' ') + "LEAGUE STANDINGS");
  ASSERT_NE(final, news.end());
  const Standings st = ComputeStandings(s.league);
  const Place& leader = st.categories[kCategories - 1].places[0];
  EXPECT_EQ(*(final + 1), std::string(8, ' ') + FieldText(s.league.TeamNames[leader.team], 32) +
                              FieldText(NumberText(leader.value), 13));
  // The places and standing.tmp follow the final order.
  std::vector<int> order = st.Order();
  RecordFile tmp(s.host.drives, "standing.tmp", 6, RecordFile::kFail);
  ASSERT_EQ(tmp.Length(), 4 * 6);
  for (int p = 1; p <= 4; ++p) {
    StandingRecord rec = Unpacked<StandingRecord>(tmp.Read(p));
    EXPECT_EQ(rec.Team, order[static_cast<size_t>(p - 1)]);
    EXPECT_FLOAT_EQ(s.TeamAt(rec.Team).Place, static_cast<float>(p));
  }
  // Twice in a row: the same report and places.
  std::string first = s.Bytes("news.dat"), places = s.Bytes("mgmt.dat");
  Calculate(s);
  EXPECT_EQ(s.Bytes("news.dat"), first);
  EXPECT_EQ(s.Bytes("mgmt.dat"), places);
}

TEST(Standings, EqualTotalsGiveTheLowerTeamNumberTheBetterPlace) {
  RosterRun r(3);
  Calculate(r);
  EXPECT_FLOAT_EQ(r.TeamAt(1).Place, 1);
  EXPECT_FLOAT_EQ(r.TeamAt(2).Place, 2);
  EXPECT_FLOAT_EQ(r.TeamAt(3).Place, 3);
}

TEST(Standings, TenTeamsBreakThePageAfterTheFourthCategory) {
  RosterRun r(10);
  Calculate(r);
  std::vector<std::string> news = ReadTextFile(r.host.drives, "news.dat");
  auto breakAt = std::find(news.begin(), news.end(), std::string(1, '\xFB'));
  ASSERT_NE(breakAt, news.end());
  // 5 header lines, then four categories of 3 + 10 lines.
  EXPECT_EQ(breakAt - news.begin(), 5 + 4 * 13);
}

// Every page break of the report, for a small, a middle and the largest
// league: a category of n teams takes n + 3 lines (the ninth n + 2), the
// first page counts from 8, and a break follows a category when the lines
// counted and one per team come to more than 62. Ten teams fill their
// second page to exactly 62 after the eighth category, which is no break.
TEST(Standings, EveryPageBreakOfTheReport) {
  const struct {
    int teams;
    std::vector<long> breaks;  // the breaks' places among the report's lines
  } cases[] = {
      {2, {}},
      {10, {5 + 4 * 13, 5 + 4 * 13 + 1 + 4 * 13 + 12}},
      {15, {5 + 3 * 18, 5 + 3 * 18 + 1 + 3 * 18, 5 + 3 * 18 + 1 + 3 * 18 + 1 + 2 * 18 + 17}},
  };
  for (const auto& c : cases) {
    RosterRun r(c.teams);
    Calculate(r);
    const std::vector<std::string> news = ReadTextFile(r.host.drives, "news.dat");
    std::vector<long> breaks;
    for (size_t i = 0; i < news.size(); ++i)
      if (news[i] == std::string(1, '\xFB')) breaks.push_back(static_cast<long>(i));
    EXPECT_EQ(breaks, c.breaks) << c.teams << " teams";
  }
}

TEST(Standings, TheCategoryWindow) {
  ScoredLeague s;
  EXPECT_THROW(CalculateStandings(s.ui, s.league), KeysExhausted);
  EXPECT_EQ(s.Text(4, 10, 1), "\xD5");
  EXPECT_EQ(s.Text(5, 12, 49), CenterText("PITCHER'S WINS", 49));
  EXPECT_EQ(s.Text(6, 57, 6), "Points");
  EXPECT_EQ(s.Text(7, 12, 6), "Team D");
  EXPECT_EQ(s.Fg(4, 10), 14);
  EXPECT_EQ(s.Bg(5, 12), 1);
  EXPECT_EQ(s.Fg(7, 12), 15);
  EXPECT_TRUE(s.Shows(" Press Any Key "));
  EXPECT_EQ(s.ui.ModuleName, "League Standings");  // waiting under the category's window
}

TEST(Standings, RefusedWhileAStatUpdateIsStoppedOrARosterIsMissing) {
  for (const char* state : {"03 05 00", "02"}) {
    RosterRun r;
    {
      RecordFile mgmt(r.host.drives, "mgmt.dat", 80);
      LeagueHeader h = Unpacked<LeagueHeader>(mgmt.Read(16));
      h.LeagueState = state;
      mgmt.Write(16, Pack(h));
    }
    auto before = r.Files();
    EXPECT_THROW(CalculateStandings(r.ui, r.league), KeysExhausted) << state;
    EXPECT_TRUE(r.Shows("        Stat Update In Progress ")) << state;
    EXPECT_TRUE(r.Shows(" Before Beginning Standings Calculation ")) << state;
    EXPECT_EQ(r.console.bells, 1);
    r.console.Type('k');
    EXPECT_FALSE(CalculateStandings(r.ui, r.league));
    EXPECT_EQ(r.Files(), before) << state;
  }
  RosterRun gone;
  std::filesystem::remove(gone.dir / "team3.dat");
  auto before = gone.Files();
  gone.console.Type('k');
  EXPECT_FALSE(CalculateStandings(gone.ui, gone.league));
  EXPECT_EQ(gone.Files(), before);  // never standings without a team
}

TEST(Standings, UndoneFromTheHistory) {
  ScoredLeague s;
  ExpectUndoneAndRedone(
      s, [&] { Calculate(s); }, "mgmt.dat: Team A, Team B, Team C, Team D; the standings report (News.dat) created");
}

}  // namespace
