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

}  // namespace
