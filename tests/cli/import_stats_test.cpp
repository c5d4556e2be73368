/*
 * Runs the import-stats command on a small league on disk and checks its exit status, the text in
 * r.out and r.err, and the bytes of the league's files. ImportRun fills the rosters, File() puts a
 * CSV beside them, Run() executes the command, and At() or Files() reads back what it left.
 * Without --apply the command reports and writes nothing; with it the new totals go into the
 * player records. A bad row is reported in r.out, while a file that cannot be taken at all gives a
 * single line in r.err. The last tests compare the import with totals typed by hand and stop it at
 * its writes.
 */
#include "cli/import_stats.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "case_names.h"
#include "platform/csv.h"
#include "platform/keys.h"
#include "platform/visible_text.h"
#include "stats/stat_update.h"
#include "store/change.h"
#include "store/recovery.h"
#include "values/date_text.h"
#include "verb_fixture.h"

namespace {

using namespace key;

// Team A: two Twins; team B: a reserve pitcher and a third baseman of the
// Red Sox; team C: a Yankee.
struct ImportRun : VerbRun {
  // The braces hold a player's six totals in slot order: W, SV, IP, H, ER, BB for a pitcher and
  // AB, H, HR, RBI, SB for a batter, whose sixth slot the import does not fill. Innings are
  // written with thirds as the decimal, so 70.1f is 70 and one third. The expected "old -> new"
  // texts below start from these numbers, so a change here must be carried into them.
  ImportRun() {
    Rostered(1, 1, "Kirby Puckett *", 21, 9, {200, 70, 10, 40, 4, 0});
    Rostered(1, 2, "Jack Morris", 1, 9, {6, 0, 70.1f, 60, 25, 20});
    Rostered(2, 1, "Roger Clemens", 11, 2, {5, 0, 60.1f, 50, 20, 15});
    Rostered(2, 2, "Wade Boggs", 16, 2, {180, 60, 3, 25, 1, 0});
    Rostered(3, 1, "Chris Young", 22, 10);
  }
};

const char* const kWeek =
    "Player,Team,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB,Pos\r\n"
    "kirby puckett,MIN,220,75,12,50,5,,,,,,,OF\r\n"
    "\" Jack Morris \",Minnesota Twins,,,,,,7,0,80.2,70,30,25,P\r\n"
    "Roger Clemens,Red Sox,,,,,,6,0,70,58,22,17,P\r\n"
    "Wade Boggs,BOS,210,72,4,31,1,,,,,,,3B\r\n"
    "Chris Young,NYY,50,12,2,8,3,,,,,,,OF\r\n"
    "Joe Nobody,BAL,10,1,0,0,0,,,,,,,\r\n"
    "Fred McGriff,TB,300,90,20,60,2,,,,,,,\r\n";

// The report has "5 players" because Chris Young, rostered without totals, counts as changed too.
// A total that stays equal is left out of its line: Jack Morris has 0 saves before and after, so
// SV is not listed.
TEST(ImportStats, ATrialRunListsTheChangesAndWritesNothing) {
  ImportRun r;
  r.File("week.csv", kWeek);
  const auto before = r.Files();
  EXPECT_EQ(r.Run({"import-stats", "week.csv"}), 0) << r.out << r.err;
  EXPECT_EQ(r.Files(), before);
  for (const char* line :
       {"Team A\n",
        "  Kirby Puckett * (Minnesota Twins): AB 200 -> 220, H 70 -> 75, HR 10 -> 12, RBI 40 -> 50, SB 4 -> 5\n",
        "  Jack Morris (Minnesota Twins): W 6 -> 7, IP 70.1 -> 80.2, H 60 -> 70, ER 25 -> 30, BB 20 -> 25\n",
        "1 row matches no rostered player:\n", "week.csv:7: Joe Nobody (BAL)\n",
        "TB: the league's club table has no code for it (1 row left out)\n",
        "--apply writes the new totals of 5 players.\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  // A row for an unrostered player, or for a real club the league's table lacks, is reported but
  // does not stop the import; status 0 above depends on that.
  EXPECT_EQ(r.out.find("Blocking"), std::string::npos) << r.out;
}

TEST(ImportStats, AWholeLeagueTableListsTheFirstRowsOfNobodyAndCountsThemAll) {
  ImportRun r;
  std::string csv = "name,club,AB,H,HR,RBI,SB\n";
  for (int i = 0; i < 25; ++i) csv += "Nobody " + std::to_string(i) + ",BAL,1,0,0,0,0\n";
  r.File("league.csv", csv);
  EXPECT_EQ(r.Run({"import-stats", "league.csv"}), 0);
  EXPECT_NE(r.out.find("25 rows match no rostered player:\n    league.csv:2: Nobody 0 (BAL)\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("    league.csv:21: Nobody 19 (BAL)\n    ... and 5 more (--all lists them)\n"),
            std::string::npos)
      << r.out;
}

TEST(ImportStats, ApplyWritesTheTotalsWithTheReserveRule) {
  ImportRun r;
  // The second pair of braces gives the bench parts of the same six slots. Setting the sixth to 7
  // with 2 on the bench makes both values non-zero, so an import that cleared the slot would be
  // noticed below.
  r.Rostered(2, 2, "Wade Boggs", 16, 2, {180, 60, 3, 25, 1, 7}, {0, 0, 0, 0, 0, 2});  // a sixth slot of his own
  r.File("week.csv", kWeek);
  ASSERT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), 0) << r.out << r.err;
  PlayerRecord kirby = r.At(1, 1);
  EXPECT_EQ(kirby.Stat1Total, 220);
  // Kirby Puckett is no reserve, so his growth of 20 at-bats counts in full and his bench part
  // stays 0.
  EXPECT_EQ(kirby.Stat1Bench, 0);
  EXPECT_FLOAT_EQ(kirby.Stat3Total, 12);
  EXPECT_FLOAT_EQ(r.At(1, 2).Stat3Total, 80.2f);
  // A batter's sixth slot is none of the file's: it stays as it was.
  EXPECT_EQ(r.At(2, 2).Stat1Total, 210);
  EXPECT_EQ(r.At(2, 2).Stat6Total, 7);
  EXPECT_EQ(r.At(2, 2).Stat6Bench, 2);
  // The reserve's growth goes to his bench part: it does not count.
  PlayerRecord clemens = r.At(2, 1);
  // The total takes the file's value for a reserve as well; what sets him apart is that the
  // difference, 6 - 5 = 1 win, is added to the bench part.
  EXPECT_EQ(clemens.Stat1Total, 6);
  EXPECT_EQ(clemens.Stat1Bench, 1);
  // Innings are subtracted in thirds, not as decimals: from 60.1 (60 and one third) to 70 is 9 and
  // two thirds, written 9.2. A plain float subtraction would give 9.9.
  EXPECT_FLOAT_EQ(clemens.Stat3Bench, 9.2f);
  EXPECT_EQ(Trimmed(r.HeaderNow().LeagueState), "00 00 00");
  EXPECT_NE(r.out.find("Wrote the new totals of 5 players."), std::string::npos);
  // The same file again changes nothing.
  const auto after = r.Files();
  // The file's numbers are season totals that replace the stored ones. On the second run the
  // growth is 0, so nothing is added to a reserve's bench part twice.
  EXPECT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), 0);
  EXPECT_NE(r.out.find("No totals changed"), std::string::npos);
  EXPECT_EQ(r.Files(), after);
}

