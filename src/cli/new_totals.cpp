#include "cli/new_totals.h"

#include <algorithm>
#include <map>

#include "rules/reserve_rule.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "values/numbers.h"

namespace {

// The American League's clubs in code order, then the National League's,
// each club's players in team and row order; a player whose club the table
// does not have (a damaged row, matched by his name alone) comes last, so
// that every total reported is written.
std::vector<const Rostered*> InUpdateOrder(std::vector<const Rostered*> players, const ClubTable& clubs) {
  std::vector<int> walk = clubs.Codes(MajorLeague::kAmerican);
  for (int code : clubs.Codes(MajorLeague::kNational)) walk.push_back(code);
  std::map<int, size_t> place;
  for (size_t k = 0; k < walk.size(); ++k) place[walk[k]] = k;
  auto rank = [&](const Rostered* p) {
    auto at = place.find(p->record.MlTeam);
    return at == place.end() ? walk.size() : at->second;
  };
  std::stable_sort(players.begin(), players.end(),
                   [&](const Rostered* a, const Rostered* b) { return rank(a) < rank(b); });
  return players;
}

}  // namespace

std::vector<const Rostered*> ChangedPlayers(StatImport& im) {
  std::vector<const Rostered*> changed;
  for (const Rostered& p : im.roster) {
    if (!p.totals) continue;
    const StatsArray old = TotalsOf(p.record);
    if (*p.totals == old) continue;
    changed.push_back(&p);
    std::string lower;
    for (size_t e : RoleEntries(p.role))
      if ((*p.totals)[e] < old[e]) lower += (lower.empty() ? " " : ", ") + TotalChange(p, e);
    if (!lower.empty()) im.found.corrections.push_back(im.TeamName(p.team) + ": " + Shown(p) + lower);
  }
  return changed;
}

std::string TotalChange(const Rostered& p, size_t entry) {
  return EntryName(p.role, entry) + " " + BareNumberText(TotalsOf(p.record)[entry]) + " -> " +
         BareNumberText((*p.totals)[entry]);
}

void WriteNewTotals(League& league, const Today& today, const std::vector<const Rostered*>& changed) {
  Change change(league, "Import Stats");
  for (const Rostered* p : InUpdateOrder(changed, league.clubs)) {
    PlayerRecord record = p->record;
    TakeNewTotals(record, *p->totals, today.CurrentDayOfYear, league.Config.ExpansionDay);
    WritePlayer(change, p->team, p->row, record);
  }
  LeagueHeader header = ReadHeader(league);
  SetLeagueState(header, LeagueState::Idle());
  WriteHeader(change, header);
  change.Commit();
}
