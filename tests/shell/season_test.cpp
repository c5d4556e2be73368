// A whole season of a four-team auction league through the program itself,
// session by session as a commissioner would run it: installation, the
// auction held and resumed, a signing and a trade, two stat updates (one
// stopped and resumed), the standings, a newsletter, the close-out and the
// next year's auction. Each session starts the program afresh on the same
// league and leaves it through "Exit to DOS".
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "fixture.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "shell/startup.h"
#include "store/league_files.h"

namespace {

using namespace key;

enum PullDown { kUpdateStats = 1, kManagers, kCommissioners, kEndProgram };

// One run of the program on the league's folder, from its title on.
struct Session {
  Session(const TempDir& dir, const std::string& date) {
    program.host.drives.Map('C', dir.path());
    program.host.drives.Select('C');
    program.host.printer.target = dir / "brntr.prn";
    program.host.systemDate = date;
    Keys({'x', kEnter});  // the title, the date as it is
  }
  ScriptedConsole console;
  Program program{console};
  int pullDown = kUpdateStats;

  void Keys(std::initializer_list<int> keys) { console.Type(keys); }
  void Typed(const std::string& text) {
    console.TypeText(text.c_str());
    console.Type(kEnter);
  }
  // A field's text replaced: the field cleared first.
  void Field(const std::string& text) {
    console.Type(kCtrlY);
    Typed(text);
  }
  void Downs(int n) {
    for (int i = 0; i < n; ++i) console.Type(kDown);
  }
  // Item `item` of pull-down `p`, from the pull-down now open.
  void Menu(int p, int item) {
    for (; pullDown != p; pullDown = pullDown % 4 + 1) console.Type(kRight);
    Downs(item - 1);
    console.Type(kEnter);
  }
  // A chooser of two menus, the second reached with Right: entry `n` of
  // the whole list, the second menu starting at `second`.
  void TwoMenus(int n, int second) {
    if (n >= second) {
      console.Type(kRight);
      Downs(n - second);
    } else {
      Downs(n - 1);
    }
    console.Type(kEnter);
  }
  // Runs the program through the keys typed; the session must end at
  // "Exit to DOS".
  void Run() {
    Menu(kEndProgram, 2);
    std::vector<std::string> farewell;
    const std::string outcome = StartupOutcome(program, &farewell);
    ASSERT_EQ(outcome, "end") << Screen();
    ASSERT_EQ(console.KeysLeft(), 0u) << Screen();
  }
  std::string Screen() const {
    std::string s;
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenCols; ++c)
        s += static_cast<char>(program.host.screen.VisiblePage()[Screen::Index(r, c)].ch);
      s += '\n';
    }
    return s;
  }
};

struct SeasonRun {
  TempDir dir;
  SeasonRun() { std::ofstream(dir / "brntr.hlp") << std::string(700 * 95, ' '); }

