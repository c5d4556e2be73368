// One player's season totals on the entry screen (the totals and the
// reserve rule themselves: rules/stat_totals.h, rules/reserve_rule.h).
#pragma once
#include <string>

#include "rules/scoring.h"
#include "rules/stat_totals.h"
#include "ui/ui.h"

// Edits the totals of `stats` for the player shown (his club's full name
// from the league's table and his fantasy team's name on the screen) and
// stores the confirmed values in `stats`: the six slots, then the extra
// statistics that the league's scoring needs for his side, in slot order.
void StatInput(Ui& ui, const std::string& teamName, const std::string& name, int position, const std::string& clubName,
               StatsArray& stats, const Scoring& scoring = OriginalScoring());
