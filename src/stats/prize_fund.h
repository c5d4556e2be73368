// The commissioner's money desk: each team's funds, the prize fund and its
// shares, and the payments teams make against what they owe.
#pragma once
#include "store/league.h"
#include "ui/ui.h"

void PrizeMoney(Ui& ui, League& league);
