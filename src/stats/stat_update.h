// The weekly update of one major league: every rostered player of its clubs,
// club by club and team by team, in the stat input screen; it can be
// stopped between clubs and resumed.
#pragma once

#include "store/league.h"
#include "ui/ui.h"

// The clubs of first's major league from first through last, in code order
// as the league's table (League::clubs) has them: in the original table
// 1-14 the American League and 15-26 the National League.
void StatUpdate(Ui& ui, League& league, int first, int last);
