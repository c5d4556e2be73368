// What an import of statistics says before it writes or refuses: each
// changed player's totals team by team, then what is noted, what does not
// block and what blocks.
#pragma once
#include <ostream>
#include <vector>

#include "cli/stat_import.h"

void ReportImport(std::ostream& out, const StatImport& import, const std::vector<const Rostered*>& changed);

// A trial run that finds many rostered players missing ends by saying so:
// a wrong season, a partial download or a file of one league only.
void WarnOfMissing(std::ostream& out, const ImportFindings& found);