  std::string Bytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
  TeamRecord Team(int slot) const { return Unpacked<TeamRecord>(Bytes("mgmt.dat").substr((slot - 1) * 80, 80)); }
  LeagueHeader Header() const { return Unpacked<LeagueHeader>(Bytes("mgmt.dat").substr(15 * 80, 80)); }
  PlayerRecord Row(int team, int row) const {
    return Unpacked<PlayerRecord>(Bytes(TeamFileName(team)).substr((row - 1) * 110, 110));
  }
  std::string Name(int team, int row) const { return Trimmed(Row(team, row).PlayerName); }
  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> lines;
    std::ifstream in(dir / name, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
};

// Installation of the Harbor League: four teams, the form's defaults (a
// spending limit of 350, trade fee 5, free-agent fee 10, three-year
// contracts), no September expansion.
void Install(Session& s) {
  // install, welcome, Auction, the 1977-92 clubs, the 4 x 4 and its points, the form notice
  s.Keys({'i', 'g', kEnter, kRight, kEnter, kEnter, kEnter, 'g'});
  s.Typed("Harbor League");
  s.Typed("Lee Chu");
  s.Typed("4");
  for (int i = 0; i < 6; ++i) s.Keys({kEnter});  // the defaults
  s.Keys({kEnter, kEnter, 'g'});                 // Is Data Correct?, no September expansion, the team notice
  for (const char* team : {"Mudville Nine:Casey", "Bay City:Ann", "Pine Tar:Dee", "Iron Men:Cal"}) {
    const std::string t = team;
    s.Typed(t.substr(0, t.find(':')));
    s.Typed(t.substr(t.find(':') + 1));
    s.Keys({kEnter});
  }
  s.Keys({'g'});  // INSTALLATION COMPLETE
}

// The roster check's warnings, one for each team (no roster is full).
void RostersIncomplete(Session& s) {
  for (int t = 0; t < 4; ++t) s.Keys({'x'});
}

// A pitcher's totals: W SV IP H ER BB; a batter's: AB H HR RBI SB.
void Totals(Session& s, std::initializer_list<const char*> values) {
  for (const char* v : values) s.Field(v);
  s.Keys({kEnter});  // Is Data Correct?
}

// The "Finished / Begin ...?" question after a club.
void NextClub(Session& s, bool yes = true) {
  if (!yes) s.Keys({kRight});
  s.Keys({kEnter});
}

// A purchase at the auction: the buying team (its place in the list), the
// player, his price, his position code and his club code.
void Buy(Session& s, int team, const std::string& name, const std::string& price, int position, int club) {
  s.Downs(team - 1);
  s.Keys({kEnter, kEnter});  // the team, Select Player
  s.Typed(name);
  s.Typed(price);
  s.TwoMenus(position, 12);
  s.TwoMenus(club, 15);
  s.Keys({kEnter});  // Is Data Correct?
}

// Close Out 1995 Season from the main menu, past its warning, the final
// standings and the prize fund, to the first team's marking.
void CloseOutToTheMarking(Session& s) {
  s.Menu(kCommissioners, 7);
  s.Keys({kLeft, kEnter});  // Continue? YES
  s.Keys({'x'});            // Preparing to Reset Statistics
  for (int w = 0; w < 9; ++w) s.Keys({'x'});
  s.Keys({'x'});  // the prize fund distribution
}

// From "Select Purchasing Team" to the quit menu's item.
void QuitAuction(Session& s, int item) {
  s.Keys({kEnter, kUp, kEnter});  // any team, Quit Drafting
  s.Downs(item - 1);
  s.Keys({kEnter});
}

TEST(Season, AFourTeamAuctionLeagueFromInstallationToTheNextAuction) {
  SeasonRun league;

  // Winter: the league is installed and the auction begins, then is held.
  {
    Session s(league.dir, "01-15-1995");
    Install(s);
    s.Menu(kCommissioners, 5);                // Hold Player Auction
    Buy(s, 1, "Jack Morris", "30", 1, 9);     // Starter, Minnesota Twins
    Buy(s, 1, "Kirby Puckett", "45", 21, 9);  // Outfield
    Buy(s, 2, "Roger Clemens", "40", 1, 2);   // Boston Red Sox
    QuitAuction(s, 2);                        // Quit for Today
    s.pullDown = kCommissioners;
    s.Run();
  }
  EXPECT_EQ(league.Header().DraftHeld, 1);
  EXPECT_EQ(league.Name(1, 1), "Jack Morris");
  EXPECT_EQ(league.Name(1, 2), "Kirby Puckett");
  EXPECT_EQ(league.Row(1, 2).Position, 21);
  EXPECT_EQ(league.Row(1, 2).MlTeam, 9);
  EXPECT_EQ(Trimmed(league.Row(1, 2).Acquired), " 1995 Player Auction");
  EXPECT_EQ(league.Team(1).Funds, 275);
  EXPECT_EQ(league.Header().PrizeFund, 115);

  // A fortnight later the auction resumes and is closed out.
  {
    Session s(league.dir, "02-01-1995");
    s.Menu(kCommissioners, 5);              // Resume Player Auction
    Buy(s, 2, "Wade Boggs", "20", 16, 2);   // 3rd Base, Boston Red Sox
    Buy(s, 3, "Tom Glavine", "35", 1, 15);  // Atlanta Braves
    Buy(s, 3, "David Justice", "25", 21, 15);
    Buy(s, 4, "Barry Larkin", "30", 17, 16);  // ShortStop, Chicago Cubs
    QuitAuction(s, 3);
    s.Keys({kEnter});  // Close Out 1995 Player Auction? YES
    s.Run();
  }
  EXPECT_EQ(league.Header().DraftHeld, 0);
  EXPECT_EQ(Trimmed(league.Header().LeagueState), "00 00 00");
  EXPECT_EQ(league.Team(2).Funds, 290);
  EXPECT_EQ(Trimmed(league.Team(3).AmountDue), " 60");
  EXPECT_EQ(league.Header().PrizeFund, 225);

  // May: Mudville Nine sign a free agent and trade Kirby Puckett to the
  // Iron Men, who pay the fee.
  {
    Session s(league.dir, "05-01-1995");
    s.Menu(kManagers, 1);  // Select Team
    s.Keys({kEnter});      // Mudville Nine
    s.Menu(kManagers, 6);  // Sign Free Agent
    s.Typed("Chuck Knoblauch");
    s.Keys({kEnter});    // Is Data Correct?
    s.TwoMenus(9, 15);   // Minnesota Twins
    s.TwoMenus(15, 12);  // 2nd Base
    for (int i = 0; i < 5; ++i) s.Keys({kEnter});
    s.Keys({kEnter});                       // his totals so far (none), correct
    s.Menu(kManagers, 7);                   // Trade Players
    s.Keys({kDown, kEnter, kEsc, kEnter});  // Kirby Puckett marked
    s.Downs(3);
    s.Keys({kEnter});        // with the Iron Men
    s.Keys({kEsc, kEnter});  // nobody in return
    s.Field("5");            // the whole fee from the Iron Men
    s.Keys({kEnter});
    s.Run();
  }
  EXPECT_EQ(league.Name(1, 3), "Chuck Knoblauch *");
  EXPECT_EQ(league.Name(1, 2), "open");
  EXPECT_EQ(league.Name(4, 2), "Kirby Puckett");
  EXPECT_EQ(league.Team(1).Funds, 265);
  EXPECT_EQ(league.Team(4).Funds, 315);
  EXPECT_EQ(league.Header().PrizeFund, 240);
  EXPECT_EQ(league.Lines("transact.dat"),
            (std::vector<std::string>{CenterText("*** TRANSACTIONS ***", 80),
                                      "Chuck Knoblauch * signed as free agent by Mudville Nine 05-01-1995",
                                      "Mudville Nine traded Kirby Puckett to Iron Men 05-01"}));

  // June: the American League update is stopped after the Red Sox, and the
  // standings refuse to run until it is finished.
  {
    Session s(league.dir, "06-01-1995");
    s.Menu(kUpdateStats, 1);
    RostersIncomplete(s);
    NextClub(s);                                      // Orioles
    Totals(s, {"5", "0", "60.1", "50", "20", "15"});  // Roger Clemens
    Totals(s, {"200", "70", "4", "30", "1"});         // Wade Boggs
    NextClub(s, false);                               // not the Angels yet
    s.Menu(kCommissioners, 1);                        // Calculate Standings
    s.Keys({'x'});
    s.Run();
  }
  EXPECT_EQ(Trimmed(league.Header().LeagueState), "03 03 00");
  EXPECT_EQ(league.Row(2, 2).Stat1Total, 200);
  EXPECT_FALSE(league.Exists("News.dat"));

  // A week later the update resumes at the Angels; then the National
  // League, the standings and the newsletter.
  {
    Session s(league.dir, "06-08-1995");
    s.Menu(kUpdateStats, 1);
    RostersIncomplete(s);
    for (int club = 3; club <= 14; ++club) {
      if (club == 9) {                                    // the Twins
        Totals(s, {"7", "0", "80.2", "70", "30", "25"});  // Jack Morris
        Totals(s, {"150", "45", "2", "20", "10"});        // Chuck Knoblauch
        Totals(s, {"220", "75", "12", "50", "5"});        // Kirby Puckett, now an Iron Man
      }
      if (club < 14) NextClub(s);
    }
    s.Menu(kUpdateStats, 2);
    RostersIncomplete(s);
    for (int club = 15; club <= 26; ++club) {
      if (club == 15) {                                 // the Braves
        Totals(s, {"9", "0", "90", "75", "25", "20"});  // Tom Glavine
        Totals(s, {"210", "60", "15", "45", "3"});      // David Justice
      }
      if (club == 16) Totals(s, {"230", "70", "8", "35", "20"});  // Barry Larkin
      if (club < 26) NextClub(s);
    }
    s.Menu(kCommissioners, 1);  // Calculate Standings: nine windows
    for (int w = 0; w < 9; ++w) s.Keys({'x'});
    s.Menu(kCommissioners, 2);  // Print NewsLetter
    s.Keys({kRight, kEnter});   // no notes
    s.Field("1");
    s.Run();
  }
  EXPECT_EQ(Trimmed(league.Header().LeagueState), "00 00 00");
  EXPECT_EQ(league.Row(4, 2).Stat1Total, 220);
  // Kirby Puckett came to the Iron Men as a reserve: his hitting counts for
  // nobody. They lead in stolen bases, but with no innings pitched they have
  // no ERA and no ratio and come last in both: Pine Tar lead.
  const float places[] = {4, 2, 1, 3};
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(league.Team(t).Place, places[t - 1]) << t;
  EXPECT_FALSE(league.Exists("News.dat"));
  EXPECT_FALSE(league.Exists("transact.dat"));
  const std::string printed = league.Bytes("brntr.prn");
  for (const char* text :
       {"Standings as of Thursday, June 08,1995", "LEAGUE STANDINGS", "        Pine Tar                         113.5",
        "        Iron Men                         0            12",
        "        Bay City                         .35          15",
        "Mudville Nine traded Kirby Puckett to Iron Men 05-01", "FEES DUE AND PAYABLE"})
    EXPECT_NE(printed.find(text), std::string::npos) << text;

  // October: the season is closed out. Mudville Nine keep Jack Morris (their
  // free agent's contract has run out), Bay City keep both, Pine Tar let
  // David Justice go, and the Iron Men, asked before everyone goes, keep both.
  const std::string lastSeason = league.Bytes("mgmt.dat");
  {
    Session s(league.dir, "10-05-1995");
    CloseOutToTheMarking(s);
    s.Keys({kEnter, kEsc});                 // Mudville Nine: Jack Morris
    s.Keys({kEnter, kDown, kEnter, kEsc});  // Bay City: both
    s.Keys({kEnter, kEsc});                 // Pine Tar: Tom Glavine
    s.Keys({kEsc, kEnter});                 // Iron Men: nobody marked; NO, mark again
    s.Keys({kEnter, kDown, kEnter, kEsc});
    s.Keys({kEnter});  // print the free agents: YES
    s.Run();
  }
  EXPECT_EQ(league.Bytes("archive/1995/mgmt.dat"), lastSeason);
  EXPECT_TRUE(league.Exists("archive/1995/team4.dat"));
  EXPECT_FALSE(league.Exists("archive/1995/brntr.hlp"));
  EXPECT_EQ(league.Name(1, 1), "Jack Morris");
  EXPECT_EQ(league.Name(1, 3), "open");
  EXPECT_EQ(league.Name(3, 2), "open");
  EXPECT_EQ(league.Name(4, 2), "Kirby Puckett");
  EXPECT_EQ(league.Row(4, 2).Stat1Total, 0);
  EXPECT_EQ(league.Row(4, 2).Stat1Bench, 0);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(league.Team(t).Funds, 350) << t;
    EXPECT_EQ(league.Team(t).AmountDue, "00 00 00") << t;
  }
  EXPECT_EQ(league.Header().PrizeFund, 0);
  // The free agents' list (gone with the work files at Exit to DOS) was printed.
  const std::string list = CenterText("Newly Released Free Agents", 80) +
                           "\nChuck Knoblauch * released by Mudville Nine\n"
                           "        David Justice released by Pine Tar\n\nFEES DUE AND PAYABLE\n";
  EXPECT_NE(league.Bytes("brntr.prn").find(list), std::string::npos);
  EXPECT_FALSE(league.Exists("FreeAgnt.tmp"));

