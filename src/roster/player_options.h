// Working on one player of the current team.
#pragma once

struct Run;

void PlayerOptions(Run& run);

// Moves the counting statistics of the player in run.Player into the
// team's "Released Pitchers" or "Released Batters" row and empties `row`.
void RetirePlayer(Run& run, int row);
