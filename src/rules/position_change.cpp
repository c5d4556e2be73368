/*
 * Charges the fee for a reserve who becomes active, then moves the first other holder of the new
 * position to the reserve.
 */
#include "rules/position_change.h"

#include "store/league_files.h"
#include "store/records.h"

void ChangePosition(Change& change, int team, int from, int to) {
  League& league = change.league();
  if (IsReserve(from) && !IsReserve(to)) ChargeFee(change, team, ToCents(league.Config.RosterMoveFee));
  // The reserve displaces nobody, and a player keeping his position must not be benched as its
  // holder.
  if (IsReserve(to) || to == from) return;
  for (int r = 1; r <= kRosterRows; ++r) {
    PlayerRecord holder = ReadPlayer(league, team, r);
    if (holder.Position != to) continue;
    holder.Position = static_cast<int16_t>(ReserveOf(to));
    WritePlayer(change, team, r, holder);
    return;
  }
}
