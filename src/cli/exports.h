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
// stat update is stopped, money in a draft league, a damaged history).
Report ExportReport(VerbLeague& verb, ExportKind kind);
