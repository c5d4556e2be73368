// Signing a player who is on no roster of the league.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

void FreeAgent(Ui& ui, League& league);
