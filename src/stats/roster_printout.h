// The selected team's roster on the printer: the contract data of each
// player, all his statistics, or only the statistics that count.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// Prints the roster of `team` in the form the user chooses; Escape in the
// menu prints nothing. Reads the league, never writes it.
void PrintRoster(Ui& ui, League& league, int team);
