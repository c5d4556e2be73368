// "brantor scoring": the league's categories, points rule and minimums,
// listed; and "brantor scoring 4x4|5x5|LIST [--points ...] [--min-...]",
// which sets them before the season.
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "cli/verb_league.h"
#include "rules/scoring.h"

// What the verb was asked to set; what is not given stays as it is.
struct ScoringRequest {
  std::optional<std::string> categories;  // "4x4", "5x5" or short names with commas
  std::optional<PointsRule> points;
  std::optional<int> minInnings, minAtBats;
  bool Empty() const { return !categories && !points && !minInnings && !minAtBats; }
};

// The league's scoring: each category with its title in order, the points
// rule and the minimums; nothing is written.
void ListScoring(VerbLeague& verb, std::ostream& out);

// The scoring asked for, as one change, and what changed said. Throws
// VerbError, with nothing written, for a scoring that breaks a rule or while
// the season is under way. Returns the exit status.
int SetScoring(VerbLeague& verb, const ScoringRequest& request, std::ostream& out);
