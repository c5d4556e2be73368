// One player's season totals on the entry screen, and the reserve rule.
#pragma once
#include <array>
#include <string>

struct Run;

// Slots 1-6 in entries 1-6 (0 and 7 unused).
using StatsArray = std::array<float, 8>;

// Edits the totals of `stats`; on confirmation stores them in `stats` and in
// the totals of run.Player (the bench parts stay). The caller writes the row.
void StatInput(Run& run, const std::string& name, int position, int club, StatsArray& stats);

// Before the expansion day a reserve player's growth goes to his bench part.
void AccumulateReserveStats(Run& run, int position, const StatsArray& oldTotals, const StatsArray& newTotals);

// The six totals of run.Player as a stats array.
StatsArray TotalsOf(Run& run);
