// What an import of statistics changes and how it is written: the players
// whose totals differ from the stored ones, and their new totals written
// as the weekly update writes them, in one change.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "cli/stat_import.h"
#include "values/today.h"

// The players whose totals change, in roster order; a total lower than the
// stored one is found as a correction.
std::vector<const Rostered*> ChangedPlayers(StatImport& import);

// "AB 180 -> 220", "R 30 -> 41": a total's stored value and the new one, by
// its entry in the stats array.
std::string TotalChange(const Rostered& p, size_t entry);

// Writes the new totals with the reserve rule, each league's clubs in the
// order of the league's table, and leaves the league idle: one change.
void WriteNewTotals(League& league, const Today& today, const std::vector<const Rostered*>& changed);
