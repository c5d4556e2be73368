// One player's season totals on the entry screen, and the reserve rule.
#pragma once
#include <array>
#include <string>

#include "store/records.h"
#include "ui/ui.h"

// Slots 1-6 in entries 1-6 (0 and 7 unused).
using StatsArray = std::array<float, 8>;

// Edits the totals of `stats` for the player shown (his club's full name
// from the league's table and his fantasy team's name on the screen) and
// stores the confirmed values in `stats`.
void StatInput(Ui& ui, const std::string& teamName, const std::string& name, int position, const std::string& clubName,
               StatsArray& stats);

// A record's six totals as a stats array, and back: slot 3 as it stands,
// the others rounded to whole numbers.
StatsArray TotalsOf(const PlayerRecord& player);
void StoreTotals(PlayerRecord& player, const StatsArray& stats);

// Before the expansion day a reserve player's growth goes to his bench part.
void AccumulateReserveStats(PlayerRecord& player, int position, const StatsArray& oldTotals,
                            const StatsArray& newTotals, int dayOfYear, int expansionDay);

// A player's new season totals, the reserve rule applied: what the weekly
// update does with the figures typed for him.
void TakeNewTotals(PlayerRecord& player, const StatsArray& newTotals, int dayOfYear, int expansionDay);