struct ProblemCase {
  const char* name;
  const char* csv;
  const char* said;
  bool blocks;
};

TEST(ImportStats, EachKindOfProblem) {
  const char* batters = "name,club,AB,H,HR,RBI,SB\n";
  // The first six cases block: the import cannot tell whom or what a row means, or the value does
  // not fit. The last two are merely reported, as a total may go down (AB 180 -> 170) when earlier
  // numbers are corrected, and a file may leave out rostered players.
  const std::vector<ProblemCase> cases = {
      {"a name matching two rostered players", "Chris Young,Yankees,1,1,0,0,0\n",
       "week.csv:2: Chris Young (Yankees) matches two rostered players, of Team C and Team D", true},
      {"a rostered player of another club", "Wade Boggs,NYY,200,70,3,30,1\n",
       "Team B: Wade Boggs plays for the Boston Red Sox in the league, but week.csv:2 has him with the New York "
       "Yankees; change his major league team first",
       true},
      {"a value too large for the record", "Wade Boggs,BOS,40000,70,3,30,1\n",
       "week.csv:2: Wade Boggs (BOS): AB \"40000\" is not a whole number from 0 to 32767", true},
      {"a value that is no number", "Wade Boggs,BOS,200,seventy,3,30,1\n",
       "week.csv:2: Wade Boggs (BOS): H \"seventy\" is not a whole number from 0 to 32767", true},
      {"a player given twice", "Wade Boggs,BOS,200,70,3,30,1\nwade boggs,Red Sox,201,70,3,30,1\n",
       "week.csv:3: wade boggs (Red Sox) has a row already, at week.csv:2", true},
      {"a club that is none", "Wade Boggs,Springfield,200,70,3,30,1\n",
       "week.csv:2: Wade Boggs (Springfield): \"Springfield\" is no major league club", true},
      {"a correction", "Wade Boggs,BOS,170,58,3,25,1\n", "Team B: Wade Boggs AB 180 -> 170, H 60 -> 58", false},
      {"rostered players missing", "Wade Boggs,BOS,200,70,3,30,1\n", "Team A: Kirby Puckett * (Minnesota Twins)",
       false},
  };
  for (const ProblemCase& c : cases) {
    ImportRun r;
    // A second Chris Young of the same club, on Team D, makes the first case ambiguous. The other
    // cases have no row for him, so he does not change whether they block.
    r.Rostered(4, 1, "Chris Young", 21, 10);
    r.File("week.csv", std::string(batters) + c.csv);
    const auto before = r.Files();
    // A blocking problem gives status 1 on the trial run too, so a caller learns from the status
    // alone that --apply would be refused.
    EXPECT_EQ(r.Run({"import-stats", "week.csv"}), c.blocks ? 1 : 0) << c.name << "\n" << r.out;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << c.name << "\n" << r.out;
    EXPECT_EQ(r.out.find("Blocking:") != std::string::npos, c.blocks) << c.name;
    EXPECT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), c.blocks ? 1 : 0) << c.name;
    // The cases that do not block have just been written by --apply, so the comparison with the
    // earlier files holds for the blocking ones alone.
    if (c.blocks) {
      EXPECT_EQ(r.Files(), before) << c.name;
    }
  }
}

