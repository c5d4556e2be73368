// Choosing the current team.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// Sets CurrentTeam from a menu of the league's teams (0 when the league has none).
void SelectTeam(Ui& ui, League& league);
