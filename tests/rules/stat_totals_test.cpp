#include "rules/stat_totals.h"

#include <gtest/gtest.h>

namespace {

TEST(InningsRefused, ThirdsAboveTwoAndSlashes) {
  struct Case {
    const char* text;
    bool refused;
  };
  for (Case c : {Case{"162.1", false}, Case{"162.2", false}, Case{"162.3", true}, Case{"141.5", true},
                 Case{"9 1/3", true}, Case{"1/3", true}, Case{"162", false}, Case{"", false}, Case{"   ", false},
                 Case{"162.0  ", false}, Case{"7.9  ", true}})
    EXPECT_EQ(InningsRefused(c.text), c.refused) << '"' << c.text << '"';
}

// Slot 3 (innings, or a batter's home runs) is kept as typed; the others
// are whole numbers of the record, rounded half away from zero.
TEST(StatTotals, StoredAndReadBack) {
  PlayerRecord p;
  StoreTotals(p, StatsArray{0, 12.5f, 2.4f, 162.1f, -1.5f, 60, 45, 0});
  EXPECT_EQ(p.Stat1Total, 13);
  EXPECT_EQ(p.Stat2Total, 2);
  EXPECT_FLOAT_EQ(p.Stat3Total, 162.1f);
  EXPECT_EQ(p.Stat4Total, -2);
  EXPECT_EQ(TotalsOf(p), (StatsArray{0, 13, 2, 162.1f, -2, 60, 45, 0}));
}

}  // namespace
