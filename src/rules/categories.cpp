/*
 * Defines the scoring categories as a table and computes a team's figure in any of them. Each rule
 * joins its names to a function for the exact value and, for quotients, a test whether that value
 * exists at all. CategoryValue runs the function and then applies the rule's rounding, so the
 * functions themselves return unrounded numbers. HasCategoryValue tells a real 0 from a missing
 * quotient, and MinimumMeasure gives the amount that a playing minimum is held against. The scored
 * categories are picked from the same table by name while compiling.
 */
#include "rules/categories.h"

#include "platform/text.h"
#include "values/numbers.h"

namespace {

using T = const TeamTotals&;
using D = InningsDivisor;

// The original eight divide an innings total as the plain value it holds
// (1000.2 as 1000.2) in single precision; a league's own scoring divides
// by the innings themselves. Without innings or at-bats a quotient is
// shown as 0, though there is none.
double PerInnings(double count, T t, D d, double times = 1) {
  // Comes before both ways of dividing, so neither divides by an empty innings total.
  if (t.innings.None()) return 0;
  // The steps stay in this order and precision, as another order could change the last digits. For
  // 400 earned runs in 1000.2 the ERA is 400 / 1000.2 * 9, about 3.599.
  if (d == D::kFigure) return static_cast<float>(count) / t.innings.Figure() * static_cast<float>(times);
  const double real = t.innings.Real();
  return real == 0 ? 0 : count / real * times;
}
// The under value of 0 gives 0 here; the rule's valued test is what marks the result as missing.
double Quotient(double over, double under) { return under == 0 ? 0 : over / under; }

double Era(T t, D d) { return PerInnings(t.earnedRuns, t, d, 9); }
double Whip(T t, D d) { return PerInnings(t.hitsPlusWalks, t, d); }
double StrikeoutsPerNine(T t, D d) { return PerInnings(t.strikeoutsPitched, t, d, 9); }
double WalksPerNine(T t, D d) { return PerInnings(t.walksAllowed, t, d, 9); }
// Innings play no part in this quotient, so the divisor is left unnamed.
double StrikeoutsPerWalk(T t, D) { return Quotient(t.strikeoutsPitched, t.walksAllowed); }
// Divides in single precision, unlike the other batting quotients, which go through Quotient in
// double.
double Average(T t, D) { return t.atBats == 0 ? 0 : static_cast<float>(t.hits) / static_cast<float>(t.atBats); }
// Hits already counts each hit once, so the extra-base hits add only their further bases: 10 hits
// with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
int TotalBases(T t) { return t.hits + t.doubles + 2 * t.triples + 3 * t.homeRuns; }
// The denominator of the on-base percentage, shared with WentToTheBasePlate so that the value and
// the test for it cannot disagree.
double OnBaseBase(T t) { return t.atBats + t.walks + t.hitByPitch + t.sacrificeFlies; }
double OnBase(T t, D) { return Quotient(t.hits + t.walks + t.hitByPitch, OnBaseBase(t)); }
double Slugging(T t, D) { return Quotient(TotalBases(t), t.atBats); }
// Adds the unrounded parts; rounding them first could shift the last place of the sum.
double OnBasePlusSlugging(T t, D d) { return OnBase(t, d) + Slugging(t, d); }

// These four are the valued tests of the table. Each must be false where its category's
// denominator is 0, or the 0 put in place of a quotient would count as a result.
bool Pitched(T t) { return !t.innings.None(); }
bool Batted(T t) { return t.atBats != 0; }
// Wider than Batted: a team with one walk and no at-bats has an on-base percentage of 1 / 1, but
// no slugging percentage.
bool WentToTheBasePlate(T t) { return OnBaseBase(t) != 0; }
// Asks for innings as well as walks, although only the walks are divided by.
bool Walked(T t) { return !t.innings.None() && t.walksAllowed != 0; }

// The extra slots a category needs, one bit a slot.
constexpr uint8_t Bit(int slot) { return static_cast<uint8_t>(1u << slot); }

constexpr auto kPitching = StatSide::kPitching;
constexpr auto kBatting = StatSide::kBatting;
constexpr auto kInnings = MinimumOf::kInnings;
constexpr auto kAtBats = MinimumOf::kAtBats;

// Batting, then pitching; the original eight among them under their titles.
constexpr std::array<CategoryRule, kCatalogueSize> kTable = {{
    {"R", "RUNS SCORED", kBatting, false, kNotRounded, [](T t, D) -> double { return t.runs; }, nullptr,
     MinimumOf::kNone, Bit(extra::kRuns)},
    {"H", "HITS", kBatting, false, kNotRounded, [](T t, D) -> double { return t.hits; }},
    {"HR", "HOME RUNS", kBatting, false, kNotRounded, [](T t, D) -> double { return t.homeRuns; }},
    {"RBI", "RUNS BATTED IN", kBatting, false, kNotRounded, [](T t, D) -> double { return t.runsBattedIn; }},
    {"SB", "STOLEN BASES", kBatting, false, kNotRounded, [](T t, D) -> double { return t.stolenBases; }},
    {"NSB", "NET STOLEN BASES", kBatting, false, kNotRounded,
     [](T t, D) -> double { return t.stolenBases - t.caughtStealing; }, nullptr, MinimumOf::kNone,
     Bit(extra::kCaughtStealing)},
    {"BB", "BATTERS' WALKS", kBatting, false, kNotRounded, [](T t, D) -> double { return t.walks; }, nullptr,
     MinimumOf::kNone, Bit(extra::kWalks)},
    {"SO", "BATTERS' STRIKEOUTS", kBatting, true, kNotRounded, [](T t, D) -> double { return t.strikeouts; }, nullptr,
     MinimumOf::kNone, Bit(extra::kStrikeouts)},
    {"TB", "TOTAL BASES", kBatting, false, kNotRounded, [](T t, D) -> double { return TotalBases(t); }, nullptr,
     MinimumOf::kNone, Bit(extra::kDoubles) | Bit(extra::kTriples)},
    {"AVG", "BATTING AVERAGE", kBatting, false, 5, Average, Batted, kAtBats},
    {"OBP", "ON-BASE PERCENTAGE", kBatting, false, 5, OnBase, WentToTheBasePlate, kAtBats,
     Bit(extra::kWalks) | Bit(extra::kHitByPitch) | Bit(extra::kSacrificeFlies)},
    {"SLG", "SLUGGING PERCENTAGE", kBatting, false, 5, Slugging, Batted, kAtBats,
     Bit(extra::kDoubles) | Bit(extra::kTriples)},
    {"OPS", "ON-BASE PLUS SLUGGING", kBatting, false, 5, OnBasePlusSlugging, Batted, kAtBats,
     Bit(extra::kWalks) | Bit(extra::kHitByPitch) | Bit(extra::kSacrificeFlies) | Bit(extra::kDoubles) |
         Bit(extra::kTriples)},
    {"W", "PITCHER'S WINS", kPitching, false, 0, [](T t, D) -> double { return t.wins; }},
    {"L", "PITCHER'S LOSSES", kPitching, true, kNotRounded, [](T t, D) -> double { return t.losses; }, nullptr,
     MinimumOf::kNone, Bit(extra::kLosses)},
    {"SV", "PITCHER'S SAVES", kPitching, false, 0, [](T t, D) -> double { return t.saves; }},
    {"HLD", "PITCHER'S HOLDS", kPitching, false, kNotRounded, [](T t, D) -> double { return t.holds; }, nullptr,
     MinimumOf::kNone, Bit(extra::kHolds)},
    {"SVH", "SAVES PLUS HOLDS", kPitching, false, kNotRounded, [](T t, D) -> double { return t.saves + t.holds; },
     nullptr, MinimumOf::kNone, Bit(extra::kHolds)},
    {"K", "PITCHER'S STRIKEOUTS", kPitching, false, kNotRounded, [](T t, D) -> double { return t.strikeoutsPitched; },
     nullptr, MinimumOf::kNone, Bit(extra::kStrikeoutsPitched)},
    {"IP", "INNINGS PITCHED", kPitching, false, kNotRounded, [](T t, D) -> double { return t.innings.Figure(); }},
    {"ERA", "PITCHER'S ERA", kPitching, true, 3, Era, Pitched, kInnings},
    {"WHIP", "PITCHER'S RATIO", kPitching, true, 4, Whip, Pitched, kInnings, 0, "RATIO", "Ratio"},
    {"K/9", "STRIKEOUTS PER NINE INNINGS", kPitching, false, 3, StrikeoutsPerNine, Pitched, kInnings,
     Bit(extra::kStrikeoutsPitched)},
    {"K/BB", "STRIKEOUTS PER WALK", kPitching, false, 3, StrikeoutsPerWalk, Walked, kInnings,
     Bit(extra::kStrikeoutsPitched)},
    {"BB/9", "WALKS PER NINE INNINGS", kPitching, true, 3, WalksPerNine, Pitched, kInnings},
}};

}  // namespace

