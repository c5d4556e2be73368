// The two choosers of position and major-league club.
#pragma once
#include <string>

#include "store/change.h"
#include "store/league.h"
#include "ui/ui.h"

// Lets the user choose a roster position for a player of `team`, over its
// lineup, and returns it; writes nothing. `title`, when given, is centred on
// row 3 above the chooser.
int ChoosePosition(Ui& ui, League& league, int team, const std::string& title = "");

// The position chosen for a player of `team` now holding `code` (0 for a
// player not yet on the roster), returned in `code` and taken as
// rules/position_change.h takes it (the roster-move fee, the former holder
// to reserve). The caller writes the player's own row, in the change it has
// opened.
void AssignPosition(Ui& ui, Change& change, int team, int& code, const std::string& title = "");

// Lets the user choose a club of either league of the league's table
// `clubs`; returns its code.
int ChooseClub(Ui& ui, const ClubTable& clubs, const std::string& title = "");
