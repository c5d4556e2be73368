// Choosing the current team.
#pragma once

struct Run;

// Sets CurrentTeam from a menu of the league's teams and opens its roster file.
void SelectTeam(Run& run);
