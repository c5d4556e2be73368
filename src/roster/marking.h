// Marking players of the current team's roster, for a trade or the
// off-season roster.
#pragma once
#include <string>

struct Run;

// Leaves run.Marks[1..30] at 1 for each marked row, 0 for the others. The
// current team's roster file is open again on return.
void TagPlayer(Run& run, const std::string& prompt);
