// Which season's kept salaries the draft has charged. The first draft or
// auction of a season charges every kept player's salary and marks the
// option years; a second one of the same pre-season (for an expansion team)
// must not, and the season close-out, which gives every team its spending
// limit again, lets the next draft charge them anew. Kept in the
// configuration record (LeagueConfig::KeptSalariesSeason).
#pragma once
#include <string>
#include <vector>

#include "store/change.h"
#include "store/league.h"

bool KeptSalariesCharged(const League& league, int season);
// Written within the caller's change: `season`, or 0 after a close-out.
void SetKeptSalariesSeason(Change& change, int season);

// A kept player whose salary his team's funds could not pay: he stays, and
// nothing is charged for him.
struct UnpaidSalary {
  int team = 0;
  std::string name;  // as the roster row holds it
};

// What a new draft's first step did: whether it wrote anything, and each
// kept player it could not charge, team by team.
struct KeptPlayers {
  bool changed = false;
  std::vector<UnpaidSalary> unpaid;
};

// A new draft's first step, in the change under way, once a season: every
// player whose contract runs through `season` marked in his option year
// (" *" after his name, once), and every kept player's salary taken from
// his team's funds into the prize fund (not owed: the amounts due stay).
// A season whose kept salaries are charged already is left as it is.
KeptPlayers ChargeKeptPlayers(Change& change, int season);