  // The next winter's auction begins by charging the salaries kept.
  {
    Session s(league.dir, "02-01-1996");
    s.Menu(kCommissioners, 5);            // Hold Player Auction
    s.Keys({kEnter, kUp, kEnter, kEsc});  // Quit Drafting, then Escape
    s.Run();
  }
  const double funds[] = {320, 290, 315, 275};
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(league.Team(t).Funds, funds[t - 1]) << t;
  EXPECT_EQ(league.Header().PrizeFund, 200);
  EXPECT_EQ(league.Team(2).AmountDue, "00 00 00");
  EXPECT_EQ(league.Header().DraftHeld, 1);  // charged, so never begun twice
}

// An expansion team joins after the auction was closed out and gets its
// players at a second auction of the same winter: what the first one
// bought was paid for then, and is not charged again.
TEST(Season, ASecondAuctionForAnExpansionTeamChargesNothingTwice) {
  SeasonRun league;
  {
    Session s(league.dir, "01-15-1995");
    Install(s);
    s.Menu(kCommissioners, 5);  // Hold Player Auction
    Buy(s, 1, "Jack Morris", "30", 1, 9);
    Buy(s, 2, "Roger Clemens", "40.5", 1, 2);
    QuitAuction(s, 3);
    s.Keys({kEnter});         // Close Out 1995 Player Auction? YES
    s.Menu(kEndProgram, 1);   // League Editor
    s.Keys({kDown, kEnter});  // Add an Expansion Team
    s.Typed("Harbor Cats");
    s.Typed("Ed");
    s.Keys({kEnter});
    s.Menu(kCommissioners, 5);  // Hold Player Auction, again
    Buy(s, 5, "Tony Gwynn", "25", 21, 26);
    QuitAuction(s, 3);
    s.Keys({kEnter});
    s.Run();
  }
  EXPECT_EQ(league.Header().DraftHeld, 0);
  EXPECT_EQ(league.Team(1).Funds, 320);
  EXPECT_EQ(league.Team(2).Funds, 309.5);
  EXPECT_EQ(league.Team(5).Funds, 325);
  EXPECT_EQ(Trimmed(league.Team(2).AmountDue), " 40.5");
  EXPECT_EQ(league.Header().PrizeFund, 95.5);
  EXPECT_EQ(league.Name(1, 1), "Jack Morris");
  EXPECT_EQ(league.Name(5, 1), "Tony Gwynn");
}

