#include "store/league_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "league_fixture.h"
#include "platform/faults.h"
#include "ui/keys.h"

namespace {

TEST(LeagueFiles, TeamFileNames) {
  EXPECT_EQ(TeamFileName(1), "team1.dat");
  EXPECT_EQ(TeamFileName(10), "team10.dat");
  EXPECT_EQ(TeamFileName(15), "team15.dat");
}

TEST(LeagueFiles, CountRosterPlayersIgnoresRows31And32) {
  LeagueRun l(2);
  OpenTeamFile(l.run, 1);
  for (int row = 1; row <= 18; ++row) {
    ReadPlayer(l.run, row);
    l.run.Player.PlayerName = row == 5 ? "Open" : "Player " + std::to_string(row);
    WritePlayer(l.run, row);
  }
  ReadPlayer(l.run, 19);
  l.run.Player.PlayerName = "open     ";
  WritePlayer(l.run, 19);
  EXPECT_EQ(CountRosterPlayers(l.run, 1), 18);
  EXPECT_EQ(CountRosterPlayers(l.run, 2), 0);
  EXPECT_EQ(l.run.RosterTeam, 1);  // the current roster file stays open
  EXPECT_TRUE(l.run.RosterFile.IsOpen());
}

TEST(LeagueFiles, ClearingARow) {
  TestRun t;
  PlayerRecord& p = t.run.Player;
  p.PlayerName = "Someone";
  p.ContractThrough = 1996, p.Guaranteed = 1, p.Salary = 20, p.Position = 3, p.MlTeam = 4, p.Acquired = "x";
  p.Stat1Total = 5, p.Stat3Bench = 2.1f;
  ClearPlayerHeader(t.run);
  EXPECT_EQ(p.PlayerName, "open");
  EXPECT_EQ(p.Position + p.MlTeam + p.ContractThrough + p.Guaranteed, 0);
  EXPECT_EQ(p.Salary, 0);
  EXPECT_EQ(p.Acquired, "");
  EXPECT_EQ(p.Stat1Total, 5);  // statistics untouched
  ClearPlayerStats(t.run);
  EXPECT_EQ(p.Stat1Total, 0);
  EXPECT_EQ(p.Stat3Bench, 0);
}

TEST(LeagueFiles, NewRosterFile) {
  LeagueRun l(1);
  WriteNewRoster(l.run, 3);
  CloseTeamFile(l.run);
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
  t.run.drives.Map('A', floppy.path());
  EXPECT_EQ(CurrentDrive(t.run), "C:");
  EXPECT_EQ(CurrentDirectory(t.run, ""), "C:\\");
  EXPECT_EQ(CurrentDirectory(t.run, "q"), "");
  EXPECT_EQ(EnterDirectory(t.run, "C:\\SEASON", "C:\\"), 0);
  EXPECT_EQ(CurrentDrive(t.run), "C:");
  EXPECT_EQ(CurrentDirectory(t.run, "c"), "C:\\season");
  EXPECT_EQ(EnterDirectory(t.run, "A:\\LEAGUE", "C:\\SEASON"), 0);
  EXPECT_EQ(CurrentDrive(t.run), "A:");
  EXPECT_EQ(CurrentDirectory(t.run, ""), "A:\\LEAGUE");
  EXPECT_NE(ChangeDirectory(t.run, "A:\\NOWHERE"), 0);
  SelectDrive(t.run, "c:");
  EXPECT_EQ(CurrentDrive(t.run), "C:");
}

TEST(LeagueFiles, FreeSpaceComesFromTheDriveOfThePath) {
  TestRun t;
  static std::string asked;
  t.run.FreeBytesProbe = [](const std::string& host) -> uint64_t {
    asked = host;
    return 5000000000ull;  // more than a 32-bit count holds
  };
  DiskInfo info = DiskFreeSpace(t.run, "C:\\");
  EXPECT_EQ(info.freeBytes, 5000000000ull);
  EXPECT_EQ(asked, t.dir.path());
  t.run.FreeBytesProbe = nullptr;
  EXPECT_GT(DiskFreeSpace(t.run, "").freeBytes, 0u);
}

TEST(InsertDiskPrompt, AnyKeyReturnsF1HelpsEscEnds) {
  TestRun t;
  TempDir floppy;
  t.run.drives.Map('A', floppy.path());
  t.run.drives.Select('A');
  static int topic;
  topic = 0;
  t.run.ShowHelp = [](::Run& run) { topic = run.HelpTopic; };
  t.console.Type({key::kF1, 'x'});
  InsertDiskPrompt(t.run, "  A:\\LEAGUE MGMT.DAT not found", "C:");
  EXPECT_EQ(topic, 20);
  EXPECT_EQ(t.Text(11, 21, 39), CenterText(std::string("A:\\LEAGUE MGMT.DAT not found"), 39));
  EXPECT_EQ(t.Text(12, 21, 39), CenterText(std::string("Insert Correct Disk and Press Any Key"), 39));
  EXPECT_EQ(t.Text(13, 21, 39), CenterText(std::string("or Press <ESC> to exit program"), 39));
  EXPECT_EQ(t.Fg(11, 21), 14);
  EXPECT_EQ(t.Bg(11, 21), 4);
  t.console.Type(key::kEsc);
  EXPECT_THROW(InsertDiskPrompt(t.run, "x", "C:"), ProgramEnd);
  EXPECT_EQ(t.run.drives.Current(), 'C');  // left on the start-up drive
}

}  // namespace