TEST(ImportStats, InningsTakeThirdsOnly) {
  ImportRun r;
  r.File("arms.csv", "name,club,W,SV,IP,H,ER,BB\nJack Morris,MIN,7,0,80.3,70,30,25\n");
  // The digit after the point counts outs: 80.2 is 80 and two thirds, and a third out would make
  // it 81. So 80.3 is refused rather than rounded.
  EXPECT_EQ(r.Run({"import-stats", "arms.csv"}), 1);
  EXPECT_NE(r.out.find("arms.csv:2: Jack Morris (MIN): IP 80.3: the decimal of innings is .0, .1 or .2 (thirds)"),
            std::string::npos)
      << r.out;
  // A pitchers' file: H is the hits allowed, and only pitchers are missing from it.
  r.File("arms.csv", "name,club,W,SV,IP,H,ER,BB\nJack Morris,MIN,7,0,80.2,71,30,25\n");
  EXPECT_EQ(r.Run({"import-stats", "--apply", "arms.csv"}), 0) << r.out;
  // With no AB in the header the file is a pitchers' file, and its H goes to the fourth slot, hits
  // allowed. In a file of both roles the same column would be the batters' hits.
  EXPECT_EQ(r.At(1, 2).Stat4Total, 71);
  EXPECT_NE(r.out.find("Team B: Roger Clemens"), std::string::npos);
  EXPECT_EQ(r.out.find("Wade Boggs"), std::string::npos);
}

