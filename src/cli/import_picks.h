// "brantor import-picks": a draft or an auction held on paper or in a
// spreadsheet, loaded from a CSV file of its picks, each recorded as the pick
// screens record the same pick typed in the same order, checked whole and
// written as one change.
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "cli/verb_league.h"

struct PicksRequest {
  std::string file;    // as typed
  bool apply = false;  // without it, nothing is written
  bool close = false;  // the draft closed out after the picks, not held
};

// Prints the picks team by team and the problems on `out`; returns the exit
// status: 0 when the picks were written (or, without --apply, could be), 1
// when a problem blocks them. Throws VerbError for a file that cannot be read.
int ImportPicks(VerbLeague& verb, const VerbSetting& setting, const PicksRequest& request, std::ostream& out);
