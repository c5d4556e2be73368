// "brantor import-stats": the week's season totals from CSV files instead of
// the keyboard, matched to the rostered players by name and club, checked
// whole, and written as the stat update writes them, all in one change.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "cli/verb_league.h"

struct ImportRequest {
  std::vector<std::string> files;  // as typed
  bool apply = false;              // without it, nothing is written
  bool all = false;                // every row of no rostered player listed, not the first ones
};

// Prints the changes and the problems on `out`; returns the exit status:
// 0 when the totals were written (or, without --apply, could be), 1 when a
// problem blocks them. Throws VerbError for a file that cannot be read.
int ImportStats(VerbLeague& verb, const VerbSetting& setting, const ImportRequest& request, std::ostream& out);
