// The weekly update of one major league: every rostered player of its clubs,
// club by club and team by team, in the stat input screen; it can be
// stopped between clubs and resumed.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// Clubs first..last (1-14 the American League, 15-26 the National League).
void StatUpdate(Ui& ui, League& league, int first, int last);

// The club a stopped update resumes at, from LeagueState ("03 nn"); 0 when
// no update is stopped. A state of "03" without a club of 1 to 26 is a
// damaged header and reads as no update stopped.
int StoppedAtClub(const std::string& leagueState);
