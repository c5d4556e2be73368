// What a verb does with a record of a change it cannot use, and with a
// data folder it must not enter.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "change_record.h"
#include "store/change.h"
#include "store/league_files.h"
#include "verb_fixture.h"

namespace {

namespace fs = std::filesystem;

// A hand-made record that would delete a file beside the league home, and
// a pipe in the record's place: a plain export touches nothing and says why.
TEST(VerbRecovery, ARecordItCannotUseStopsTheVerbChangingNothing) {
  const struct {
    const char* name;
    std::function<void(VerbRun&)> make;
    const char* said;
  } cases[] = {
      {"outside",
       [](VerbRun& r) {
         r.File(kJournalName, NamedRecord("Player Trades\n1\n" + RecordEntry("D data", "../precious.txt")));
       },
       "brantor: the record of the change left unfinished by \"Player Trades\" (brntr.jnl) names a file outside the "
       "league home and the data directory; it was not used and nothing was changed (the README says what to do)\n"},
      {"a pipe", [](VerbRun& r) { ASSERT_EQ(::mkfifo((r.dir / kJournalName).c_str(), 0644), 0); },
       "brantor: brntr.jnl in the league home is not a plain file (a folder, a link or a pipe); it was not used and "
       "nothing was changed (the README says what to do)\n"},
  };
  for (const auto& c : cases) {
    VerbRun r;
    const std::string precious = fs::path(r.dir.path()).parent_path() / "precious.txt";
    std::ofstream(precious) << "keep";
    c.make(r);
    const auto league = r.Bytes("mgmt.dat") + r.Bytes("team1.dat") + r.Bytes("transact.dat");
    EXPECT_EQ(r.Run({"export", "standings"}), 1) << c.name;
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(fs::exists(precious)) << c.name;
    EXPECT_EQ(r.Bytes("mgmt.dat") + r.Bytes("team1.dat") + r.Bytes("transact.dat"), league) << c.name;
    EXPECT_TRUE(fs::exists(fs::symlink_status(r.dir / kJournalName))) << c.name;
    fs::remove(precious);
  }
}

TEST(VerbRecovery, ADataFolderThatIsALinkIsSaid) {
  VerbRun r;
  TempDir real;
  for (const char* f : {"mgmt.dat", "team1.dat", "team2.dat", "team3.dat", "team4.dat"})
    fs::copy_file(r.dir / f, real / f);
  fs::create_directory_symlink(real.path(), r.dir / "SEASON");
  r.Configure([](LeagueConfig& c) { c.DataPath = "C:\\SEASON"; });
  EXPECT_EQ(r.Run({"export", "standings"}), 1);
  EXPECT_EQ(r.err,
            "brantor: the data directory C:\\SEASON is a link, not a folder: the league's files are never opened "
            "through a link\n");
}

// A whole write of `bytes` to `name` in the league `place` ("home" or "data").
std::string WholeWrite(const std::string& place, const std::string& name, const std::string& bytes) {
  return RecordEntry("W " + place, name, " " + std::to_string(bytes.size()) + " 1") + "0 " +
         std::to_string(bytes.size()) + "\n" + bytes + "\n";
}

// A league folder handed on with a record made by hand: it may write nothing
// but the league's own files, and only an installation's record may move
// the data path (to a folder on another drive, say). Anything else is
// refused with nothing written, outside the league or in it.
TEST(VerbRecovery, ARecordWritesNothingButTheLeaguesOwnNames) {
  const std::string key = "ssh-ed25519 AAAA attacker\n";
  const struct {
    const char* name;
    std::function<std::string(const VerbRun&)> record;
    bool finished;
  } cases[] = {
      {"a data path moved to drive D, then a key written there",
       [&](const VerbRun& r) {
         LeagueConfig c = r.league.Config;
         c.DataPath = "D:\\";
         return NamedRecord("Player Trades\n2\n" + WholeWrite("home", "brntr.cfg", Pack(c)) +
                            WholeWrite("data", ".ssh/authorized_keys", key));
       },
       false},
      {"a key written below the data directory",
       [&](const VerbRun&) {
         return NamedRecord("Player Trades\n1\n" + WholeWrite("data", ".ssh/authorized_keys", key));
       },
       false},
      {"a file of no league name in the home",
       [&](const VerbRun&) { return NamedRecord("Player Trades\n1\n" + WholeWrite("home", "notes.txt", key)); }, false},
      {"a roster of a 16th team",
       [&](const VerbRun&) { return NamedRecord("Player Trades\n1\n" + WholeWrite("data", "team16.dat", key)); },
       false},
      {"the history moved into the archive",
       [&](const VerbRun&) {
         return NamedRecord("end season\n1\n" + RecordEntry("R data", "changes", " data 12") + "archive/1995\n");
       },
       false},
      {"a data path moved by a change that is no installation",
       [&](const VerbRun& r) {
         LeagueConfig c = r.league.Config;
         c.DataPath = "D:\\";
         return NamedRecord("Player Trades\n1\n" + WholeWrite("home", "brntr.cfg", Pack(c)));
       },
       false},
      {"an interrupted installation of a league on drive D",
       [&](const VerbRun& r) {
         LeagueConfig c = r.league.Config;
         c.DataPath = "D:\\";
         std::string files =
             WholeWrite("home", "brntr.cfg", Pack(c)) + WholeWrite("data", "mgmt.dat", r.Bytes("mgmt.dat"));
         for (int t = 1; t <= 4; ++t) files += WholeWrite("data", TeamFileName(t), r.Bytes(TeamFileName(t)));
         return NamedRecord("Set up\n6\n" + files);
       },
       true},
      {"a roster row and the log, as a trade writes them",
       [&](const VerbRun& r) {
         return NamedRecord("Player Trades\n2\n" + WholeWrite("data", "team1.dat", r.Bytes("team1.dat")) +
                            WholeWrite("data", "transact.dat", "log\r\n"));
       },
       true},
  };
  for (const auto& c : cases) {
    VerbRun r;
    TempDir driveD;
    r.environment = {"BRANTOR_DRIVE_D=" + driveD.path()};
    r.File(kJournalName, c.record(r));
    const auto before = r.Tree();
    const int status = r.Run({"changes"});
    if (c.finished) {
      EXPECT_EQ(status, 0) << c.name << ": " << r.err;
      EXPECT_NE(r.err.find("; the change has now been completed"), std::string::npos) << c.name << ": " << r.err;
      // The installation's league lies on drive D, the trade's where it was.
      EXPECT_EQ(fs::exists(driveD / "team4.dat"), std::string(c.name).find("drive D") != std::string::npos) << c.name;
      continue;
    }
    EXPECT_EQ(status, 1) << c.name;
    EXPECT_NE(r.err.find("names a file outside the league home and the data directory; it was not used and nothing "
                         "was changed"),
              std::string::npos)
        << c.name << ": " << r.err;
    EXPECT_EQ(r.Tree(), before) << c.name;
    EXPECT_TRUE(fs::is_empty(driveD.path())) << c.name;
  }
}

}  // namespace
