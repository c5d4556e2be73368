// Start-up on an installed league: the configuration, the data path, the
// league files, the team count and the files start-up writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "league_fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "roster_fixture.h"
#include "shell/run_program.h"
#include "shell/startup.h"
#include "store/change.h"
#include "store/recovery.h"
#include "write_stops.h"

namespace {

// Title key, then YES to the date.
void PastTheDate(LeagueRun& l) { l.console.Type({'x', key::kEnter}); }

std::string StartOn(LeagueRun& l, std::vector<std::string>* farewell = nullptr) {
  return StartupOutcome(l.program, farewell);
}

TEST(LeagueStartup, ReachesTheMainMenuWithTheLeagueLine) {
  LeagueRun l(4);
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_EQ(l.league.TeamCount, 4);
  EXPECT_EQ(l.league.TeamNames[4], "Team D");
  EXPECT_EQ(l.league.OwnerNames[1], "Owner 1");
  EXPECT_EQ(l.ui.TitleLine, "Test League    Commissioner: Pat");
  EXPECT_EQ(l.Text(1), CenterText(std::string("Test League    Commissioner: Pat"), 80));
  EXPECT_TRUE(l.Shows("Commissioner's"));
  EXPECT_TRUE(l.Shows("\xAF American League \xAE"));
  EXPECT_EQ(l.league.Config.SpendingLimit, 350);
  EXPECT_EQ(l.league.DataPath, "C:\\");
  EXPECT_EQ(l.Bytes("temp.tmp"), "xxx\r\n");
  EXPECT_EQ(l.Bytes("transact.dat"), std::string(30, ' ') + "*** TRANSACTIONS ***" + std::string(30, ' ') + "\r\n");
}

TEST(LeagueStartup, AnExistingLogIsLeftAlone) {
  LeagueRun l(2);
  WriteTextFile(l.host.drives, "Transact.dat", {"heading", "a trade"});
  PastTheDate(l);
  StartOn(l);
  EXPECT_EQ(l.Bytes("Transact.dat"), "heading\r\na trade\r\n");
}

TEST(LeagueStartup, TheFirstOpenSlotEndsTheTeamList) {
  LeagueRun l(6);
  RecordFile mgmt(l.host.drives, "mgmt.dat", 80);
  TeamRecord four = Unpacked<TeamRecord>(mgmt.Read(4));
  four.TeamName = "open";
  mgmt.Write(4, Pack(four));
  TeamRecord two = Unpacked<TeamRecord>(mgmt.Read(2));
  two.TeamName = "Open";  // a team, not the mark
  mgmt.Write(2, Pack(two));
  PastTheDate(l);
  StartOn(l);
  EXPECT_EQ(l.league.TeamCount, 3);
  EXPECT_EQ(l.league.TeamNames[2], "Open");
}

TEST(LeagueStartup, AllFifteenSlots) {
  LeagueRun l(15);
  PastTheDate(l);
  StartOn(l);
  EXPECT_EQ(l.league.TeamCount, 15);
}

TEST(LeagueStartup, FiftyTwoByteConfigurationIsObsolete) {
  LeagueRun l(2);
  std::filesystem::resize_file(l.dir / "brntr.cfg", 52);
  PastTheDate(l);
  std::vector<std::string> farewell;
  EXPECT_EQ(StartOn(l, &farewell), "end");
  EXPECT_EQ(l.Text(11, 21, 39), CenterText(std::string("Obsolete 'BRNTR.CFG' File Detected"), 39));
  EXPECT_EQ(l.Text(14, 21, 39), CenterText(std::string("Before Continuing"), 39));
  ASSERT_EQ(farewell.size(), 4u);
  EXPECT_EQ(farewell[1], "Please Run The Program UPGCFG");
  for (int size : {53, 54}) {
    LeagueRun ok(2);
    std::filesystem::resize_file(ok.dir / "brntr.cfg", size);
    PastTheDate(ok);
    EXPECT_EQ(StartOn(ok), "keys") << size;
  }
}

TEST(LeagueStartup, MissingLeagueFilesAskForTheDisk) {
  LeagueRun l(2);
  std::filesystem::remove(l.dir / "team1.dat");
  l.NumberedHelp();
  PastTheDate(l);
  l.console.Type(key::kF1);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_TRUE(l.Shows("C:\\ TEAM1.DAT not found"));
  EXPECT_TRUE(l.Shows("Help topic 20."));

  LeagueRun m(2);
  std::filesystem::rename(m.dir / "mgmt.dat", m.dir / "elsewhere.dat");
  PastTheDate(m);
  m.console.Type({'x', key::kEsc});  // look again, then give up
  EXPECT_EQ(StartOn(m), "end");
  EXPECT_TRUE(m.Shows("C:\\ MGMT.DAT not found"));
}

// A data folder that is a link is never followed, and the box says so
// rather than that the files are missing; mended, a key goes on.
TEST(LeagueStartup, ADataFolderThatIsALinkIsNamedAsOne) {
  LeagueRun l(2, false, "C:\\SEASON");
  TempDir real;
  for (const char* f : {"mgmt.dat", "team1.dat", "team2.dat"})
    std::filesystem::rename(l.dir / (std::string("SEASON/") + f), real / f);
  std::filesystem::remove(l.dir / "SEASON");
  std::filesystem::create_directory_symlink(real.path(), l.dir / "SEASON");
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_EQ(l.Text(11, 21, 39), CenterText(std::string("C:\\SEASON Is A Link, Not A Folder"), 39));
  EXPECT_FALSE(l.Shows("MGMT.DAT not found"));
  EXPECT_FALSE(std::filesystem::exists(real / "temp.tmp"));

  // Mended while the box is shown, the key that closes it finds the files.
  struct Mending : ScriptedConsole {
    std::function<void()> mend;
    int ReadKey(const Screen& screen, bool wait) override {
      if (wait && waits == 2 && mend) mend();  // the title, the date, then the box
      return ScriptedConsole::ReadKey(screen, wait);
    }
  };
  LeagueRun mended(2, false, "C:\\SEASON");
  std::filesystem::rename(mended.dir / "SEASON", mended.dir / "real");
  std::filesystem::create_directory_symlink(mended.dir / "real", mended.dir / "SEASON");
  Mending console;
  console.mend = [&] {
    std::filesystem::remove(mended.dir / "SEASON");
    std::filesystem::rename(mended.dir / "real", mended.dir / "SEASON");
  };
  Program again(console);
  again.host.drives.Map('C', mended.dir.path());
  again.host.systemDate = "03-03-1995";
  console.Type({'x', key::kEnter, 'x'});
  EXPECT_EQ(StartupOutcome(again), "keys");
  EXPECT_EQ(again.league.TeamCount, 2);
  EXPECT_TRUE(std::filesystem::exists(mended.dir / "SEASON/temp.tmp"));
}

TEST(LeagueStartup, DataPathInLowerCaseWithBlanksAndOnAnotherDrive) {
  TempDir floppy;
  std::filesystem::create_directories(floppy / "league");
  LeagueRun l(3, false, "A:\\LEAGUE");  // written below the start directory first
  for (const char* f : {"mgmt.dat", "team1.dat", "team2.dat", "team3.dat"})
    std::filesystem::rename(l.dir / (std::string("LEAGUE/") + f), floppy / (std::string("league/") + f));
  l.host.drives.Map('A', floppy.path());
  // the configuration holds the path in lower case with blanks around it
  RecordFile cfg(l.host.drives, "brntr.cfg", 54);
  LeagueConfig c;
  Unpack(cfg.Read(1), c);
  c.DataPath = "  a:\\league ";
  cfg.Write(1, Pack(c));
  cfg.Close();
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_EQ(l.league.DataPath, "A:\\LEAGUE");
  EXPECT_EQ(l.host.drives.Current(), 'A');
  EXPECT_EQ(l.league.TeamCount, 3);
  EXPECT_TRUE(std::filesystem::exists(floppy / "league/temp.tmp"));
  EXPECT_TRUE(std::filesystem::exists(floppy / "league/transact.dat"));
}

TEST(LeagueStartup, GarbageManagementFileDoesNotCrash) {
  LeagueRun l(2);
  std::filesystem::resize_file(l.dir / "mgmt.dat", 0);
  {
    std::ofstream out(l.dir / "mgmt.dat", std::ios::binary);
    out << std::string(100, '\xC8');  // short and meaningless
  }
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  // The one whole slot is a team; the slots past the end of the file are free,
  // never teams without names.
  EXPECT_EQ(l.league.TeamCount, 1);
  EXPECT_TRUE(l.Shows("Commissioner's"));
}

TEST(LeagueStartup, ALeagueWithNoTeamsSaysSoAndStops) {
  LeagueRun l(2);
  {
    RecordFile mgmt(l.host.drives, "mgmt.dat", 80);
    TeamRecord one = Unpacked<TeamRecord>(mgmt.Read(1));
    one.TeamName = "open";
    mgmt.Write(1, Pack(one));
  }
  PastTheDate(l);
  l.console.Type({key::kRight, key::kEnter});  // Select Team
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_EQ(l.league.TeamCount, 0);
  EXPECT_TRUE(l.Shows("This League Has No Teams"));
}

TEST(LeagueStartup, AMissingRosterOfAnInstalledTeamIsAskedForByName) {
  LeagueRun l(3);
  std::filesystem::remove(l.dir / "team3.dat");
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_TRUE(l.Shows("C:\\ TEAM3.DAT not found"));
  EXPECT_FALSE(std::filesystem::exists(l.dir / "team3.dat"));  // asked for, never made empty
}

TEST(LeagueStartup, FeesThatAreNoAmountCountAsNone) {
  LeagueRun l(2);
  {
    RecordFile cfg(l.host.drives, "brntr.cfg", 54);
    LeagueConfig c = Unpacked<LeagueConfig>(cfg.Read(1));
    c.TradeFee = std::numeric_limits<float>::quiet_NaN();
    c.FreeAgentFee = -10;
    cfg.Write(1, Pack(c));
  }
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_EQ(l.league.Config.TradeFee, 0);
  EXPECT_EQ(l.league.Config.FreeAgentFee, 0);
  EXPECT_EQ(l.league.Config.SpendingLimit, 350);
}

TEST(LeagueStartup, TheLoadingBoxIsShownBeforeTheWork) {
  LeagueRun l(2);
  l.console.Type('x');
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_GE(l.console.shows, 1);
}

// The write test: a data directory that cannot be written is error 70, a
// full disk 61; both with the equipment lines.
int ExpectReport(LeagueRun& l, const std::string& report) {
  PastTheDate(l);
  l.console.Type('x');
  RunProgram(l.program);
  return (l.Shows(report) && l.Shows("This Error Is Caused By A Fault In Your Equipment")) ? 0 : 1;
}

TEST(LeagueStartup, FullDiskAtTheWriteTest) {
  // The write that makes the write test's file: the one before the first
  // stop that finds it.
  const auto make = [] { return std::make_unique<LeagueRun>(2); };
  const auto start = [](LeagueRun& l) {
    PastTheDate(l);
    StartOn(l);
  };
  const auto made = [](LeagueRun& l) { return std::filesystem::exists(l.dir / "temp.tmp"); };
  LeagueRun l(2);
  FileFaults full;
  full.failAt = FirstStopFinding<LeagueRun>(make, start, made) - 1;
  full.error = ENOSPC;
  l.host.drives.faults = &full;
  EXPECT_EQ(ExpectReport(l, "ERROR 61 IN MODULE Start Up"), 0);
}

TEST(LeagueStartup, TheWriteTestNeverWritesThroughALink) {
  LeagueRun l(2);
  TempDir elsewhere;
  std::ofstream(elsewhere / "precious") << "keep me";
  std::filesystem::create_symlink(elsewhere / "precious", l.dir / "temp.tmp");
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(l.dir / "temp.tmp")));
  EXPECT_EQ(l.Bytes("temp.tmp"), "xxx\r\n");
  std::ifstream in(elsewhere / "precious");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "keep me");
}

