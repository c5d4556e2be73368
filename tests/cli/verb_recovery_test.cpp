// What a verb does with a record of a change it cannot use, and with a
// data folder it must not enter.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "change_record.h"
#include "store/change.h"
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

}  // namespace
