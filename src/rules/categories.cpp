#include "rules/categories.h"

#include "values/numbers.h"

namespace {

// An innings total is divided as the plain value it holds (1000.2 as 1000.2);
// without innings or at-bats a quotient is shown as 0, though there is none.
double Era(const TeamTotals& t) {
  return t.innings.None() ? 0 : static_cast<float>(t.earnedRuns) / t.innings.Figure() * 9.0f;
}
double Ratio(const TeamTotals& t) {
  return t.innings.None() ? 0 : static_cast<float>(t.hitsPlusWalks) / t.innings.Figure();
}
double Average(const TeamTotals& t) {
  return t.atBats == 0 ? 0 : static_cast<float>(t.hits) / static_cast<float>(t.atBats);
}

bool Pitched(const TeamTotals& t) { return !t.innings.None(); }
bool Batted(const TeamTotals& t) { return t.atBats != 0; }

}  // namespace

const std::array<CategoryRule, kScoredCategories> kCategoryRules = {{
    {"PITCHER'S WINS", "W", "W", false, 0, [](const TeamTotals& t) -> double { return t.wins; }},
    {"PITCHER'S SAVES", "SV", "SV", false, 0, [](const TeamTotals& t) -> double { return t.saves; }},
    {"PITCHER'S ERA", "ERA", "ERA", true, 3, Era, Pitched},
    {"PITCHER'S RATIO", "RATIO", "Ratio", true, 4, Ratio, Pitched},
    {"BATTING AVERAGE", "AVG", "AVG", false, 5, Average, Batted},
    {"HOME RUNS", "HR", "HR", false, kNotRounded, [](const TeamTotals& t) -> double { return t.homeRuns; }},
    {"RUNS BATTED IN", "RBI", "RBI", false, kNotRounded, [](const TeamTotals& t) -> double { return t.runsBattedIn; }},
    {"STOLEN BASES", "SB", "SB", false, kNotRounded, [](const TeamTotals& t) -> double { return t.stolenBases; }},
}};

float CategoryValue(const CategoryRule& rule, const TeamTotals& totals) {
  const double exact = rule.exact(totals);
  return static_cast<float>(rule.places == kNotRounded ? exact : RoundTo(exact, -rule.places));
}

bool HasCategoryValue(const CategoryRule& rule, const TeamTotals& totals) {
  return rule.valued == nullptr || rule.valued(totals);
}
