#include "store/season_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/faults.h"
#include "roster_fixture.h"
#include "store/recovery.h"

namespace {

namespace fs = std::filesystem;

std::string BytesAt(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file of a folder by name.
std::map<std::string, std::string> FolderOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    files[e.path().filename().string()] = e.is_directory() ? "(folder)" : BytesAt(e.path());
  return files;
}

// A league with every kind of file it owns, and files it does not own.
struct Season : RosterRun {
  Season() {
    Put(1, 1, Player("Kept Bat", 21));
    std::ofstream(dir / "News.dat") << "news\r\n";
    std::ofstream(dir / "standing.tmp") << std::string("\x01\0\0\0\x80\x3f", 6);
    std::ofstream(dir / "STANDING.DAT") << "order";
    std::ofstream(dir / "Draft.Dat") << "draft";
    std::ofstream(dir / "history.dat") << "history";
    std::ofstream(dir / "team9.dat") << "a file of a slot past the teams";
    // Not the league's: the help, the spool, work files, the change records, the lock.
    std::ofstream(dir / "brntr.doc") << "doc";
    std::ofstream(dir / "brntr.prn") << "spool";
    std::ofstream(dir / "FreeAgnt.tmp") << "list";
    std::ofstream(dir / "temp.tmp") << "xxx";
    std::ofstream(dir / "brntr.op") << "end season";
    std::ofstream(dir / "brntr.jnl") << "journal";
    std::ofstream(dir / "brntr.lck") << "lock";
  }
  fs::path Folder(const std::string& name) const { return fs::path(dir.path()) / "archive" / name; }
};

// The season archived as the close-out archives it: in a change of its own.
std::string Archived(LeagueRun& l, int year) {
  Change change(l.league, "end season");
  const std::string folder = ArchiveSeason(change, year);
  change.Commit();
  return folder;
}

const std::vector<std::string> kOwned = {"brntr.cfg",    "mgmt.dat",  "team1.dat",    "team2.dat", "team3.dat",
                                         "team4.dat",    "team9.dat", "transact.dat", "News.dat",  "STANDING.DAT",
                                         "standing.tmp", "Draft.Dat", "history.dat"};

TEST(SeasonArchive, EveryFileOfTheLeagueByteForByteAndNothingElse) {
  Season s;
  EXPECT_EQ(Archived(s, 1995), "archive\\1995");
  const auto copied = FolderOf(s.Folder("1995"));
  std::map<std::string, std::string> expected;
  for (const std::string& name : kOwned) expected[name] = s.Bytes(name);
  EXPECT_EQ(copied, expected);
  EXPECT_EQ(FolderOf(s.Folder("")).size(), 1u);  // the season alone, nothing left unfinished
}

TEST(SeasonArchive, ASecondCloseOutOfTheYearKeepsBoth) {
  Season s;
  const std::string first = s.Bytes("mgmt.dat");
  EXPECT_EQ(Archived(s, 1995), "archive\\1995");
  s.SetFunds(2, 1.25);
  EXPECT_EQ(Archived(s, 1995), "archive\\1995-2");
  EXPECT_EQ(Archived(s, 1995), "archive\\1995-3");
  EXPECT_EQ(Archived(s, 1996), "archive\\1996");
  EXPECT_EQ(BytesAt(s.Folder("1995") / "mgmt.dat"), first);
  EXPECT_EQ(BytesAt(s.Folder("1995-2") / "mgmt.dat"), s.Bytes("mgmt.dat"));
  EXPECT_NE(first, s.Bytes("mgmt.dat"));
}

// The configuration from the league home, the rest from the data directory,
// the archive below the data directory, names matched without regard to case.
TEST(SeasonArchive, TheHomeAndADataDirectoryBelowIt) {
  LeagueRun run(2, false, "C:\\SEASON");
  ASSERT_EQ(run.host.drives.ChangeDirectory("C:\\SEASON"), 0);
  fs::create_directories(fs::path(run.dir.path()) / "SEASON" / "Archive");
  EXPECT_EQ(Archived(run, 1995), "Archive\\1995");
  const auto copied = FolderOf(fs::path(run.dir.path()) / "SEASON" / "Archive" / "1995");
  EXPECT_EQ(copied.size(), 4u);  // brntr.cfg, mgmt.dat and the two rosters
  EXPECT_EQ(copied.at("brntr.cfg"), run.Bytes("brntr.cfg"));
  EXPECT_EQ(copied.at("mgmt.dat"), run.Bytes("SEASON/mgmt.dat"));
  EXPECT_EQ(copied.at("team2.dat"), run.Bytes("SEASON/team2.dat"));
  EXPECT_FALSE(fs::exists(fs::path(run.dir.path()) / "archive"));
}

TEST(SeasonArchive, LinksAreNeverFollowed) {
  TempDir outside;
  std::ofstream(outside / "elsewhere.dat") << "not the league's";
  {
    Season s;
    fs::remove(s.dir / "Draft.Dat");
    fs::create_symlink(outside / "elsewhere.dat", s.dir / "Draft.Dat");
    Archived(s, 1995);
    EXPECT_FALSE(fs::exists(s.Folder("1995") / "Draft.Dat"));
    EXPECT_TRUE(fs::exists(s.Folder("1995") / "mgmt.dat"));
  }
  {
    Season s;
    fs::create_directory_symlink(outside.path(), s.dir / "archive");
    EXPECT_THROW(Archived(s, 1995), RuntimeFault);
    EXPECT_EQ(FolderOf(outside.path()).size(), 1u);  // nothing written through it
  }
}

// Failed at any write, no season folder is left (nor an archive folder that
// was made for it), or, failed once its change's record stood whole, the
// next start finishes it and the season is there whole; stopped dead, what
// is left is put away by the next one.
TEST(SeasonArchive, AFailedCopyLeavesNoSeasonBehind) {
  for (bool earlier : {false, true}) {
    for (int n = 1;; ++n) {
      Season s;
      if (earlier) Archived(s, 1994);
      FileFaults faults;
      faults.failAt = n;
      s.host.drives.faults = &faults;
      bool failed = false;
      try {
        Archived(s, 1995);
      } catch (const RuntimeFault& fault) {
        failed = true;
        EXPECT_EQ(fault.code, 61);
      }
      s.host.drives.faults = nullptr;
      if (!failed) break;
      RecoverLeague(s.host.drives, "C:\\");
      if (fs::exists(s.Folder("1995"))) {
        EXPECT_EQ(FolderOf(s.Folder("1995")).size(), kOwned.size()) << n;
        EXPECT_EQ(FolderOf(s.Folder("")).size(), earlier ? 2u : 1u) << n;
        continue;
      }
      if (earlier) {
        EXPECT_EQ(FolderOf(s.Folder("")).size(), 1u) << n;
        EXPECT_EQ(FolderOf(s.Folder("1994")).size(), kOwned.size()) << n;
      } else {
        EXPECT_FALSE(fs::exists(s.Folder(""))) << n;
      }
    }
  }
  for (int n = 3; n <= 9; n += 3) {
    Season s;
    FileFaults faults;
    faults.failAt = n;
    faults.kill = true;
    s.host.drives.faults = &faults;
    EXPECT_THROW(Archived(s, 1995), SimulatedKill);
    s.host.drives.faults = nullptr;
    EXPECT_FALSE(fs::exists(s.Folder("1995"))) << n;
    EXPECT_EQ(Archived(s, 1995), "archive\\1995");
    EXPECT_EQ(FolderOf(s.Folder("")).size(), 1u) << n;
    EXPECT_EQ(FolderOf(s.Folder("1995")).size(), kOwned.size()) << n;
  }
}

}  // namespace
