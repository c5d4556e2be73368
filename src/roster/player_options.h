// Working on one player of the selected team.
#pragma once

#include "store/change.h"
#include "store/league.h"
#include "store/records.h"
#include "ui/ui.h"

// Lets the user choose a player of `team` and work on him.
void PlayerOptions(Ui& ui, League& league, int team);

// Moves the counting statistics of `player`, who stands in `row` of `team`,
// into the team's "Released Pitchers" or "Released Batters" row and empties
// `row`.
void RetirePlayer(Ui& ui, Change& change, int team, int row, const PlayerRecord& player);
