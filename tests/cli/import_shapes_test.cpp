// The import on rows in the shapes that reference sites and databases give:
// traded players' combined and club rows, namesakes, father and son, and
// what the report says of the rows it could not match.
#include <gtest/gtest.h>

#include "case_names.h"
#include "verb_fixture.h"

namespace {

// Club codes of the league's table.
constexpr int kCleveland = 5, kKansasCity = 7, kSeattle = 12, kTexas = 13, kToronto = 14, kCubs = 16, kPadres = 25,
              kPittsburgh = 23;
constexpr int kBatter = 20, kPitcher = 3;

struct OnRoster {
  int team;
  const char* name;
  int position, club;
};

struct Expected {
  int team, row;  // the player's row: the order he is listed in on his team
  // The order is that of Stat1Total to Stat6Total: AB, H, HR, RBI, SB and 0 for a batter, W, SV,
  // IP, H, ER and BB for a pitcher. They are floats because innings carry thirds in the decimal:
  // 210.2 is 210 innings and two thirds. Empty braces mean six zeros, a player left untouched.
  std::array<float, 6> totals;
};

// The table fills these fields by position, so their order matters; a case that leaves out blocks
// expects status 0 from both runs.
struct ShapeCase {
  std::string name;
  std::vector<OnRoster> roster;
  std::string csv;
  std::vector<std::string> said;
  std::vector<Expected> totals;  // after --apply; nothing is written when a problem blocks
  bool blocks = false;
};

const std::string kBref =
    "Rk,Name,Age,Tm,Lg,G,PA,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,BA,OBP,SLG,OPS,TB,GDP,HBP,SH,SF,IBB,Name-additional\n";
// The combined row is the sum of the two club rows below: AB 416 + 114 = 530, H 111 + 28 = 139, HR
// 18 + 4 = 22, RBI 66 + 19 = 85. Changing one of the three alone would make the import add a note
// that they differ.
const std::string kBuecheleTotal =
    "128,Steve Buechele,29,TOT,MLB,152,600,530,74,139,22,3,22,85,0,5,49,97,.262,.331,.440,.771,233,14,7,11,3,4,"
    "buechst01\n";
const std::string kBuecheleClubs =
    ",Steve Buechele,29,TEX,AL,121,472,416,58,111,17,2,18,66,0,4,39,69,.267,.335,.447,.783,186,11,5,10,2,4,"
    "buechst01\n"
    ",Steve Buechele,29,PIT,NL,31,128,114,16,28,5,1,4,19,0,1,10,28,.246,.315,.412,.727,47,3,2,1,1,0,buechst01\n";
const std::string kPrevious = "127,Steve Bedrosian,33,MIN,AL,56,0,0,0,0,0,0,0,0,0,0,0,0,,,,,0,0,0,0,0,0,bedrost01\n";
const std::string kNext =
    "129,Jay Buhner,26,SEA,AL,137,470,406,64,99,14,4,27,77,0,1,53,117,.244,.337,.498,.834,202,10,6,2,3,4,buhneja01\n";

// The same rows without the site's id column: what a copy from the page gives.
std::string WithoutIds(const std::string& csv) {
  std::string out;
  // Each line, the header among them, loses its last cell, so the whole column goes and the others
  // keep their places. The text must end with a newline: at a line without one find gives npos,
  // end + 1 wraps to 0, and the loop would start again from the top.
  for (size_t start = 0; start < csv.size();) {
    size_t end = csv.find('\n', start);
    std::string line = csv.substr(start, end - start);
    // The last comma is the right place to cut only because no id holds one. The newline is put
    // back since substr stopped before it.
    out += line.substr(0, line.rfind(',')) + "\n";
    start = end + 1;
  }
  return out;
}

const std::array<float, 6> kBuecheleSeason = {530, 139, 22, 85, 0, 0};
// Two shapes lead to these totals. The combined row gives them directly; from the club rows, W is
// 7 + 6 = 13, hits 88 + 114 = 202, ER 27 + 43 = 70, BB 28 + 45 = 73, and 325 + 389 = 714 outs are
// 238 innings.
const std::array<float, 6> kCandiottiSeason = {13, 0, 238, 202, 70, 73};
// The clubs stand in the order of the file's club rows, whichever of them is on the roster, and
// under the names of the league's own table, so the spelling must stay as the program prints it.
const char* const kBuecheleTraded =
    "traded: Steve Buechele (Team A): Texas Rangers, Pittsburg Pirates; his season total used\n";

// The pieces joined here are set up at run time in the order of their definitions, so they must
// stay above the table. Without ids, club rows of one name are a traded player's when a combined
// row goes with them, and namesakes' when none does. Where the file does not tell whose a row is,
// the totals stay at 0 and the run still succeeds.
const std::vector<ShapeCase> kShapes = {
    {"combined row and club rows with the site's ids",
     {{1, "Steve Buechele", kBatter, kPittsburgh}},
     kBref + kPrevious + kBuecheleTotal + kBuecheleClubs + kNext,
     {kBuecheleTraded, "1 traded player:\n"},
     {{1, 1, kBuecheleSeason}}},
    {"combined row first, no ids",
     {{1, "Steve Buechele", kBatter, kTexas}},
     WithoutIds(kBref + kPrevious + kBuecheleTotal + kBuecheleClubs + kNext),
     {"traded: Steve Buechele (Team A): Texas Rangers, Pittsburg Pirates; his season total used\n"},
     {{1, 1, kBuecheleSeason}}},
    {"combined row after its club rows, no ids",
     {{1, "Steve Buechele", kBatter, kPittsburgh}},
     WithoutIds(kBref + kPrevious + kBuecheleClubs + kBuecheleTotal + kNext),
     {kBuecheleTraded},
     {{1, 1, kBuecheleSeason}}},
    {"3TM of the current headings, rostered with the middle club",
     {{1, "Carmelo Martinez", kBatter, kKansasCity}},
     "Rk,Player,Age,Team,Lg,G,PA,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,BA,OBP,SLG,OPS,TB,GIDP,HBP,SH,SF,IBB,"
     "Player-additional\n"
     "587,Carmelo Martínez,30,3TM,2LG,108,321,275,30,61,11,0,10,36,0,1,43,64,.222,.324,.371,.695,102,7,0,0,3,4,"
     "martica01\n"
     ",Carmelo Martínez,30,PIT,NL,11,17,16,1,4,0,0,0,0,0,0,1,2,.250,.294,.250,.544,4,2,0,0,0,0,martica01\n"
     ",Carmelo Martínez,30,KCR,AL,44,148,121,17,25,6,0,4,17,0,1,27,25,.207,.351,.355,.707,43,4,0,0,0,3,martica01\n"
     ",Carmelo Martínez,30,CIN,NL,53,156,138,12,32,5,0,6,19,0,0,15,37,.232,.301,.399,.700,55,1,0,0,3,1,martica01\n",
     {"traded: Carmelo Martinez (Team A): Pittsburg Pirates, Kansas City Royals, Cincinnati Reds; his season total "
      "used\n"},
     {{1, 1, {275, 61, 10, 36, 0, 0}}}},
    {"combined row alone, - - -",
     {{1, "Tom Candiotti", kPitcher, kToronto}},
     "\xEF\xBB\xBF\"Name\",\"Team\",\"W\",\"L\",\"SV\",\"G\",\"GS\",\"IP\",\"H\",\"ER\",\"BB\",\"SO\",\"ERA\",\"WHIP\","
     "\"playerid\"\r\n"
     "\"Roger Clemens\",\"BOS\",\"18\",\"10\",\"0\",\"35\",\"35\",\"271.1\",\"219\",\"79\",\"65\",\"241\",\"2.62\","
     "\"1.05\",\"815\"\r\n"
     "\"Tom Candiotti\",\"- - -\",\"13\",\"13\",\"0\",\"34\",\"34\",\"238.0\",\"202\",\"70\",\"73\",\"167\",\"2.65\","
     "\"1.16\",\"1001911\"\r\n",
     {"traded: Tom Candiotti (Team A): his season total used, matched without a club (- - -, line 3): no other "
      "rostered player has his name\n"},
     {{1, 1, kCandiottiSeason}}},
    {"combined row alone, and two rostered players of the name",
     {{1, "Tom Candiotti", kPitcher, kToronto}, {2, "Tom Candiotti", kPitcher, kCleveland}},
     "Name,Team,W,SV,IP,H,ER,BB\nTom Candiotti,- - -,13,0,238.0,202,70,73\n",
     {"2 rostered players' rows are not told from a namesake's:\n",
      "Team A: Tom Candiotti (Toronto Blue Jays): line 2 gives a Tom Candiotti without a club (- - -), and another "
      "rostered player has the name; his totals are left as they are\n"},
     {{1, 1, {}}, {2, 1, {}}}},
    {"club rows with the database's ids, innings in outs, no pitching of a batter",
     {{1, "Tom Candiotti", kPitcher, kToronto}, {1, "Steve Buechele", kBatter, kPittsburgh}},
     "playerID,name,yearID,stint,teamID,AB,H,HR,RBI,SB,W,SV,IPouts,HA,ER,BB\n"
     "buechst01,Steve Buechele,1991,1,TEX,416,111,18,66,0,,,,,,\n"
     "buechst01,Steve Buechele,1991,2,PIT,114,28,4,19,0,,,,,,\n"
     "candito01,Tom Candiotti,1991,1,CLE,0,0,0,0,0,7,0,325,88,27,28\n"
     "candito01,Tom Candiotti,1991,2,TOR,0,0,0,0,0,6,0,389,114,43,45\n",
     {"traded: Tom Candiotti (Team A): Cleveland Indians, Toronto Blue Jays; his season total used\n", kBuecheleTraded},
     {{1, 1, kCandiottiSeason}, {1, 2, kBuecheleSeason}}},
    {"club rows of namesakes without ids",
     {{1, "Steve Buechele", kBatter, kPittsburgh}},
     "Player,Team,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB\r\n"
     "Steve Buechele,Pittsburgh Pirates,114,28,4,19,0,,,,,,\r\n"
     "Steve Buechele,Texas Rangers,416,111,18,66,0,,,,,,\r\n",
     {"Team A: Steve Buechele (Pittsburg Pirates): another Steve Buechele on Texas Rangers, line 3: a namesake, not "
      "counted\n"},
     {{1, 1, {114, 28, 4, 19, 0, 0}}}},
    {"namesakes with the site's ids",
     {{1, "Kevin Brown", kPitcher, kTexas}},
     "Rk,Name,Age,Tm,Lg,W,L,W-L%,ERA,G,GS,GF,CG,SHO,SV,IP,H,R,ER,HR,BB,IBB,SO,HBP,BK,WP,BF,WHIP,Name-additional\n"
     "59,Kevin Brown,26,TEX,AL,9,12,.429,4.40,33,33,0,0,0,0,210.2,233,116,103,17,90,5,96,13,3,12,934,1.533,"
     "brownke01\n"
     "60,Kevin Brown*,25,MIL,AL,2,4,.333,5.51,15,10,0,0,0,0,63.2,66,39,39,6,34,2,30,1,0,6,285,1.571,brownke03\n",
     {"Team A: Kevin Brown (Texas Rangers): another Kevin Brown* on MIL, line 3: a namesake, not counted\n"},
     {{1, 1, {9, 0, 210.2f, 233, 103, 90}}}},
    {"a combined row that differs from its club rows",
     {{1, "Steve Buechele", kBatter, kPittsburgh}},
     "name,club,AB,H,HR,RBI,SB\nSteve Buechele,TOT,531,139,22,85,0\nSteve Buechele,TEX,416,111,18,66,0\n"
     "Steve Buechele,PIT,114,28,4,19,0\n",
     {"traded: Steve Buechele (Team A): Texas Rangers, Pittsburg Pirates; his season total used; the combined row, "
      "line 2, differs from the sum of his club rows (AB 531 against 530): the combined row holds\n"},
     {{1, 1, {531, 139, 22, 85, 0, 0}}}},
    {"a traded player rostered with a club he did not play for",
     {{1, "Steve Buechele", kBatter, kCubs}},
     kBref + kBuecheleTotal + kBuecheleClubs,
     {"Team A: Steve Buechele plays for the Chicago Cubs in the league, but week.csv:3 has him with the Texas "
      "Rangers; change his major league team first\n"},
     {},
     true},
    {"father and son on one club, the son rostered",
     {{1, "Ken Griffey Jr", kBatter, kSeattle}},
     kBref +
         "351,Ken Griffey*,41,SEA,AL,30,100,85,10,24,7,0,1,9,0,0,13,13,.282,.380,.400,.780,34,2,1,0,1,0,griffke01\n"
         "352,Ken Griffey Jr.*,21,SEA,AL,154,633,548,76,179,42,1,22,100,18,6,71,82,.327,.399,.527,.926,289,10,1,4,9,"
         "21,griffke02\n",
     {"Team A: Ken Griffey Jr (Seattle Mariners): another Ken Griffey* on SEA, line 2: a namesake, not counted\n"},
     {{1, 1, {548, 179, 22, 100, 18, 0}}}},
    {"father and son on one club, both rostered",
     {{1, "Ken Griffey", kBatter, kSeattle}, {2, "Ken Griffey, Jr.", kBatter, kSeattle}},
     "name,club,AB,H,HR,RBI,SB\nKen Griffey*,SEA,85,24,1,9,0\nKen Griffey Jr.*,SEA,548,179,22,100,18\n",
     {},
     {{1, 1, {85, 24, 1, 9, 0, 0}}, {2, 1, {548, 179, 22, 100, 18, 0}}}},
    {"father and son on one club without their suffixes",
     {{1, "Ken Griffey Jr", kBatter, kSeattle}},
     "Player,Team,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB\r\n"
     "Ken Griffey,Seattle Mariners,85,24,1,9,0,,,,,,\r\nKen Griffey,Seattle Mariners,548,179,22,100,18,,,,,,\r\n",
     {"Team A: Ken Griffey Jr (Seattle Mariners): lines 2 and 3 each give a Ken Griffey of his club, and the file "
      "does not tell which is his; his totals are left as they are\n"},
     {{1, 1, {}}}},
};

class ImportShapes : public ::testing::TestWithParam<ShapeCase> {};

// The trial run comes first, on a league still unchanged, and its text is checked before --apply,
// because r.out holds the last run only. The totals are read back after that.
TEST_P(ImportShapes, GiveEachRosteredPlayerHisSeason) {
  const ShapeCase& c = GetParam();
  VerbRun r;
  std::map<int, int> rows;
  // A team not met before starts at 0 in the map, so its first player gets row 1. Tom Candiotti
  // and Steve Buechele, both listed for team 1 in one case, get rows 1 and 2.
  for (const OnRoster& p : c.roster) r.Rostered(p.team, ++rows[p.team], p.name, p.position, p.club);
  r.File("week.csv", c.csv);
  const auto before = r.Files();
  EXPECT_EQ(r.Run({"import-stats", "week.csv"}), c.blocks ? 1 : 0) << r.out << r.err;
  for (const std::string& line : c.said) EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.out.find("Blocking:") != std::string::npos, c.blocks) << r.out;
  // Holds for all the shapes: a player whose rows were found but left out for doubt is told of in
  // a line of his own, and must not be counted as missing too.
  EXPECT_EQ(r.out.find("missing from the file"), std::string::npos) << r.out;  // nor the tenth of them
  EXPECT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), c.blocks ? 1 : 0) << r.out << r.err;
  if (c.blocks) {
    EXPECT_EQ(r.Files(), before);
  }
  for (const Expected& e : c.totals) {
    const PlayerRecord p = r.At(e.team, e.row);
    const std::array<float, 6> got = {
        static_cast<float>(p.Stat1Total), static_cast<float>(p.Stat2Total), p.Stat3Total,
        static_cast<float>(p.Stat4Total), static_cast<float>(p.Stat5Total), static_cast<float>(p.Stat6Total)};
    EXPECT_EQ(got, e.totals) << Trimmed(p.PlayerName);
  }
  // A traded player's club on the roster is left as it is.
  rows.clear();
  for (const OnRoster& p : c.roster) EXPECT_EQ(r.At(p.team, ++rows[p.team]).MlTeam, p.club) << p.name;
}