// The verb run on the league's folder as from a shell; its output and the
// line it said on standard error.
int Verb(const SeasonRun& league, std::vector<std::string> args, std::string& out) {
  VerbSetting setting;
  setting.home = league.dir.path();
  setting.callerDirectory = league.dir.path();
  setting.systemDate = "10-06-1995";
  std::ostringstream o, e;
  const int status = RunCommand(args, setting, o, e);
  out = o.str() + e.str();
  return status;
}

// The work files that Exit to DOS deletes (the standings' Standing.tmp, the
// close-out's FreeAgnt.tmp) are scratch: the history is undone past them,
// change by change, after each session ended normally.
TEST(Season, UndoneAfterAStandingsRunAndACloseOutEachEndedByExitToDos) {
  SeasonRun league;
  {
    Session s(league.dir, "01-15-1995");
    Install(s);
    s.Run();
  }
  const std::string installed = league.Bytes("mgmt.dat");
  {
    Session s(league.dir, "01-16-1995");
    s.Menu(kCommissioners, 5);             // Hold Player Auction
    Buy(s, 1, "Jack Morris", "30", 1, 9);  // Starter, Minnesota Twins
    QuitAuction(s, 3);
    s.Keys({kEnter});           // Close Out 1995 Player Auction? YES
    s.Menu(kCommissioners, 1);  // Calculate Standings: nine windows
    for (int w = 0; w < 9; ++w) s.Keys({'x'});
    s.Run();
  }
  ASSERT_FALSE(league.Exists("Standing.tmp"));
  std::string out;
  EXPECT_EQ(Verb(league, {"undo", "--apply"}, out), 0) << out;
  EXPECT_EQ(out.rfind("Undid change 3, \"League Standings\"", 0), 0u) << out;
  EXPECT_EQ(out.find("Standing.tmp"), std::string::npos) << out;
  EXPECT_FALSE(league.Exists("News.dat"));
  // Nothing older is blocked either.
  EXPECT_EQ(Verb(league, {"undo", "--apply"}, out), 0) << out;
  EXPECT_EQ(out.rfind("Undid change 2, \"Player Draft\"", 0), 0u) << out;
  EXPECT_EQ(league.Bytes("mgmt.dat"), installed);

  {
    Session s(league.dir, "10-05-1995");
    CloseOutToTheMarking(s);
    s.Keys({kEsc, kEsc, kEsc, kEsc});  // nobody to keep
    s.Run();
  }
  ASSERT_TRUE(league.Exists("archive/1995"));
  ASSERT_FALSE(league.Exists("FreeAgnt.tmp"));
  EXPECT_EQ(Verb(league, {"undo", "--apply"}, out), 0) << out;
  EXPECT_EQ(out.rfind("Undid change 6, \"end season\"", 0), 0u) << out;
  EXPECT_FALSE(league.Exists("archive/1995"));
  EXPECT_EQ(league.Bytes("mgmt.dat"), installed);
}

}  // namespace
