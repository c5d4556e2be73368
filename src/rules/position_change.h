// A player of a team taking a roster position: a reserve moved into an
// active position pays the roster-move fee, and the former holder of a
// chosen active position goes to the reserve (a pitcher's for positions
// 1-10, a batter's for the rest).
#pragma once
#include "store/change.h"
#include "store/league.h"

// Written in the change under way; `from` is the player's position now, 0
// for a player not yet on the roster. The caller writes the player's own row.
void ChangePosition(Change& change, int team, int from, int to);
