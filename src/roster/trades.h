// Trading players between the selected team and another team.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "store/league.h"
#include "store/records.h"
#include "ui/ui.h"

// One player on a trade list, carried whole: every value arrives unchanged.
struct TradeEntry {
  std::string name;  // the name field, leading blanks removed
  int row = 0;       // his row in the giving team's file
  float salary = 0;
  int16_t contractThrough = 0;
  int16_t guaranteed = 0;
  int16_t mlTeam = 0;
  int16_t arrivalPosition = 0;  // the reserve of his kind
  StatLine totals;
};

// Trades players of `team` with a team chosen in it. Returns the team to be
// selected afterwards: `team`, or the team whose roster a refused trade would
// have brought over the 30-player limit.
int PlayerTrades(Ui& ui, League& league, int team);
