/*
 * Checks the arithmetic on innings, the rates worked out from them, and the rounding, printing and
 * reading of numbers. In an innings figure the digit after the point counts thirds, so 162.1 means
 * 162 and one third; sums are made in thirds and turned back into such a figure. The rates take
 * their innings through the same type, so its rules for fractions and damaged values reach them
 * too.
 */
#include "values/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "values/innings.h"

namespace {

// An innings figure's arithmetic, figures in and out.
float Decimal(float a) { return Innings::Of(a).Decimal(); }
float Add(float a, float b) { return (Innings::Of(a) + Innings::Of(b)).Figure(); }
float Subtract(float a, float b) { return (Innings::Of(a) - Innings::Of(b)).Figure(); }

TEST(Innings, ToDecimal) {
  // The thirds become .33 and .66, cut to two places and not rounded: 141.2 gives 141.66, and
  // 141.67 would fail.
  EXPECT_FLOAT_EQ(Decimal(162.1f), 162.33f);
  EXPECT_FLOAT_EQ(Decimal(141.2f), 141.66f);
  EXPECT_FLOAT_EQ(Decimal(9.0f), 9.0f);
  EXPECT_FLOAT_EQ(Decimal(0.2f), 0.66f);
  EXPECT_FLOAT_EQ(Decimal(0.1f), 0.33f);
}

TEST(Innings, AddInThirds) {
  struct Case {
    float a, b, sum;
  };
  // Three thirds carry into a whole inning: 100.2 + 55.2 is 155 and four thirds, so 156.1.
  for (Case c : {Case{0.2f, 0.2f, 1.1f}, Case{0.1f, 0.2f, 1.0f}, Case{7.0f, 0.0f, 7.0f}, Case{1.2f, 1.2f, 3.1f},
                 Case{5.1f, 0.2f, 6.0f}, Case{162.1f, 0.1f, 162.2f}, Case{100.2f, 55.2f, 156.1f}})
    EXPECT_FLOAT_EQ(Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(Innings, SubtractInThirds) {
  struct Case {
    float a, b, difference;
  };
  // 10.1 is 31 thirds and 2.2 is 8; the 23 left are 7.2.
  for (Case c : {Case{10.1f, 2.2f, 7.2f}, Case{5.0f, 5.0f, 0.0f}, Case{10.0f, 0.1f, 9.2f}, Case{3.2f, 1.1f, 2.1f},
                 Case{200.0f, 199.2f, 0.1f}})
    EXPECT_FLOAT_EQ(Subtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
}

TEST(Innings, AddingThenSubtractingGivesTheStart) {
  auto innings = [](int whole, int thirds) { return static_cast<float>(whole) + static_cast<float>(thirds) / 10; };
  for (int w = 0; w < 50; ++w)
    for (int t = 0; t < 3; ++t)
      for (int w2 = 0; w2 < 20; ++w2)
        for (int t2 = 0; t2 < 3; ++t2) {
          float a = innings(w, t), b = innings(w2, t2);
          ASSERT_FLOAT_EQ(Subtract(Add(a, b), b), a) << a << " " << b;
        }
}

// A damaged record can hold any bit pattern in the innings slot.
TEST(Innings, DamagedValuesReadSafely) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A NaN reads as no innings, so it leaves the other operand of a sum or difference as it was.
  EXPECT_FLOAT_EQ(Decimal(nan), 0.0f);
  EXPECT_FLOAT_EQ(Add(nan, 1.2f), 1.2f);
  EXPECT_FLOAT_EQ(Subtract(5.1f, nan), 5.1f);
  EXPECT_FLOAT_EQ(EarnedRunAverage(Innings::Of(nan), 3), 0.0f);
  EXPECT_EQ(NumberText(Decimal(nan)), " 0");
  // 3E+30 is far beyond any 64-bit count of thirds, yet has to come through unchanged.
  EXPECT_EQ(NumberText(Add(3e30f, 0.0f)), " 3E+30");
  EXPECT_FLOAT_EQ(Subtract(1e12f, 0.0f), 1e12f);
  EXPECT_EQ(RoundedInt16(std::nan("")), 0);
}

TEST(RateStatistics, EraRatioAverage) {
  EXPECT_FLOAT_EQ(EarnedRunAverage(Innings::Of(9.0f), 3), 3.00f);
  // The cut decimal shows in the result: 5 * 9 / 10.33 is 4.356, so 4.36, while a full third would
  // give 4.3548 and so 4.35.
  EXPECT_FLOAT_EQ(EarnedRunAverage(Innings::Of(10.1f), 5), 4.36f);
  EXPECT_FLOAT_EQ(EarnedRunAverage(Innings::Of(9.0f), 0), 0.0f);
  EXPECT_FLOAT_EQ(EarnedRunAverage(Innings::Of(0.0f), 4), 0.0f);
  EXPECT_FLOAT_EQ(PitchingRatio(Innings::Of(6.2f), 9), 1.351f);
  EXPECT_FLOAT_EQ(PitchingRatio(Innings::Of(0.0f), 9), 0.0f);
  // At bats come first, then hits. Without at bats the average is 0, even with hits on record, and
  // nothing is divided by zero.
  EXPECT_FLOAT_EQ(BattingAverage(10, 3), 0.300f);
  EXPECT_FLOAT_EQ(BattingAverage(3, 1), 0.333f);
  EXPECT_FLOAT_EQ(BattingAverage(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(BattingAverage(0, 5), 0.0f);
}

TEST(RoundTo, HalvesGoUp) {
  EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 3);
  // The second argument is the power of ten of the last place kept: -3 rounds to thousandths.
  EXPECT_NEAR(RoundTo(0.3335, -3), 0.334, 1e-12);
  EXPECT_NEAR(RoundTo(4.3562, -2), 4.36, 1e-12);
  EXPECT_NEAR(RoundTo(162.1000061, -1), 162.1, 1e-12);
}

TEST(NumberText, SingleAndDouble) {
  struct Case {
    float value;
    const char* text;
  };
  // A float prints with at most seven significant digits, so 12345678 turns to exponent form; the
  // doubles below keep more digits.
  for (Case c : {Case{15, " 15"}, Case{14.5f, " 14.5"}, Case{0.2857f, " .2857"}, Case{0, " 0"}, Case{-3, "-3"},
                 Case{-0.25f, "-.25"}, Case{12.5f, " 12.5"}, Case{1234567, " 1234567"}, Case{0.1f, " .1"},
                 Case{12345678, " 1.234568E+07"}, Case{162.1f, " 162.1"}})
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  EXPECT_EQ(NumberText(123456789012.5), " 123456789012.5");
  EXPECT_EQ(NumberText(0.1 + 0.2), " .3");
  EXPECT_EQ(NumberText(35.0), " 35");
}

TEST(NumberFromText, TheOneReadingRule) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks are skipped, even inside a number, and reading stops at the first character that cannot
  // continue it: "1 2" is 12, "1.2.3" is 1.2 and "abc" is 0.
  for (Case c : {Case{"00 00 00", 0}, Case{"", 0}, Case{"        ", 0}, Case{" 12.5", 12.5}, Case{"1 2", 12},
                 Case{"-4.25x", -4.25}, Case{"abc", 0}, Case{" .5", 0.5}, Case{"3.", 3}, Case{"+7", 7}, Case{"- 2", -2},
                 Case{"1.2.3", 1.2}})
    EXPECT_DOUBLE_EQ(NumberFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(PrintTemplates, EveryTemplateInUse) {
  struct Case {
    const char* pattern;
    double value;
    const char* text;
  };
  // The dollar sign stays in front and the padding follows it. A minus takes up one of the places.
  // 2.005 prints as 2.00 because the nearest double lies just below it.
  for (Case c : {Case{"###", 5, "  5"}, Case{"###", 123, "123"}, Case{"###.#", 162.1f, "162.1"},
                 Case{"###.#", 7, "  7.0"}, Case{"##.##", 4.36f, " 4.36"}, Case{"##.##", 0, " 0.00"},
                 Case{"#.###", 1.351f, "1.351"}, Case{".###", 0.3f, ".300"}, Case{".###", 0.333f, ".333"},
                 Case{".###", 0, ".000"}, Case{"###.##", 3, "  3.00"}, Case{"###.###", 1.5, "  1.500"},
                 Case{"$##.##", 5, "$ 5.00"}, Case{"$###.##", 12.5, "$ 12.50"}, Case{"$####.##", 260, "$ 260.00"},
                 Case{"$#####.##", 1234.567, "$ 1234.57"}, Case{"###", -5, " -5"}, Case{"##.##", 2.005, " 2.00"}})
    EXPECT_EQ(FormatNumber(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

TEST(PrintTemplates, ANumberThatDoesNotFitShowsWholeBehindAPercentSign) {
  EXPECT_EQ(FormatNumber(".###", 1.0), "%1.000");
  EXPECT_EQ(FormatNumber("###", 1234), "%1234");
  // The percent sign goes between the dollar sign and the number.
  EXPECT_EQ(FormatNumber("$##.##", 150), "$%150.00");
  EXPECT_EQ(FormatNumber("##.##", 99.996), "%100.00");  // rounding carries past the field
}

}  // namespace
