#include "rules/prize_shares.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::array<int64_t, 4> Counts(const std::array<Cents, 4>& shares) {
  return {shares[0].Count(), shares[1].Count(), shares[2].Count(), shares[3].Count()};
}

TEST(PrizeShares, FortyThirtyTwentyAndTheRest) {
  struct Case {
    int64_t fund;
    std::array<int64_t, 4> shares;
  };
  for (Case c : {Case{100000, {40000, 30000, 20000, 10000}}, Case{0, {0, 0, 0, 0}}, Case{1, {0, 0, 0, 1}},
                 Case{33333, {13333, 10000, 6667, 3333}}, Case{5, {2, 2, 1, 0}}})
    EXPECT_EQ(Counts(PrizeShares(Cents::Of(c.fund))), c.shares) << c.fund;
}

// Whatever the fund, the four shares pay it out to the cent, fourth place
// never owes, and the first three are their per cent of it within a cent.
TEST(PrizeShares, AlwaysAddUpToTheFund) {
  for (int64_t fund = 0; fund <= 100000; fund += 7) {
    const std::array<int64_t, 4> s = Counts(PrizeShares(Cents::Of(fund)));
    ASSERT_EQ(s[0] + s[1] + s[2] + s[3], fund) << fund;
    EXPECT_GE(s[3], 0) << fund;
    EXPECT_LE(std::llabs(s[0] * 10 - fund * 4), 10) << fund;
    EXPECT_LE(std::llabs(s[1] * 10 - fund * 3), 10) << fund;
    EXPECT_LE(std::llabs(s[2] * 10 - fund * 2), 10) << fund;
  }
}

}  // namespace
