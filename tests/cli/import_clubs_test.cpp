// The import follows the league's club table: a current reference table
// (tests/cli/data/today) into a league of today's 30 clubs, where every club
// has its code, and into a league of the original 26, where the four later
// clubs have none and are said once each.
#include <gtest/gtest.h>

#include "store/club_table.h"
#include "verb_fixture.h"

namespace {

std::string Today(const std::string& name) {
  std::ifstream in(std::string(BRANTOR_SOURCE_DIR) + "/tests/cli/data/today/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct OnRoster {
  int team;
  const char* name;
  int position, club;
};

// Batters of clubs that both tables have, the file naming them as today
// (LAA, CLE, ATH, WSN for the clubs renamed), traded players' 2TM and 3TM
// rows among them; and batters of the later clubs, which only today's table
// has, with a Yankee whose Miami row is then a second one of MIA.
const std::vector<OnRoster> kEitherTable = {
    {1, "Jose Ramirez", 16, 5},     {1, "Brent Rooker", 20, 11},    {1, "Mike Trout", 21, 3},
    {2, "CJ Abrams", 17, 20},       {2, "Yordan Alvarez", 22, 18},  {2, "William Contreras", 12, 8},
    {3, "Randy Arozarena", 23, 12}, {3, "Tommy Pham", 24, 7},       {3, "Isaac Paredes", 18, 16},
    {4, "Nolan Arenado", 14, 24},   {4, "Ronald Acuna Jr", 25, 15}, {4, "Bobby Witt Jr", 19, 7},
};
const std::vector<OnRoster> kTodayOnly = {
    {1, "Yandy Diaz", 14, 30},     {1, "Ezequiel Tovar", 15, 27}, {2, "Ketel Marte", 13, 29},
    {2, "Corbin Carroll", 21, 29}, {3, "Xavier Edwards", 19, 28}, {3, "Jazz Chisholm Jr", 25, 10},
};

struct ClubsLeague : VerbRun {
  explicit ClubsLeague(bool todaysTable) {
    std::map<int, int> rows;
    auto put = [&](const std::vector<OnRoster>& players) {
      for (const OnRoster& p : players) Rostered(p.team, ++rows[p.team], p.name, p.position, p.club);
    };
    put(kEitherTable);
    if (todaysTable) {
      File("clubs.dat", ClubFileText(ClubTable::Today()));
      put(kTodayOnly);
    }
    File("batting.csv", Today("batting.csv"));
  }
};

void ExpectSaid(const std::string& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

TEST(ImportClubs, TodaysAbbreviationsInALeagueOfTodaysClubs) {
  ClubsLeague r(true);
  ASSERT_EQ(r.Run({"import-stats", "batting.csv"}, "09-30-2024"), 0) << r.out << r.err;
  ExpectSaid(r.out,
             {"  Yandy Diaz (Tampa Bay Rays): AB 0 -> 554, H 0 -> 156, HR 0 -> 14, RBI 0 -> 65\n",
              "  Ezequiel Tovar (Colorado Rockies): AB 0 -> 655",
              "  Ketel Marte (Arizona Diamondbacks): AB 0 -> 504",     // AZ
              "  Corbin Carroll (Arizona Diamondbacks): AB 0 -> 589",  // ARI
              "  Brent Rooker (Athletics): AB 0 -> 562", "  Mike Trout (Los Angeles Angels): AB 0 -> 98",
              "  Jose Ramirez (Cleveland Guardians): AB 0 -> 620", "  CJ Abrams (Washington Nationals): AB 0 -> 549",
              "  Xavier Edwards (Miami Marlins): AB 0 -> 264",
              "traded: Randy Arozarena (Team C): Tampa Bay Rays, Seattle Mariners; his season total used\n",
              "traded: Tommy Pham (Team C): Chicago White Sox, St. Louis Cardinals, Kansas City Royals; his season "
              "total used\n",
              "traded: Isaac Paredes (Team C): Tampa Bay Rays, Chicago Cubs; his season total used\n",
              "traded: Jazz Chisholm Jr (Team C): Miami Marlins, New York Yankees; his season total used\n",
              "--apply writes the new totals of 18 players.\n"});
  EXPECT_EQ(r.out.find("missing from the file"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("without a code"), std::string::npos) << r.out;

  ASSERT_EQ(r.Run({"import-stats", "--apply", "batting.csv"}, "09-30-2024"), 0) << r.out << r.err;
  EXPECT_EQ(r.At(1, 4).Stat1Total, 554);  // Yandy Diaz, Tampa Bay
  EXPECT_EQ(r.At(3, 1).Stat1Total, 542);  // Arozarena's 2TM row: 354 with Tampa Bay, 188 with Seattle
  EXPECT_EQ(r.At(3, 2).Stat1Total, 390);  // Pham's 3TM row
  EXPECT_EQ(r.At(3, 4).Stat1Total, 264);  // Edwards, Miami
  EXPECT_EQ(r.At(3, 5).Stat1Total, 551);  // Chisholm's 2TM row, Miami and the Yankees

  // The exports name the clubs as the league's table does.
  ASSERT_EQ(r.Run({"export", "rosters", "--csv"}, "09-30-2024"), 0) << r.err;
  ExpectSaid(r.out,
             {"Team A,Yandy Diaz,1st Base,Tampa Bay Rays,", "Team A,Brent Rooker,Utility,Athletics,",
              "Team A,Mike Trout,Outfield,Los Angeles Angels,", "Team B,Ketel Marte,Catcher,Arizona Diamondbacks,",
              "Team B,CJ Abrams,ShortStop,Washington Nationals,"});
}

TEST(ImportClubs, TheLaterClubsHaveNoCodeInALeagueOfTheOriginalTable) {
  ClubsLeague r(false);
  ASSERT_EQ(r.Run({"import-stats", "batting.csv"}, "09-30-1991"), 0) << r.out << r.err;
  ExpectSaid(r.out,
             {"  Brent Rooker (Oakland Athletics): AB 0 -> 562", "  Mike Trout (California Angels): AB 0 -> 98",
              "  Jose Ramirez (Cleveland Indians): AB 0 -> 620", "  CJ Abrams (Montreal Expos): AB 0 -> 549",
              "  Nolan Arenado (St Louis Cardinals): AB 0 -> 580",
              // A traded player's rows of a club without a code are his all the same.
              "traded: Randy Arozarena (Team C): TBR, Seattle Mariners; his season total used\n",
              "traded: Isaac Paredes (Team C): TBR, Chicago Cubs; his season total used\n",
              "  5 clubs without a code:\n", "    ARI: the league's club table has no code for it (1 row left out)\n",
              "    AZ: the league's club table has no code for it (1 row left out)\n",
              "    COL: the league's club table has no code for it (1 row left out)\n",
              "    MIA: the league's club table has no code for it (2 rows left out)\n",
              "    TBR: the league's club table has no code for it (1 row left out)\n",
              "--apply writes the new totals of 12 players.\n"});
  // Chisholm is no one's here: his combined and Yankee rows are rows of nobody, his Miami row one of MIA's.
  ExpectSaid(r.out, {"batting.csv:7: Jazz Chisholm Jr.* (2TM)\n", "batting.csv:9: Jazz Chisholm Jr.* (NYY)\n"});
  EXPECT_EQ(r.out.find("Blocking"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// A row whose club code the league's table does not have (a damaged row) can
// still be matched by a combined row alone, by his name: what is reported is
// written.
TEST(ImportClubs, APlayerOfAClubOutsideTheTableIsWrittenToo) {
  VerbRun r;
  r.Rostered(1, 1, "Odd Club", 20, 27);
  r.File("week.csv", "Player,Team,AB,H,HR,RBI,SB\nOdd Club,2TM,100,30,3,10,1\n");
  ASSERT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Wrote the new totals of 1 player."), std::string::npos) << r.out;
  EXPECT_EQ(r.At(1, 1).Stat1Total, 100);
}

}  // namespace
