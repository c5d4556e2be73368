#include "rules/standings_history.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/csv.h"
#include "platform/keys.h"
#include "roster_fixture.h"
#include "stats/standings.h"

namespace {

using namespace key;

// Three teams, each with a batter whose hits make the order 3, 1, 2.
struct HistoryRun : RosterRun {
  HistoryRun() : RosterRun(3) {
    const float hits[] = {30, 20, 40};
    for (int t = 1; t <= 3; ++t) {
      Player bat("Bat " + std::to_string(t), 14);
      bat.totals = {100, hits[t - 1], static_cast<float>(t), 10, 2, 0};
      Put(t, 1, bat);
    }
  }
  void Standings(const std::string& date) {
    SetToday(today, DateFromText(date).value());
    for (int w = 0; w < kCategories; ++w) console.Type('x');
    ASSERT_TRUE(CalculateStandings(ui, league));
  }
  std::vector<HistoryLine> History() { return ReadHistory(league); }
};

TEST(StandingsHistory, EachDayOnceInOrderWithItsTeamsNamed) {
  HistoryRun r;
  r.Standings("06-08-1995");
  std::vector<HistoryLine> h = r.History();
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].team, 3);
  EXPECT_EQ(h[0].place, 1);
  EXPECT_EQ(h[0].name, "Team C");
  EXPECT_EQ(h[0].season, 1995);
  EXPECT_EQ(h[0].date, "06-08-1995");
  EXPECT_FLOAT_EQ(h[0].values[4], 0.4f);                     // batting average
  EXPECT_FLOAT_EQ(h[0].categoryPoints[4], 15);               // first of three
  EXPECT_FLOAT_EQ(h[0].points, 4 * 14 + 15 + 15 + 14 + 14);  // pitching all tied

  // A later run the same day replaces the day; an earlier day goes before it.
  r.Put(2, 1, [] {
    Player bat("Bat 2", 14);
    bat.totals = {100, 50, 9, 10, 2, 0};
    return bat;
  }());
  r.league.TeamNames[2] = "Renamed";
  r.Standings("06-08-1995");
  r.Standings("06-01-1995");
  h = r.History();
  ASSERT_EQ(h.size(), 6u);
  EXPECT_EQ(h[0].date, "06-01-1995");
  EXPECT_EQ(h[3].date, "06-08-1995");
  EXPECT_EQ(h[3].team, 2);
  EXPECT_EQ(h[3].name, "Renamed");

  // The file is CSV with a header, one line per team and day.
  std::ifstream in(r.dir / kHistoryFile, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const CsvTable table = ReadCsv(bytes, kHistoryFile);
  EXPECT_EQ(table.header[0], "season");
  EXPECT_EQ(table.rows.size(), 6u);
  // Its columns, in the categories' order, as spreadsheets and older files have them.
  EXPECT_EQ(bytes.substr(0, bytes.find_first_of("\r\n")),
            "season,date,team,name,place,points,W,W points,SV,SV points,ERA,ERA points,RATIO,RATIO points,AVG,"
            "AVG points,HR,HR points,RBI,RBI points,SB,SB points");
}

TEST(StandingsHistory, ADamagedHistoryIsKeptAndTheStandingsStillRun) {
  HistoryRun r;
  std::ofstream(r.dir / kHistoryFile) << "season;date\n1995;06-01-1995\n";
  r.Standings("06-08-1995");
  EXPECT_THROW(r.History(), CsvError);
  EXPECT_EQ(r.TeamAt(3).Place, 1);
}

}  // namespace
