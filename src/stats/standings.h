// The league's scoring: the teams ranked in eight categories by their
// players' active statistics, 16 - place points with shared points on
// ties, and the standings by the total. One computation serves the screens,
// News.dat, the places, standing.tmp and the exports.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "store/league.h"
#include "ui/ui.h"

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
Standings ComputeStandings(League& league);

// The category value of each team (index = team number).
std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, int category);
// Places in the order of a stable bubble sort by value (ties keep team
// order) with their shared points.
std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter);

// The report the newsletter prints, as News.dat holds it.
std::vector<std::string> StandingsReport(const Standings& standings, const League& league,
                                         const std::string& leagueName, const std::string& commissioner,
                                         const std::string& dateLong);

// "Calculate Standings": the refusal while a stat update is stopped, the
// progress screen, the nine category windows, then News.dat, standing.tmp
// and each team's place, written at once. False when nothing was calculated.
bool CalculateStandings(Ui& ui, League& league);

// True while a stat update is stopped half-way ("03" or "02").
bool StatUpdateStopped(const League& league);
// While it is, the "Stat Update In Progress" refusal, its last line saying
// what must wait (" Before Beginning Newsletter "); true when refused.
bool RefusedWhileUpdateStopped(Ui& ui, League& league, int col, const std::string& lastLine);
