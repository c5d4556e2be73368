// A change that rewrites a file shorter leaves it exactly as long as its new
// content, made at once or finished at the next start: News.dat is written
// again at other lengths every week.
#include <gtest/gtest.h>

#include <fstream>

#include "roster_fixture.h"
#include "store/change.h"
#include "store/recovery.h"
#include "write_stops.h"

namespace {

// A text file's bytes: every line ends in CR LF.
std::string TextOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const std::string kLongReport = TextOf(std::vector<std::string>(40, "last week's report, a line of it"));

struct Rewrite {
  const char* name;
  std::vector<std::string> lines;  // what the change writes
};

const Rewrite kRewrites[] = {
    {"fewer lines", {"this week's report", "in two lines"}},
    {"the old text's beginning alone", {"last week's report, a line of it"}},
    {"nothing", {}},
};

// A league whose News.dat holds the long report.
std::unique_ptr<RosterRun> LeagueWithLongReport() {
  auto r = std::make_unique<RosterRun>();
  std::ofstream(r->dir / "News.dat", std::ios::binary) << kLongReport;
  return r;
}

TEST(ShorterFile, ARewriteLeavesTheFileAsLongAsItsNewContent) {
  for (const Rewrite& w : kRewrites) {
    const auto rewrite = [&](RosterRun& r) {
      Change change(r.league, "League Standings");
      WriteLeagueLines(change, "News.dat", w.lines);
      change.Commit();
    };
    const std::string expected = TextOf(w.lines);
    auto made = LeagueWithLongReport();
    rewrite(*made);
    EXPECT_EQ(made->Bytes("News.dat"), expected) << w.name;

    // Stopped with its record whole, and finished by the next start.
    const int stop = StopsOf<RosterRun>(LeagueWithLongReport, rewrite).recordWhole;
    auto stopped = LeagueWithLongReport();
    StopAtWrite(stopped->host.drives, stop, [&] { rewrite(*stopped); });
    ASSERT_EQ(stopped->Bytes("News.dat"), kLongReport) << w.name;
    EXPECT_EQ(RecoverLeague(stopped->host.drives, "C:\\").outcome, Recovery::kFinished) << w.name;
    EXPECT_EQ(stopped->Bytes("News.dat"), expected) << w.name;
  }
}

}  // namespace
