/*
 * Puts one computed set of standings into the change the caller has under way: the report, then
 * the teams in final order, then the history. It does not commit; that stays with the caller.
 */
#include "rules/standings_record.h"

#include "rules/standings_history.h"
#include "rules/standings_report.h"
#include "store/league_files.h"

void RecordStandings(Change& change, const Standings& s, const Today& today) {
  League& league = change.league();
  const LeagueHeader header = ReadHeader(league);
  WriteLeagueLines(change, "News.dat",
                   StandingsReport(s, league, header.LeagueName, header.CommissionerName, today.CurrentDateLong));
  std::vector<StandingRecord> order;
  const std::vector<int> teams = s.Order();
  const Category& overall = s.Overall();
  for (size_t p = 0; p < teams.size(); ++p) {
    order.push_back(StandingRecord{static_cast<int16_t>(teams[p]), overall.places[p].value});
    TeamRecord team = ReadTeam(league, teams[p]);
    // Ties do not share a place here: two teams level at the top get 1 and 2.
    team.Place = static_cast<float>(p + 1);
    WriteTeam(change, teams[p], team);
  }
  WriteStandingFile(change, "Standing.tmp", order);
  RecordHistory(change, HistoryOf(s, league, today.CurrentDate, today.CurrentYear));
}
