// The close-out at the end of a season: the final standings, the prize
// fund's distribution, the money reset, the release of run-out contracts,
// every statistic to zero, each team's off-season roster and the list of
// the new free agents with the fees due.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// Closes out the season of `ui.today.CurrentYear`. Once it has begun, the
// league is changed as one unit; a copy of the league as it stood is kept
// below the data directory first (store/season_archive.h).
void CloseOutSeason(Ui& ui, League& league);
