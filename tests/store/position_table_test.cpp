#include "store/position_table.h"

#include <gtest/gtest.h>

#include "store/records.h"

namespace {

TEST(Tables, Positions) {
  // Long names are padded with code 255 to their column: 8 for pitchers, 9 for batters.
  EXPECT_EQ(PositionLongName(1), "Starter\xFF");
  EXPECT_EQ(PositionLongName(10), "Reliever");
  EXPECT_EQ(PositionLongName(11), "Reserve\xFF");
  EXPECT_EQ(PositionLongName(12), "Catcher\xFF\xFF");
  EXPECT_EQ(PositionLongName(17), "ShortStop");
  EXPECT_EQ(PositionLongName(18), "Corner\xFF\xFF\xFF");
  EXPECT_EQ(PositionLongName(26), "Reserve\xFF\xFF");
  EXPECT_EQ(PositionShortName(17), "SS");
  EXPECT_EQ(PositionShortName(19), "MI");
  EXPECT_EQ(PositionShortName(26), "RES");
  // A code outside the tables names nothing.
  for (int code : {0, 27, -1}) {
    EXPECT_EQ(PositionLongName(code), "") << code;
    EXPECT_EQ(PositionShortName(code), "") << code;
  }
}

// The kinds of a code: a row without a position (0, or damaged) sides with
// the pitchers, so the standings add it and the print-out lists it there,
// and a player traded or pushed aside from it waits in the pitchers' reserve.
TEST(Tables, PositionKinds) {
  struct Case {
    int code;
    bool pitcher, reserve, code1to26, pitchersSide;
    int reserveOf;
  };
  const Case cases[] = {
      {-1, false, false, false, true, 11}, {0, false, false, false, true, 11}, {1, true, false, true, true, 11},
      {10, true, false, true, true, 11},   {11, true, true, true, true, 11},   {12, false, false, true, false, 26},
      {25, false, false, true, false, 26}, {26, false, true, true, false, 26}, {27, false, false, false, false, 26},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPitcher(c.code), c.pitcher) << c.code;
    EXPECT_EQ(IsReserve(c.code), c.reserve) << c.code;
    EXPECT_EQ(IsPositionCode(c.code), c.code1to26) << c.code;
    EXPECT_EQ(OnPitchersSide(c.code), c.pitchersSide) << c.code;
    EXPECT_EQ(ReserveOf(c.code), c.reserveOf) << c.code;
  }
}

}  // namespace