INSTANTIATE_TEST_SUITE_P(TradedPlayersAndNamesakes, ImportShapes, ::testing::ValuesIn(kShapes),
                         CASE_NAMES(name, false));

}  // namespace

namespace {

// Batters a trial run cannot find, and what it shows beside each of them.
TEST(ImportReport, EachMissingPlayerWithTheNearestNameOfTheFile) {
  VerbRun r;
  r.Rostered(1, 1, "Leon Roberts", kBatter, kPadres);   // his given name; the file has his nickname
  r.Rostered(1, 2, "Ivan Rodriquez", kBatter, kTexas);  // misspelt
  r.Rostered(2, 1, "Kevin Mitchel", kBatter, 26);
  r.Rostered(2, 2, "Dwight Evans", kBatter, 1);  // nobody near him
  r.Rostered(3, 1, "Sandy Alomar Jr", kBatter, kCleveland);
  // A pitcher whose only row in bats.csv is a batter's. That file has no pitching columns, so he
  // is neither missing from it nor counted in the 4 of 5.
  r.Rostered(3, 2, "Jim Abbott", kPitcher, 3);
  r.File("bats.csv",
         "name,club,AB,H,HR,RBI,SB\n"
         "Bip Roberts#,SDP,424,119,3,32,26\n"
         "Iván Rodríguez,TEX,280,74,3,27,0\n"
         "Kevin Mitchell,SFG,371,95,27,69,2\n"
         "Sandy Alomar,CLE,184,40,0,7,0\n"
         "Jim Abbott*,CAL,0,0,0,0,0\n");
  EXPECT_EQ(r.Run({"import-stats", "bats.csv"}), 0) << r.err;
  // Five batters are rostered and only Sandy Alomar Jr is found, hence 4 of 5. The 3 rows of
  // nobody are those of Roberts, Rodríguez and Mitchell, the same rows offered as nearest names: a
  // near name is shown as a hint and not taken as a match.
  for (const char* line :
       {"  4 rostered players are missing from the file:\n",
        "Team A: Leon Roberts (San Diego Padres); nearest in the file: Bip Roberts# (SDP), line 2\n",
        "Team A: Ivan Rodriquez (Texas Rangers); nearest in the file: Iván Rodríguez (TEX), line 3\n",
        "Team B: Kevin Mitchel (San Francisco Giants); nearest in the file: Kevin Mitchell (SFG), line 4\n",
        "Team B: Dwight Evans (Baltimore Orioles)\n", "  Sandy Alomar Jr (Cleveland Indians): AB 0 -> 184",
        "  1 row of rostered players in the other role (a pitcher's batting, a batter's pitching) left out\n",
        "  3 rows match no rostered player:\n",
        "More than a tenth of the rostered players (4 of 5) are missing from the files given: check that they are "
        "this season's whole tables before --apply.\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.out.find("bats.csv:6"), std::string::npos) << "the other role is no row of nobody\n" << r.out;

  // From several files the line names its file; --apply says nothing of the tenth.
  r.File("arms.csv", "name,club,W,SV,IP,H,ER,BB\nJim Abbott*,CAL,18,0,243.0,222,78,73\n");
  // With arms.csv Jim Abbott is found, and 4 of 6 players are still missing, well over a tenth. So
  // it is --apply that keeps the warning away in this run.
  EXPECT_EQ(r.Run({"import-stats", "--apply", "bats.csv", "arms.csv"}), 0) << r.err;
  EXPECT_NE(r.out.find("Team A: Leon Roberts (San Diego Padres); nearest in the files: Bip Roberts# (SDP), line 2 of "
                       "bats.csv\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("More than a tenth"), std::string::npos) << r.out;
}

// A whole table is noticed when it is not the league's: a tenth missing is
// no more than a week's call-ups.
TEST(ImportReport, ATenthMissingIsNoWarning) {
  VerbRun r;
  std::string csv = "name,club,AB,H,HR,RBI,SB\n";
  // Ten batters fill rows 1 to 5 of teams 1 and 2: i = 5 gives team 1, row 5, and i = 6 gives team
  // 2, row 1. The first, Batter B, is rostered but gets no line in the file.
  for (int i = 1; i <= 10; ++i) {
    r.Rostered(1 + (i - 1) / 5, 1 + (i - 1) % 5, "Batter " + std::string(1, static_cast<char>('A' + i)), kBatter, 9);
    if (i > 1) csv += "Batter " + std::string(1, static_cast<char>('A' + i)) + ",MIN,10,3,0,1,0\n";
  }
  r.File("bats.csv", csv);
  EXPECT_EQ(r.Run({"import-stats", "bats.csv"}), 0) << r.err;
  EXPECT_NE(r.out.find("1 rostered player is missing from the file:\n"), std::string::npos) << r.out;
  // One of ten is exactly a tenth, and the warning needs more than that.
  EXPECT_EQ(r.out.find("More than a tenth"), std::string::npos) << r.out;
}

// What the notes show of a file's cells, they show as a terminal may.
TEST(ImportReport, NotesShowCellsAsATerminalMay) {
  VerbRun r;
  r.Rostered(1, 1, "Kevin Brown", kPitcher, kTexas);
  r.Rostered(1, 2, "Fred McGriff", kBatter, kPadres);
  r.File("week.csv",
         "playerID,name,teamID,AB,H,HR,RBI,SB,W,SV,IPouts,HA,ER,BB\n"
         "brownke01,Kevin Brown,TEX,0,0,0,0,0,9,0,632,233,103,90\n"
         "brownke03,\"Kevin\x1b Brown\x07\",ML4,0,0,0,0,0,2,0,191,66,39,34\n"
         "mcgrifr01,Fred McGriff,SDN,528,147,31,106,4,,,,,,\n"
         "mcgrifr01,Fred McGriff,\"TB\x1b[2J\",10,2,0,1,0,,,,,,\n");
  EXPECT_EQ(r.Run({"import-stats", "week.csv"}), 1) << r.err;  // a club that is none
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("another Kevin\u241B Brown\u2407 on ML4, line 3: a namesake, not counted\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("week.csv:5: Fred McGriff (TB\u241B[2J): \"TB\u241B[2J\" is no major league club\n"),
            std::string::npos)
      << r.out;
}

TEST(ImportReport, AllListsEveryRowOfNobody) {
  VerbRun r;
  std::string csv = "name,club,AB,H,HR,RBI,SB\n";
  for (int i = 0; i < 25; ++i) csv += "Nobody " + std::to_string(i) + ",BAL,1,0,0,0,0\n";
  r.File("league.csv", csv);
  EXPECT_EQ(r.Run({"import-stats", "--all", "league.csv"}), 0) << r.err;
  EXPECT_NE(r.out.find("25 rows match no rostered player:\n    league.csv:2: Nobody 0 (BAL)\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("    league.csv:26: Nobody 24 (BAL)\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("... and"), std::string::npos) << r.out;
}

}  // namespace
