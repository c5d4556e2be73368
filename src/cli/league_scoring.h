// The league's scoring as an import takes it: which extra statistics the
// rows are to give, read with extstats.dat checked against the rosters
// that it is about to write.
#pragma once
#include "rules/scoring.h"
#include "store/league.h"

// Throws VerbError, naming the file and the line, for a scoring that is
// broken or extra statistics that do not match the rosters.
Scoring ImportScoring(const League& league);
