/*
 * Types one character into a line that is already full and checks how the text is split: what
 * stays, what moves to the next line, and on which of the two the cursor lands.
 */
#include "ui/line_wrap.h"

#include <gtest/gtest.h>

namespace {

TEST(WrapTyped, TheWordThatNoLongerFitsGoesOn) {
  const struct {
    const char* name;
    std::string line;
    int at;
    char ch;
    WrappedLine wrapped;
  } cases[] = {
      {"typed at the end: the word goes on", "aaa bbb", 7, 'c', {"aaa", "bbbc", true, 4}},
      {"a blank at the end starts the next line", "aaa bbb", 7, ' ', {"aaa bbb", "", true, 0}},
      {"a word as long as the line is cut", "abcdefg", 7, 'h', {"abcdefg", "h", true, 1}},
      {"a blank only in front cuts at the width", " abcdef", 7, 'g', {" abcdef", "g", true, 1}},
      {"inserted early: the last word goes on, the cursor stays", "aa bb cc", 1, 'X', {"aXa bb", "cc", false, 2}},
      {"inserted into the last word: the cursor goes with it", "aa bb cc", 7, 'X', {"aa bb", "cXc", true, 2}},
  };
  for (const auto& c : cases) {
    // The width is the line's own length, so one more character overflows it. Typing X at offset 7
    // of "aa bb cc" gives "aa bb cXc", cut before "cXc".
    const WrappedLine w = WrapTyped(c.line, c.at, c.ch, static_cast<int>(c.line.size()));
    EXPECT_EQ(w.kept, c.wrapped.kept) << c.name;
    EXPECT_EQ(w.carried, c.wrapped.carried) << c.name;
    EXPECT_EQ(w.onNextLine, c.wrapped.onNextLine) << c.name;
    EXPECT_EQ(w.cursor, c.wrapped.cursor) << c.name;
  }
}

}  // namespace
