/*
 * Carries a reserve player's growth in each statistic over to his bench part, so that total minus
 * bench stays as it was.
 */
#include "rules/reserve_rule.h"

#include "store/records.h"
#include "values/numbers.h"

void AccumulateReserveStats(PlayerRecord& p, int position, const StatsArray& old, const StatsArray& now, int dayOfYear,
                            int expansionDay) {
  // With an expansion day of 400 no date gets this far, so the rule holds all year.
  if (dayOfYear >= expansionDay || !IsReserve(position)) return;
  auto grow = [&](int16_t& bench, int slot) {
    bench = static_cast<int16_t>(bench + RoundedInt16(now[slot] - old[slot]));
  };
  grow(p.Stat1Bench, 1);
  grow(p.Stat2Bench, 2);
  grow(p.Stat4Bench, 4);
  grow(p.Stat5Bench, 5);
  grow(p.Stat6Bench, 6);
  for (int k = 0; k < kExtraSlots; ++k) grow(p.ExtraBench[static_cast<size_t>(k)], static_cast<int>(ExtraEntry(k)));
  // Innings grow in thirds: from 10.2 to 11.1 is two thirds, where plain subtraction would give
  // 0.9.
  if (IsPitcher(position))
    p.Stat3Bench = (Innings::Of(p.Stat3Bench) + (Innings::Of(now[3]) - Innings::Of(old[3]))).Figure();
  else
    p.Stat3Bench += now[3] - old[3];
}

void TakeNewTotals(PlayerRecord& p, const StatsArray& now, int dayOfYear, int expansionDay) {
  // Taken before StoreTotals overwrites them, or the growth would come out as zero.
  const StatsArray old = TotalsOf(p);
  StoreTotals(p, now);
  AccumulateReserveStats(p, p.Position, old, now, dayOfYear, expansionDay);
}