TEST(ImportStats, BadFilesAreRefusedWithTheirLine) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"empty", "", "brantor: week.csv: the file is empty\n"},
      {"semicolons", "name;club;AB\n", "brantor: week.csv:1: the columns are separated by semicolons, not commas\n"},
      {"no header of a role", "name,club,G\nx,MIN,1\n",
       "brantor: week.csv: the header names neither AB (batters' totals) nor IP (pitchers' totals)\n"},
      {"a column missing", "name,club,AB,H,HR\nx,MIN,1,1,1\n", "brantor: week.csv: the columns RBI, SB are missing\n"},
      {"no name column", "club,AB,H,HR,RBI,SB\n",
       "brantor: week.csv: no column names the players (a header of \"name\" or \"player\")\n"},
      {"an open quote", "name,club,AB,H,HR,RBI,SB\n\"Kirby,MIN,1,1,1,1,1\n",
       "brantor: week.csv:2: a quoted field is not closed\n"},
      {"a combined file without HA", "name,club,AB,H,HR,RBI,SB,W,SV,IP,ER,BB\n",
       "brantor: week.csv: the column HA is missing\n"},
  };
  for (const Case& c : cases) {
    ImportRun r;
    r.File("week.csv", c.bytes);
    const auto before = r.Files();
    EXPECT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), 1) << c.name;
    EXPECT_EQ(r.err, c.said) << c.name;
    EXPECT_EQ(r.Files(), before) << c.name;
  }
  ImportRun missing;
  EXPECT_EQ(missing.Run({"import-stats", "nowhere.csv"}), 1);
  EXPECT_EQ(missing.err, "brantor: nowhere.csv: the file cannot be read (no such file)\n");
}

TEST(ImportStats, SeveralFilesAreOneChange) {
  ImportRun r;
  r.File("bats.csv", "name,club,AB,H,HR,RBI,SB\nWade Boggs,BOS,210,72,4,31,1\n");
  // The three leading bytes are the UTF-8 byte order mark that spreadsheets often write. Left in
  // place, they would become part of the first header cell and no column would be called "name".
  // The escape ends before the n because n is no hexadecimal digit.
  r.File("arms.csv", "\xEF\xBB\xBFname,club,W,SV,IP,H,ER,BB\nJack Morris,MIN,7,0,80.2,70,30,25\n");
  ASSERT_EQ(r.Run({"import-stats", "--apply", "bats.csv", "arms.csv"}), 0) << r.out << r.err;
  EXPECT_EQ(r.At(2, 2).Stat1Total, 210);
  EXPECT_EQ(r.At(1, 2).Stat1Total, 7);
  // A blocking problem in either file stops both.
  r.File("bats.csv", "name,club,AB,H,HR,RBI,SB\nWade Boggs,BOS,220,72,4,31,1\n");
  // The innings 90.4 are the blocking fault, while the row in bats.csv is valid by itself. Wade
  // Boggs therefore has to stay at the 210 of the first import and not move to 220.
  r.File("arms.csv", "name,club,W,SV,IP,H,ER,BB\nJack Morris,MIN,8,0,90.4,70,30,25\n");
  EXPECT_EQ(r.Run({"import-stats", "--apply", "bats.csv", "arms.csv"}), 1);
  EXPECT_EQ(r.At(2, 2).Stat1Total, 210);
}

TEST(ImportStats, RefusedWhileADraftIsHeldOrAnUpdateIsStopped) {
  for (const char* state : {"held", "stopped"}) {
    ImportRun r;
    LeagueHeader h = r.HeaderNow();
    if (std::string(state) == "held")
      h.DraftHeld = 1;
    else
      h.LeagueState = "03 05 00";
    // The header is written straight into mgmt.dat before the snapshot is taken, so the snapshot
    // already holds the held draft or the stopped update.
    RecordFile(r.host.drives, "mgmt.dat", LeagueHeader::kSize).Write(kHeaderRecord, Pack(h));
    r.File("week.csv", kWeek);
    const auto before = r.Files();
    // Both runs are refused, the trial run included. The text checked below is that of the second
    // run, since r.out holds the output of the latest Run().
    EXPECT_EQ(r.Run({"import-stats", "week.csv"}), 1) << state;
    EXPECT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), 1) << state;
    EXPECT_NE(r.out.find("Nothing was written: a "), std::string::npos) << r.out;
    EXPECT_EQ(r.Files(), before) << state;
  }
}

