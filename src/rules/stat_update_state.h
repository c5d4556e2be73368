// Where the weekly stat update stands, as the league header's LeagueState
// keeps it: "03" and the club it is stopped at ("03 07 00") while one is
// under way or left half-way, "00 00 00" when none is. The standings, the
// newsletter, the other league's update and the command-line verbs look
// here before they start.
#pragma once
#include <string>

#include "store/club_table.h"
#include "store/league.h"

// True while a stat update is stopped half-way ("03" or "02").
bool StatUpdateStopped(const League& league);

// The club a stopped update resumes at, from LeagueState ("03 nn"); 0 when
// no update is stopped. A state of "03" without a club of the league's
// table `clubs` is a damaged header and reads as no update stopped.
int StoppedAtClub(const std::string& leagueState, const ClubTable& clubs);

// Each its own change, named `operation`: the update stopped at `club`
// (the rest of the state as it was), and no update under way.
void MarkStoppedAt(League& league, int club, const char* operation);
void MarkIdle(League& league, const char* operation);
