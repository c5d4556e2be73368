// The categories a league may be scored in, in one table: what each is
// called where it shows, which way is better, how its value comes from a
// team's totals, and which statistics beyond the roster rows' six slots it
// needs. A league is scored in the original eight (kCategoryRules) or in a
// list of its own from the catalogue (rules/scoring.h); the standings rank
// by them, their report and windows title them, history.dat and the
// exports name their columns by them.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "store/records.h"
#include "values/innings.h"

// A team's statistics over its 32 roster rows: what counts (total minus
// bench) of every pitcher row and of every batter row.
struct TeamTotals {
  int wins = 0, saves = 0, earnedRuns = 0, hitsPlusWalks = 0;
  Innings innings;
  int atBats = 0, hits = 0, homeRuns = 0, runsBattedIn = 0, stolenBases = 0;
  // The pitchers' hits and walks apart, and what the extra slots hold.
  int hitsAllowed = 0, walksAllowed = 0;
  int losses = 0, holds = 0, strikeoutsPitched = 0;
  int runs = 0, doubles = 0, triples = 0, walks = 0, hitByPitch = 0, sacrificeFlies = 0, caughtStealing = 0,
      strikeouts = 0;
};

// How a rate divides by innings: by the plain figure the record holds, as
// the original eight categories do (1000.2 as 1000.2), or by the innings
// themselves (1000 2/3), as a league's own scoring does.
enum class InningsDivisor { kFigure, kThirds };

// A value that is taken as it is (a count that needs no rounding).
constexpr int kNotRounded = -1;

enum class StatSide { kPitching, kBatting };
// The side a player's statistics count for: a pitcher's (codes 1-11) or a batter's.
inline StatSide SideOf(int position) { return IsPitcher(position) ? StatSide::kPitching : StatSide::kBatting; }
// The minimum that a rate category asks of a team (rules/scoring.h).
enum class MinimumOf { kNone, kInnings, kAtBats };

struct CategoryRule {
  const char* name;   // the short name, unique: files, exports, the list a league gives ("WHIP")
  const char* title;  // the category window's and News.dat's: "PITCHER'S RATIO"
  StatSide side;
  bool lowerIsBetter;
  // The decimals the value is rounded to (RoundTo), or kNotRounded. The
  // value is shown everywhere as its number text, so with as many
  // decimals at most: an ERA of 3.367, a ratio of 1.2915, an average .28571.
  int places;
  double (*exact)(const TeamTotals& totals, InningsDivisor divisor);  // the value before rounding
  // Whether a team has a value at all: a team that pitched no innings has
  // no ERA and no ratio, one without at-bats no average. Such a team is
  // shown with 0 but ranks after every team that has a value. Null when
  // every team has one.
  bool (*valued)(const TeamTotals& totals) = nullptr;
  MinimumOf minimum = MinimumOf::kNone;
  // The extra slots (store/records.h, by the side's role) that the value
  // needs, one bit a slot.
  uint8_t extraSlots = 0;
  // The column of history.dat and the exports' heading in a league of the
  // original eight, where they are not the short name ("RATIO", "Ratio").
  const char* originalColumn = nullptr;
  const char* originalHeading = nullptr;
};

constexpr int kCatalogueSize = 25;
extern const std::array<CategoryRule, kCatalogueSize> kCategoryCatalogue;
// The category of a short name, letter case aside; null for none.
const CategoryRule* FindCategory(std::string_view name);

// The original eight, in their order.
constexpr int kScoredCategories = 8;
extern const std::array<CategoryRule, kScoredCategories> kCategoryRules;

// The value of a team in a category: its exact value, rounded as the rule
// says (the original eight divide innings by their figure).
float CategoryValue(const CategoryRule& rule, const TeamTotals& totals,
                    InningsDivisor divisor = InningsDivisor::kFigure);
// False for a team without a value in the category (shown as 0, ranked last).
bool HasCategoryValue(const CategoryRule& rule, const TeamTotals& totals);
// The innings or at-bats a minimum counts: whole innings and their thirds.
double MinimumMeasure(MinimumOf minimum, const TeamTotals& totals);
