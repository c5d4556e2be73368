// The two choosers of position and major-league club.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// Lets the user choose a roster position for a player of the current team
// now holding `code` (0 for a player not yet on the roster) and returns it
// in `code`. A reserve moved into an active position pays the roster-move
// fee; the former holder of a chosen active position moves to reserve. The
// caller writes the player's own row, in the change it has opened.
void AssignPosition(Ui& ui, League& league, int& code);

// Lets the user choose a club of either league; returns its code.
int ChooseClub(Ui& ui);
