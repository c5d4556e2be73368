/*
 * Turns one confirmed pick into league records: the fee at an auction, the position cleared of its
 * holder, then the player's new row, built from an empty one.
 */
#include "rules/draft_pick.h"

#include "platform/text.h"
#include "rules/position_change.h"
#include "store/league_files.h"
#include "values/numbers.h"

namespace {

// The number text of a positive number brings its own leading blank, so "Round" is joined to it
// without one.
std::string Text(int value) { return NumberText(static_cast<float>(value)); }

}  // namespace

std::string AcquiredInDraft(const League& league, int round, int season) {
  return league.IsDraftLeague() ? Text(season) + " Player Draft   Round" + Text(round)
                                : Text(season) + " Player Auction";
}

void RecordPick(Change& change, const DraftPick& pick, int round, int season) {
  League& league = change.league();
  if (!league.IsDraftLeague()) ChargeFee(change, pick.team, pick.price);
  // Done before the new row is written, so that the search for the position's holder cannot meet
  // the new player himself.
  ChangePosition(change, pick.team, 0, pick.position);
  PlayerRecord p = EmptyRow();
  if (pick.statsToDate) {
    StoreTotals(p, *pick.statsToDate);
    SetBench(p, Totals(p));
  }
  p.PlayerName = FieldText(pick.name, 20);
  p.Position = static_cast<int16_t>(pick.position);
  p.Salary = static_cast<float>(ToDollars(pick.price));
  // The season itself counts as the first year: 2 contract years from 1995 run through 1996.
  p.ContractThrough = static_cast<int16_t>(league.Config.ContractYears + season - 1);
  p.Acquired = AcquiredInDraft(league, round, season);
  p.MlTeam = static_cast<int16_t>(pick.club);
  WritePlayer(change, pick.team, pick.row, p);
}
