/*
 * Charges for a reserve's activation, then frees the wanted position by sending its first holder
 * found to the reserve.
 */
#include "rules/position_change.h"

#include "store/league_files.h"
#include "store/records.h"

void ChangePosition(League& league, int team, int from, int to) {
  if (IsReserve(from) && !IsReserve(to)) ChargeFee(league, team, ToCents(league.Config.RosterMoveFee));
  // With `to` equal to `from`, the search would bench the moving player himself.
  if (IsReserve(to) || to == from) return;
  for (int r = 1; r <= kRosterRows; ++r) {
    PlayerRecord holder = ReadPlayer(league, team, r);
    if (holder.Position != to) continue;
    holder.Position = static_cast<int16_t>(ReserveOf(to));
    WritePlayer(league, team, r, holder);
    return;
  }
}