// A link where the log should be is replaced by a new log, never written
// through, and does not stop every start.
TEST(LeagueStartup, ALinkForTheLogIsReplacedNotFollowed) {
  LeagueRun l(2);
  TempDir elsewhere;
  std::ofstream(elsewhere / "precious") << "keep me";
  std::filesystem::create_symlink(elsewhere / "precious", l.dir / "transact.dat");
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(l.dir / "transact.dat")));
  EXPECT_EQ(l.Bytes("transact.dat"), TransactionsHeading() + "\r\n");
  std::ifstream in(elsewhere / "precious");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "keep me");
}

TEST(LeagueStartupDeathTest, ReadOnlyDataDirectoryAtTheWriteTest) {
  // The league is made before the fork, so that its folder is removed here
  // when the test ends, whatever the child did.
  GTEST_FLAG_SET(death_test_style, "fast");
  LeagueRun l(2);
  EXPECT_EXIT(
      {
        ::chmod(l.dir.path().c_str(), 0555);
        if (::geteuid() == 0) {
          // root writes anywhere: run as nobody to see the refusal
          ::chown(l.dir.path().c_str(), 0, 0);
          if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
        }
        std::_Exit(ExpectReport(l, "ERROR 70 IN MODULE Start Up"));
      },
      ::testing::ExitedWithCode(0), "");
}

