// "Calculate Standings" on the screen: the progress screen and the nine
// category windows of the standings that rules/standings.h computes and
// records.
#pragma once
#include <string>

#include "store/league.h"
#include "ui/ui.h"

// "Calculate Standings": the refusal while a stat update is stopped, the
// progress screen, the nine category windows, then News.dat, standing.tmp
// and each team's place, written at once. False when nothing was calculated.
bool CalculateStandings(Ui& ui, League& league);
