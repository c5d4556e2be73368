// Renaming, adding and deleting teams after installation.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

void LeagueEditor(Ui& ui, League& league);
