#include "rules/reserve_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(AccumulateReserveStats, TheReserveRule) {
  StatsArray before{0, 100, 20, 10, 30, 5, 0, 0}, after{0, 110, 23, 12, 31, 5, 0, 0};
  struct Case {
    int day, position;
    int16_t benchHits;
    float benchHomeRuns;
  };
  for (Case c : {Case{150, 26, 3, 2}, Case{150, 20, 0, 0}, Case{250, 26, 0, 0}, Case{243, 26, 0, 0}}) {
    PlayerRecord p;
    AccumulateReserveStats(p, c.position, before, after, c.day, 243);
    EXPECT_EQ(p.Stat2Bench, c.benchHits) << c.day << "/" << c.position;
    EXPECT_FLOAT_EQ(p.Stat3Bench, c.benchHomeRuns) << c.day << "/" << c.position;
  }
  PlayerRecord arm;
  arm.Stat3Bench = 1.1f;
  AccumulateReserveStats(arm, 11, StatsArray{0, 0, 0, 9.2f, 0, 0, 0, 0}, StatsArray{0, 0, 0, 10.1f, 0, 0, 0, 0}, 100,
                         243);
  EXPECT_FLOAT_EQ(arm.Stat3Bench, 2.0f);  // 1 1/3 and 2/3 more make 2 innings
  PlayerRecord late;
  AccumulateReserveStats(late, 26, before, after, 366, 400);
  EXPECT_EQ(late.Stat1Bench, 10);  // with no expansion reserves never count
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
