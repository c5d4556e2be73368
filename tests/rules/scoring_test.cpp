/*
 * Checks a league's scoring from its text file through to the points in the standings. The first
 * tests parse and write the scoring text, then run it through a league on disk, where the chosen
 * categories decide whether an extra statistics file is kept beside the rosters. The later ones
 * work without files: category values are computed from a team's totals, then ranked into places
 * and points. The last test joins both halves, scoring a league, filling its rosters and reading
 * the computed standings. Each test builds its own league or totals, so none depends on another
 * having run.
 */
#include "rules/scoring.h"

#include <gtest/gtest.h>

#include "places.h"
#include "roster_fixture.h"
#include "rules/standings_ranking.h"
#include "values/numbers.h"

namespace {

// Ends every line with CR LF, the last one included, so an empty string in the list becomes a
// blank line that still counts in the line numbers of error messages.
std::string Text(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST(ScoringFile, ReadsWhatItWritesAndSkipsCommentsAndBlankLines) {
  Scoring five = FiveByFive();
  // The two minimums differ from each other, so a reader or writer that swapped them would be
  // caught.
  five.minInnings = 50;
  five.minAtBats = 120;
  const Scoring back = ScoringOf(ScoringText(five), kScoringFile);
  EXPECT_EQ(back.List(), "W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB");
  EXPECT_EQ(back.points, PointsRule::kTeams);
  EXPECT_EQ(back.minInnings, 50);
  EXPECT_EQ(back.minAtBats, 120);
  EXPECT_TRUE(back.own);
  // Hand-written: letter case of the short names aside, blanks around them.
  const Scoring hand = ScoringOf(Text({"# ours", "", "categories  obp, R ,k/9,hld", "points original"}), "x");
  EXPECT_EQ(hand.List(), "OBP,R,K/9,HLD");
  EXPECT_EQ(hand.points, PointsRule::kOriginal);
  // A setting with no line in the text falls back to its default: without min-innings the minimum
  // is 0.
  EXPECT_EQ(hand.minInnings, 0);
}

TEST(ScoringFile, EachBrokenRuleIsRefusedNamingTheFileAndTheLine) {
  struct Case {
    std::string text;
    const char* said;
  };
  const std::vector<Case> cases = {
      {Text({"categories W,SV,XYZ,HR"}), "scoring.cfg, line 1: there is no category \"XYZ\""},
      {Text({"", "categories W,HR,W"}), "scoring.cfg, line 2: W is listed twice"},
      {Text({"categories W,SV,ERA"}), "scoring.cfg, line 1: no batting category"},
      {Text({"categories HR,R,OBP"}), "scoring.cfg, line 1: no pitching category"},
      {Text({"categories W"}), "scoring.cfg, line 1: 1 category: a league plays 2 to 14"},
      {Text({"categories R,H,HR,RBI,SB,NSB,BB,SO,TB,AVG,OBP,SLG,OPS,W,SV"}), "15 categories: a league plays 2 to 14"},
      {Text({"categories W,,HR"}), "line 1: a category is missing between two commas"},
      {Text({"categories W,HR", "points most"}), "line 2: the points rule \"most\" is neither original nor teams"},
      {Text({"categories W,HR", "min-innings -5"}), "line 2: min-innings \"-5\" is not a whole number from 0"},
      {Text({"categories W,HR", "min-at-bats many"}), "line 2: min-at-bats \"many\" is not a whole number"},
      {Text({"categories W,HR", "bonus 3"}), "line 2: \"bonus\" is no setting"},
      {Text({"categories W,HR", "categories W,SV"}), "line 2: categories is given twice"},
      {Text({"points teams"}), "scoring.cfg: the line of its categories is missing"},
  };
  for (const Case& c : cases) {
    try {
      ScoringOf(c.text, kScoringFile);
      // Reached only when ScoringOf returns without throwing, which would otherwise let a broken
      // text pass unnoticed.
      ADD_FAILURE() << "taken: " << c.text;
    } catch (const ScoringError& e) {
      EXPECT_NE(e.message.find(c.said), std::string::npos) << e.message;
    }
  }
}

// Walks one league through three scorings in turn, so the files left by one must be removed by the
// next when no longer needed. The batter is placed before the first Score, when there is no
// statistics file yet; his record there has to come from Score reading the roster.
TEST(ScoringFile, TheOriginalEightNeedNoFileAndFiveByFiveKeepsItsStatistics) {
  RosterRun r;
  Player bat("Bat", 14);
  r.Put(1, 1, bat);
  r.Score(FiveByFive());
  EXPECT_TRUE(std::filesystem::exists(r.dir / kScoringFile));
  ASSERT_TRUE(ExtraStatsKept(r.league));
  EXPECT_EQ(ExtraStatsMismatch(r.league), "");
  EXPECT_EQ(Trimmed(ReadExtraStats(r.league, 1, 1).PlayerName), "Bat");
  EXPECT_EQ(ReadScoring(r.league).List(), FiveByFive().List());
  // A list that needs nothing beyond the six slots keeps no statistics file.
  Scoring six = FiveByFive();
  six.categories = CategoriesOf("W,SV,ERA,HR,RBI,AVG");
  r.Score(six);
  EXPECT_FALSE(ExtraStatsKept(r.league));
  EXPECT_TRUE(std::filesystem::exists(r.dir / kScoringFile));
  // The original eight with their points and no minimums: no file at all.
  r.Score(OriginalScoring());
  EXPECT_FALSE(std::filesystem::exists(r.dir / kScoringFile));
  EXPECT_FALSE(std::filesystem::exists(r.dir / kExtraStatsFile));
  EXPECT_FALSE(ReadScoring(r.league).own);
}

TEST(ScoringFile, AStatisticsFileThatDoesNotMatchTheRostersIsRefused) {
  RosterRun r;
  r.Put(1, 3, Player("Kirby Puckett", 21));
  r.Score(FiveByFive());
  EXPECT_NO_THROW(CheckedScoring(r.league));
  // The roster row changed behind the statistics' back.
  RecordFile roster(r.host.drives, TeamFileName(1), PlayerRecord::kSize);
  // Writes the row directly instead of through Put, which would also update the player's
  // statistics record and so keep the two files in step.
  PlayerRecord p = Unpacked<PlayerRecord>(roster.Read(3));
  p.PlayerName = "Tony Gwynn";
  roster.Write(3, Pack(p));
  r.host.drives.ForgetNames();
  try {
    CheckedScoring(r.league);
    ADD_FAILURE() << "a mismatched file was taken";
  } catch (const ScoringError& e) {
    EXPECT_EQ(e.message,
              "extstats.dat does not match the rosters: row 3 of team1.dat holds Tony Gwynn, its record in "
              "it Kirby Puckett");
  }
  // A statistics file too short for the rosters, or missing while needed.
  std::filesystem::resize_file(r.dir / kExtraStatsFile, ExtraStatsRecord::kSize * 40);
  r.host.drives.ForgetNames();
  EXPECT_THROW(CheckedScoring(r.league), ScoringError);
  std::filesystem::remove(r.dir / kExtraStatsFile);
  r.host.drives.ForgetNames();
  // ReadScoring itself refuses the missing file; the comparison with the rosters in CheckedScoring
  // is not needed for that.
  EXPECT_THROW(ReadScoring(r.league), ScoringError);
}

// A team's totals as a league of its own reads them.
float Value(const char* category, const TeamTotals& t) {
  // With kThirds the innings .1 and .2 count as one and two thirds. Without that argument
  // CategoryValue divides by the figure as written. The name must be in the catalogue, since the
  // result of FindCategory is dereferenced at once.
  return CategoryValue(*FindCategory(category), t, InningsDivisor::kThirds);
}

// The innings are chosen so that the two divisors give different results: 400 earned runs make an
// ERA of 3600 / 1000.667 = 3.598 by thirds, but 3600 / 1000.2 = 3.599 by the figure. Total bases
// come to 150 + 30 + 10 + 60 = 250, which is the 250 / 500 of the slugging case.
TEST(Categories, TheCatalogueComputesEachValueFromATeamsTotals) {
  TeamTotals t;
  t.atBats = 500, t.hits = 150, t.walks = 60, t.hitByPitch = 5, t.sacrificeFlies = 5;
  t.doubles = 30, t.triples = 5, t.homeRuns = 20;
  t.stolenBases = 25, t.caughtStealing = 8;
  t.saves = 30, t.holds = 12;
  t.innings = Innings::Of(1000.2f), t.earnedRuns = 400, t.hitsPlusWalks = 1300, t.walksAllowed = 300;
  t.strikeoutsPitched = 900;
  struct Case {
    const char* category;
    float value;
  };
  for (const Case& c : std::vector<Case>{
           {"OBP", static_cast<float>(RoundTo(215.0 / 570.0, -5))},  // (H + BB + HBP) / (AB + BB + HBP + SF)
           {"NSB", 17},                                              // SB - CS
           {"SVH", 42},                                              // SV + HLD
           {"TB", 150 + 30 + 2 * 5 + 3 * 20},
           {"SLG", static_cast<float>(RoundTo(250.0 / 500.0, -5))},
           {"OPS", static_cast<float>(RoundTo(215.0 / 570.0 + 0.5, -5))},
           // By the innings themselves: 1000.2 is 1000 2/3.
           {"ERA", static_cast<float>(RoundTo(400 * 9 / (1000 + 2.0 / 3), -3))},
           {"WHIP", static_cast<float>(RoundTo(1300 / (1000 + 2.0 / 3), -4))},
           {"K/9", static_cast<float>(RoundTo(900 * 9 / (1000 + 2.0 / 3), -3))},
           {"K/BB", 3},
           {"IP", 1000.2f},
       })
    EXPECT_FLOAT_EQ(Value(c.category, t), c.value) << c.category;
  // The original eight divide by the figure: 1000.2 as it stands.
  EXPECT_FLOAT_EQ(CategoryValue(*FindCategory("ERA"), t), static_cast<float>(RoundTo(400 / 1000.2f * 9, -3)));
  // No walks: a team without them has no strikeouts-per-walk, and none who
  // came to the plate no on-base percentage.
  TeamTotals none;
  none.innings = Innings::Of(9);
  EXPECT_FALSE(HasCategoryValue(*FindCategory("K/BB"), none));
  EXPECT_FALSE(HasCategoryValue(*FindCategory("OBP"), none));
  // A difference has no denominator, so 0 - 0 is a real value and the team is ranked with it.
  EXPECT_TRUE(HasCategoryValue(*FindCategory("NSB"), none));
}

// Tied teams split the points of the places they fill: two teams first in a league of three get (3
// + 2) / 2 = 2.5 each, and are listed by team number. `top` is what first place earns, each place
// below it one less, so the original rule gives 15 down to 12 in a league of four.
TEST(Ranking, PointsByTheNumberOfTeamsShareTiesAsTheOriginalDo) {
  struct Case {
    const char* name;
    std::vector<float> values;  // by team, entry 0 unused
    int top;
    std::vector<int> order;
    std::vector<float> points;
  };
  const std::vector<Case> cases = {
      {"four teams: the first earns 4", {0, 1, 3, 2, 4}, 4, {4, 2, 3, 1}, {4, 3, 2, 1}},
      {"tied for first", {0, 50, 60, 60}, 3, {2, 3, 1}, {2.5f, 2.5f, 1}},
      {"a tie at the bottom", {0, 3, 1, 2, 1}, 4, {1, 3, 2, 4}, {4, 3, 1.5f, 1.5f}},
      {"the original rule in a league of four", {0, 1, 3, 2, 4}, 15, {4, 2, 3, 1}, {15, 14, 13, 12}},
  };
  for (const Case& c : cases) {
    // False ranks the highest value first, as ERA's true ranks the lowest first. The empty list of
    // standings leaves every team counted.
    const std::vector<Place> places = RankCategory(c.values, false, std::vector<Standing>{}, c.top);
    EXPECT_EQ(TeamsOf(places), c.order) << c.name;
    EXPECT_EQ(PointsOf(places), c.points) << c.name;
  }
}

TEST(Ranking, ATeamBelowTheMinimumRanksAfterEveryTeamAtOrAboveIt) {
  // Innings 60, 40, 30 and 0 against a minimum of 50: team 1 alone counts.
  std::vector<TeamTotals> totals(5);
  const float innings[] = {0, 60, 40, 30, 0};
  const int earned[] = {0, 40, 5, 5, 0};
  for (size_t t = 1; t < totals.size(); ++t) {
    totals[t].innings = Innings::Of(innings[t]);
    totals[t].earnedRuns = earned[t];
  }
  Scoring s = FiveByFive();
  s.minInnings = 50;
  const CategoryRule& era = *FindCategory("ERA");
  const std::vector<Standing> standing = CategoryStandings(totals, era, s);
  // The first entry belongs to the unused team 0; the teams start at the second.
  EXPECT_EQ(standing, (std::vector<Standing>{Standing::kCounted, Standing::kCounted, Standing::kBelowMinimum,
                                             Standing::kBelowMinimum, Standing::kNoValue}));
  const std::vector<Place> places =
      RankCategory(CategoryValues(totals, era, s.Divisor()), true, standing, s.TopPoints(4));
  // Team 1's ERA of 6 still ranks first; 2 (1.125) and 3 (1.5) follow by
  // their values, team 4 without innings last.
  EXPECT_EQ(TeamsOf(places), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(PointsOf(places), (std::vector<float>{4, 3, 2, 1}));
  // Now team 3 has team 2's ERA, 5 x 9 / 40 = 1.125. Teams below the minimum still share a tie
  // among themselves: (3 + 2) / 2 = 2.5 each.
  totals[3].innings = Innings::Of(40);
  const std::vector<Place> tied =
      RankCategory(CategoryValues(totals, era, s.Divisor()), true, CategoryStandings(totals, era, s), 4);
  EXPECT_EQ(PointsOf(tied), (std::vector<float>{4, 2.5f, 2.5f, 1}));
  // Counting categories take no minimum.
  EXPECT_EQ(CategoryStandings(totals, *FindCategory("W"), s)[2], Standing::kCounted);
}

TEST(Standings, AFiveByFiveLeagueRanksItsTenCategoriesByTheTeamsRule) {
  RosterRun r;
  // Must come before the Put calls: Put stores a player's extra statistics only if the statistics
  // file already exists, and the strikeouts and runs below would otherwise be lost.
  r.Score(FiveByFive());
  for (int t = 1; t <= 4; ++t) {
    Player arm("Arm " + std::to_string(t), 3);
    arm.totals = {static_cast<float>(t), 1, 30, 30, 10, 10};
    arm.extraTotals[extra::kStrikeoutsPitched] = static_cast<int16_t>(10 * t);
    r.Put(t, 1, arm);
    Player bat("Bat " + std::to_string(t), 21);
    bat.totals = {100, 25, 3, 10, 2, 0};
    bat.extraTotals[extra::kRuns] = static_cast<int16_t>(50 - t);
    r.Put(t, 2, bat);
  }
  const Standings s = ComputeStandings(r.league);
  // The ten categories in the order of the list, counted from 0, and one more entry for the
  // overall ranking. Strikeouts are therefore at 2 and runs at 7.
  ASSERT_EQ(s.categories.size(), 11u);
  EXPECT_EQ(s.categories[2].title, "PITCHER'S STRIKEOUTS");
  EXPECT_EQ(TeamsOf(s.categories[2].places), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(PointsOf(s.categories[2].places), (std::vector<float>{4, 3, 2, 1}));
  EXPECT_EQ(s.categories[7].title, "RUNS SCORED");
  EXPECT_EQ(TeamsOf(s.categories[7].places), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.totals[3].strikeoutsPitched, 30);
  EXPECT_EQ(s.totals[3].runs, 47);
  // Ten categories of four teams: 10 x (4 + 3 + 2 + 1) points in all.
  float all = 0;
  // The sum holds however the teams tie, since sharing places only divides their points and each
  // category still pays out 10.
  for (const Place& p : s.Overall().places) all += p.value;
  EXPECT_FLOAT_EQ(all, 100);
}

}  // namespace
