// Signing a player who is on no roster of the league.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// Signs a free agent to `team`.
void FreeAgent(Ui& ui, League& league, int team);

// The refusal of a price above what the team has left to spend.
void ProposedSalaryExceedsFunds(Ui& ui);
