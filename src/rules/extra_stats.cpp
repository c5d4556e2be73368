/*
 * Holds the table of extra statistics and picks rows from it, by side alone or by what a scoring
 * needs as well. ExtraStatsNeeded narrows the list of ExtraStatsOf, and both hand out pointers
 * into the table, which must therefore stay unchanged while the program runs.
 */
#include "rules/extra_stats.h"

namespace {

constexpr auto kBatting = StatSide::kBatting;
constexpr auto kPitching = StatSide::kPitching;

}  // namespace

// The lookups keep the table's order, so each side's rows must stand in slot order. A column such
// as "SO" belongs to both sides and means nothing without the side. The vector is filled at
// program start, so no static initializer of another source file may rely on it.
const std::vector<ExtraStatRule> kExtraStatRules = {
    {kBatting, extra::kRuns, "R", "Runs Scored (R)     : ", "RUNS", "runs", {"R"}},
    {kBatting, extra::kDoubles, "2B", "Doubles (2B)        : ", "DOUBLES", "doubles", {"2B"}},
    {kBatting, extra::kTriples, "3B", "Triples (3B)        : ", "TRIPLES", "triples", {"3B"}},
    {kBatting, extra::kWalks, "BB", "Base on Balls (BB)  : ", "WALKS", "walks", {"BB"}},
    {kBatting, extra::kHitByPitch, "HBP", "Hit by Pitch (HBP)  : ", "HIT BY PITCH", "times hit by a pitch", {"HBP"}},
    {kBatting, extra::kSacrificeFlies, "SF", "Sac Flies (SF)      : ", "SAC FLIES", "sacrifice flies", {"SF"}},
    {kBatting,
     extra::kCaughtStealing,
     "CS",
     "Caught Stealing (CS): ",
     "CAUGHT STEALING",
     "times caught stealing",
     {"CS"}},
    {kBatting, extra::kStrikeouts, "SO", "Strikeouts (SO)     : ", "STRIKEOUTS", "strikeouts", {"SO"}},
    {kPitching, extra::kLosses, "L", "Games Lost (L)      : ", "LOSSES", "losses", {"L"}},
    {kPitching, extra::kHolds, "HLD", "Holds (HLD)         : ", "HOLDS", "holds", {"HLD", "HD"}},
    {kPitching, extra::kStrikeoutsPitched, "K", "Strikeouts (K)      : ", "STRIKEOUTS", "strikeouts", {"SO", "K"}},
};

std::vector<const ExtraStatRule*> ExtraStatsOf(StatSide side) {
  std::vector<const ExtraStatRule*> rules;
  for (const ExtraStatRule& r : kExtraStatRules)
    if (r.side == side) rules.push_back(&r);
  return rules;
}

std::vector<const ExtraStatRule*> ExtraStatsNeeded(const Scoring& scoring, StatSide side) {
  std::vector<const ExtraStatRule*> rules;
  for (const ExtraStatRule* r : ExtraStatsOf(side))
    if (scoring.NeedsExtra(side, r->slot)) rules.push_back(r);
  return rules;
}
