// The extra statistics a league's own scoring needs, imported from the
// tables of the 1991 season and from small tables of both roles: taken from
// the columns the tables give them under, kept as they stand where a table
// lacks them, through the reserve rule, the date and the one change.
#include <gtest/gtest.h>

#include "rules/scoring.h"
#include "season_league.h"
#include "store/league_files.h"

namespace {

// A row's extra statistics as extstats.dat holds them.
ExtraStatsRecord Extras(const LeagueRun& r, int team, int row) {
  const size_t at = static_cast<size_t>(ExtraStatsNumber(team, row) - 1) * ExtraStatsRecord::kSize;
  return Unpacked<ExtraStatsRecord>(r.Bytes(kExtraStatsFile).substr(at, ExtraStatsRecord::kSize));
}

// Gives a row extra statistics of its own, as an earlier week left them.
void SetExtras(RosterRun& r, int team, int row, ExtraSlots totals, ExtraSlots bench = {}) {
  RecordFile(r.host.drives, kExtraStatsFile, ExtraStatsRecord::kSize)
      .Write(ExtraStatsNumber(team, row), Pack(ExtraStatsRecord{Trimmed(r.At(team, row).PlayerName), totals, bench}));
}

Scoring Own(const char* categories) {
  Scoring s;
  s.categories = CategoriesOf(categories);
  s.points = PointsRule::kTeams;
  s.own = true;
  return s;
}

struct Place {
  int team = 0, row = 0;
};

// Where the 1991 league has a player, by his name as typed (UTF-8).
Place Of(const SeasonLeague& r, const std::string& name) {
  for (int t = 1; t <= 12; ++t)
    for (int row = 1; row <= 30; ++row)
      if (Cp437ToUtf8(Trimmed(r.At(t, row).PlayerName)) == name) return {t, row};
  ADD_FAILURE() << name << " is not in the league";
  return {};
}

int16_t Extra(const SeasonLeague& r, const std::string& name, int slot) {
  const Place p = Of(r, name);
  return Extras(r, p.team, p.row).Total[static_cast<size_t>(slot)];
}

int16_t ExtraBench(const SeasonLeague& r, const std::string& name, int slot) {
  const Place p = Of(r, name);
  return Extras(r, p.team, p.row).Bench[static_cast<size_t>(slot)];
}

struct Figure {
  const char* name;
  int slot;
  int16_t total;
};

// Read off the tables by hand: a traded player's combined row (Buechele,
// Candiotti, Darling of three clubs) and the accented names.
const std::vector<Figure> kWholeSeason = {
    {"Steve Buechele", extra::kRuns, 74},               // TOT: 58 with Texas, 16 with Pittsburgh
    {"Ivan Rodriguez", extra::kRuns, 24},               // Iván Rodríguez
    {"Rubén Sierra", extra::kRuns, 110},                // Rubén Sierra#
    {"Cal Ripken, Jr.", extra::kRuns, 99},              // Cal Ripken Jr.
    {"Tom Candiotti", extra::kStrikeoutsPitched, 167},  // TOT: 86 with Cleveland, 81 with Toronto
    {"Ron Darling", extra::kStrikeoutsPitched, 129},    // TOT of the Mets, the Expos and Oakland
    {"José DeLeón", extra::kStrikeoutsPitched, 118},
    {"Randy Myers", extra::kStrikeoutsPitched, 108},  // Randy Myers*
};

TEST(ImportExtras, FiveByFiveTakesRunsAndStrikeoutsFromTheReferenceTables) {
  SeasonLeague r;
  r.Score(FiveByFive());
  // Statistics the league does not score stay as they were: a batter's own
  // strikeouts, though the batting table has them.
  const Place buechele = Of(r, "Steve Buechele");
  SetExtras(r, buechele.team, buechele.row, ExtraSlots{0, 0, 0, 0, 0, 0, 0, 5});
  const auto before = r.Files();
  ASSERT_EQ(r.Import({"batting-bref.csv", "pitching-bref.csv"}), 0) << r.out << r.err;
  EXPECT_EQ(r.Files(), before);
  for (const char* line :
       {"  Steve Buechele (Pittsburg Pirates): AB 0 -> 530, H 0 -> 139, HR 0 -> 22, RBI 0 -> 85, R 0 -> 74\n",
        "  Tom Candiotti (Toronto Blue Jays): W 0 -> 13, IP 0 -> 238, H 0 -> 202, ER 0 -> 70, BB 0 -> 73, K 0 -> 167\n",
        "--apply writes the new totals of 278 players.\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.out.find("statistics the league needs"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("statistic the league needs"), std::string::npos) << r.out;

  ASSERT_EQ(r.Import({"batting-bref.csv", "pitching-bref.csv"}, true), 0) << r.out << r.err;
  for (const Figure& f : kWholeSeason) EXPECT_EQ(Extra(r, f.name, f.slot), f.total) << f.name;
  EXPECT_EQ(Extra(r, "Steve Buechele", extra::kStrikeouts), 5);
  // A pitching table's runs, walks and hit batters are none of a pitcher's extras.
  const Place candiotti = Of(r, "Tom Candiotti");
  EXPECT_EQ(Extras(r, candiotti.team, candiotti.row).Total, (ExtraSlots{0, 0, 167, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.At(candiotti.team, candiotti.row).Stat6Total, 73);  // his walks, in the sixth slot as ever
}

// The same import in a league of the original scoring and in a 5 x 5 one
// leaves the six slots alike; only the 5 x 5 keeps extra statistics.
TEST(ImportExtras, TheSixAreTheSameWhateverTheScoring) {
  SeasonLeague original, own;
  own.Score(FiveByFive());
  ASSERT_EQ(original.Import({"batting-bref.csv", "pitching-bref.csv"}, true), 0) << original.out;
  ASSERT_EQ(own.Import({"batting-bref.csv", "pitching-bref.csv"}, true), 0) << own.out;
  auto files = own.Files();
  EXPECT_EQ(files.erase(kExtraStatsFile), 1u);
  EXPECT_EQ(files.erase(kScoringFile), 1u);
  EXPECT_EQ(files, original.Files());
  EXPECT_FALSE(std::filesystem::exists(original.dir / kExtraStatsFile));
}

// Mid-season, then the whole season: the extras grow, and a reserve's
// growth goes to his bench part, as it does with the six.
TEST(ImportExtras, MidSeasonThenTheWholeSeasonWithTheReserves) {
  SeasonLeague r;
  r.Score(FiveByFive());
  ASSERT_EQ(r.Import({"batting-bref-mid.csv", "pitching-bref-mid.csv"}, true), 0) << r.out << r.err;
  EXPECT_EQ(Extra(r, "Steve Buechele", extra::kRuns), 37);  // the mid-season combined row
  EXPECT_EQ(Extra(r, "Tom Candiotti", extra::kStrikeoutsPitched), 83);
  // Shawn Boskie is a pitchers' reserve, Charlie Hayes a batters'.
  EXPECT_EQ(ExtraBench(r, "Shawn Boskie", extra::kStrikeoutsPitched), 31);
  EXPECT_EQ(ExtraBench(r, "Charlie Hayes", extra::kRuns), 17);
  EXPECT_EQ(ExtraBench(r, "Steve Buechele", extra::kRuns), 0);

  ASSERT_EQ(r.Import({"batting-bref.csv", "pitching-bref.csv"}), 0) << r.out;
  EXPECT_NE(r.out.find("  Shawn Boskie (Chicago Cubs): W 2 -> 4, IP 64.1 -> 129, H 75 -> 150, ER 37 -> 75, "
                       "BB 26 -> 52, K 31 -> 62\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("a correction"), std::string::npos) << r.out;
  ASSERT_EQ(r.Import({"batting-bref.csv", "pitching-bref.csv"}, true), 0) << r.out;
  for (const Figure& f : kWholeSeason) EXPECT_EQ(Extra(r, f.name, f.slot), f.total) << f.name;
  EXPECT_EQ(Extra(r, "Shawn Boskie", extra::kStrikeoutsPitched), 62);
  EXPECT_EQ(ExtraBench(r, "Shawn Boskie", extra::kStrikeoutsPitched), 62);
  EXPECT_EQ(ExtraBench(r, "Charlie Hayes", extra::kRuns), 34);
}

// The database's stints give neither runs nor strikeouts: they are said to
// be missing, once for each role, and stay as an earlier import left them.
TEST(ImportExtras, WhatATableLacksIsSaidAndKept) {
  SeasonLeague r;
  r.Score(FiveByFive());
  ASSERT_EQ(r.Import({"batting-bref.csv", "pitching-bref.csv"}, true), 0) << r.out << r.err;
  const std::string extras = r.Bytes(kExtraStatsFile);
  ASSERT_EQ(r.Import({"stints-lahman.csv"}, true), 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Not blocking:\n"
                       "  2 statistics the league needs are missing from the file:\n"
                       "    stints-lahman.csv gives no R: the runs of its batters are left as they stand\n"
                       "    stints-lahman.csv gives no K: the strikeouts of its pitchers are left as they stand\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.Bytes(kExtraStatsFile), extras);
  for (const Figure& f : kWholeSeason) EXPECT_EQ(Extra(r, f.name, f.slot), f.total) << f.name;
}

// A league that scores holds: the reference site's pitching table has none,
// and the holds stored stay.
TEST(ImportExtras, AFileWithoutHoldsKeepsThem) {
  SeasonLeague r;
  r.Score(Own("W,SVH,K,ERA,WHIP,AVG,HR,R,RBI,SB"));
  const Place myers = Of(r, "Randy Myers");
  SetExtras(r, myers.team, myers.row, ExtraSlots{0, 4, 0, 0, 0, 0, 0, 0}, ExtraSlots{0, 1, 0, 0, 0, 0, 0, 0});
  for (const char* file : {"pitching-bref.csv", "pitching-fangraphs.csv"}) {
    ASSERT_EQ(r.Import({file}, true), 0) << r.out << r.err;
    EXPECT_NE(r.out.find("  1 statistic the league needs is missing from the file:\n    " + std::string(file) +
                         " gives no HLD: the holds of its pitchers are left as they stand\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(Extras(r, myers.team, myers.row).Total, (ExtraSlots{0, 4, 108, 0, 0, 0, 0, 0})) << file;
    EXPECT_EQ(Extras(r, myers.team, myers.row).Bench, (ExtraSlots{0, 1, 0, 0, 0, 0, 0, 0})) << file;
  }
}

// A traded player's club rows added up give his extras as his combined
// row does; where the combined row differs, it holds and the report says so.
TEST(ImportExtras, ATradedPlayersClubRowsOrHisCombinedRow) {
  const std::string batting = SeasonData("batting-bref.csv");
  const std::string tot = "128,Steve Buechele,29,TOT,MLB,152,600,530,74,";
  std::string clubRows, changedTot;
  for (std::string line : SplitLines(batting)) {
    if (line.find(",TOT,") == std::string::npos) clubRows += line + "\n";
    if (line.rfind(tot, 0) == 0) line.replace(tot.size() - 3, 2, "75");
    changedTot += line + "\n";
  }
  SeasonLeague r;
  r.Score(FiveByFive());
  r.File("club-rows.csv", clubRows);
  r.File("changed-tot.csv", changedTot);
  ASSERT_EQ(r.Import({"club-rows.csv"}, true), 0) << r.out << r.err;
  EXPECT_EQ(Extra(r, "Steve Buechele", extra::kRuns), 74);  // 58 + 16
  EXPECT_EQ(r.Seasons().at("Steve Buechele"), (SeasonLeague::Totals{530, 139, 22, 85, 0, 0}));
  ASSERT_EQ(r.Import({"changed-tot.csv"}, true), 0) << r.out << r.err;
  EXPECT_EQ(Extra(r, "Steve Buechele", extra::kRuns), 75);
  EXPECT_NE(r.out.find("the combined row, line 143, differs from the sum of his club rows (R 75 against 74): the "
                       "combined row holds"),
            std::string::npos)
      << r.out;
}

// A small league of two, scoring the batters' walks and strikeouts and the
// pitchers' strikeouts, with what earlier weeks stored.
struct BothRolesRun : VerbRun {
  BothRolesRun() : VerbRun(2) {
    Score(Own("W,K,ERA,AVG,BB,SO"));
    Rostered(1, 1, "Wade Boggs", 16, 2, {180, 60, 3, 25, 1, 0});
    Rostered(2, 1, "Roger Clemens", 1, 2, {5, 0, 60.1f, 50, 20, 15});
    SetExtras(*this, 1, 1, ExtraSlots{0, 0, 0, 7, 0, 0, 0, 3});
    SetExtras(*this, 2, 1, ExtraSlots{0, 0, 9, 0, 0, 0, 0, 0});
  }
};

struct TableCase {
  const char* name;
  const char* csv;
  ExtraSlots boggs, clemens;  // the extras after
  int16_t clemensWalks;
  std::vector<std::string> said;
};

// How a table names its columns: of one role, BB and SO are that role's;
// of both, a heading both have is the batters' (their SO), the pitchers'
// strikeouts are K and their walks BB, unless BBA gives them apart.
TEST(ImportExtras, TheColumnsOfEachRoleAndOfBoth) {
  const std::vector<TableCase> cases = {
      {"batting alone",
       "name,club,AB,H,HR,RBI,SB,R,BB,SO,HBP\nWade Boggs,BOS,210,72,4,31,1,40,50,20,2\n",
       {0, 0, 0, 50, 0, 0, 0, 20},
       {0, 0, 9, 0, 0, 0, 0, 0},
       15,
       {}},
      // The pitchers' walks, strikeouts and hit batters are none of a batter's.
      {"pitching alone",
       "name,club,W,L,SV,IP,H,R,ER,BB,SO,HBP\nRoger Clemens,BOS,6,3,0,70,58,25,22,17,60,2\n"
       "Wade Boggs,BOS,0,0,0,1,0,0,0,1,1,0\n",
       {0, 0, 0, 7, 0, 0, 0, 3},
       {0, 0, 60, 0, 0, 0, 0, 0},
       17,
       {"  1 row of rostered players in the other role"}},
      {"both, the pitchers' apart",
       "name,club,AB,H,HR,RBI,SB,BB,SO,W,SV,IP,HA,ER,BBA,K\n"
       "Wade Boggs,BOS,210,72,4,31,1,50,20,,,,,,,\n"
       "Roger Clemens,BOS,,,,,,,,6,0,70,58,22,17,60\n",
       {0, 0, 0, 50, 0, 0, 0, 20},
       {0, 0, 60, 0, 0, 0, 0, 0},
       17,
       {}},
      {"both, as such tables have always been",
       "name,club,AB,H,HR,RBI,SB,SO,W,SV,IP,HA,ER,BB\n"
       "Wade Boggs,BOS,210,72,4,31,1,20,,,,,,\n"
       "Roger Clemens,BOS,,,,,,,6,0,70,58,22,17\n",
       {0, 0, 0, 7, 0, 0, 0, 20},
       {0, 0, 9, 0, 0, 0, 0, 0},
       17,
       {"  2 statistics the league needs are missing from the file:\n"
        "    week.csv gives no BB: the walks of its batters are left as they stand (its BB is the pitchers' in a "
        "table of both roles, unless BBA gives theirs)\n"
        "    week.csv gives no K: the strikeouts of its pitchers are left as they stand (its SO is the batters' in "
        "a table of both roles)\n"}},
  };
  for (const TableCase& c : cases) {
    BothRolesRun r;
    r.File("week.csv", c.csv);
    ASSERT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), 0) << c.name << "\n" << r.out << r.err;
    EXPECT_EQ(Extras(r, 1, 1).Total, c.boggs) << c.name;
    EXPECT_EQ(Extras(r, 2, 1).Total, c.clemens) << c.name;
    EXPECT_EQ(r.At(2, 1).Stat6Total, c.clemensWalks) << c.name;
    for (const std::string& s : c.said) EXPECT_NE(r.out.find(s), std::string::npos) << c.name << "\n" << r.out;
    if (c.said.empty() || c.said.front().find("missing") == std::string::npos) {
      EXPECT_EQ(r.out.find("missing from the file"), std::string::npos) << c.name << "\n" << r.out;
    }
  }
}

// An extra total is checked as the six are: a cell that is no number
// blocks, and one lower than the stored total is listed as a correction.
TEST(ImportExtras, AnExtraIsCheckedAsTheSixAre) {
  BothRolesRun r;
  r.File("bad.csv", "name,club,AB,H,HR,RBI,SB,BB,SO\nWade Boggs,BOS,210,72,4,31,1,many,20\n");
  const auto before = r.Files();
  EXPECT_EQ(r.Run({"import-stats", "--apply", "bad.csv"}), 1) << r.out << r.err;
  EXPECT_NE(r.out.find("bad.csv:2: Wade Boggs (BOS): BB \"many\" is not a whole number from 0 to 32767"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.Files(), before);
  r.File("lower.csv", "name,club,AB,H,HR,RBI,SB,BB,SO\nWade Boggs,BOS,210,72,4,31,1,6,20\n");
  EXPECT_EQ(r.Run({"import-stats", "lower.csv"}), 0) << r.out << r.err;
  EXPECT_NE(r.out.find("  Wade Boggs (Boston Red Sox): AB 180 -> 210, H 60 -> 72, HR 3 -> 4, RBI 25 -> 31, BB 7 -> 6, "
                       "SO 3 -> 20\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(
      r.out.find("  1 player's total is lower than the stored one (a correction):\n    Team A: Wade Boggs BB 7 -> 6\n"),
      std::string::npos)
      << r.out;
}

// A scoring the import cannot read, or extra statistics kept for other
// rosters, stop it with one line that names the file.
TEST(ImportExtras, AScoringOrExtraStatisticsAmissStopTheImport) {
  BothRolesRun broken;
  broken.File(kScoringFile, "categories W,XX\r\n");
  broken.File("week.csv", "name,club,AB,H,HR,RBI,SB\nWade Boggs,BOS,210,72,4,31,1\n");
  EXPECT_EQ(broken.Run({"import-stats", "week.csv"}), 1);
  EXPECT_EQ(broken.err.rfind(
                "brantor: the league's scoring cannot be read: scoring.cfg, line 1: there is no category \"XX\"", 0),
            0u)
      << broken.err;

  BothRolesRun renamed;
  RecordFile(renamed.host.drives, kExtraStatsFile, ExtraStatsRecord::kSize)
      .Write(ExtraStatsNumber(1, 1), Pack(ExtraStatsRecord{"Someone Else", {}, {}}));
  renamed.File("week.csv", "name,club,AB,H,HR,RBI,SB\nWade Boggs,BOS,210,72,4,31,1\n");
  const auto before = renamed.Files();
  EXPECT_EQ(renamed.Run({"import-stats", "--apply", "week.csv"}), 1);
  EXPECT_EQ(renamed.err,
            "brantor: the league's scoring cannot be read: extstats.dat does not match the rosters: row 1 of team1.dat "
            "holds Wade Boggs, its record in it Someone Else\n");
  EXPECT_EQ(renamed.Files(), before);
}

// A 5 x 5 league with a reserve pitcher of the Red Sox whose strikeouts
// earlier weeks stored.
struct ReserveRun : VerbRun {
  ReserveRun() : VerbRun(2) {
    Score(FiveByFive());
    Configure([](LeagueConfig& c) { c.ExpansionDay = 244; });  // September 1st
    Rostered(2, 1, "Roger Clemens", 11, 2, {5, 0, 60.1f, 50, 20, 15}, {1, 0, 10, 8, 4, 3});
    SetExtras(*this, 2, 1, ExtraSlots{2, 0, 50, 0, 0, 0, 0, 0}, ExtraSlots{1, 0, 10, 0, 0, 0, 0, 0});
    File("august.csv", "name,club,W,L,SV,IP,H,ER,BB,SO\nRoger Clemens,BOS,6,3,0,70,58,22,17,62\n");
    File("september.csv", "name,club,W,L,SV,IP,H,ER,BB,SO\nRoger Clemens,BOS,7,3,0,80,60,24,18,70\n");
  }
};

// Before the day of the roster expansion that --date gives, a reserve's
// growth goes to his bench part; from it on, it counts.
TEST(ImportExtras, TheReserveRuleByTheDateGiven) {
  ReserveRun r;
  const auto before = r.Files();
  ASSERT_EQ(r.Run({"import-stats", "--date", "08/15/1991", "august.csv"}), 0) << r.out << r.err;
  EXPECT_EQ(r.Files(), before);
  EXPECT_NE(r.out.find("  Roger Clemens (Boston Red Sox): W 5 -> 6, IP 60.1 -> 70, H 50 -> 58, ER 20 -> 22, "
                       "BB 15 -> 17, K 50 -> 62\n"),
            std::string::npos)
      << r.out;
  ASSERT_EQ(r.Run({"import-stats", "--apply", "--date", "08/15/1991", "august.csv"}), 0) << r.out << r.err;
  EXPECT_EQ(Extras(r, 2, 1).Total, (ExtraSlots{2, 0, 62, 0, 0, 0, 0, 0}));  // the losses are not the league's
  EXPECT_EQ(Extras(r, 2, 1).Bench, (ExtraSlots{1, 0, 22, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.At(2, 1).Stat1Bench, 2);
  ASSERT_EQ(r.Run({"import-stats", "--apply", "--date", "09/15/1991", "september.csv"}), 0) << r.out << r.err;
  EXPECT_EQ(Extras(r, 2, 1).Total, (ExtraSlots{2, 0, 70, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Extras(r, 2, 1).Bench, (ExtraSlots{1, 0, 22, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.At(2, 1).Stat1Bench, 2);
}

// The extras are written in the import's one change: failed or killed at
// any write, the next start finds the league as before or as after.
TEST(ImportExtras, AllOrNothingAtEveryWrite) {
  auto make = [] { return std::make_unique<ReserveRun>(); };
  for (bool kill : {false, true}) {
    const VerbStops stops = VerbAtEveryWrite<ReserveRun>(make, {"import-stats", "--apply", "august.csv"}, kill);
    EXPECT_GT(stops.undone, 0);
    EXPECT_GT(stops.finished + stops.undone, 1);
  }
}

// A draft held in the season takes the extras to date as it takes the six:
// his totals and his bench alike; a statistic the file lacks is 0.
TEST(ImportExtras, PicksWithStatisticsToDate) {
  const char* header = "team,player,club,position,role,price,AB,H,HR,RBI,SB,R,W,SV,IP,HA,ER,BB";
  for (bool strikeouts : {true, false}) {
    VerbRun r(4, true);
    r.Score(FiveByFive());
    r.File("picks.csv", std::string(header) + (strikeouts ? ",K\n" : "\n") +
                            "Team A,Kirby Puckett,MIN,OF,,,220,75,12,50,5,40,,,,,,\n"
                            "Team B,Roger Clemens,BOS,SP,,,,,,,,,6,0,70,58,22,17" +
                            (strikeouts ? ",60\n" : "\n"));
    ASSERT_EQ(r.Run({"import-picks", "--apply", "picks.csv"}, "04-15-1995"), 0) << r.out << r.err;
    EXPECT_EQ(Extras(r, 1, 1).Total, (ExtraSlots{40, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Extras(r, 1, 1).Bench, Extras(r, 1, 1).Total);
    EXPECT_EQ(Extras(r, 2, 1).Total, (ExtraSlots{0, 0, static_cast<int16_t>(strikeouts ? 60 : 0), 0, 0, 0, 0, 0}));
    EXPECT_EQ(Extras(r, 2, 1).Bench, Extras(r, 2, 1).Total);
    EXPECT_EQ(r.At(2, 1).Stat6Bench, 17);
    const std::string lacked =
        "  1 statistic the league needs is missing from the file:\n"
        "    picks.csv gives no K: the strikeouts of its pitchers to date are taken as 0, as empty cells are\n";
    EXPECT_EQ(r.out.find(lacked) != std::string::npos, !strikeouts) << r.out;
  }
}

}  // namespace
