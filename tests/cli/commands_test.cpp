#include "cli/commands.h"

#include <gtest/gtest.h>

#include "platform/folder_lock.h"
#include "store/change.h"
#include "verb_fixture.h"

namespace {

TEST(Commands, UsageMistakesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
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
  };
  for (const Case& c : cases) {
    VerbRun r;
    EXPECT_EQ(r.Run(c.args), 2) << c.said;
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(r.out, "");
  }
  VerbRun none;
  EXPECT_EQ(none.Run({}), 2);
  EXPECT_NE(none.out.find("Usage: brantor"), std::string::npos);
}

TEST(Commands, HelpForEachVerb) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--help"}, {"import-stats", "--help"}, {"export", "-h"}}) {
    VerbRun r;
    EXPECT_EQ(r.Run(args), 0);
    EXPECT_EQ(r.out.rfind("Usage: brantor", 0), 0u) << args[0];
    EXPECT_EQ(r.err, "");
  }
}

TEST(Commands, AHomeWithoutALeagueSaysSo) {
  TempDir empty;
  VerbSetting setting;
  setting.home = empty.path();
  setting.systemDate = "06-08-1995";
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand({"export", "standings"}, setting, out, err), 1);
  EXPECT_EQ(err.str(),
            "brantor: there is no league in " + empty.path() + " (no brntr.cfg): run brantor there to install one\n");
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));
}

TEST(Commands, TheLeagueIsTakenByOneAtATime) {
  VerbRun r;
  FolderLock program(r.dir.path());
  ASSERT_TRUE(program.Held());
  EXPECT_EQ(r.Run({"export", "standings"}), 1);
  EXPECT_EQ(r.err, "brantor: the league in " + r.dir.path() + " is open in another Brantor; finish there first\n");
}

TEST(Commands, AnUnfinishedChangeIsPutRightFirstAndSaid) {
  VerbRun r;
  const auto before = r.Files();
  FileFaults faults;  // a trade stopped dead once its marker is down
  faults.failAt = 5;
  faults.kill = true;
  r.host.drives.faults = &faults;
  try {
    Change change(r.league, "Player Trades");
    WriteTeam(r.league, 1, FreeSlot(1));
    LogTransaction(r.league, "Team A traded somebody");
    change.Commit();
  } catch (const SimulatedKill&) {
  }
  r.host.drives.faults = nullptr;
  ASSERT_NE(r.Files(), before);
  EXPECT_EQ(r.Run({"export", "money", "--csv"}), 0) << r.err;
  EXPECT_EQ(r.err, "brantor: the program was stopped during \"Player Trades\"; the change was undone\n");
  EXPECT_EQ(r.Files(), before);
}

}  // namespace
