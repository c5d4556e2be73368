/*
 * Runs whole commands against a league in a temporary folder and checks the exit status, the two
 * output streams and the files left behind. Status 2 means the command line was wrong, 1 that the
 * command was refused, and 0 that it was carried out. The middle tests hold folder locks while a
 * command runs: reading commands share the league, and a writing one needs it alone. The later
 * tests stop a change half-way and check that the next command undoes it before doing its own
 * work.
 */
#include "cli/commands.h"

#include <gtest/gtest.h>

#include "platform/faults.h"
#include "platform/folder_lock.h"
#include "store/change.h"
#include "verb_fixture.h"
#include "write_stops.h"

namespace {

TEST(Commands, UsageMistakesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    // The whole text expected on the error stream, compared exactly.
    const char* said;
  };
  const std::vector<Case> cases = {
      {{"import"}, "brantor: no command is called import (brantor --help lists them)\n"},
      {{"export"}, "brantor: export: say what: standings, rosters, transactions, money or history\n"},
      {{"export", "scores"},
       "brantor: export: no export is called scores (standings, rosters, transactions, money, history)\n"},
      {{"export", "money", "--csv", "--html"}, "brantor: export: give --csv or --html, not both\n"},
      {{"export", "money", "--out"}, "brantor: --out needs a value\n"},
      {{"export", "money", "--pdf"}, "brantor: export: unknown option --pdf\n"},
      {{"import-stats"}, "brantor: import-stats: name at least one CSV file\n"},
      {{"import-stats", "--date", "13/01/1995", "w.csv"},
       "brantor: import-stats: --date 13/01/1995 is no date of 1987 or later as MM/DD/YYYY\n"},
      {{"clubs", "tomorrow"}, "brantor: clubs: tomorrow is no word of clubs (today)\n"},
      {{"clubs", "today", "now"}, "brantor: clubs: one word at most: today\n"},
      {{"clubs", "original"},
       "brantor: clubs: a league is not moved back to the original table: its players of the four later clubs "
       "would have none (archive/<year> keeps the league as it was before brantor clubs today)\n"},
  };
  for (const Case& c : cases) {
    VerbRun r;
    EXPECT_EQ(r.Run(c.args), 2) << c.said;
    EXPECT_EQ(r.err, c.said);
    // Nothing may reach standard output, which could be redirected into a file.
    EXPECT_EQ(r.out, "");
  }
  VerbRun none;
  // With no arguments the usage text goes to standard output, but the status is still that of a
  // mistake.
  EXPECT_EQ(none.Run({}), 2);
  EXPECT_NE(none.out.find("Usage: brantor"), std::string::npos);
}

TEST(Commands, HelpForEachVerb) {
  // The first element spells out its type so that the list can be deduced; the others follow it.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--help"}, {"import-stats", "--help"}, {"export", "-h"}, {"clubs", "--help"}}) {
    VerbRun r;
    EXPECT_EQ(r.Run(args), 0);
    // rfind with position 0 looks only at the start, so this asks whether the text begins with the
    // usage line.
    EXPECT_EQ(r.out.rfind("Usage: brantor", 0), 0u) << args[0];
    EXPECT_EQ(r.err, "");
  }
}

TEST(Commands, AHomeWithoutALeagueSaysSo) {
  TempDir empty;
  // Filled in by hand, because VerbRun would bring a league with it.
  VerbSetting setting;
  setting.home = empty.path();
  setting.systemDate = "06-08-1995";
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand({"export", "standings"}, setting, out, err), 1);
  EXPECT_EQ(err.str(),
            "brantor: there is no league in " + empty.path() + " (no brntr.cfg): run brantor there to install one\n");
  // The refused command leaves no file of its own in the folder, not even for a lock.
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

