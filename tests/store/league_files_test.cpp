#include "store/league_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "league_fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "store/change.h"
#include "store/data_path.h"

namespace {

TEST(LeagueFiles, TeamFileNames) {
  EXPECT_EQ(TeamFileName(1), "team1.dat");
  EXPECT_EQ(TeamFileName(10), "team10.dat");
  EXPECT_EQ(TeamFileName(15), "team15.dat");
}

// The team a refusal names is the first without its roster file; a file
// spelt in capitals is the team's own.
TEST(LeagueFiles, TheFirstMissingRosterFile) {
  LeagueRun l(4);
  l.league.TeamCount = 4;
  EXPECT_EQ(MissingRosterTeam(l.league), 0);
  std::filesystem::rename(l.dir / "team2.dat", l.dir / "TEAM2.DAT");
  EXPECT_EQ(MissingRosterTeam(l.league), 0);
  std::filesystem::remove(l.dir / "team4.dat");
  std::filesystem::remove(l.dir / "team3.dat");
  EXPECT_EQ(MissingRosterTeam(l.league), 3);
}

// A file's records are read once an operation: a change that another
// program makes to the file is read by the next operation (the work after
// a key), whether it wrote the file in place or put a new one in its place;
// a write through the file layer is read at once.
TEST(LeagueFiles, ARecordChangedSinceItWasReadIsReadAgain) {
  auto renamed = [](const std::string& name) {
    TeamRecord team = FreeSlot(350);
    team.TeamName = name;
    return Pack(team);
  };
  const std::vector<std::pair<const char*, std::function<void(LeagueRun&)>>> changes = {
      {"written in place by another program",
       [&](LeagueRun& l) {
         std::fstream(l.dir / "mgmt.dat", std::ios::in | std::ios::out | std::ios::binary) << renamed("Renamed");
         l.console.Type(key::kEnter);
         WaitKey(l.ui);
       }},
      {"replaced by another program",
       [&](LeagueRun& l) {
         std::ifstream in(l.dir / "mgmt.dat", std::ios::binary);
         std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         bytes.replace(0, TeamRecord::kSize, renamed("Renamed"));
         std::ofstream(l.dir / "mgmt.new", std::ios::binary) << bytes;
         std::filesystem::rename(l.dir / "mgmt.new", l.dir / "mgmt.dat");
         l.console.Type(key::kEnter);
         WaitKey(l.ui);
       }},
      {"written through the file layer",
       [&](LeagueRun& l) { RecordFile(l.host.drives, "mgmt.dat", TeamRecord::kSize).Write(1, renamed("Renamed")); }},
  };
  for (const auto& [what, change] : changes) {
    LeagueRun l(2);
    EXPECT_EQ(Trimmed(ReadTeam(l.league, 1).TeamName), "Team A") << what;
    change(l);
    EXPECT_EQ(Trimmed(ReadTeam(l.league, 1).TeamName), "Renamed") << what;
    EXPECT_EQ(Trimmed(ReadTeam(l.league, 2).TeamName), "Team B") << what;
  }
}

TEST(LeagueFiles, CountRosterPlayersIgnoresRows31And32) {
  LeagueRun l(2);
  Change change(l.league, "test");
  for (int row = 1; row <= 18; ++row) {
    PlayerRecord p = ReadPlayer(l.league, 1, row);
    p.PlayerName = row == 5 ? "Open" : "Player " + std::to_string(row);
    WritePlayer(change, 1, row, p);
  }
  PlayerRecord blank = ReadPlayer(l.league, 1, 19);
  blank.PlayerName = "open     ";
  WritePlayer(change, 1, 19, blank);
  EXPECT_EQ(CountRosterPlayers(l.league, 1), 18);  // the change under way counts
  change.Commit();
  EXPECT_EQ(CountRosterPlayers(l.league, 1), 18);
  EXPECT_EQ(CountRosterPlayers(l.league, 2), 0);
}

TEST(LeagueFiles, ClearingARow) {
  PlayerRecord p;
  p.PlayerName = "Someone";
  p.ContractThrough = 1996, p.Guaranteed = 1, p.Salary = 20, p.Position = 3, p.MlTeam = 4, p.Acquired = "x";
  p.Stat1Total = 5, p.Stat3Bench = 2.1f;
  ClearPlayerHeader(p);
  EXPECT_EQ(p.PlayerName, "open");
  EXPECT_EQ(p.Position + p.MlTeam + p.ContractThrough + p.Guaranteed, 0);
  EXPECT_EQ(p.Salary, 0);
  EXPECT_EQ(p.Acquired, "");
  EXPECT_EQ(p.Stat1Total, 5);  // statistics untouched
  ClearPlayerStats(p);
  EXPECT_EQ(p.Stat1Total, 0);
  EXPECT_EQ(p.Stat3Bench, 0);
}

TEST(LeagueFiles, NewRosterFile) {
  LeagueRun l(1);
  Change change(l.league, "test");
  WriteNewRoster(change, 3);
  change.Commit();
  std::string bytes = l.Bytes("team3.dat");
  ASSERT_EQ(bytes.size(), 32u * 110);
  for (int row = 1; row <= 30; ++row) {
    PlayerRecord p = l.Row("team3.dat", row);
    ASSERT_EQ(Trimmed(p.PlayerName), "open");
    ASSERT_EQ(p.Position, 0);
  }
  EXPECT_EQ(Trimmed(l.Row("team3.dat", 31).PlayerName), "Released Pitchers");
  EXPECT_EQ(l.Row("team3.dat", 31).Position, 11);
  EXPECT_EQ(Trimmed(l.Row("team3.dat", 32).PlayerName), "Released Batters");
  EXPECT_EQ(l.Row("team3.dat", 32).Position, 26);
}

TEST(LeagueFiles, DrivesAndDirectories) {
  TestRun t;
  TempDir floppy;
  std::filesystem::create_directories(floppy / "LEAGUE");
  std::filesystem::create_directories(t.dir / "season");
  t.host.drives.Map('A', floppy.path());
  EXPECT_EQ(CurrentDrive(t.host.drives), "C:");
  EXPECT_EQ(CurrentDirectory(t.host.drives, ""), "C:\\");
  EXPECT_EQ(CurrentDirectory(t.host.drives, "q"), "");
  EXPECT_EQ(EnterDirectory(t.host.drives, "C:\\SEASON", "C:\\"), 0);
  EXPECT_EQ(CurrentDrive(t.host.drives), "C:");
  EXPECT_EQ(CurrentDirectory(t.host.drives, "c"), "C:\\season");
  EXPECT_EQ(EnterDirectory(t.host.drives, "A:\\LEAGUE", "C:\\SEASON"), 0);
  EXPECT_EQ(CurrentDrive(t.host.drives), "A:");
  EXPECT_EQ(CurrentDirectory(t.host.drives, ""), "A:\\LEAGUE");
  EXPECT_NE(ChangeDirectory(t.host.drives, "A:\\NOWHERE"), 0);
  SelectDrive(t.host.drives, "c:");
  EXPECT_EQ(CurrentDrive(t.host.drives), "C:");
}

TEST(LeagueFiles, FreeSpaceComesFromTheDriveOfThePath) {
  TestRun t;
  static std::string asked;
  t.host.drives.FreeBytesProbe = [](const std::string& host) -> uint64_t {
    asked = host;
    return 5000000000ull;  // more than a 32-bit count holds
  };
  DiskInfo info = DiskFreeSpace(t.host.drives, "C:\\");
  EXPECT_EQ(info.freeBytes, 5000000000ull);
  EXPECT_EQ(asked, t.dir.path());
  t.host.drives.FreeBytesProbe = nullptr;
  EXPECT_GT(DiskFreeSpace(t.host.drives, "").freeBytes, 0u);
}

TEST(LeagueFiles, PastTheEndOfAFileIsEmptyNeverAPhantom) {
  LeagueRun l(2);
  std::filesystem::resize_file(l.dir / "team2.dat", 0);
  std::filesystem::resize_file(l.dir / "mgmt.dat", 80 * 3 + 20);
  EXPECT_EQ(CountRosterPlayers(l.league, 2), 0);
  EXPECT_EQ(FirstOpenRow(l.league, 2), 1);
  EXPECT_EQ(Trimmed(ReadPlayer(l.league, 2, 31).PlayerName), "Released Pitchers");
  EXPECT_EQ(ReadPlayer(l.league, 2, 32).Position, 26);
  EXPECT_EQ(Trimmed(ReadTeam(l.league, 3).TeamName), "open");  // the slot is there
  EXPECT_EQ(Trimmed(ReadTeam(l.league, 4).TeamName), "open");  // a part of one is not
  EXPECT_EQ(Trimmed(ReadHeader(l.league).LeagueState), "00 00 00");
  EXPECT_THROW(ReadPlayer(l.league, 3, 1), RuntimeFault);  // no file at all is reported, not made
  EXPECT_FALSE(std::filesystem::exists(l.dir / "team3.dat"));
}

// A file made within a change is found again whatever the case of its name,
// as the drives find a file on disk.
TEST(LeagueFiles, AFileNewInAChangeIsFoundWithoutRegardToCase) {
  LeagueRun l(2);
  Change change(l.league, "Test");
  WriteStandingFile(change, "Standing.tmp", {{2, 118}, {1, 114}});
  ASSERT_EQ(ReadStandingFile(l.league, "STANDING.TMP").size(), 2u);
  WriteStandingFile(change, "standing.tmp", {{1, 120}});
  change.Commit();
  EXPECT_EQ(ReadStandingFile(l.league, "Standing.tmp").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(l.dir / "standing.tmp"));  // one file, as first named
}

// The log a transaction writes always begins with its heading: one missing
// (deleted by a newsletter), empty (a start-up stopped on the way) or
// headless gets it, and what it held is kept.
TEST(LeagueFiles, ATransactionLogsUnderTheHeading) {
  const std::string heading = TransactionsHeading() + "\r\n";
  const struct {
    const char* name;
    std::optional<std::string> before;  // none: no log
    std::string after;
  } cases[] = {
      {"missing", std::nullopt, heading + "new\r\n"},
      {"empty", "", heading + "new\r\n"},
      {"headless", "old release\r\n", heading + "old release\r\nnew\r\n"},
      {"a last line cut short", "old", heading + "old\r\nnew\r\n"},
      {"whole", heading + "old\r\n", heading + "old\r\nnew\r\n"},
  };
  for (const auto& c : cases) {
    LeagueRun l(2);
    if (c.before) std::ofstream(l.dir / "Transact.dat", std::ios::binary) << *c.before;
    Change change(l.league, "Test");
    LogTransaction(change, "new");
    change.Commit();
    EXPECT_EQ(l.Bytes(c.before ? "Transact.dat" : "transact.dat"), c.after) << c.name;
  }
  EXPECT_EQ(TransactionsHeading(), std::string(30, ' ') + "*** TRANSACTIONS ***" + std::string(30, ' '));
}

}  // namespace
