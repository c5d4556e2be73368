#include "rules/standings_history.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/csv.h"
#include "platform/keys.h"
#include "roster_fixture.h"
#include "stats/standings_screens.h"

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
  std::string File() const { return Bytes(kHistoryFile); }
  void SetFile(const std::string& bytes) const { std::ofstream(dir / kHistoryFile, std::ios::binary) << bytes; }
  void Hits(int team, float hits) {
    Player bat("Bat " + std::to_string(team), 14);
    bat.totals = {100, hits, static_cast<float>(team), 10, 2, 0};
    Put(team, 1, bat);
  }
};

// The lines of the file's records that hold `date`, in the file's order.
std::vector<std::string> LinesOf(const std::string& bytes, const std::string& date) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find("\r\n", at);
    const std::string line = bytes.substr(at, end - at);
    if (line.find("," + date + ",") != std::string::npos) lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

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

// A day after the last is added at the end, a re-run of a day takes the
// place of its lines, an earlier day (Reset Date) goes among the later
// ones: what was in order before stays byte for byte, even lines a full
// sort would move (a day's places as a hand edit left them) or numbers in
// a text the program would not write (112.50).
TEST(StandingsHistory, TheDayGoesInOrderAndTheRestStaysAsItIs) {
  HistoryRun r;
  r.Standings("06-01-1995");
  std::string lines = r.File();
  const std::string header = lines.substr(0, lines.find("\r\n") + 2);
  // An older season and a day whose places are not in order.
  lines = header + "1994,09-30-1994,1,Team A,1,112.50,1,15,0,14,0,14,0,14,.3,15,1,15,1,15,1,15\r\n" +
          lines.substr(header.size());
  std::vector<std::string> june1 = LinesOf(lines, "06-01-1995");
  ASSERT_EQ(june1.size(), 3u);
  std::swap(june1[0], june1[2]);
  lines = lines.substr(0, lines.find("1995,06-01-1995")) + june1[0] + "\r\n" + june1[1] + "\r\n" + june1[2] + "\r\n";
  r.SetFile(lines);

  r.Standings("06-15-1995");
  std::string now = r.File();
  const std::vector<std::string> added = LinesOf(now, "06-15-1995");
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(now, lines + added[0] + "\r\n" + added[1] + "\r\n" + added[2] + "\r\n");

  // The same day again, with team 2 leading now: its three lines replaced.
  r.Hits(2, 90);
  r.Standings("06-15-1995");
  now = r.File();
  const std::vector<std::string> june15 = LinesOf(now, "06-15-1995");
  ASSERT_EQ(june15.size(), 3u);
  EXPECT_EQ(june15[0].substr(0, 24), "1995,06-15-1995,2,Team B");
  EXPECT_EQ(now, lines + june15[0] + "\r\n" + june15[1] + "\r\n" + june15[2] + "\r\n");

  // An earlier day goes before the later one, which stays as it was.
  const std::string later = now.substr(lines.size());
  r.Standings("06-08-1995");
  now = r.File();
  ASSERT_EQ(now.substr(0, lines.size()), lines);
  EXPECT_EQ(now.substr(now.size() - later.size()), later);
  EXPECT_EQ(LinesOf(now.substr(lines.size(), now.size() - lines.size() - later.size()), "06-08-1995").size(), 3u);

  // Read back: by season, day and place.
  const std::vector<HistoryLine> h = r.History();
  ASSERT_EQ(h.size(), 10u);
  const std::vector<std::string> days = {"09-30-1994", "06-01-1995", "06-01-1995", "06-01-1995", "06-08-1995",
                                         "06-08-1995", "06-08-1995", "06-15-1995", "06-15-1995", "06-15-1995"};
  for (size_t k = 0; k < h.size(); ++k) EXPECT_EQ(h[k].date, days[k]) << k;
  EXPECT_EQ(h[1].place, 1);
  EXPECT_FLOAT_EQ(h[0].points, 112.5f);
}

// The record boundaries hold where a name needs quotes (a comma or a quote
// in a team's name, a line break that a hand edit put in a quoted field),
// and a file whose last line has no line end (an editor's) gets one before
// the next day.
TEST(StandingsHistory, QuotedNamesAndALastLineWithoutItsEnd) {
  HistoryRun r;
  r.league.TeamNames[3] = "Sox, \"Big\" & Co";
  r.Standings("06-01-1995");
  const std::string bytes = r.File();
  ASSERT_NE(bytes.find(",\"Sox, \"\"Big\"\" & Co\","), std::string::npos);
  std::string edited = bytes;
  edited.replace(edited.find(",Team A,"), 8, ",\"Team\r\nA\",");
  r.SetFile(edited);
  r.Standings("06-01-1995");  // the day's lines all replaced, the one of two lines too
  EXPECT_EQ(r.File(), bytes);

  r.SetFile(bytes.substr(0, bytes.size() - 2));
  r.Standings("06-08-1995");
  const std::vector<HistoryLine> h = r.History();
  ASSERT_EQ(h.size(), 6u);
  EXPECT_EQ(h[0].name, "Sox, \"Big\" & Co");
  EXPECT_EQ(h[2].date, "06-01-1995");
  EXPECT_EQ(h[3].name, "Sox, \"Big\" & Co");
  EXPECT_EQ(h[3].date, "06-08-1995");
  EXPECT_EQ(r.File().substr(0, bytes.size()), bytes);
}

// A history in a layout of its own (columns moved by a spreadsheet) is read
// by its column names and written once in the program's; an empty file
// holds nothing to keep.
TEST(StandingsHistory, AnotherLayoutIsWrittenInTheProgramsOnce) {
  HistoryRun r;
  r.Standings("06-01-1995");
  const std::string programs = r.File();
  const std::string header = programs.substr(0, programs.find("\r\n") + 2);
  const CsvTable table = ReadCsv(programs, kHistoryFile);
  // The same day with its first two columns swapped.
  std::string moved = "date,season" + header.substr(std::string("season,date").size());
  for (const CsvRow& row : table.rows) {
    std::vector<std::string> f = row.fields;
    std::swap(f[0], f[1]);
    moved += CsvLine(f);
  }
  r.SetFile(moved);
  r.Standings("06-08-1995");
  const std::string now = r.File();
  EXPECT_EQ(now.substr(0, programs.size()), programs);
  EXPECT_EQ(LinesOf(now, "06-08-1995").size(), 3u);

  r.SetFile("");
  r.Standings("06-15-1995");
  EXPECT_EQ(r.File().substr(0, header.size()), header);
  EXPECT_EQ(r.History().size(), 3u);
}

TEST(StandingsHistory, ADamagedHistoryIsKeptAndTheStandingsStillRun) {
  HistoryRun r;
  std::ofstream(r.dir / kHistoryFile) << "season;date\n1995;06-01-1995\n";
  r.Standings("06-08-1995");
  EXPECT_THROW(r.History(), CsvError);
  EXPECT_EQ(r.TeamAt(3).Place, 1);
}

}  // namespace
