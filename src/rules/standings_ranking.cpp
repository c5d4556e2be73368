/*
 * Adds up each team's active statistics, ranks the teams in every category of the scoring, and
 * ranks them once more by the points earned. ComputeStandings drives this: Add fills the totals,
 * CategoryValues and CategoryStandings give each team a value and a standing, and RankCategory
 * orders the teams and shares out the points. Totals, values and standings are indexed by team
 * number with entry 0 unused, while places are in rank order.
 */
#include "rules/standings_ranking.h"

#include <cassert>
#include <cmath>
#include <numeric>

#include "store/league_files.h"
#include "values/numbers.h"

namespace {

constexpr const char* kLeagueStandingsTitle = "LEAGUE STANDINGS";

// The position alone picks the side, so a row adds to the pitching totals or to the batting
// totals, never to both.
void Add(TeamTotals& t, const PlayerRecord& row) {
  const StatLine a = Active(row);
  // Empty rows carry position 0 and nothing to add; they count as pitcher rows.
  if (OnPitchersSide(row.Position)) {
    t.wins += a.Wins();
    t.saves += a.Saves();
    t.earnedRuns += a.EarnedRuns();
    t.hitsPlusWalks += a.HitsAllowed() + a.Walks();
    t.hitsAllowed += a.HitsAllowed();
    t.walksAllowed += a.Walks();
    t.innings += a.InningsPitched();
    t.losses += a.Extra(extra::kLosses);
    t.holds += a.Extra(extra::kHolds);
    t.strikeoutsPitched += a.Extra(extra::kStrikeoutsPitched);
  } else {
    t.atBats += a.AtBats();
    t.hits += a.Hits();
    // The running total stays within int16_t (RoundedInt16 holds it there), so it is exact as a float.
    t.homeRuns = RoundedInt16(static_cast<float>(t.homeRuns) + a.HomeRuns());
    t.runsBattedIn += a.RunsBattedIn();
    t.stolenBases += a.StolenBases();
    t.runs += a.Extra(extra::kRuns);
    t.doubles += a.Extra(extra::kDoubles);
    t.triples += a.Extra(extra::kTriples);
    t.walks += a.Extra(extra::kWalks);
    t.hitByPitch += a.Extra(extra::kHitByPitch);
    t.sacrificeFlies += a.Extra(extra::kSacrificeFlies);
    t.caughtStealing += a.Extra(extra::kCaughtStealing);
    t.strikeouts += a.Extra(extra::kStrikeouts);
  }
}

}  // namespace

// Teams level on points come out by team number, because the ranking does not swap ties.
std::vector<int> Standings::Order() const {
  std::vector<int> order;
  for (const Place& p : Overall().places) order.push_back(p.team);
  return order;
}

std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, const CategoryRule& rule,
                                  InningsDivisor divisor) {
  std::vector<float> values(totals.size(), 0);
  for (size_t t = 1; t < totals.size(); ++t) values[t] = CategoryValue(rule, totals[t], divisor);
  return values;
}

std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, int category) {
  // category must be a valid index into kCategoryRules, counted from 0. The divisor is the one a
  // league without its own scoring uses.
  return CategoryValues(totals, kCategoryRules[static_cast<size_t>(category)], InningsDivisor::kFigure);
}

std::vector<Standing> CategoryStandings(const std::vector<TeamTotals>& totals, const CategoryRule& rule,
                                        const Scoring& scoring) {
  const int minimum = rule.minimum == MinimumOf::kInnings  ? scoring.minInnings
                      : rule.minimum == MinimumOf::kAtBats ? scoring.minAtBats
                                                           : 0;
  std::vector<Standing> standing(totals.size(), Standing::kCounted);
  // A missing value is tested first, so such a team is kNoValue even where the minimum is 0.
  // Reaching the minimum is enough: with minAtBats 1000, a team at 1000 counts and one at 999 does
  // not.
  for (size_t t = 1; t < totals.size(); ++t)
    if (!HasCategoryValue(rule, totals[t]))
      standing[t] = Standing::kNoValue;
    else if (MinimumMeasure(rule.minimum, totals[t]) < minimum)
      standing[t] = Standing::kBelowMinimum;
  return standing;
}