// Only a regular file of a statistics table's size is read: a device or a
// pipe never ends, and each refusal is one line.
TEST(ImportStats, WhatIsNoCsvFileIsOneLineAndStatusOne) {
  ImportRun r;
  TempDir files;
  std::filesystem::create_directories(files / "week");
  ASSERT_EQ(::mkfifo((files / "pipe.csv").c_str(), 0600), 0);  // no writer: opening must not wait
  {
    std::ofstream huge(files / "huge.csv");
    huge << "name,club,AB,H,HR,RBI,SB\n";
  }
  // The limit is 256 * 1048576 = 268435456 bytes, and the file is made one byte longer, so it is
  // the smallest size that must be refused.
  std::filesystem::resize_file(files / "huge.csv", (int64_t{256} << 20) + 1);  // sparse: nothing to read
  struct Case {
    std::string file, said;
  };
  for (const Case& c : std::vector<Case>{
           {"/dev/zero", "brantor: /dev/zero: is not a regular file (a device, a pipe or a socket); name a CSV file\n"},
           {files / "pipe.csv", "brantor: " + files / "pipe.csv" +
                                    ": is not a regular file (a device, a pipe or a socket); name a CSV file\n"},
           {files / "week", "brantor: " + files / "week" + ": is a folder, not a CSV file\n"},
           {files / "huge.csv", "brantor: " + files / "huge.csv" +
                                    ": the file is larger than 256 MB, more than any table of statistics\n"}}) {
    const auto before = r.Files();
    EXPECT_EQ(r.Run({"import-stats", "--apply", c.file}), 1) << c.file;
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.Files(), before);
  }
  // A line longer than any table's, and its whole length never shown.
  r.File("long.csv", "name,club,AB,H,HR,RBI,SB\n" + std::string(kLongestCsvRecord, 'x') + ",BAL,1,0,0,0,0\n");
  // The kLongestCsvRecord characters of the name use up the whole limit, and the rest of the row
  // takes the line past it.
  EXPECT_EQ(r.Run({"import-stats", "long.csv"}), 1);
  EXPECT_EQ(r.err, "brantor: long.csv:2: the line is longer than 1048576 bytes\n");
}

