#include "rules/standings_ranking.h"

#include <cassert>
#include <cmath>
#include <numeric>

#include "store/league_files.h"
#include "values/numbers.h"

namespace {

constexpr const char* kLeagueStandingsTitle = "LEAGUE STANDINGS";

void Add(TeamTotals& t, const PlayerRecord& row) {
  const StatLine a = Active(row);
  // Empty rows carry position 0 and nothing to add; they count as pitcher rows.
  if (OnPitchersSide(row.Position)) {
    t.wins += a.Wins();
    t.saves += a.Saves();
    t.earnedRuns += a.EarnedRuns();
    t.hitsPlusWalks += a.HitsAllowed() + a.Walks();
    t.innings += a.InningsPitched();
  } else {
    t.atBats += a.AtBats();
    t.hits += a.Hits();
    // The running total stays within int16_t (RoundedInt16 holds it there), so it is exact as a float.
    t.homeRuns = RoundedInt16(static_cast<float>(t.homeRuns) + a.HomeRuns());
    t.runsBattedIn += a.RunsBattedIn();
    t.stolenBases += a.StolenBases();
  }
}

}  // namespace

std::vector<int> Standings::Order() const {
  std::vector<int> order;
  for (const Place& p : categories[kLeagueStandings].places) order.push_back(p.team);
  return order;
}

std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, int category) {
  const CategoryRule& rule = kCategoryRules[static_cast<size_t>(category)];
  std::vector<float> values(totals.size(), 0);
  for (size_t t = 1; t < totals.size(); ++t) values[t] = CategoryValue(rule, totals[t]);
  return values;
}

std::vector<bool> CategoryValued(const std::vector<TeamTotals>& totals, int category) {
  const CategoryRule& rule = kCategoryRules[static_cast<size_t>(category)];
  std::vector<bool> valued(totals.size(), true);
  for (size_t t = 1; t < totals.size(); ++t) valued[t] = HasCategoryValue(rule, totals[t]);
  return valued;
}

std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter, const std::vector<bool>& valued) {
  const int n = static_cast<int>(values.size()) - 1;
  struct Ranked {
    Place place;
    bool valued;
  };
  std::vector<Ranked> ranked(static_cast<size_t>(n));
  for (int t = 1; t <= n; ++t) {
    const size_t at = static_cast<size_t>(t);
    ranked[at - 1] = {Place{t, values[at], 0}, valued.empty() || valued[at]};
  }
  // A team with a value is better than one without; two without are equal.
  auto better = [lowerIsBetter](const Ranked& a, const Ranked& b) {
    if (a.valued != b.valued) return a.valued;
    return a.valued && (lowerIsBetter ? a.place.value < b.place.value : a.place.value > b.place.value);
  };
  auto tied = [](const Ranked& a, const Ranked& b) {
    return a.valued == b.valued && (!a.valued || a.place.value == b.place.value);
  };
  // Neighbours change places only when strictly better, so ties keep team order.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = n; j >= i + 1; --j)
      if (better(ranked[static_cast<size_t>(j - 1)], ranked[static_cast<size_t>(j - 2)]))
        std::swap(ranked[static_cast<size_t>(j - 1)], ranked[static_cast<size_t>(j - 2)]);
  std::vector<Place> places;
  for (const Ranked& r : ranked) places.push_back(r.place);
  // Tied places share the mean of their place points.
  for (int p = 1; p <= n;) {
    int last = p;
    while (last < n && tied(ranked[static_cast<size_t>(last)], ranked[static_cast<size_t>(p - 1)])) ++last;
    double sum = 0;
    for (int q = p; q <= last; ++q) sum += 16 - q;
    float points = static_cast<float>(RoundTo(sum / (last - p + 1), -2));
    for (int q = p; q <= last; ++q) places[static_cast<size_t>(q - 1)].points = points;
    p = last + 1;
  }
  // Shared or not, the places' points add up to those of every place.
  assert(std::abs(std::accumulate(places.begin(), places.end(), 0.0,
                                  [](double sum, const Place& place) { return sum + place.points; }) -
                  n * (31 - n) / 2.0) < 0.01);
  return places;
}

Standings ComputeStandings(const League& league) {
  Standings s;
  s.totals.assign(static_cast<size_t>(league.TeamCount) + 1, TeamTotals{});
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int row = 1; row <= kReleasedBattersRow; ++row)
      Add(s.totals[static_cast<size_t>(t)], ReadPlayer(league, t, row));
  std::vector<float> totalPoints(s.totals.size(), 0);
  for (int k = 0; k < kScoredCategories; ++k) {
    const CategoryRule& rule = kCategoryRules[static_cast<size_t>(k)];
    Category& c = s.categories[static_cast<size_t>(k)];
    c.title = rule.title;
    c.lowerIsBetter = rule.lowerIsBetter;
    c.places = RankCategory(CategoryValues(s.totals, k), c.lowerIsBetter, CategoryValued(s.totals, k));
    for (const Place& p : c.places) totalPoints[static_cast<size_t>(p.team)] += p.points;
  }
  Category& overall = s.categories[kLeagueStandings];
  overall.title = kLeagueStandingsTitle;
  overall.places = RankCategory(totalPoints, overall.lowerIsBetter);
  return s;
}
