// The standings: the teams ranked in the categories of the league's scoring
// (rules/scoring.h) by their players' active statistics, each place's
// points shared on ties, and the standings by the total. One computation
// serves the screens, News.dat, the places, standing.tmp, the history and
// the exports.
#pragma once
#include <string>
#include <vector>

#include "rules/categories.h"
#include "rules/scoring.h"
#include "store/league.h"
#include "values/today.h"

// One place of a category: the team, its value and its points.
struct Place {
  int team = 0;
  float value = 0;
  float points = 0;
};

struct Category {
  const CategoryRule* rule = nullptr;  // null for the league standings
  std::string title;
  bool lowerIsBetter = false;
  std::vector<Place> places;  // first place first
};

// A league of the original eight has these many windows: the scored
// categories in their order, then the league standings by the total of
// their points.
constexpr int kCategories = kScoredCategories + 1;

struct Standings {
  Scoring scoring;
  std::vector<TeamTotals> totals;  // by team number (entry 0 unused)
  // The scoring's categories, then the league standings.
  std::vector<Category> categories;
  const Category& Overall() const { return categories.back(); }
  // The final order (of the league standings): teams from first place on.
  std::vector<int> Order() const;
};

// Reads every roster of the league and writes nothing: by its own scoring
// (ScoringError when it cannot be read), or by the one given.
Standings ComputeStandings(const League& league);
Standings ComputeStandings(const League& league, const Scoring& scoring);

// How a team stands in a rate category: counted by its value, below the
// scoring's minimum (after every team counted, by its value among those
// below), or without a value at all (last, whatever its value).
enum class Standing { kCounted, kBelowMinimum, kNoValue };

// The value of each team (index = team number) in a category, and how each
// stands there.
std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, const CategoryRule& rule,
                                  InningsDivisor divisor);
std::vector<Standing> CategoryStandings(const std::vector<TeamTotals>& totals, const CategoryRule& rule,
                                        const Scoring& scoring);
// The same in the original eight (`category` an index of kCategoryRules).
std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, int category);

// Places in the order of a stable bubble sort by value (ties keep team
// order) with their shared points, place q earning topPoints + 1 - q. The
// teams below a minimum come after those counted, the teams without a
// value (by `standing`; all counted when it is empty) last, whatever their
// value, sharing the last places' points.
std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter,
                                const std::vector<Standing>& standing, int topPoints = 15);
// The same with `valued` false for a team without a value.
std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter,
                                const std::vector<bool>& valued = {});
