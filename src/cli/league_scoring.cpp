#include "cli/league_scoring.h"

#include "cli/verb_league.h"

Scoring ImportScoring(const League& league) {
  try {
    return CheckedScoring(league);
  } catch (const ScoringError& e) {
    throw VerbError{e.message};
  }
}
