// The reserve rule: before the September expansion day, what a reserve
// player adds to his totals goes to his bench part too, so it counts for
// nobody. The stat update, player options and the import apply it.
#pragma once
#include "rules/stat_totals.h"
#include "store/records.h"

// Before the expansion day a reserve player's growth goes to his bench part.
void AccumulateReserveStats(PlayerRecord& player, int position, const StatsArray& oldTotals,
                            const StatsArray& newTotals, int dayOfYear, int expansionDay);

// A player's new season totals, the reserve rule applied: what the weekly
// update does with the figures typed for him.
void TakeNewTotals(PlayerRecord& player, const StatsArray& newTotals, int dayOfYear, int expansionDay);
