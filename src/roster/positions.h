// The two choosers of position and major-league club.
#pragma once
#include <string>

#include "store/league.h"
#include "ui/ui.h"

// Lets the user choose a roster position for a player of `team` now holding
// `code` (0 for a player not yet on the roster) and returns it
// in `code`. A reserve moved into an active position pays the roster-move
// fee; the former holder of a chosen active position moves to reserve. The
// caller writes the player's own row, in the change it has opened.
// `title`, when given, is centred on row 3 above the chooser.
void AssignPosition(Ui& ui, League& league, int team, int& code, const std::string& title = "");

// Lets the user choose a club of either league of the league's table
// `clubs`; returns its code.
int ChooseClub(Ui& ui, const ClubTable& clubs, const std::string& title = "");
