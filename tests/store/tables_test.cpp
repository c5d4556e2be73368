#include "store/tables.h"

#include <gtest/gtest.h>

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

}  // namespace
