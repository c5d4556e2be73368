/*
 * Checks that amounts counted in whole cents survive the way from floating-point dollars or text
 * and back to printed text.
 */
#include "values/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Money, CentsFromDollarsTextsAndBack) {
  EXPECT_EQ(ToCents(2.10f).Count(), 210);  // single precision 2.0999999 is 210 cents
  EXPECT_EQ(ToCents(0.35f).Count(), 35);
  EXPECT_EQ(ToCents(1010.45).Count(), 101045);
  EXPECT_EQ(ToCents(-4.75).Count(), -475);
  // A NaN counts as no money.
  EXPECT_EQ(ToCents(std::numeric_limits<double>::quiet_NaN()).Count(), 0);
  EXPECT_EQ(CentsFromText("00 00 00").Count(), 0);
  EXPECT_EQ(CentsFromText(" 12.5").Count(), 1250);
  EXPECT_EQ(CentsFromText("2.2").Count(), 220);
  EXPECT_EQ(CentsFromText("1 0").Count(), 1000);  // blanks anywhere are skipped
  struct Case {
    int64_t cents;
    const char* text;
  };
  // An amount that is not negative has a blank where the minus would stand. Zeros ending the
  // fraction and a zero before the point are dropped, so 5 cents is " .05" and 220 cents " 2.2".
  for (Case c : {Case{0, " 0"}, Case{220, " 2.2"}, Case{101050, " 1010.5"}, Case{101045, " 1010.45"}, Case{5, " .05"},
                 Case{-475, "-4.75"}, Case{1000000, " 10000"}})
    EXPECT_EQ(MoneyText(Cents::Of(c.cents)), c.text) << c.cents;
  EXPECT_DOUBLE_EQ(ToDollars(Cents::Of(101045)), 1010.45);
}

TEST(Money, AFieldKeepsTheCentsWhereTheBlankWouldNotFit) {
  EXPECT_EQ(MoneyField(Cents::Of(101045), 8), " 1010.45");
  EXPECT_EQ(MoneyField(Cents::Of(1000055), 8), "10000.55");  // nine characters with the blank
  EXPECT_EQ(CentsFromText(MoneyField(Cents::Of(1000055), 8)).Count(), 1000055);
}

}  // namespace
