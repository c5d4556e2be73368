// What a verb says when the host refuses it: the folder or the file, and
// what is wrong with it, in words; never a bare error number, and never
// another Brantor blamed for a folder that is no folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "change_record.h"
#include "store/change.h"
#include "verb_fixture.h"

namespace {

namespace fs = std::filesystem;

// A verb run in a home of its own whose configuration names `dataPath`,
// with the environment given.
struct Elsewhere {
  explicit Elsewhere(const std::string& dataPath) {
    LeagueConfig c = league.league.Config;
    c.DataPath = dataPath;
    std::ofstream(home / "brntr.cfg", std::ios::binary) << Pack(c);
  }
  int Run(std::vector<std::string> args, std::vector<std::string> environment) {
    std::vector<char*> entries;
    for (std::string& e : environment) entries.push_back(e.data());
    entries.push_back(nullptr);
    VerbSetting setting;
    setting.home = home.path();
    setting.callerDirectory = home.path();
    setting.environment = entries.data();
    setting.systemDate = "06-08-1995";
    std::ostringstream o, e;
    const int status = RunCommand(args, setting, o, e);
    err = e.str();
    return status;
  }
  VerbRun league;  // the league's files, in its own folder
  TempDir home;
  std::string err;
};

// A data folder on a drive mapped to something that is no folder is named
// with what it is, for a reader and a writer alike.
TEST(VerbFaults, ADataFolderThatCannotBeOpenedIsSaidForWhatItIs) {
  TempDir other;
  std::ofstream(other / "afile") << "x";
  ASSERT_EQ(::mkfifo((other / "pipe").c_str(), 0644), 0);
  const struct {
    std::string target;
    const char* problem;
  } cases[] = {
      {other / "missing", "is missing"},
      {other / "afile", "is a file, not a folder"},
      {other / "pipe", "is a pipe, not a folder"},
      {"/dev/null", "is a device, not a folder"},
      {other / "afile/below", "is not a folder (a part of its path is none)"},
  };
  for (const auto& c : cases) {
    for (const char* verb : {"changes", "undo"}) {
      Elsewhere e("D:\\");
      std::vector<std::string> args = {verb};
      if (std::string(verb) == "undo") args.push_back("--apply");
      EXPECT_EQ(e.Run(args, {"BRANTOR_DRIVE_D=" + c.target}), 1) << c.target;
      EXPECT_EQ(e.err, "brantor: the league's data folder D:\\ (" + c.target +
                           ", drive D: as BRANTOR_DRIVE_D maps it) " + c.problem + "\n");
    }
  }
  // The folder as it should be: the verb runs.
  Elsewhere e("D:\\");
  EXPECT_EQ(e.Run({"changes"}, {"BRANTOR_DRIVE_D=" + e.league.dir.path()}), 0) << e.err;
}

// Drive C: is the league home: a BRANTOR_DRIVE_C that names another folder
// is said, not taken for a league that is not there (or for another one).
TEST(VerbFaults, DriveCMappedElsewhereIsSaid) {
  VerbRun r;
  TempDir other;
  std::string mapped = "BRANTOR_DRIVE_C=" + other.path();
  std::vector<char*> environment = {mapped.data(), nullptr};
  VerbSetting setting;
  setting.home = r.dir.path();
  setting.environment = environment.data();
  setting.systemDate = "06-08-1995";
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand({"export", "money"}, setting, out, err), 1);
  EXPECT_EQ(err.str(), "brantor: BRANTOR_DRIVE_C maps drive C: to " + other.path() +
                           ", but drive C: is the league home, " + r.dir.path() +
                           ": unset BRANTOR_DRIVE_C (BRANTOR_HOME names the league home)\n");
  mapped = "BRANTOR_DRIVE_C=" + r.dir.path() + "/.";  // the home itself, by another name
  environment[0] = mapped.data();
  std::ostringstream out2, err2;
  EXPECT_EQ(RunCommand({"export", "money"}, setting, out2, err2), 0) << err2.str();
}

struct WeekRun : VerbRun {
  WeekRun() {
    Rostered(1, 1, "Kirby Puckett *", 21, 9, {200, 70, 10, 40, 4, 0});
    Rostered(2, 1, "Roger Clemens", 11, 2, {5, 0, 60.1f, 50, 20, 15});
    File("week.csv",
         "name,club,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB\r\n"
         "Kirby Puckett,MIN,220,75,12,50,5,,,,,,\r\n"
         "Roger Clemens,BOS,,,,,,6,0,70,58,22,17\r\n");
  }
};

const std::vector<std::string> kApply = {"import-stats", "--apply", "week.csv"};

// Whatever write of a change fails, the one line says which file, what was
// being done to it and why, in words, and what became of the league.
TEST(VerbFaults, EveryFailedWriteOfAChangeIsSaidInWords) {
  int said = 0;
  auto check = [&](WeekRun& r, int, const std::map<std::string, std::string>&,
                   const std::map<std::string, std::string>&, int n) {
    static const std::regex line(
        "brantor: Import Stats could not (write|remove|rename|make the folder) (/[^:]+): the disk is full; "
        "(nothing was written|the league is put right the next time brantor runs)\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(r.err, m, line)) << n << ": " << r.err;
    EXPECT_EQ(m[2].str().rfind(r.dir.path(), 0), 0u) << n << ": a file outside the league: " << r.err;
    ++said;
  };
  VerbAtEveryWrite<WeekRun>([] { return std::make_unique<WeekRun>(); }, kApply, false, check);
  EXPECT_GT(said, 5);
}

// Each host error in its own words, at the change's first write.
TEST(VerbFaults, EachHostErrorHasItsWords) {
  const struct {
    int error;
    const char* words;
  } cases[] = {
      {ENOSPC, "the disk is full"},  {EDQUOT, "the disk quota is used up"},      {EROFS, "the disk is read-only"},
      {EACCES, "permission denied"}, {EIO, "an input/output error of the disk"}, {EMFILE, "too many files are open"},
  };
  for (const auto& c : cases) {
    WeekRun r;
    FileFaults faults;
    faults.failAt = 1;
    faults.error = c.error;
    r.faults = &faults;
    EXPECT_EQ(r.Run(kApply), 1);
    EXPECT_EQ(r.err, "brantor: Import Stats could not write " + r.dir.path() + "/brntr.jnl~: " + c.words +
                         "; nothing was written\n");
  }
}

// A change left unfinished that cannot be finished now says why in words.
TEST(VerbFaults, AChangeThatCannotBeFinishedSaysWhy) {
  VerbRun r;
  r.File("News.dat", "old news");
  r.File(kJournalName, NamedRecord("Player Trades\n1\n" + RecordEntry("D data", "News.dat")));
  FileFaults faults;
  faults.failAt = 1;
  r.faults = &faults;
  EXPECT_EQ(r.Run({"export", "money"}), 1);
  EXPECT_EQ(r.err, "brantor: the change left unfinished by \"Player Trades\" cannot be completed (could not remove " +
                       r.dir.path() + "/News.dat: the disk is full); nothing was changed\n");
  EXPECT_EQ(r.Bytes("News.dat"), "old news");
}

}  // namespace
