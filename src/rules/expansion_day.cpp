/*
 * Works out the league's expansion day from the calendar and rewrites the configuration only when
 * the day differs.
 */
#include "rules/expansion_day.h"

#include "store/change.h"
#include "store/league_files.h"
#include "values/date.h"

int16_t ExpansionDayOf(int season) { return static_cast<int16_t>(DayOfYear(Date{DayNumberOf(9, 1, season)}) - 1); }

void KeepExpansionDayFor(Change& change, int season) {
  League& league = change.league();
  if (league.Config.ExpansionDay >= kNoExpansion) return;
  const int16_t day = ExpansionDayOf(season);
  if (day == league.Config.ExpansionDay) return;
  LeagueConfig config = league.Config;
  config.ExpansionDay = day;
  WriteConfig(change, config);
  // The league in memory follows the record, so a second call finds nothing to do.
  league.Config = config;
}
