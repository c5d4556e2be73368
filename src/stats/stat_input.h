// One player's season totals on the entry screen (the totals and the
// reserve rule themselves: rules/stat_totals.h, rules/reserve_rule.h).
#pragma once
#include <string>

#include "rules/stat_totals.h"
#include "ui/ui.h"

// Edits the totals of `stats` for the player shown (his club's full name
// from the league's table and his fantasy team's name on the screen) and
// stores the confirmed values in `stats`.
void StatInput(Ui& ui, const std::string& teamName, const std::string& name, int position, const std::string& clubName,
               StatsArray& stats);
