// Choosing the current team.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// The team chosen from a menu of the league's teams (0 when the league has none).
int SelectTeam(Ui& ui, const League& league);
