// The league's scoring: the teams ranked in the eight categories of
// rules/categories.h by their players' active statistics, 16 - place points
// with shared points on ties, and the standings by the total. One
// computation serves the screens, News.dat, the places, standing.tmp, the
// history and the exports.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "rules/categories.h"
#include "store/league.h"
#include "values/today.h"

// One place of a category: the team, its value and its points.
struct Place {
  int team = 0;
  float value = 0;
  float points = 0;
};

struct Category {
  std::string title;
  bool lowerIsBetter = false;
  std::vector<Place> places;  // first place first
};

// The scored categories in their order, then the league standings by the
// total of their points.
constexpr int kCategories = kScoredCategories + 1;
constexpr int kLeagueStandings = kScoredCategories;  // its index

struct Standings {
  std::vector<TeamTotals> totals;  // by team number (entry 0 unused)
  std::array<Category, kCategories> categories;
  // The final order (of the league standings): teams from first place on.
  std::vector<int> Order() const;
};

// Reads every roster of the league and writes nothing.
Standings ComputeStandings(const League& league);

// The value of each team (index = team number) in the scored category
// `category` (an index of kCategoryRules).
std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, int category);
// Whether each team (index = team number) has a value in the scored
// category `category`: a team without one ranks after every team with one.
std::vector<bool> CategoryValued(const std::vector<TeamTotals>& totals, int category);
// Places in the order of a stable bubble sort by value (ties keep team
// order) with their shared points. The teams that `valued` says have no
// value (none when it is empty) come last, whatever their value, and
// share the last places' points.
std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter,
                                const std::vector<bool>& valued = {});
