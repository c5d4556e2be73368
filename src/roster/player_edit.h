// Re-entering a player's name and his statistics as active and bench parts.
#pragma once

#include "rules/scoring.h"
#include "store/league.h"
#include "store/records.h"
#include "ui/ui.h"

// Edits `player` and, when confirmed, writes it to `row` of `team`'s roster.
// Leaving without update keeps the record as it was. The extra statistics
// that the league's scoring needs for his side are edited on a page of
// their own after the six slots; the others stay as they are.
void PlayerEdit(Ui& ui, League& league, int team, int row, PlayerRecord& player,
                const Scoring& scoring = OriginalScoring());