TEST(Commands, TheLeagueIsTakenByOneAtATime) {
  VerbRun r;
  FolderLock program(r.dir.path());
  // Without the lock really held, the refusal below would prove nothing.
  ASSERT_TRUE(program.Held());
  EXPECT_EQ(r.Run({"export", "standings"}), 1);
  EXPECT_EQ(r.err, "brantor: the league in " + r.dir.path() + " is open in another Brantor; finish there first\n");
}

TEST(Commands, ReadersShareTheLeagueAndAWriterHasItAlone) {
  VerbRun r;
  r.File("week.csv", "name,club,AB,H,HR,RBI,SB\nNobody,BAL,1,0,0,0,0\n");
  const std::string busy =
      "brantor: the league in " + r.dir.path() + " is open in another Brantor; finish there first\n";
  {
    // Held only to the end of this block: the exclusive lock taken after it could not be had while
    // a shared one is in force.
    FolderLock reader(r.dir.path(), FolderLock::kShared);  // another export under way
    ASSERT_TRUE(reader.Held());
    EXPECT_EQ(r.Run({"export", "standings"}), 0) << r.err;
    EXPECT_EQ(r.Run({"import-stats", "week.csv"}), 0) << r.err;  // a trial run only reads
    EXPECT_EQ(r.Run({"import-stats", "--apply", "week.csv"}), 1);
    EXPECT_EQ(r.err, busy);
  }
  FolderLock writer(r.dir.path());
  ASSERT_TRUE(writer.Held());
  for (std::vector<std::string> args : {std::vector<std::string>{"export", "money"}, {"import-stats", "week.csv"}}) {
    // Against a writer even the commands that only read are refused, the trial import among them.
    EXPECT_EQ(r.Run(args), 1) << args[0];
    EXPECT_EQ(r.err, busy);
  }
}

// Two league homes whose configurations name one data folder.
TEST(Commands, ALeaguesDataFolderIsHeldAsItsHomeIs) {
  // The second home holds nothing but a configuration. Its data path is drive D, which the
  // environment variable leads to the first home's folder, so both homes work on the same files.
  VerbRun first;
  TempDir second;
  LeagueConfig c = first.league.Config;
  c.DataPath = "D:\\";
  std::ofstream(second / "brntr.cfg", std::ios::binary) << Pack(c);
  std::string drive = "BRANTOR_DRIVE_D=" + first.dir.path();
  // Laid out like a process environment, with a null pointer at the end. It points into `drive`,
  // which has to outlive every run.
  std::vector<char*> environment = {drive.data(), nullptr};
  VerbSetting setting;
  setting.home = second.path();
  setting.callerDirectory = second.path();
  setting.environment = environment.data();
  setting.systemDate = "06-08-1995";
  auto run = [&](std::vector<std::string> args, std::string& said) {
    std::ostringstream out, err;
    const int status = RunCommand(args, setting, out, err);
    said = err.str();
    return status;
  };
  std::string said;
  ASSERT_EQ(run({"export", "money"}, said), 0) << said;  // the first league's money, from the second home
  {
    FolderLock program(first.dir.path());  // the program open in the first home
    EXPECT_EQ(run({"export", "money"}, said), 1);
    // The message names the data folder, since the lock is there and not in the home the command
    // was given.
    EXPECT_EQ(said, "brantor: the league's data folder " + first.dir.path() +
                        " is open in another Brantor; finish there first\n");
  }
  FolderLock reader(first.dir.path(), FolderLock::kShared);
  EXPECT_EQ(run({"export", "money"}, said), 0) << said;
  // An applying import needs the data folder alone, so one shared hold is enough to stop it.
  EXPECT_EQ(run({"import-stats", "--apply", "none.csv"}, said), 1);
  EXPECT_NE(said.find("the league's data folder"), std::string::npos) << said;
}

