// The September roster expansion: from September 1 every roster row counts
// as active. The league keeps the day before it, as a day of the year, in
// its configuration (ExpansionDay; 400 for a league without the expansion).
#pragma once
#include <cstdint>

#include "store/change.h"
#include "store/league.h"

constexpr int16_t kNoExpansion = 400;

// The day of the year before September 1 of `season`: 243, or 244 in a leap year.
int16_t ExpansionDayOf(int season);

// A league with the expansion has its day moved to `season`'s (nothing is
// written when it is there already).
void KeepExpansionDayFor(Change& change, int season);
