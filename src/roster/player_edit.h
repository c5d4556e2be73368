// Re-entering a player's name and his statistics as active and bench parts.
#pragma once

#include "store/league.h"
#include "store/records.h"
#include "ui/ui.h"

// Edits `player` and, when confirmed, writes it to `row` of `team`'s roster.
// Leaving without update keeps the record as it was.
void PlayerEdit(Ui& ui, League& league, int team, int row, PlayerRecord& player);