// The log start-up begins is there whole or not at all, whatever write
// fails or is stopped dead; the next start then makes it.
TEST(LeagueStartup, ANewLogStoppedAtAnyWriteIsWholeOrNone) {
  const std::string heading = TransactionsHeading() + "\r\n";
  for (bool kill : {false, true}) {
    for (int n = 2;; ++n) {  // the first write is the write test's
      LeagueRun l(2);
      FileFaults faults;
      faults.failAt = n;
      faults.kill = kill;
      l.host.drives.faults = &faults;
      PastTheDate(l);
      l.console.Type('x');  // the error report's key
      try {
        RunProgram(l.program);
      } catch (const SimulatedKill&) {
      } catch (const KeysExhausted&) {
      }
      l.host.drives.faults = nullptr;
      const bool stopped = faults.count >= n;
      if (!kill && stopped) {
        EXPECT_TRUE(l.Shows("IN MODULE Start Up")) << n;
      }
      const Recovery r = RecoverLeague(l.host.drives, "C:\\");
      if (!kill) {
        EXPECT_NE(r.outcome, Recovery::kUndone) << "a refused write is no stopped program, at " << n;
      }
      if (std::filesystem::exists(l.dir / "transact.dat")) {
        EXPECT_EQ(l.Bytes("transact.dat"), heading) << n;
      }
      LeagueRun again(2);  // the same league home, started afresh
      again.host.drives.Map('C', l.dir.path());
      PastTheDate(again);
      StartOn(again);
      EXPECT_EQ(l.Bytes("transact.dat"), heading) << n << (kill ? " (kill)" : "");
      if (!stopped) break;
    }
  }
}

}  // namespace

