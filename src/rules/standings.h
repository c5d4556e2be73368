// The league's scoring: the teams ranked in eight categories by their
// players' active statistics, 16 - place points with shared points on
// ties, and the standings by the total. One computation serves the
// screens, News.dat, the places, standing.tmp, the history and the exports.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "calendar/today.h"
#include "store/league.h"

// A team's statistics over its 32 roster rows: what counts (total minus
// bench) of every pitcher row and of every batter row.
struct TeamTotals {
  int wins = 0, saves = 0, earnedRuns = 0, hitsPlusWalks = 0;
  float innings = 0;  // in thirds
  int atBats = 0, hits = 0, homeRuns = 0, runsBattedIn = 0, stolenBases = 0;
};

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

constexpr int kCategories = 9;  // eight statistics and the league standings

struct Standings {
  std::vector<TeamTotals> totals;  // by team number (entry 0 unused)
  std::array<Category, kCategories> categories;
  // The final order (category 9): teams from first place on.
  std::vector<int> Order() const;
};

// Reads every roster of the league and writes nothing.
Standings ComputeStandings(const League& league);

// The category value of each team (index = team number).
std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, int category);
// Places in the order of a stable bubble sort by value (ties keep team
// order) with their shared points.
std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter);

// What a calculation leaves, in the change under way: the report in
// News.dat, the final order in standing.tmp, each team's place, and
// today's standings in the season's history.
void RecordStandings(League& league, const Standings& standings, const Today& today);
