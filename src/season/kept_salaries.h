// Which season's kept salaries the draft has charged. The first draft or
// auction of a season charges every kept player's salary and marks the
// option years; a second one of the same pre-season (for an expansion team)
// must not, and the season close-out, which gives every team its spending
// limit again, lets the next draft charge them anew. Kept in the
// configuration record (LeagueConfig::KeptSalariesSeason).
#pragma once
#include "store/league.h"

bool KeptSalariesCharged(const League& league, int season);
// Written within the caller's change: `season`, or 0 after a close-out.
void SetKeptSalariesSeason(League& league, int season);
