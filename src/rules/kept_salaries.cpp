/*
 * Charges the kept players' salaries for a season and marks the option years, row by row through
 * every team, then adds the sum to the prize fund. The season noted in the configuration stops a
 * second charge.
 */
#include "rules/kept_salaries.h"

#include "platform/text.h"
#include "store/league_files.h"
#include "values/money.h"

namespace {

// A name carries the option-year mark once, whoever put it there (a signed
// free agent has it from his signing).
bool Marked(const std::string& name) {
  const std::string trimmed = Trimmed(name);
  return trimmed.size() >= 2 && trimmed.compare(trimmed.size() - 2, 2, " *") == 0;
}

}  // namespace

bool KeptSalariesCharged(const League& league, int season) {
  // Season 0 stands for "none charged" after a close-out, so it never counts as charged.
  return season != 0 && league.Config.KeptSalariesSeason == season;
}

void SetKeptSalariesSeason(Change& change, int season) {
  League& league = change.league();
  if (league.Config.KeptSalariesSeason == season) return;
  LeagueConfig config = league.Config;
  config.KeptSalariesSeason = static_cast<int16_t>(season);
  WriteConfig(change, config);
  league.Config = config;
}

// The season is not noted here: the caller must do it in the same change, as HoldDraft does, or
// the next call charges again.
KeptPlayers ChargeKeptPlayers(Change& change, int season) {
  League& league = change.league();
  KeptPlayers kept;
  if (KeptSalariesCharged(league, season)) return kept;
  Cents charged;
  for (int t = 1; t <= league.TeamCount; ++t) {
    for (int r = 1; r <= kRosterRows; ++r) {
      PlayerRecord p = ReadPlayer(league, t, r);
      if (p.ContractThrough == season && !Marked(p.PlayerName)) {
        p.PlayerName = FieldText(Trimmed(p.PlayerName) + " *", 20);
        WritePlayer(change, t, r, p);
        kept.changed = true;
      }
      // Read anew for each row, since the row before may have lowered the funds.
      TeamRecord team = ReadTeam(league, t);
      const Cents salary = ToCents(p.Salary);
      // With funds of 10, salaries of 6, 5 and 3 in row order charge the 6, list the 5 as unpaid
      // and still charge the 3, leaving 1.
      if (salary > ToCents(team.Funds)) {
        kept.unpaid.push_back({t, p.PlayerName});
        continue;
      }
      if (salary == Cents{}) continue;
      team.Funds = ToDollars(ToCents(team.Funds) - salary);
      WriteTeam(change, t, team);
      charged += salary;
      kept.changed = true;
    }
  }
  if (charged == Cents{}) return kept;
  LeagueHeader h = ReadHeader(league);
  h.PrizeFund = ToDollars(ToCents(h.PrizeFund) + charged);
  WriteHeader(change, h);
  return kept;
}
