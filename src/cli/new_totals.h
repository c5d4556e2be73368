// What an import of statistics changes and how it is written: the players
// whose totals differ from the stored ones, and their new totals written
// as the weekly update writes them, in one change.
#pragma once
#include <string>
#include <vector>

#include "cli/stat_import.h"
#include "values/today.h"

// The players whose totals change, in roster order; a total lower than the
// stored one is found as a correction.
std::vector<const Rostered*> ChangedPlayers(StatImport& import);

// "AB 180 -> 220": a slot's stored total and the new one.
std::string SlotChange(const Rostered& p, int slot);

// Writes the new totals with the reserve rule, each league's clubs in the
// order of the league's table, and leaves the league idle: one change.
void WriteNewTotals(League& league, const Today& today, const std::vector<const Rostered*>& changed);
