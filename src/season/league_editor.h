// Renaming, adding and deleting teams after installation.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// Runs the editor with `selected` the selected team, and returns the team to
// be selected afterwards: the team a rename or a deletion was asked for
// (renamed, or kept), none after a team is added or deleted, else `selected`.
int LeagueEditor(Ui& ui, League& league, int selected);
