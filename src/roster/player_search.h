// Finding which team holds a player, by all or part of his name.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

void PlayerSearch(Ui& ui, League& league);
