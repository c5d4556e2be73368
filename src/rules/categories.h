// The eight categories the league is scored in, in their one order: what
// each is called where it shows, which way is better, and how its value
// comes from a team's totals. The standings rank by them, their report and
// windows title them, history.dat and the exports name their columns by
// them; an index is always a place in this table, from 0.
#pragma once
#include <array>

#include "values/innings.h"

// A team's statistics over its 32 roster rows: what counts (total minus
// bench) of every pitcher row and of every batter row.
struct TeamTotals {
  int wins = 0, saves = 0, earnedRuns = 0, hitsPlusWalks = 0;
  Innings innings;
  int atBats = 0, hits = 0, homeRuns = 0, runsBattedIn = 0, stolenBases = 0;
};

// A value that is taken as it is (a count that needs no rounding).
constexpr int kNotRounded = -1;

struct CategoryRule {
  const char* title;    // the category window's and News.dat's: "PITCHER'S RATIO"
  const char* column;   // history.dat's column, "RATIO" (its points: "RATIO points")
  const char* heading;  // the exports' column, "Ratio" (its points: "Ratio pts")
  bool lowerIsBetter;
  // The decimals the value is rounded to (RoundTo), or kNotRounded. The
  // value is shown everywhere as its number text, so with as many
  // decimals at most: an ERA of 3.367, a ratio of 1.2915, an average .28571.
  int places;
  double (*exact)(const TeamTotals& totals);  // the value before rounding
  // Whether a team has a value at all: a team that pitched no innings has
  // no ERA and no ratio, one without at-bats no average. Such a team is
  // shown with 0 but ranks after every team that has a value. Null when
  // every team has one.
  bool (*valued)(const TeamTotals& totals) = nullptr;
};

constexpr int kScoredCategories = 8;

extern const std::array<CategoryRule, kScoredCategories> kCategoryRules;

// The value of a team in a category: its exact value, rounded as the rule says.
float CategoryValue(const CategoryRule& rule, const TeamTotals& totals);
// False for a team without a value in the category (shown as 0, ranked last).
bool HasCategoryValue(const CategoryRule& rule, const TeamTotals& totals);