// Name and club cells, and the file's name, reach the terminal with their
// control characters shown and cut to a sane length.
TEST(ImportStats, TheReportShowsCellsAsATerminalMay) {
  ImportRun r;
  const std::string big(60000, 'N');
  r.File("week\x1b[2J.csv",
         "name,club,AB,H,HR,RBI,SB\r\n"
         "\"\x1b]0;owned\x07\x1b[2J\",BAL,1,0,0,0,0\r\n"
         "\"Joe\r\nweek.csv:9: Forged (BAL)\",BAL,1,0,0,0,0\r\n" +
             big +
             ",BAL,1,0,0,0,0\r\n"
             "Kirby Puckett,\"MIN\x1b[31m\",1,1,1,1,1\r\n"
             "Wade Boggs,BOS,x\x1b[8m,1,1,1,1\r\n");
  // Status 1 comes from the last two rows, whose club and AB block the import. The rows above them
  // merely match nobody.
  EXPECT_EQ(r.Run({"import-stats", "week\x1b[2J.csv"}), 1) << r.err;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
  EXPECT_EQ(r.out.find(big.substr(0, 200)), std::string::npos);
  // Control characters are shown by their Unicode pictures: U+241B for escape, U+2407 for bell,
  // U+240D and U+240A for CR and LF. The line break inside Joe's name thus stays within one line
  // of the report and cannot start a line of its own.
  const std::string file = "week\u241B[2J.csv";
  for (const std::string& line :
       {file + ":2: \u241B]0;owned\u2407\u241B[2J (BAL)\n",
        file + ":3: Joe\u240D\u240Aweek.csv:9: Forged (BAL) (BAL)\n",
        file + ":5: " + std::string(kVisibleLength, 'N') + "\u2026 (BAL)\n",
        file + ":6: Kirby Puckett (MIN\u241B[31m): \"MIN\u241B[31m\" is no major league club\n",
        file + ":7: Wade Boggs (BOS): AB \"x\u241B[8m\" is not a whole number from 0 to 32767\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

// The same totals typed into the weekly update and imported from a file
// leave the league the same, byte for byte.
TEST(ImportStats, TheSameBytesAsTheStatUpdate) {
  // Both leagues come from this one function, so a difference at the end can come only from the
  // way the totals were entered. Roger Clemens starts with a bench part, which puts the reserve
  // rule to work on numbers that are not zero.
  auto league = [] {
    auto r = std::make_unique<VerbRun>(2);
    r->Rostered(1, 1, "Kirby Puckett", 21, 9, {200, 70, 10, 40, 4, 0});
    r->Rostered(2, 1, "Roger Clemens", 11, 2, {5, 0, 60.1f, 50, 20, 15}, {1, 0, 10.2f, 8, 4, 3});
    r->Rostered(2, 2, "Wade Boggs", 16, 2, {180, 60, 3, 25, 1, 0});
    return r;
  };
  auto typed = league();
  SetToday(typed->today, DateFromText("06-08-1995").value());
  ScriptedConsole& keys = typed->console;
  keys.Type({'x', 'x'});  // both rosters incomplete
  auto totals = [&](std::initializer_list<const char*> values) {
    // The commas join the three calls into one statement, so the loop repeats all of them for each
    // value. The Enter after the loop is sent once per player.
    for (const char* v : values) keys.Type(kCtrlY), keys.TypeText(v), keys.Type(kEnter);
    keys.Type(kEnter);
  };
  // The keys follow the order in which the update asks: clubs 1 to 14, and within Boston (2) the
  // pitcher's six values before the batter's five. The Enter between clubs is left out after the
  // last one.
  for (int club = 1; club <= 14; ++club) {
    if (club == 2) totals({"6", "0", "70", "58", "22", "17"}), totals({"210", "72", "4", "31", "1"});
    if (club == 9) totals({"220", "75", "12", "50", "5"});
    if (club < 14) keys.Type(kEnter);
  }
  StatUpdate(typed->ui, typed->league, 1, 14);
  // A key left over would mean that some prompt did not appear and later keys had gone to the
  // wrong field, which would make the comparison of the files meaningless.
  ASSERT_EQ(keys.KeysLeft(), 0u);

  auto imported = league();
  imported->File("week.csv",
                 "name,club,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB\n"
                 "Kirby Puckett,MIN,220,75,12,50,5,,,,,,\n"
                 "Roger Clemens,BOS,,,,,,6,0,70,58,22,17\n"
                 "Wade Boggs,BOS,210,72,4,31,1,,,,,,\n");
  ASSERT_EQ(imported->Run({"import-stats", "--apply", "week.csv"}), 0) << imported->out << imported->err;
  auto files = imported->Files();
  // The CSV lies in the imported league's folder alone, so it is taken out before names and bytes
  // are compared.
  files.erase("week.csv");
  EXPECT_EQ(files, typed->Files());
}

// Failed or killed at any write, the import is undone or whole at the next start.
TEST(ImportStats, AllOrNothingAtEveryWrite) {
  auto make = [] {
    auto r = std::make_unique<ImportRun>();
    r->File("week.csv", kWeek);
    return r;
  };
  // Said to be put right only when something is left to put right.
  auto said = [](ImportRun& r, int, const std::map<std::string, std::string>& before,
                 const std::map<std::string, std::string>& after, int n) {
    // The unfinished change has to be asked about first, because the files may then be in a state
    // between the two. With nothing pending, the files are either as before, and the message must
    // say so, or completely as after.
    if (ChangeLeftUnfinished(r.dir.path())) {
      EXPECT_NE(r.err.find("; the league is put right the next time brantor runs\n"), std::string::npos) << r.err;
    } else if (r.Files() == before) {
      EXPECT_NE(r.err.find("; nothing was written\n"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.Files(), after) << "only the sync of the folder after the change failed, at " << n;
    }
  };
  for (bool kill : {false, true}) {
    const VerbStops stops = VerbAtEveryWrite<ImportRun>(make, {"import-stats", "--apply", "week.csv"}, kill, said);
    // At least one stop must have been undone and there must have been more than one stop, so the
    // test cannot pass without having interrupted the import.
    EXPECT_GT(stops.undone, 0);
    EXPECT_GT(stops.finished + stops.undone, 1);
  }
}

}  // namespace
