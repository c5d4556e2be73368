#include "platform/printed_page.h"

#include <gtest/gtest.h>

namespace {

// The lines after which the form is fed, counting one line at a time.
std::vector<int> Feeds(PageCount page, int lines) {
  std::vector<int> feeds;
  for (int line = 1; line <= lines; ++line)
    if (page.Counted()) feeds.push_back(line);
  return feeds;
}

// A page of 62 is fed after its 63rd counted line, and the count starts
// again from 0, so each later page takes 63 as well; a count that starts
// with a heading on the page comes to its first feed that much sooner.
TEST(PrintedPage, FedOnceTheCountPassesTheLength) {
  EXPECT_EQ(Feeds(PageCount(kPageLines), 190), (std::vector<int>{63, 126, 189}));
  EXPECT_EQ(Feeds(PageCount(kRosterPageLines, 5), 112), (std::vector<int>{51, 107}));
}

// Lines added without a look at the length feed nothing themselves: the
// next counted line does, and a page of the print-out's own starts afresh.
TEST(PrintedPage, AddedLinesAndNewPages) {
  PageCount page(10);
  page.Add(10);
  EXPECT_EQ(page.Room(), 0);
  page.Add(3);
  EXPECT_EQ(page.Room(), -3);
  EXPECT_TRUE(page.Counted());
  EXPECT_EQ(page.Lines(), 0);

  page.Add(4);
  EXPECT_FALSE(page.Counted(6));  // 10 lines: full only past the length
  page.NewPage();
  EXPECT_EQ(page.Room(), 10);
  EXPECT_FALSE(page.Counted(10));
  EXPECT_TRUE(page.Counted(4));  // a player of four lines that goes past
}

}  // namespace
