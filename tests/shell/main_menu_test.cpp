#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "league_fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "shell/startup.h"
#include "values/date_text.h"

namespace {

using namespace key;

// An installed league started up to its main menu, then the keys given.
struct MenuRun : LeagueRun {
  explicit MenuRun(int teams = 4, bool draft = false) : LeagueRun(teams, draft) {}
  std::string Go(std::initializer_list<int> keys) {
    console.Type({'x', kEnter});
    console.Type(keys);
    return StartupOutcome(program);
  }
  LeagueHeader HeaderNow() const { return Unpacked<LeagueHeader>(Bytes("mgmt.dat").substr(15 * 80, 80)); }
  void SetLeagueState(const std::string& state, float draftHeld = 0) {
    RecordFile mgmt(host.drives, "mgmt.dat", 80);
    LeagueHeader h;
    Unpack(mgmt.Read(16), h);
    h.LeagueState = state;
    h.DraftHeld = draftHeld;
    mgmt.Write(16, Pack(h));
  }
};

TEST(MainMenu, BarAndFirstPullDown) {
  MenuRun m;
  m.Go({});
  const std::string bar1 = " Update       Manager's     Commissioner's        End    ";
  const std::string bar2 = " Stats        Options       Options               Program  ";
  EXPECT_EQ(m.Text(8, 8, static_cast<int>(bar1.size())), bar1);
  EXPECT_EQ(m.Text(9, 8, static_cast<int>(bar2.size())), bar2);
  EXPECT_EQ(m.Text(7, 6, 1), "\xC9");
  EXPECT_EQ(m.Text(10, 7, 1), "\xCB");  // the pull-down hangs from the bar with T corners
  EXPECT_EQ(m.Text(11, 7, 23), "\xBA \xAF American League \xAE \xBA");
  m.WatchHelp();
  m.console.Type({kDown, kF1});
  EXPECT_THROW(MainMenu(m.program), KeysExhausted);
  EXPECT_EQ(m.helpShown, std::vector<int>{27});  // the first pull-down's second item
}

TEST(MainMenu, SideArrowsWrapAndEscapeStays) {
  MenuRun left;
  left.Go({kLeft});
  EXPECT_EQ(left.program.CurrentPullDown, 4);
  EXPECT_TRUE(left.Shows("\xAF League Editor \xAE"));
  MenuRun right;
  right.Go({kLeft, kRight});
  EXPECT_EQ(right.program.CurrentPullDown, 1);
  MenuRun esc;
  esc.Go({kRight, kEsc});
  EXPECT_EQ(esc.program.CurrentPullDown, 2);
  EXPECT_TRUE(esc.Shows("\xAF Select Team \xAE"));
  // The second pull-down again, on its first item, with its own topics.
  esc.WatchHelp();
  esc.console.Type({kRight, kEsc, kF1});
  EXPECT_THROW(MainMenu(esc.program), KeysExhausted);
  EXPECT_EQ(esc.helpShown, std::vector<int>{28});
}

TEST(MainMenu, PullDownItemsAreWorkedOutEachTime) {
  MenuRun auction;
  auction.Go({});
  EXPECT_EQ(PullDownItems(auction.program, 3)[4], "Hold Player Auction");
  EXPECT_EQ(PullDownItems(auction.program, 3)[6], "Close Out 1995 Season");
  auction.SetLeagueState("00", 1);
  EXPECT_EQ(PullDownItems(auction.program, 3)[4], "Resume Player Auction");
  MenuRun draft(3, true);
  draft.SetLeagueState("00", 1);
  draft.Go({kRight, kRight});
  EXPECT_TRUE(draft.Shows("Resume Player Draft"));
  EXPECT_TRUE(draft.Shows("Close Out 1995 Season"));
}

TEST(MainMenu, TeamRequiredAndTheSelectedTeamNotice) {
  MenuRun m;
  m.Go({kRight, kDown, kDown, kEnter});  // View Entire Roster without a team
  EXPECT_TRUE(m.Shows("    Must Choose Team First"));
  EXPECT_TRUE(m.Shows("Press Any Key to Return to Menu"));
  EXPECT_EQ(m.Text(10, 26, 1), "\xD5");

  MenuRun s;
  s.Go({kRight, kEnter, kDown, kDown, kEnter});  // Select Team: the third team
  EXPECT_EQ(s.league.CurrentTeam, 3);
  EXPECT_EQ(s.program.CurrentPullDown, 2);
  EXPECT_TRUE(s.Shows("Selected Team : Team C"));
  EXPECT_EQ(s.Text(20, 20, 1), "\xD5");
}

TEST(MainMenu, SelectTeamScreen) {
  MenuRun m(2);
  m.Go({kRight, kEnter});
  EXPECT_EQ(m.Text(5, 1, 80), CenterText(std::string("Select Team"), 80));
  std::string line = m.Text(7, 7, 69);  // 65 characters between the menu's padding
  EXPECT_EQ(line.substr(0, 8), "\xAF Team A");
  EXPECT_EQ(line.substr(32, 7),
            "\xFF\xFF\xBA\xFF\xFF"
            "Ow");
  EXPECT_EQ(m.Text(8, 9, 6), "Team B");
  m.WatchHelp();
  m.console.Type({kRight, kEnter, kDown, kF1});
  EXPECT_THROW(MainMenu(m.program), KeysExhausted);
  EXPECT_EQ(m.helpShown, std::vector<int>{71});  // one topic for every team
}

TEST(MainMenu, TeamKeptOrCleared) {
  // kept after a manager's option, cleared after the standings
  MenuRun kept;
  kept.Go({kRight, kEnter, kDown, kEnter, kDown, kDown, kDown, kDown, kEnter, kEsc});  // Print Out Roster, left
  EXPECT_EQ(kept.league.CurrentTeam, 2);
  MenuRun cleared;  // the nine windows of the standings, then the menu again
  cleared.Go({kRight, kEnter, kDown, kEnter, kRight, kEnter, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'});
  EXPECT_EQ(cleared.league.CurrentTeam, 0);
  EXPECT_TRUE(cleared.Shows("\xAF Calculate Standings \xAE"));
}

TEST(MainMenu, TheUpdateAndTheCloseOutClearTheSelectedTeam) {
  MenuRun update;  // team 2, then the American League's update, left at its first warning
  update.Go({kRight, kEnter, kDown, kEnter, kLeft, kEnter, kEsc});
  EXPECT_TRUE(update.Shows("\xAF American League \xAE"));
  EXPECT_EQ(update.league.CurrentTeam, 0);
  MenuRun closeOut;  // team 2, then the close-out, left at its first question
  closeOut.Go({kRight, kEnter, kDown, kEnter, kRight, kDown, kDown, kDown, kDown, kDown, kDown, kEnter, kEnter});
  EXPECT_TRUE(closeOut.Shows("\xAF Calculate Standings \xAE"));
  EXPECT_EQ(closeOut.league.CurrentTeam, 0);
}

TEST(MainMenu, StatsInProgressInterlock) {
  MenuRun national;
  national.SetLeagueState("03 16 00");
  national.Go({kEnter});  // American League while the National League update is stopped
  EXPECT_TRUE(national.Shows("   National League Stats In Progress "));
  EXPECT_TRUE(national.Shows(" Please Complete National League Stats "));
  EXPECT_EQ(national.console.bells, 1);
  MenuRun back;
  back.SetLeagueState("03 16 00");
  back.Go({kEnter, 'x'});
  EXPECT_TRUE(back.Shows("\xAF American League \xAE"));  // the menu again, first pull-down

  MenuRun resume;
  resume.SetLeagueState("03 16 00");
  resume.Go({kDown, kEnter});  // National League resumes: its update starts with the roster check
  EXPECT_FALSE(resume.Shows("Stats In Progress"));
  EXPECT_TRUE(resume.Shows("Team A roster incomplete"));
  EXPECT_EQ(Trimmed(resume.HeaderNow().LeagueState), "00 00 00");

  MenuRun american;
  american.SetLeagueState("03 05 00");
  american.Go({kDown, kEnter});
  EXPECT_TRUE(american.Shows("   American League Stats In Progress "));
  MenuRun idle;
  idle.SetLeagueState("00 00 00");
  idle.Go({kEnter});
  EXPECT_FALSE(idle.Shows("In Progress"));
  // A "03" without a club is a damaged header: both leagues start as from idle.
  for (int choice : {0, 1}) {
    MenuRun damaged;
    damaged.SetLeagueState("03 xx 00");
    damaged.Go(choice == 0 ? std::initializer_list<int>{kEnter} : std::initializer_list<int>{kDown, kEnter});
    EXPECT_FALSE(damaged.Shows("In Progress")) << choice;
    EXPECT_TRUE(damaged.Shows("Team A roster incomplete")) << choice;
  }
}

TEST(MainMenu, PrizeFundOptionsInAnAuctionLeagueOnly) {
  MenuRun m(3, true);
  m.Go({kRight, kRight, kDown, kDown, kDown, kDown, kDown, kEnter});
  EXPECT_EQ(m.console.bells, 1);
  EXPECT_EQ(m.console.pausedMs, 250);
  EXPECT_TRUE(m.Shows("\xAF Calculate Standings \xAE"));  // straight back to the menu
  EXPECT_FALSE(m.Shows("Not Available"));
  MenuRun auction(3);
  auction.Go({kRight, kRight, kDown, kDown, kDown, kDown, kDown, kEnter});
  EXPECT_TRUE(auction.Shows("PRIZE FUND OPTIONS"));
}

TEST(MainMenu, ResetDateKeepsTheSystemDate) {
  MenuRun m;
  m.Go({kRight, kRight, kDown, kDown, kDown, kEnter, '0', '4', '0', '6', '2', '7', kEnter});
  EXPECT_EQ(DateText(m.today.CurrentDate), "04-06-2027");
  EXPECT_EQ(m.today.CurrentYear, 2027);
  EXPECT_EQ(m.host.systemDate, "03-03-1995");
  EXPECT_TRUE(m.Shows("Tuesday, April 06,2027"));
  EXPECT_EQ(PullDownItems(m.program, 3)[6], "Close Out 2027 Season");
}

TEST(MainMenu, ExitToDosDeletesTheWorkFilesAndEnds) {
  MenuRun m;
  WriteTextFile(m.host.drives, "Standing.TMP", {"x"});
  EXPECT_EQ(m.Go({kLeft, kDown, kEnter}), "end");
  EXPECT_FALSE(std::filesystem::exists(m.dir / "temp.tmp"));
  EXPECT_FALSE(std::filesystem::exists(m.dir / "Standing.TMP"));
  EXPECT_TRUE(std::filesystem::exists(m.dir / "mgmt.dat"));
  EXPECT_TRUE(m.program.QuitRequested);
}

TEST(MainMenu, ExitFromADataDriveReturnsToTheStartDrive) {
  TempDir floppy;
  std::filesystem::create_directories(floppy / "league");
  LeagueRun l(2, false, "A:\\LEAGUE");
  for (const char* f : {"mgmt.dat", "team1.dat", "team2.dat"})
    std::filesystem::rename(l.dir / (std::string("LEAGUE/") + f), floppy / (std::string("league/") + f));
  l.host.drives.Map('A', floppy.path());
  l.console.Type({'x', kEnter, kLeft, kDown, kEnter});
  EXPECT_THROW(Startup(l.program), ProgramEnd);
  EXPECT_EQ(l.host.drives.Current(), 'C');
  EXPECT_EQ(l.host.drives.CurrentDirectory('C'), "C:\\");
  EXPECT_FALSE(std::filesystem::exists(floppy / "league/temp.tmp"));
}

TEST(MainMenu, ManagersOptionsRunOnTheSelectedTeam) {
  MenuRun lineup;
  lineup.Go({kRight, kEnter, kDown, kEnter, kDown, kEnter});  // team 2, View Starting Lineup
  EXPECT_TRUE(lineup.Shows("\xB0\xB1\xB2 PITCHERS \xB2\xB1\xB0"));
  EXPECT_EQ(lineup.league.CurrentTeam, 2);
  MenuRun roster;
  roster.Go({kRight, kEnter, kEnter, kDown, kDown, kEnter, 'x'});  // View Entire Roster, then a key
  EXPECT_TRUE(roster.Shows("\xAF Select Team \xAE"));
  EXPECT_EQ(roster.league.CurrentTeam, 1);
  MenuRun search;  // Player Search needs no team
  search.Go({kRight, kRight, kDown, kDown, kEnter});
  EXPECT_TRUE(search.Shows("Player to Search For :"));
  MenuRun print;
  print.Go({kRight, kEnter, kEnter, kDown, kDown, kDown, kDown, kEnter});
  EXPECT_TRUE(print.Shows("ROSTER PRINT OUT OPTIONS"));
}

TEST(MainMenu, PullDownsLookTheSameAfterAnyScreen) {
  MenuRun m;
  m.Go({kRight, kEnter, kEnter, kDown, kDown, kDown, kEnter, kEsc});  // the player chooser, left with Esc
  EXPECT_EQ(m.Fg(12, 23), 7);                                         // "View Starting Lineup" in grey again
  EXPECT_EQ(m.Text(10, 20, 1), "\xCB");
}

TEST(MainMenu, PullDownsKeepTheirFrameAfterHelp) {
  MenuRun m;
  m.Go({kF1, 'x', kRight});
  EXPECT_EQ(m.Text(10, 20, 1), "\xCB");
}

TEST(MainMenu, F1InThePullDownsGivesTheirTopics) {
  MenuRun m;
  m.Go({});
  m.WatchHelp();
  m.console.Type({kRight, kDown, kF1});
  EXPECT_THROW(MainMenu(m.program), KeysExhausted);
  EXPECT_EQ(m.helpShown, std::vector<int>{29});
}

// In a league of today's clubs a stopped update belongs to the league of the
// club it resumes at in that table: Tampa Bay (30) is the American League's,
// Milwaukee (8) the National's.
TEST(MainMenu, TodaysClubsDecideWhichUpdateIsStopped) {
  MenuRun national;
  national.UseTodaysClubs();
  national.SetLeagueState("03 30 00");
  national.Go({kDown, kEnter});
  EXPECT_TRUE(national.Shows("   American League Stats In Progress "));
  EXPECT_TRUE(national.Shows(" Please Complete American League Stats "));
  EXPECT_EQ(Trimmed(national.HeaderNow().LeagueState), "03 30 00");

  MenuRun american;
  american.UseTodaysClubs();
  american.SetLeagueState("03 30 00");
  american.Go({kEnter});
  EXPECT_FALSE(american.Shows("Stats In Progress"));
  EXPECT_TRUE(american.Shows("Team A roster incomplete"));  // resumed: the roster check
  EXPECT_EQ(Trimmed(american.HeaderNow().LeagueState), "00 00 00");

  MenuRun milwaukee;
  milwaukee.UseTodaysClubs();
  milwaukee.SetLeagueState("03 08 00");
  milwaukee.Go({kEnter});
  EXPECT_TRUE(milwaukee.Shows("   National League Stats In Progress "));

  // From idle the National League begins with Milwaukee.
  MenuRun idle(1);
  idle.UseTodaysClubs();
  RecordFile roster(idle.host.drives, TeamFileName(1), PlayerRecord::kSize);
  PlayerRecord brewer = Unpacked<PlayerRecord>(roster.Read(1));
  brewer.PlayerName = "Brewer";
  brewer.Position = 21;
  brewer.MlTeam = 8;
  roster.Write(1, Pack(brewer));
  idle.Go({kDown, kEnter, 'x'});  // National League, past the roster warning
  EXPECT_TRUE(idle.Shows(CenterText(std::string("MILWAUKEE BREWERS"), 39)));
  EXPECT_EQ(Trimmed(idle.HeaderNow().LeagueState), "03 08 00");
}

}  // namespace