namespace {

// A club table that breaks the rules is named with its line, and the
// program ends as a failure with nothing written, saying to mend the table
// or restore it (removed, a league of today's clubs would have the original
// 26); a league without one has the original.
TEST(LeagueStartup, ABrokenClubTableIsNamedAndNothingIsWritten) {
  {
    LeagueRun l(2);
    PastTheDate(l);
    EXPECT_EQ(StartOn(l), "keys");
    EXPECT_TRUE(l.league.clubs.IsOriginal());
  }
  RosterRun l(2);
  std::string text = ClubFileText(ClubTable::Today());
  text.replace(text.find("30,Tampa"), 2, "31");
  std::ofstream(l.dir / "clubs.dat", std::ios::binary) << text;
  std::filesystem::remove(l.dir / "transact.dat");
  const auto before = l.Files();
  PastTheDate(l);
  const RunOutcome outcome = RunProgram(l.program);
  const std::vector<std::string> lines = {"The League's Club Table Cannot Be Read", "CLUBS.DAT:31: code 31 is above 30",
                                          "Mend C:\\CLUBS.DAT", "Or Restore It From Its Copy In ARCHIVE\\<Year>"};
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(l.Text(11 + static_cast<int>(i), 11, 59), CenterText(lines[i], 59)) << i;
  EXPECT_EQ(l.Text(15, 10, 1), "\xC8");
  EXPECT_EQ(outcome.lines, lines);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(l.Files(), before);
}

// A reason longer than the box goes on over two lines, cut at a blank.
TEST(LeagueStartup, ALongReasonForABrokenClubTableTakesTwoLines) {
  RosterRun l(2);
  std::string text = ClubFileText(ClubTable::Today());
  text.replace(text.find("Diamondbacks"), 12, "Diamondbackss");
  std::ofstream(l.dir / "clubs.dat", std::ios::binary) << text;
  PastTheDate(l);
  std::vector<std::string> farewell;
  EXPECT_EQ(StartOn(l, &farewell), "end");
  EXPECT_EQ(l.Text(12, 11, 59), CenterText(std::string("CLUBS.DAT:30: the nickname of club 29 is longer than 12"), 59));
  EXPECT_EQ(l.Text(13, 11, 59), CenterText(std::string("characters"), 59));
  EXPECT_EQ(l.Text(14, 11, 59), CenterText(std::string("Mend C:\\CLUBS.DAT"), 59));
  EXPECT_EQ(l.Text(15, 11, 59), CenterText(std::string("Or Restore It From Its Copy In ARCHIVE\\<Year>"), 59));
  EXPECT_EQ(l.Text(16, 10, 1), "\xC8");
  EXPECT_EQ(farewell.size(), 5u);
}

// A scoring that breaks a rule, or extra statistics that are not the
// rosters', are named with the file and the line: the program ends as a
// failure with nothing written, saying which file to mend or restore.
TEST(LeagueStartup, ABrokenScoringOrForeignStatisticsAreNamedAndNothingIsWritten) {
  struct Case {
    std::function<void(RosterRun&)> make;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {[](RosterRun& l) { std::ofstream(l.dir / "scoring.cfg") << "# ours\r\ncategories W,HR,W\r\n"; },
       {"The League's Scoring Cannot Be Read", "scoring.cfg, line 2: W is listed twice",
        "Mend Or Restore C:\\SCORING.CFG", "See \"A League's Scoring\" In The README"}},
      // The row's player changed by a program that keeps no extra statistics.
      {[](RosterRun& l) {
         l.Put(2, 3, Player("Kirby Puckett", 21));
         l.Score(FiveByFive());
         RecordFile roster(l.host.drives, TeamFileName(2), PlayerRecord::kSize);
         PlayerRecord p = Unpacked<PlayerRecord>(roster.Read(3));
         p.PlayerName = "Tony Gwynn";
         roster.Write(3, Pack(p));
       },
       {"The League's Scoring Cannot Be Read", "extstats.dat does not match the rosters: row 3 of",
        "team2.dat holds Tony Gwynn, its record in it Kirby", "Puckett", "Restore C:\\EXTSTATS.DAT From A Copy",
        "See \"A League's Scoring\" In The README"}},
      {[](RosterRun& l) {
         l.Score(FiveByFive());
         std::filesystem::remove(l.dir / "extstats.dat");
       },
       {"The League's Scoring Cannot Be Read", "scoring.cfg scores W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB, whose",
        "statistics extstats.dat keeps, and it is missing", "Restore C:\\EXTSTATS.DAT From A Copy",
        "See \"A League's Scoring\" In The README"}},
  };
  for (const Case& c : cases) {
    RosterRun l(2);
    c.make(l);
    std::filesystem::remove(l.dir / "transact.dat");
    l.host.drives.ForgetNames();
    const auto before = l.Files();
    PastTheDate(l);
    const RunOutcome outcome = RunProgram(l.program);
    for (size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(l.Text(11 + static_cast<int>(i), 11, 59), CenterText(c.lines[i], 59)) << c.lines[1];
    EXPECT_EQ(l.Text(11 + static_cast<int>(c.lines.size()), 10, 1), "\xC8") << c.lines[1];
    EXPECT_EQ(outcome.lines, c.lines);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(l.Files(), before) << c.lines[1];
  }
}

// A scoring mended by hand while the program runs, and broken by it: the
// standings that read it end the run as the start would have, in the same
// box, nothing written and the terminal left as the end leaves it.
TEST(LeagueStartup, AScoringBrokenWhileTheProgramRunsEndsItInTheSameBox) {
  RosterRun l(2);
  l.Score(FiveByFive());
  std::filesystem::remove(l.dir / "transact.dat");
  PastTheDate(l);
  l.console.Type({key::kRight, key::kRight, key::kEnter});  // Commissioner's Options: Calculate Standings
  bool broken = false;
  l.console.whileWaiting = [&](const Screen&) {
    if (broken || !l.Shows("Commissioner's")) return;
    std::ofstream(l.dir / "scoring.cfg") << "categories W,HR,W\r\n";
    broken = true;
  };
  const RunOutcome outcome = RunProgram(l.program);
  ASSERT_TRUE(broken);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.lines,
            (std::vector<std::string>{"The League's Scoring Cannot Be Read", "scoring.cfg, line 1: W is listed twice",
                                      "Mend Or Restore C:\\SCORING.CFG", "See \"A League's Scoring\" In The README"}));
  EXPECT_FALSE(std::filesystem::exists(l.dir / "News.dat"));
  EXPECT_EQ(l.console.finishes, 1);
}

// A reason that quotes the catalogue takes more lines, cut at blanks.
TEST(LeagueStartup, AnUnknownCategoryIsNamedWithTheCatalogue) {
  RosterRun l(2);
  std::ofstream(l.dir / "scoring.cfg") << "categories W,XYZ,HR\r\n";
  PastTheDate(l);
  std::vector<std::string> farewell;
  EXPECT_EQ(StartOn(l, &farewell), "end");
  ASSERT_EQ(farewell.size(), 6u);
  EXPECT_EQ(farewell[1], "scoring.cfg, line 1: there is no category \"XYZ\" (the");
  EXPECT_EQ(farewell[2], "catalogue: R H HR RBI SB NSB BB SO TB AVG OBP SLG OPS W L");
  EXPECT_EQ(farewell[3], "SV HLD SVH K IP ERA WHIP K/9 K/BB BB/9)");
  EXPECT_EQ(l.Text(13, 11, 59), CenterText(farewell[2], 59));
}

// A league of its own scoring that holds together starts as any other.
TEST(LeagueStartup, ALeagueOfItsOwnScoringStarts) {
  RosterRun l(2);
  l.Put(1, 1, Player("Kirby Puckett", 21));
  l.Score(FiveByFive());
  PastTheDate(l);
  EXPECT_EQ(StartOn(l), "keys");
  EXPECT_TRUE(l.Shows("\xAF American League \xAE"));
}

// Something else in the place of the history of changes, or of its file, is
// named at the start, which ends as a failure with nothing written: every
// change would fail on it, and it is never written through.
TEST(LeagueStartup, AHistoryOfAnotherKindIsNamedAndNothingIsWritten) {
  const struct {
    std::function<void(const std::filesystem::path&, const TempDir&)> make;
    const char* line;
  } cases[] = {
      {[](const std::filesystem::path& d, const TempDir& t) {
         std::filesystem::create_directory_symlink(t.path(), d / "changes");
       },
       "C:\\CHANGES Is Not A Folder"},
      {[](const std::filesystem::path& d, const TempDir&) {
         std::filesystem::create_directory(d / "changes");
         ASSERT_EQ(::mkfifo((d / "changes/changes.dat").c_str(), 0644), 0);
       },
       "C:\\CHANGES\\CHANGES.DAT Is Not A File"},
  };
  for (const auto& c : cases) {
    RosterRun l(2);
    TempDir elsewhere;
    c.make(l.dir.path(), elsewhere);
    const auto before = l.Tree();
    PastTheDate(l);
    const RunOutcome outcome = RunProgram(l.program);
    const std::vector<std::string> lines = {"The History Of Changes Cannot Be Kept:", c.line,
                                            "Move It Out Of The League's Folder", "And Start Brantor Again"};
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(l.Text(11 + static_cast<int>(i), 11, 59), CenterText(lines[i], 59)) << i;
    EXPECT_EQ(outcome.lines, lines);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(l.Tree(), before);
  }
}

}  // namespace
