/*
 * Pins down the string helpers by feeding each one literals and comparing whole results, so lost
 * or extra blanks show up. The helpers fall into three groups: those that cut blanks or fit text
 * to a width, those that fold letter case, and a test for digits. No state passes between the
 * tests.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, TrimmingAndFields) {
  EXPECT_EQ(Trimmed("open   "), "open");
  EXPECT_EQ(Trimmed(" open"), " open");
  EXPECT_EQ(Trimmed("   "), "");
  EXPECT_EQ(Stripped("  c:\\league  "), "c:\\league");
  EXPECT_EQ(FieldText("ab", 4), "ab  ");
  EXPECT_EQ(FieldText("abcdef", 4), "abcd");
  EXPECT_EQ(UpperCase("St Louis 1b"), "ST LOUIS 1B");
}

// Stripped cuts only spaces and keeps tabs, while WithoutOuterSpace takes both; text made up of
// nothing else comes back empty.
TEST(Text, BlanksCutAtOneEndOrBoth) {
  EXPECT_EQ(TrimmedLeft("   $12.50 "), "$12.50 ");
  EXPECT_EQ(TrimmedLeft("   "), "");
  EXPECT_EQ(TrimmedLeft(""), "");
  EXPECT_EQ(Stripped("   "), "");
  EXPECT_EQ(Stripped("\tx\t"), "\tx\t");  // a field's blanks are blanks alone
  EXPECT_EQ(WithoutOuterSpace(" \t12 \t"), "12");
  EXPECT_EQ(WithoutOuterSpace("\t a b \t"), "a b");
  EXPECT_EQ(WithoutOuterSpace(" \t "), "");
}

// Only the letters a-z fold: a CP437 letter above 127 (u umlaut, 0x81, and
// its capital, 0x9A) is compared as it stands.
TEST(Text, CaseBlindComparisons) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // "[" is 0x5B and "{" is 0x7B, the same 0x20 apart as the two cases of a letter, so folding by
  // that bit alone would wrongly match them.
  for (const Case& c : std::initializer_list<Case>{{"TEAM1.DAT", "team1.dat", true},
                                                   {"Brntr.Jnl", "brntr.jnl", true},
                                                   {"team1.dat", "team1.da", false},
                                                   {"m\x81ller", "M\x9ALLER", false},
                                                   {"", "", true},
                                                   {"[", "{", false}})
    EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
  EXPECT_TRUE(EndsWithIgnoringCase("Standing.TMP", ".tmp"));
  EXPECT_TRUE(EndsWithIgnoringCase(".tmp", ".TMP"));
  // Text shorter than the suffix has to give false, not a comparison that starts before its
  // beginning.
  EXPECT_FALSE(EndsWithIgnoringCase("tmp", ".tmp"));
  EXPECT_FALSE(EndsWithIgnoringCase("x.tmpl", ".tmp"));
  EXPECT_EQ(LowerLetter('Q'), 'q');
  EXPECT_EQ(LowerLetter('q'), 'q');
  EXPECT_EQ(LowerLetter('@'), '@');
  EXPECT_EQ(UpperLetter('\x81'), '\x81');
}

TEST(Text, DigitsAlone) {
  EXPECT_TRUE(AllDigits("0"));
  EXPECT_TRUE(AllDigits("0123456789"));
  // Empty text holds no wrong character, yet it does not count as digits.
  EXPECT_FALSE(AllDigits(""));
  EXPECT_FALSE(AllDigits(" 1"));
  EXPECT_FALSE(AllDigits("1a"));
  EXPECT_FALSE(AllDigits("-1"));
}

}  // namespace
