// A standings run over an older, longer News.dat (a week whose newsletter
// was never printed) leaves the new report alone in it, made at once or
// finished at the next start after a stop.
#include <gtest/gtest.h>

#include <fstream>

#include "roster_fixture.h"
#include "rules/standings_ranking.h"
#include "stats/standings_screens.h"
#include "store/change.h"
#include "store/recovery.h"
#include "write_stops.h"

namespace {

// The calculation through its nine windows, each left with a key.
void Calculate(RosterRun& r) {
  for (int k = 0; k < kCategories; ++k) r.console.Type('x');
  CalculateStandings(r.ui, r.league);
}

// A league with a pitcher and a batter on each of two teams.
std::unique_ptr<RosterRun> Scored() {
  auto r = std::make_unique<RosterRun>();
  for (int team = 1; team <= 2; ++team) {
    Player arm("Arm " + std::to_string(team), 3);
    arm.totals = {static_cast<float>(team), 1, 30, 25, 10, 8};
    r->Put(team, 1, arm);
    Player bat("Bat " + std::to_string(team), 21);
    bat.totals = {100, static_cast<float>(25 + team), 4, 12, 3, 0};
    r->Put(team, 2, bat);
  }
  return r;
}

// The same league holding last week's report with 200 more lines in it.
std::unique_ptr<RosterRun> ScoredOverALongerReport() {
  auto r = Scored();
  auto earlier = Scored();
  Calculate(*earlier);
  std::string old = earlier->Bytes("News.dat");
  for (int i = 0; i < 200; ++i) old += "an older report's line\r\n";
  std::ofstream(r->dir / "News.dat", std::ios::binary) << old;
  return r;
}

TEST(StandingsRewrite, TheNewReportIsAllThatNewsDatHolds) {
  auto fresh = Scored();
  Calculate(*fresh);
  const std::string report = fresh->Bytes("News.dat");
  ASSERT_FALSE(report.empty());

  auto over = ScoredOverALongerReport();
  ASSERT_GT(over->Bytes("News.dat").size(), report.size());
  Calculate(*over);
  EXPECT_EQ(over->Bytes("News.dat"), report);

  // Stopped with the change's record whole; the next start finishes it.
  const int stop = StopsOf<RosterRun>(ScoredOverALongerReport, Calculate).recordWhole;
  auto stopped = ScoredOverALongerReport();
  StopAtWrite(stopped->host.drives, stop, [&] { Calculate(*stopped); });
  EXPECT_EQ(RecoverLeague(stopped->host.drives, "C:\\").outcome, Recovery::kFinished);
  EXPECT_EQ(stopped->Bytes("News.dat"), report);
}

}  // namespace
