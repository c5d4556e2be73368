// The command-line verbs of brantor: import-stats, import-picks, export,
// clubs, scoring, changes and undo. They run without a terminal, print only
// their output on standard output, and say what went wrong in one line on
// standard error.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "cli/verb_league.h"

// `args` without the program's name; returns the exit status.
int RunCommand(const std::vector<std::string>& args, const VerbSetting& setting, std::ostream& out, std::ostream& err);