std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter,
                                const std::vector<Standing>& standing, int topPoints) {
  // values must hold at least its unused entry 0, as n is its size less one. An empty standing
  // means that every team counts; otherwise it needs an entry for each entry of values.
  const int n = static_cast<int>(values.size()) - 1;
  struct Ranked {
    Place place;
    Standing standing;
  };
  std::vector<Ranked> ranked(static_cast<size_t>(n));
  for (int t = 1; t <= n; ++t) {
    const size_t at = static_cast<size_t>(t);
    ranked[at - 1] = {Place{t, values[at], 0}, standing.empty() ? Standing::kCounted : standing[at]};
  }
  // A team counted is better than one below the minimum, which is better
  // than one without a value; two without a value are equal.
  auto better = [lowerIsBetter](const Ranked& a, const Ranked& b) {
    // This relies on the enumerators of Standing being declared from best to worst; changing their
    // order would change the ranking.
    if (a.standing != b.standing) return a.standing < b.standing;
    return a.standing != Standing::kNoValue &&
           (lowerIsBetter ? a.place.value < b.place.value : a.place.value > b.place.value);
  };
  // Equal values tie only within the same standing: a team below the minimum never shares points
  // with a counted one.
  auto tied = [](const Ranked& a, const Ranked& b) {
    return a.standing == b.standing && (a.standing == Standing::kNoValue || a.place.value == b.place.value);
  };
  // Neighbours change places only when strictly better, so ties keep team order.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = n; j >= i + 1; --j)
      if (better(ranked[static_cast<size_t>(j - 1)], ranked[static_cast<size_t>(j - 2)]))
        std::swap(ranked[static_cast<size_t>(j - 1)], ranked[static_cast<size_t>(j - 2)]);
  std::vector<Place> places;
  for (const Ranked& r : ranked) places.push_back(r.place);
  // Tied places share the mean of their place points.
  const int top = topPoints + 1;
  // p and last are places counted from 1, hence the - 1 in each index. Ties move points between
  // teams but not their sum: eight teams with 15 for first place always share 15 down to 8, 92 in
  // all.
  for (int p = 1; p <= n;) {
    int last = p;
    while (last < n && tied(ranked[static_cast<size_t>(last)], ranked[static_cast<size_t>(p - 1)])) ++last;
    // With 15 for first place top is 16, so two teams tied for second take 14 + 13 = 27 and get
    // 13.5 each; the next team is fourth and gets 12. A mean of consecutive whole numbers is whole
    // or a half, which a float holds exactly.
    double sum = 0;
    for (int q = p; q <= last; ++q) sum += top - q;
    float points = static_cast<float>(RoundTo(sum / (last - p + 1), -2));
    for (int q = p; q <= last; ++q) places[static_cast<size_t>(q - 1)].points = points;
    p = last + 1;
  }
  // Shared or not, the places' points add up to those of every place.
  assert(std::abs(std::accumulate(places.begin(), places.end(), 0.0,
                                  [](double sum, const Place& place) { return sum + place.points; }) -
                  n * (2 * top - n - 1) / 2.0) < 0.01);
  return places;
}

// valued is indexed by team number too, so it needs an entry 0. An empty one makes every team
// count.
std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter, const std::vector<bool>& valued) {
  std::vector<Standing> standing;
  for (bool v : valued) standing.push_back(v ? Standing::kCounted : Standing::kNoValue);
  return RankCategory(values, lowerIsBetter, standing);
}

Standings ComputeStandings(const League& league) { return ComputeStandings(league, ReadScoring(league)); }

Standings ComputeStandings(const League& league, const Scoring& scoring) {
  Standings s;
  s.scoring = scoring;
  s.totals.assign(static_cast<size_t>(league.TeamCount) + 1, TeamTotals{});
  for (int t = 1; t <= league.TeamCount; ++t)
    for (const PlayerRecord& row : ReadRosterRows(league, t, 1, kReleasedBattersRow))
      Add(s.totals[static_cast<size_t>(t)], row);
  // Ten teams earn 10 down to 1 under kTeams, but 15 down to 6 under kOriginal.
  const int top = scoring.TopPoints(league.TeamCount);
  // Kept by team number, since each category lists the teams in a different order. Sums of whole
  // and half points stay exact, so equal totals compare as equal in the overall ranking.
  std::vector<float> totalPoints(s.totals.size(), 0);
  for (const CategoryRule* rule : scoring.categories) {
    Category c;
    c.rule = rule;
    c.title = rule->title;
    c.lowerIsBetter = rule->lowerIsBetter;
    c.places = RankCategory(CategoryValues(s.totals, *rule, scoring.Divisor()), c.lowerIsBetter,
                            CategoryStandings(s.totals, *rule, scoring), top);
    for (const Place& p : c.places) totalPoints[static_cast<size_t>(p.team)] += p.points;
    s.categories.push_back(std::move(c));
  }
  Category overall;
  overall.title = kLeagueStandingsTitle;
  // The values ranked here are the point totals, and more is better. No minimum applies, so the
  // standing is empty; its type is spelt out to choose between the overloads of RankCategory.
  overall.places = RankCategory(totalPoints, overall.lowerIsBetter, std::vector<Standing>{}, top);
  // The overall standings must go in last: HistoryOf matches the categories before them to the
  // history's columns by index.
  s.categories.push_back(std::move(overall));
  return s;
}
