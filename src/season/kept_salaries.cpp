/*
 * Keeps in the configuration the one season whose kept salaries are charged.
 */
#include "season/kept_salaries.h"

#include "store/league_files.h"

bool KeptSalariesCharged(const League& league, int season) {
  return season != 0 && league.Config.KeptSalariesSeason == season;
}

void SetKeptSalariesSeason(League& league, int season) {
  if (league.Config.KeptSalariesSeason == season) return;
  // Works on a copy, so a write that throws leaves the league unchanged.
  LeagueConfig config = league.Config;
  config.KeptSalariesSeason = static_cast<int16_t>(season);
  WriteConfig(league, config);
  league.Config = config;
}
