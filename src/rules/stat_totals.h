// A player's season totals as the stat input and the import handle them,
// and the thirds test of a typed innings figure.
#pragma once
#include <array>
#include <string>

#include "store/records.h"

// Slots 1-6 in entries 1-6 (0 and 7 unused), then the extra slots 0-7
// (store/records.h) in entries 8-15.
using StatsArray = std::array<float, 16>;
constexpr size_t kFirstExtraEntry = 8;
constexpr size_t ExtraEntry(int slot) { return kFirstExtraEntry + static_cast<size_t>(slot); }

// A record's totals as a stats array, and back: slot 3 as it stands, the
// others rounded to whole numbers.
StatsArray TotalsOf(const PlayerRecord& player);
void StoreTotals(PlayerRecord& player, const StatsArray& stats);

// True for an innings text that the thirds rule refuses: a thirds digit
// above 2 (a slash counts as a point before a last digit of 3).
bool InningsRefused(std::string text);
