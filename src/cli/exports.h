// "brantor export": the league's figures as reports, read from the files
// as they stand; nothing is written.
#pragma once
#include <string>

#include "cli/report.h"
#include "cli/verb_league.h"

enum class ExportKind { kStandings, kRosters, kTransactions, kMoney, kHistory };

// False for a name that is no export.
bool ExportKindNamed(const std::string& name, ExportKind& kind);

// Throws VerbError when the league cannot give it (the standings while a
// stat update is stopped, money in a draft league, a damaged history, a
// season the archive does not hold). `season` is a year whose history the
// archive keeps, for the history alone; 0 for the league's own.
Report ExportReport(VerbLeague& verb, ExportKind kind, int season = 0);