// A constant table, so that the original eight are there before any other
// unit's constants are made from them.
const std::array<CategoryRule, kCatalogueSize> kCategoryCatalogue = kTable;

namespace {

// Finds a rule by its exact short name, case included. It is meant for constant evaluation, where
// reaching the throw is an error; FindCategory is the lookup for names known only at run time.
constexpr const CategoryRule& Named(std::string_view name) {
  for (const CategoryRule& rule : kTable)
    if (name == rule.name) return rule;
  throw "no such category";  // at compile time: a misspelt name does not build
}

}  // namespace

// Holds copies of the table's rules in scoring order. The constinit forces the lookups to happen
// while compiling, so the array is ready before any dynamic initialization and a name missing from
// the table stops the build.
constinit const std::array<CategoryRule, kScoredCategories> kCategoryRules = {
    Named("W"), Named("SV"), Named("ERA"), Named("WHIP"), Named("AVG"), Named("HR"), Named("RBI"), Named("SB")};

// Returns a pointer into the constant catalogue, which stays valid for the whole run, or null for
// an unknown name. Case is ignored, so era finds ERA; the long titles are not searched.
const CategoryRule* FindCategory(std::string_view name) {
  for (const CategoryRule& rule : kCategoryCatalogue)
    if (SameIgnoringCase(name, rule.name)) return &rule;
  return nullptr;
}

// Gives 0 for a quotient that has no denominator, so a caller that must tell this from a true 0
// has to ask HasCategoryValue too.
float CategoryValue(const CategoryRule& rule, const TeamTotals& totals, InningsDivisor divisor) {
  const double exact = rule.exact(totals, divisor);
  // RoundTo takes decimal places as a negative number: AVG with 5 places passes -5, and 30 hits in
  // 90 at-bats become 0.33333. A rule with 0 places is still rounded, to a whole number; only
  // kNotRounded skips the step.
  return static_cast<float>(rule.places == kNotRounded ? exact : RoundTo(exact, -rule.places));
}

bool HasCategoryValue(const CategoryRule& rule, const TeamTotals& totals) {
  // Rules without a test are plain counts, which have a value even when it is 0.
  return rule.valued == nullptr || rule.valued(totals);
}

double MinimumMeasure(MinimumOf minimum, const TeamTotals& totals) {
  switch (minimum) {
    // Uses the real innings whichever divisor the league's values are computed with.
    case MinimumOf::kInnings: return totals.innings.Real();
    case MinimumOf::kAtBats: return totals.atBats;
    // Leaves the switch for the 0 below, so a category without a minimum measures nothing.
    case MinimumOf::kNone: break;
  }
  return 0;
}
