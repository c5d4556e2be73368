/*
 * Checks SplitLine, which cuts the first line off a text: the line replaces `text` and what
 * remains goes to `rest`, so feeding `rest` back in wraps a whole paragraph.
 */
#include "ui/split_line.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitLine, TextThatFitsIsPaddedWithNoRest) {
  // The old content of `rest` must be cleared, or a wrapping loop would never end.
  std::string text(30, 'a'), rest = "junk";
  SplitLine(text, rest, 40);
  EXPECT_EQ(text, std::string(30, 'a') + std::string(10, ' '));
  EXPECT_EQ(rest, "");
}

TEST(SplitLine, CutAtTheLastBlankWithinWidthPlusOne) {
  std::string text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj";  // 49 characters
  std::string rest;
  SplitLine(text, rest, 40);
  EXPECT_EQ(text, "aaaa bbbb cccc dddd eeee ffff gggg hhhh ");
  EXPECT_EQ(rest, "iiii jjjj");
  // a blank exactly at position width + 1 ends the line at the width
  std::string exact = std::string(10, 'x') + " yy", r2;
  SplitLine(exact, r2, 10);
  EXPECT_EQ(exact, std::string(10, 'x'));
  EXPECT_EQ(r2, "yy");
}

TEST(SplitLine, LongWordIsCut) {
  std::string text = std::string(15, 'w').append(" z"), rest;
  SplitLine(text, rest, 10);
  EXPECT_EQ(text, std::string(10, 'w'));
  EXPECT_EQ(rest, "wwwww z");
}

// A # within the width ends the line unpadded, and the rest gets a three-blank indent. As first
// character it is plain text.
TEST(SplitLine, HashEndsAParagraph) {
  std::string text = "Hello#World goes on", rest;
  SplitLine(text, rest, 72);
  EXPECT_EQ(text, "Hello");
  EXPECT_EQ(rest, "   World goes on");
  std::string first = "#not a mark here", r;
  SplitLine(first, r, 72);
  EXPECT_EQ(first, "#not a mark here" + std::string(56, ' '));
  EXPECT_EQ(r, "");
  std::string beyond = "abcdefghij#k", r3;  // the # lies past the width
  SplitLine(beyond, r3, 5);
  EXPECT_EQ(beyond, "abcde");
  EXPECT_EQ(r3, "fghij#k");
}

// The lines are "one two", "three four", "five six", "seven eight" and "nine ten", each padded to
// 12.
TEST(SplitLine, AllLinesOfAParagraph) {
  std::string text = "one two three four five six seven eight nine ten", rest;
  int lines = 0;
  while (!text.empty()) {
    SplitLine(text, rest, 12);
    EXPECT_EQ(text.size(), 12u);
    text = rest;
    ++lines;
  }
  EXPECT_EQ(lines, 5);
}

}  // namespace
