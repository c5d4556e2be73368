// Working on one player of the current team.
#pragma once

#include "store/league.h"
#include "store/records.h"
#include "ui/ui.h"

void PlayerOptions(Ui& ui, League& league);

// Moves the counting statistics of `player`, who stands in `row` of `team`,
// into the team's "Released Pitchers" or "Released Batters" row and empties
// `row`.
void RetirePlayer(Ui& ui, League& league, int team, int row, const PlayerRecord& player);
