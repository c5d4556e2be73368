// The standings as text: the report that News.dat holds and the newsletter
// prints, and the line of one place that the category windows show too.
#pragma once
#include <string>
#include <vector>

#include "rules/standings_ranking.h"
#include "store/league.h"

// A line of the report that begins with it stands for a form feed.
constexpr char kReportPageBreak = '\xFB';

// The team's name, its value and, with `withPoints`, its points.
std::string PlaceLine(const Place& place, const League& league, bool withPoints);

// The report as News.dat holds it.
std::vector<std::string> StandingsReport(const Standings& standings, const League& league,
                                         const std::string& leagueName, const std::string& commissioner,
                                         const std::string& dateLong);
