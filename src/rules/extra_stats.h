// The statistics beyond the roster rows' six slots, one table: for each
// extra slot of a role (store/records.h), its short name, the label the
// stat input gives it, what it counts in words, and the columns a
// downloaded table gives it under.
// A league keeps them when its scoring needs any (Scoring::NeedsExtras);
// a screen or an import takes only those its categories need.
#pragma once
#include <vector>

#include "rules/categories.h"
#include "rules/scoring.h"

struct ExtraStatRule {
  StatSide side;
  int slot;                          // the extra slot, 0-7
  const char* name;                  // "R", "2B", "K": exports, print-outs, the import's report
  const char* label;                 // the stat input's, 22 characters: "Runs Scored (R)     : "
  const char* editLabel;             // Edit Player's, before " (ACTIVE):" and " (BENCH):": "RUNS"
  const char* counted;               // what it counts, in a sentence of the import's report: "runs", "holds"
  std::vector<const char*> columns;  // a download's headers, upper case: "SO", "K"
};

extern const std::vector<ExtraStatRule> kExtraStatRules;

// The extra statistics of a side, in slot order; those the scoring's
// categories need.
std::vector<const ExtraStatRule*> ExtraStatsOf(StatSide side);
std::vector<const ExtraStatRule*> ExtraStatsNeeded(const Scoring& scoring, StatSide side);
