#include "rules/reserve_rule.h"

#include <gtest/gtest.h>

namespace {

std::vector<float> Slots(const StatLine& s) {
  return {static_cast<float>(s.s1), static_cast<float>(s.s2), s.s3,
          static_cast<float>(s.s4), static_cast<float>(s.s5), static_cast<float>(s.s6)};
}

TEST(AccumulateReserveStats, TheReserveRule) {
  // Each slot grows by its own amount, so that every one is seen set apart.
  StatsArray before{0, 100, 20, 10, 30, 5, 3, 0}, after{0, 110, 23, 12, 31, 8, 4, 0};
  const StatLine growth{10, 3, 2, 1, 3, 1}, none{};
  struct Case {
    int day, position;
    StatLine bench;
  };
  for (Case c : {Case{150, 26, growth}, Case{150, 20, none}, Case{250, 26, none}, Case{243, 26, none}}) {
    PlayerRecord p;
    AccumulateReserveStats(p, c.position, before, after, c.day, 243);
    EXPECT_EQ(Slots(Bench(p)), Slots(c.bench)) << c.day << "/" << c.position;
  }
  // A reserve pitcher's six slots, the innings in thirds.
  PlayerRecord reserveArm;
  AccumulateReserveStats(reserveArm, 11, StatsArray{0, 5, 1, 60.1f, 50, 20, 15, 0},
                         StatsArray{0, 6, 3, 70, 58, 22, 18, 0}, 150, 243);
  EXPECT_EQ(reserveArm.Stat1Bench, 1);
  EXPECT_EQ(reserveArm.Stat2Bench, 2);
  EXPECT_FLOAT_EQ(reserveArm.Stat3Bench, 9.2f);
  EXPECT_EQ(reserveArm.Stat4Bench, 8);
  EXPECT_EQ(reserveArm.Stat5Bench, 2);
  EXPECT_EQ(reserveArm.Stat6Bench, 3);
  PlayerRecord arm;
  arm.Stat3Bench = 1.1f;
  AccumulateReserveStats(arm, 11, StatsArray{0, 0, 0, 9.2f, 0, 0, 0, 0}, StatsArray{0, 0, 0, 10.1f, 0, 0, 0, 0}, 100,
                         243);
  EXPECT_FLOAT_EQ(arm.Stat3Bench, 2.0f);  // 1 1/3 and 2/3 more make 2 innings
  PlayerRecord late;
  AccumulateReserveStats(late, 26, before, after, 366, 400);
  EXPECT_EQ(late.Stat1Bench, 10);  // with no expansion reserves never count
}

// The extra statistics a league keeps follow the rule as the six slots do.
TEST(AccumulateReserveStats, AnExtraStatisticOfAReserveGoesToHisBenchToo) {
  StatsArray before{}, after{};
  before[ExtraEntry(extra::kRuns)] = 40, after[ExtraEntry(extra::kRuns)] = 46;
  before[ExtraEntry(extra::kStrikeouts)] = 70, after[ExtraEntry(extra::kStrikeouts)] = 75;
  for (auto [day, position, runs, strikeouts] : {std::tuple{150, 26, 6, 5}, {150, 20, 0, 0}, {250, 26, 0, 0}}) {
    PlayerRecord p;
    p.ExtraBench[extra::kRuns] = 2;
    AccumulateReserveStats(p, position, before, after, day, 243);
    EXPECT_EQ(p.ExtraBench[extra::kRuns], 2 + runs) << day << "/" << position;
    EXPECT_EQ(p.ExtraBench[extra::kStrikeouts], strikeouts) << day << "/" << position;
  }
  PlayerRecord arm;
  arm.Position = 11;
  arm.ExtraTotal[extra::kStrikeoutsPitched] = 30;
  StatsArray now = TotalsOf(arm);
  now[ExtraEntry(extra::kStrikeoutsPitched)] = 38;
  TakeNewTotals(arm, now, 150, 243);
  EXPECT_EQ(arm.ExtraTotal[extra::kStrikeoutsPitched], 38);
  EXPECT_EQ(arm.ExtraBench[extra::kStrikeoutsPitched], 8);
}

// A new total replaces the old one; before the expansion day a reserve's
// growth since the old one goes to his bench part as well.
TEST(TakeNewTotals, TheTotalsAndTheReserveRule) {
  PlayerRecord p;
  p.Position = 26;
  StoreTotals(p, StatsArray{0, 100, 20, 1, 30, 5, 0, 0});
  p.Stat2Bench = 4;
  TakeNewTotals(p, StatsArray{0, 110, 23, 2, 31, 5, 0, 0}, 150, 243);
  EXPECT_EQ(p.Stat1Total, 110);
  EXPECT_EQ(p.Stat2Total, 23);
  EXPECT_EQ(p.Stat1Bench, 10);
  EXPECT_EQ(p.Stat2Bench, 7);
  EXPECT_FLOAT_EQ(p.Stat3Bench, 1);
  p.Position = 20;  // active: what he adds counts
  TakeNewTotals(p, StatsArray{0, 120, 25, 3, 32, 5, 0, 0}, 150, 243);
  EXPECT_EQ(p.Stat1Total, 120);
  EXPECT_EQ(p.Stat1Bench, 10);
}

}  // namespace
