#include "platform/visible_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Visible, ControlsShowAsTheirPictures) {
  struct Case {
    std::string text, shown;
  };
  const std::vector<Case> cases = {
      {"Kirby Puckett", "Kirby Puckett"},
      {"Jos\xC3\xA9 Canseco \xE2\x80\x94 A's", "Jos\xC3\xA9 Canseco \xE2\x80\x94 A's"},  // marks and dashes stay
      {"\x1b]0;owned\x07", "\u241B]0;owned\u2407"},                                      // a retitled terminal
      {"\x1b[2J\x1b[H", "\u241B[2J\u241B[H"},                                            // a cleared one
      {"Joe\r\nweek.csv:9: forged", "Joe\u240D\u240Aweek.csv:9: forged"},                // a forged line
      {std::string("a\0b\tc\x7F", 6), "a\u2400b\u2409c\u2421"},
      {"\xC2\x9B\x32J", "\uFFFD2J"},                    // a C1 control sequence introducer
      {"abc\xE2\x80\xAE\x66\x65\x64", "abc\uFFFDfed"},  // a right-to-left override
      {"Pe\xF1\x61", "Pe\uFFFDa"},                      // a byte that is no UTF-8
      {"\xC0\xAF", "\uFFFD\uFFFD"},                     // an overlong slash
  };
  for (const Case& c : cases) EXPECT_EQ(Visible(c.text), c.shown) << c.text;
}

TEST(Visible, ALongTextIsCutWithAMark) {
  EXPECT_EQ(Visible(std::string(kVisibleLength, 'x')), std::string(kVisibleLength, 'x'));
  EXPECT_EQ(Visible(std::string(60u << 20, 'x')), std::string(kVisibleLength, 'x') + "\u2026");
  // Characters are counted, not bytes.
  std::string accents;
  for (int i = 0; i < 10; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(Visible(accents, 4), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\u2026");
  EXPECT_EQ(Visible("\x1b\x1b\x1b", 2), "\u241B\u241B\u2026");
}

}  // namespace