TEST(Commands, AReaderOpensTheLeagueForReadingAlone) {
  VerbRun r;
  VerbSetting setting;
  setting.home = r.dir.path();
  setting.systemDate = "06-08-1995";
  std::ostringstream notes;
  VerbLeague reader(setting, notes, LeagueAccess::kRead);
  // Reading a team opens the file that the write below is tried on.
  ReadTeam(reader.league, 1);
  ASSERT_TRUE(reader.league.reader.file.IsOpen());
  try {
    // A whole record of x's, so that a write that got through would show in the team's name at the
    // end.
    reader.league.reader.file.Write(1, std::string(TeamRecord::kSize, 'x'));
    ADD_FAILURE() << "a reader's file took a write";
  } catch (const RuntimeFault& f) {
    EXPECT_EQ(f.code, fault::kPermissionDenied);
  }
  EXPECT_EQ(Trimmed(r.TeamAt(1).TeamName), "Team A");
}

TEST(Commands, AReaderPutsAChangeRightOnlyWithTheLeagueAlone) {
  VerbRun r;
  const auto before = r.Files();
  // Takes its run as a parameter, so that the same steps serve both to find the stopping point and
  // to be stopped there.
  const auto trade = [](VerbRun& v) {
    Change change(v.league, "Player Trades");
    WriteTeam(change, 1, FreeSlot(1));
    change.Commit();
  };
  // a trade stopped dead once its marker is down
  StopAtWrite(r.host.drives, StopsOf<VerbRun>(trade).beforeRecord, [&] { trade(r); });
  const auto stopped = r.Files();
  // Makes sure the stop left something to undo.
  ASSERT_NE(stopped, before);
  {
    // Undoing the change writes to the league, so even an export needs it alone here. While
    // another reader is in, the export is refused and the half-made change stays as it is.
    FolderLock other(r.dir.path(), FolderLock::kShared);
    EXPECT_EQ(r.Run({"export", "money"}), 1);
    EXPECT_NE(r.err.find("is open in another Brantor"), std::string::npos) << r.err;
    EXPECT_EQ(r.Files(), stopped);
  }
  EXPECT_EQ(r.Run({"export", "money"}), 0) << r.err;
  EXPECT_EQ(r.Files(), before);
  // Shared again once the change is put right.
  FolderLock other(r.dir.path(), FolderLock::kShared);
  EXPECT_TRUE(other.Held());
}

TEST(Commands, AnUnfinishedChangeIsPutRightFirstAndSaid) {
  VerbRun r;
  const auto before = r.Files();
  const auto trade = [](VerbRun& v) {
    Change change(v.league, "Player Trades");
    WriteTeam(change, 1, FreeSlot(1));
    // The log entry belongs to the same change as the team, so both must be gone after the undo.
    LogTransaction(change, "Team A traded somebody");
    change.Commit();
  };
  // a trade stopped dead once its marker is down
  StopAtWrite(r.host.drives, StopsOf<VerbRun>(trade).beforeRecord, [&] { trade(r); });
  ASSERT_NE(r.Files(), before);
  EXPECT_EQ(r.Run({"export", "money", "--csv"}), 0) << r.err;
  // The note carries the title given to Change and goes to the error stream, which keeps it out of
  // the CSV text.
  EXPECT_EQ(r.err, "brantor: the program was stopped during \"Player Trades\"; the change was undone\n");
  EXPECT_EQ(r.Files(), before);
}

}  // namespace

namespace {

TEST(Commands, ABrokenClubTableIsRefusedByEveryVerb) {
  VerbRun r;
  std::string text = ClubFileText(ClubTable::Today());
  text.replace(text.find("11,,Athletics"), 13, "11,,");
  r.File("clubs.dat", text);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"export", "standings"}, {"import-stats", "week.csv"}}) {
    EXPECT_EQ(r.Run(args), 1);
    // week.csv is never created here, yet the message is about the table: the table is read first.
    EXPECT_EQ(r.err, "brantor: the league's club table cannot be read: CLUBS.DAT:12: club 11 has no nickname\n");
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
