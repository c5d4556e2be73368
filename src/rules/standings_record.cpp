#include "rules/standings_record.h"

#include "rules/standings_history.h"
#include "rules/standings_report.h"
#include "store/league_files.h"

void RecordStandings(League& league, const Standings& s, const Today& today) {
  const LeagueHeader header = ReadHeader(league);
  WriteLeagueLines(league, "News.dat",
                   StandingsReport(s, league, header.LeagueName, header.CommissionerName, today.CurrentDateLong));
  std::vector<StandingRecord> order;
  const std::vector<int> teams = s.Order();
  const Category& overall = s.categories[kLeagueStandings];
  for (size_t p = 0; p < teams.size(); ++p) {
    order.push_back(StandingRecord{static_cast<int16_t>(teams[p]), overall.places[p].value});
    TeamRecord team = ReadTeam(league, teams[p]);
    team.Place = static_cast<float>(p + 1);
    WriteTeam(league, teams[p], team);
  }
  WriteStandingFile(league, "Standing.tmp", order);
  RecordHistory(league, HistoryOf(s, league, today.CurrentDate, today.CurrentYear));
}
