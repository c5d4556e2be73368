// Signing a player who is on no roster of the league.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

void FreeAgent(Ui& ui, League& league);

// The refusal of a price above what the team has left to spend.
void ProposedSalaryExceedsFunds(Ui& ui);
