// The standings of a day kept with the league.
#pragma once
#include "rules/standings_ranking.h"
#include "store/change.h"
#include "store/league.h"
#include "values/today.h"

// What a calculation leaves, in the change under way: the report in
// News.dat, the final order in standing.tmp, each team's place, and
// today's standings in the season's history.
void RecordStandings(Change& change, const Standings& standings, const Today& today);
