/*
 * Checks UTF-8 decoding from two sides: whole texts run through the callback decoder, the validity
 * check and the CP437 conversion, and single bytes fed to the decoder by hand. One table drives
 * the first part, each row giving the expected result of all three functions. The encoder is
 * tested last, with its longest output decoded again as a round trip.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "platform/cp437.h"

namespace {

constexpr char32_t kBad = kReplacementCharacter;

// Gathers what the callback receives, so a table row can compare the complete sequence,
// replacements included.
std::u32string Decoded(const std::string& bytes) {
  std::u32string out;
  DecodeUtf8(bytes, [&out](char32_t cp) { out += cp; });
  return out;
}

struct Case {
  const char* name;
  std::string bytes;
  std::u32string characters;  // a broken sequence reads as kBad, once
  // A byte offset to where the broken sequence starts, not to the byte that broke it: "ab\xE2\x82"
  // gives 2.
  size_t firstInvalid;        // npos when the text is well-formed
  std::string cp437;
};

class Utf8Cases : public ::testing::TestWithParam<Case> {};

// The decoder, the validity check of the files and the conversion to the
// code page agree on every text, because they are one.
TEST_P(Utf8Cases, DecodeCheckAndConvertAgree) {
  const Case& c = GetParam();
  EXPECT_EQ(Decoded(c.bytes), c.characters);
  EXPECT_EQ(FirstInvalidUtf8(c.bytes), c.firstInvalid);
  EXPECT_EQ(Utf8ToCp437(c.bytes), c.cp437);
}

constexpr size_t kWhole = std::string::npos;

// Replacements are counted by how far a sequence was still possible. E2 82 is a good beginning, so
// when C3 cuts it off the two bytes give one kBad. E0 cannot be followed by 80, so E0, 80 and AF
// give one each. In that cut-off row the \x82 of the result is the CP437 code of e acute, not the
// input byte. Literals are split before an "a" because a hex escape would swallow it as another
// digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Cases,
    ::testing::Values(Case{"ascii", "Ken Griffey Jr.", U"Ken Griffey Jr.", kWhole, "Ken Griffey Jr."},
                      Case{"accents",
                           "Pe\xC3\xB1"
                           "a Caf\xC3\xA9s",
                           U"Pe\u00F1a Caf\u00E9s", kWhole,
                           "Pe\xA4"
                           "a Caf\x82s"},
                      Case{"three and four bytes", "\xE2\x82\xAC \xF0\x9F\x98\x80!", U"\u20AC \U0001F600!", kWhole,
                           "? ?!"},
                      Case{"latin-1 byte keeps what follows", "Caf\xE9s", {'C', 'a', 'f', kBad, 's'}, 3, "Caf?s"},
                      Case{"overlong slash", "\xC0\xAF", {kBad, kBad}, 0, "??"},
                      Case{"overlong three bytes", "a\xE0\x80\xAF", {'a', kBad, kBad, kBad}, 1, "a???"},
                      Case{"surrogate", "\xED\xA0\x80z", {kBad, kBad, kBad, 'z'}, 0, "???z"},
                      Case{"beyond the last code point", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}, 0, "????"},
                      Case{"a lead cut by another", "\xE2\x82\xC3\xA9", {kBad, U'\u00E9'}, 0, "?\x82"},
                      Case{"cut short at the end", "ab\xE2\x82", {'a', 'b', kBad}, 2, "ab?"},
                      Case{"stray continuation", "x\x80y", {'x', kBad, 'y'}, 1, "x?y"},
                      Case{"past the first eight ascii",
                           "0123456789\xFF",
                           {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', kBad},
                           10,
                           "0123456789?"}),
    CASE_NAMES(name, false));

TEST(Utf8Decoder, FedByteByByte) {
  Utf8Decoder d;
  EXPECT_EQ(d.Feed(0xE2), Utf8Decoder::Step::kMore);
  EXPECT_TRUE(d.Pending());
  EXPECT_EQ(d.Feed(0x82), Utf8Decoder::Step::kMore);
  EXPECT_EQ(d.Feed(0xAC), Utf8Decoder::Step::kChar);
  EXPECT_EQ(d.CodePoint(), U'\u20AC');
  EXPECT_FALSE(d.Pending());
  // Broken by a byte that starts something else: that byte is fed again.
  EXPECT_EQ(d.Feed(0xC3), Utf8Decoder::Step::kMore);
  // kBroken ends the C3 sequence without using up 'a'. A caller that ignored Again() here would
  // lose a good character; one that fed 0xFF again would never get past it.
  EXPECT_EQ(d.Feed('a'), Utf8Decoder::Step::kBroken);
  EXPECT_TRUE(d.Again());
  EXPECT_FALSE(d.Pending());
  EXPECT_EQ(d.Feed('a'), Utf8Decoder::Step::kChar);
  // A byte no character begins with is broken by itself.
  EXPECT_EQ(d.Feed(0xFF), Utf8Decoder::Step::kBroken);
  EXPECT_FALSE(d.Again());
}

// One code point for each encoded length from one to four bytes, then U+10FFFF, the highest there
// is.
TEST(Utf8Bytes, EveryLength) {
  EXPECT_EQ(Utf8Bytes(U'A'), "A");
  EXPECT_EQ(Utf8Bytes(U'\u00E9'), "\xC3\xA9");
  EXPECT_EQ(Utf8Bytes(U'\u2591'), "\xE2\x96\x91");
  EXPECT_EQ(Utf8Bytes(U'\U0001F600'), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Decoded(Utf8Bytes(U'\U0010FFFF')), U"\U0010FFFF");
}

}  // namespace
