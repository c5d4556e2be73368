#include "season/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league_fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "rules/scoring.h"
#include "shell/startup.h"
#include "store/change.h"

namespace {

using namespace key;

struct Answers {
  bool draft = false;
  bool printInstructions = false;
  std::string teams = "3";
  std::string path;  // empty: keep the default
  bool expansion = false;
  bool originalClubs = false;  // the 26 clubs of 1977-92, not today's
  // The keys that answer the league's scoring and its points: what is
  // chosen first (the original 4 x 4 for the 26 clubs, 5 x 5 for today's).
  std::vector<int> scoring = {key::kEnter, key::kEnter};
};

// A fresh league home with the help file, started up to the installation.
struct InstallRun : TestRun {
  // The help file is blank here; a test that checks which topic F1 opens calls NumberedHelp before
  // it starts.
  InstallRun() { std::ofstream(dir / "brntr.hlp") << std::string(700 * 95, ' '); }

  void Type(const std::string& text) { console.TypeText(text.c_str()); }
  void Keys(const std::vector<int>& keys) {
    for (int k : keys) console.Type(k);
  }
  void ToTheForm(const Answers& a) {
    console.Type({'x', kEnter, 'i', 'g'});  // title, date, the prompt, the welcome screen
    if (std::filesystem::exists(dir / "brntr.doc"))
      console.Type(a.printInstructions ? kEnter : kRight), console.Type(kEnter);
    if (a.draft) console.Type(kLeft);
    console.Type(kEnter);  // league type
    if (a.originalClubs) console.Type(kRight);
    console.Type(kEnter);  // the league's clubs
    Keys(a.scoring);
    console.Type('g');  // the configuration notice
  }
  // The form; `stopAtPath` leaves the script right after the data path,
  // `afterPath` are keys for the windows the path check shows.
  void FillForm(const Answers& a, bool stopAtPath = false, std::initializer_list<int> afterPath = {}) {
    Type("Riverside Rotisserie"), console.Type(kEnter);
    Type("Pat Moran"), console.Type(kEnter);
    Type(a.teams), console.Type(kEnter);
    if (!a.path.empty()) console.Type(kCtrlY), Type(a.path);
    console.Type(kEnter);
    if (stopAtPath) return;
    console.Type(afterPath);
    console.Type(kEnter);                                          // contract
    if (!a.draft) console.Type({kEnter, kEnter, kEnter, kEnter});  // limit and fees
    console.Type(kEnter);                                          // Is Data Correct? YES
    if (a.expansion) console.Type(kLeft);
    console.Type({kEnter, 'g'});  // expansion, the team installation notice
  }
  void Teams(int n, bool dismiss = true) {
    for (int t = 1; t <= n; ++t) {
      Type("Team " + std::to_string(t)), console.Type(kEnter);
      Type("Owner " + std::to_string(t)), console.Type(kEnter);
      console.Type(kEnter);
    }
    if (dismiss) console.Type('g');  // INSTALLATION COMPLETE
  }
  std::string Start() { return StartupOutcome(program); }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  template <typename R>
  R Record(const std::string& file, int n, int size) const {
    R r;
    Unpack(Bytes(file).substr(static_cast<size_t>(n - 1) * size, size), r);
    return r;
  }
};

TEST(Installation, AuctionLeagueFromNothingToTheMenu) {
  InstallRun i;
  Answers a;
  i.ToTheForm(a);
  i.FillForm(a);
  i.Teams(3);
  EXPECT_EQ(i.Start(), "keys");
  EXPECT_TRUE(i.Shows("\xAF American League \xAE"));
  EXPECT_EQ(i.ui.TitleLine, "Riverside Rotisserie    Commissioner: Pat Moran");

  ASSERT_EQ(i.Bytes("brntr.cfg").size(), 54u);
  LeagueConfig c = i.Record<LeagueConfig>("brntr.cfg", 1, 54);
  EXPECT_EQ(c.DraftLeague, 0);
  EXPECT_EQ(Trimmed(c.DataPath), "C:\\");
  EXPECT_EQ(c.SpendingLimit, 350);
  EXPECT_EQ(c.TradeFee, 5);
  EXPECT_EQ(c.FreeAgentFee, 10);
  EXPECT_EQ(c.RosterMoveFee, 0);
  EXPECT_EQ(c.ContractYears, 3);
  EXPECT_EQ(c.KeptSalariesSeason, 0);
  // Day 400 lies beyond the last day of any year, so the expansion never comes.
  EXPECT_EQ(c.ExpansionDay, 400);

  // Fifteen team slots and the league header in the sixteenth, whatever the number of teams: 1280
  // bytes.
  ASSERT_EQ(i.Bytes("mgmt.dat").size(), 16u * 80);
  for (int t = 1; t <= 3; ++t) {
    TeamRecord r = i.Record<TeamRecord>("mgmt.dat", t, 80);
    EXPECT_EQ(Trimmed(r.TeamName), "Team " + std::to_string(t));
    EXPECT_EQ(Trimmed(r.OwnerName), "Owner " + std::to_string(t));
    EXPECT_EQ(r.Funds, 350);
    EXPECT_EQ(r.Place, 0);
    EXPECT_EQ(r.AmountDue, " 0      ");
  }
  // Slots without a team are filled too. They get the spending limit as funds like the real teams,
  // but another text for the amount due.
  for (int slot = 4; slot <= 15; ++slot) {
    TeamRecord r = i.Record<TeamRecord>("mgmt.dat", slot, 80);
    EXPECT_EQ(Trimmed(r.TeamName), "open");
    EXPECT_EQ(Trimmed(r.OwnerName), "none");
    EXPECT_EQ(r.Funds, 350);
    EXPECT_EQ(r.AmountDue, "00 00 00");
  }
  LeagueHeader h = i.Record<LeagueHeader>("mgmt.dat", 16, 80);
  EXPECT_EQ(Trimmed(h.LeagueName), "Riverside Rotisserie");
  EXPECT_EQ(Trimmed(h.CommissionerName), "Pat Moran");
  EXPECT_EQ(h.PrizeFund, 0);
  EXPECT_EQ(h.DraftHeld, 0);
  EXPECT_EQ(h.LeagueState, "00      ");

  // A roster file has its full 32 rows from the start. Row 30 is still an open place, while rows
  // 31 and 32 are set up for a purpose of their own.
  for (int t = 1; t <= 3; ++t) {
    std::string file = TeamFileName(t);
    ASSERT_EQ(i.Bytes(file).size(), 32u * 110) << file;
    EXPECT_EQ(Trimmed(i.Record<PlayerRecord>(file, 30, 110).PlayerName), "open");
    EXPECT_EQ(i.Record<PlayerRecord>(file, 31, 110).Position, 11);
    EXPECT_EQ(Trimmed(i.Record<PlayerRecord>(file, 32, 110).PlayerName), "Released Batters");
  }
  // Only the teams of the league get a roster file, though mgmt.dat has slots for fifteen.
  EXPECT_FALSE(std::filesystem::exists(i.dir / "team4.dat"));
}

TEST(Installation, DraftLeagueSkipsTheMoney) {
  InstallRun i;
  Answers a;
  a.draft = true;
  i.ToTheForm(a);
  i.FillForm(a);
  // The closing notice is left undismissed, because its text about the player draft is checked
  // below.
  i.Teams(3, false);
  EXPECT_EQ(i.Start(), "keys");
  EXPECT_TRUE(i.Shows("Select PLAYER DRAFT from Commissioner's"));
  LeagueConfig c = i.Record<LeagueConfig>("brntr.cfg", 1, 54);
  EXPECT_EQ(c.DraftLeague, 1);
  EXPECT_EQ(c.SpendingLimit + c.TradeFee + c.FreeAgentFee + c.RosterMoveFee, 0);
  EXPECT_EQ(i.Record<TeamRecord>("mgmt.dat", 1, 80).Funds, 0);
  EXPECT_EQ(i.Record<TeamRecord>("mgmt.dat", 9, 80).Funds, 0);
}

TEST(Installation, FormShowsDraftLeagueMarks) {
  InstallRun i;
  Answers a;
  a.draft = true;
  i.ToTheForm(a);
  EXPECT_EQ(i.Start(), "keys");
  // The four places of the spending limit and the fees show the mark instead of a field to fill
  // in.
  EXPECT_EQ(i.Text(15, 29, 12), "DRAFT LEAGUE");
  EXPECT_EQ(i.Text(17, 44, 12), "DRAFT LEAGUE");
  EXPECT_EQ(i.Text(19, 37, 12), "DRAFT LEAGUE");
  EXPECT_EQ(i.Text(21, 30, 12), "DRAFT LEAGUE");
  // The shaded character fills the empty cells of a field, so the 30 of them also prove the length
  // of the name field.
  EXPECT_EQ(i.Text(5, 8, 43), "League Name :" + std::string(30, '\xB0'));
  EXPECT_EQ(i.Text(13, 8, 43), "Length of Standard Player Contract :\xB0 years");
  InstallRun help;  // F1 on the league's name
  help.ToTheForm(a);
  help.NumberedHelp();
  help.console.Type(kF1);
  EXPECT_EQ(help.Start(), "keys");
  EXPECT_TRUE(help.Shows("Help topic 1."));
}

TEST(Installation, EscapeOnTheFirstScreensWritesNothing) {
  for (bool atNotice : {false, true}) {
    InstallRun i;
    i.console.Type({'x', kEnter, 'i'});
    if (atNotice) i.console.Type({'g', kEnter, kEnter, kEnter, kEnter});
    i.console.Type(kEsc);
    EXPECT_EQ(i.Start(), "end");
    EXPECT_FALSE(std::filesystem::exists(i.dir / "brntr.cfg"));
    EXPECT_FALSE(std::filesystem::exists(i.dir / "mgmt.dat"));
  }
}

TEST(Installation, TeamCountFromTwoToFifteen) {
  InstallRun i;
  Answers a;
  i.ToTheForm(a);
  i.Type("Riverside"), i.console.Type(kEnter);
  i.Type("Pat"), i.console.Type(kEnter);
  i.Type("16"), i.console.Type(kEnter);
  EXPECT_EQ(i.Start(), "keys");
  EXPECT_TRUE(i.Shows("From 2 to 15 Teams Please"));
  // The upper left corner of the error window's frame, which proves where the window stands.
  EXPECT_EQ(i.Text(10, 32, 1), "\xD5");

  InstallRun j;
  j.ToTheForm(a);
  // Here "x" and then "1" are refused, and each time 'k' closes the window and the count is typed
  // again. The 5 is accepted and stands alone in its field.
  j.console.Type({'L', kEnter, 'C', kEnter, 'x', kEnter, 'k', '1', kEnter, 'k', '5', kEnter});
  EXPECT_EQ(j.Start(), "keys");
  EXPECT_EQ(j.Text(9, 36, 2), "5\xB0");
  InstallRun help;  // on to the data path with 5 teams, whose F1 shows its own topic
  help.ToTheForm(a);
  help.NumberedHelp();
  help.console.Type({'L', kEnter, 'C', kEnter, 'x', kEnter, 'k', '1', kEnter, 'k', '5', kEnter, kF1});
  EXPECT_EQ(help.Start(), "keys");
  EXPECT_TRUE(help.Shows("Help topic 6."));
}

TEST(Installation, DataPathChecks) {
  struct Case {
    const char* name;
    const char* path;
  };
  // Three ways for a path to fail: the folder is not there, the path leaves the drive at its top,
  // or the drive letter leads nowhere.
  for (Case c : {Case{"a missing folder", "C:\\NOWHERE"}, Case{"climbing above the drive's root", "C:\\..\\.."},
                 Case{"an unmapped drive", "Q:\\"}}) {
    InstallRun i;
    Answers a;
    a.path = c.path;
    i.ToTheForm(a);
    i.FillForm(a, true);
    EXPECT_EQ(i.Start(), "keys") << c.name;
    EXPECT_TRUE(i.Shows("ERROR - Not A Valid Path")) << c.name;
    EXPECT_EQ(i.Text(12, 24, 1), "\xD5") << c.name;
  }
}

TEST(Installation, ADiskettePathIsCompletedAndAskedFor) {
  InstallRun i;
  TempDir floppy;
  i.host.drives.Map('A', floppy.path());
  Answers a;
  // A bare letter is enough: the form completes "a" to "A:\" before it asks for the disk.
  a.path = "a";
  i.ToTheForm(a);
  i.FillForm(a, true);
  EXPECT_EQ(i.Start(), "keys");
  EXPECT_TRUE(i.Shows("Insert Data Disk in Drive A:\\"));
  EXPECT_TRUE(i.Shows("    and Press Any Key"));
  EXPECT_EQ(i.Text(11, 46, 3), "A:\\");

  InstallRun j;
  TempDir floppy2;
  j.host.drives.Map('B', floppy2.path());
  a.path = "b:";
  j.ToTheForm(a);
  j.FillForm(a, false, {'k'});  // the disk is in: go on
  j.Teams(3);
  EXPECT_EQ(j.Start(), "keys");
  // The configuration stays in the league's home and names the data path; the team and roster
  // files go to the diskette.
  EXPECT_EQ(Trimmed(j.Record<LeagueConfig>("brntr.cfg", 1, 54).DataPath), "B:\\");
  EXPECT_TRUE(std::filesystem::exists(floppy2 / "mgmt.dat"));
  EXPECT_TRUE(std::filesystem::exists(floppy2 / "team3.dat"));
  EXPECT_EQ(j.host.drives.Current(), 'B');  // start-up made the data drive current
}

// The room asked for is at least teams x 3670 + 3000 bytes, and more where
// the disk's blocks make the files take more: every file takes whole
// blocks, and the record of the change holds them all once more.
TEST(Installation, DiskRoomIsTeamsTimes3670Plus3000AndWholeBlocks) {
  // 3 x 3670 + 3000 = 14010.
  EXPECT_EQ(InstallationRoom(3), 14010);
  // Static, so that the probe can read it without a capture.
  static uint64_t free;
  // 14009 is one byte short of the formula. 14010 meets it exactly and is still refused, because
  // whole blocks and the record of the change need more.
  for (auto [room, refused] : {std::pair{14009ull, true}, std::pair{14010ull, true}, std::pair{200000ull, false}}) {
    free = room;
    InstallRun i;
    i.host.drives.FreeBytesProbe = [](const std::string&) { return free; };
    Answers a;
    i.ToTheForm(a);
    i.FillForm(a, true);
    EXPECT_EQ(i.Start(), "keys");
    EXPECT_EQ(i.Shows("Insufficient disk space on drive C:"), refused) << room;
    EXPECT_EQ(i.Shows("      Press <F1> for help "), refused) << room;
  }
}

TEST(Installation, SeptemberExpansionDay) {
  // The script keeps the offered date, so the system date decides the year. The leap day of 1992
  // makes the day number one higher than in 1991.
  for (auto [date, day] : {std::pair{"03-03-1992", 244}, std::pair{"03-03-1991", 243}}) {
    InstallRun i;
    i.host.systemDate = date;
    Answers a;
    a.expansion = true;
    i.ToTheForm(a);
    i.FillForm(a);
    i.Teams(3);  // the configuration is written with the whole league, at its end
    EXPECT_EQ(i.Start(), "keys");
    EXPECT_EQ(i.Record<LeagueConfig>("brntr.cfg", 1, 54).ExpansionDay, day) << date;
  }
}

TEST(Installation, PrintsTheInstructionsOnRequest) {
  InstallRun i;
  WriteTextFile(i.host.drives, "brntr.doc", {"LINE ONE", "LINE TWO"});
  Answers a;
  a.printInstructions = true;
  i.ToTheForm(a);
  EXPECT_EQ(i.Start(), "keys");
  EXPECT_EQ(i.Bytes("brntr.prn"), "LINE ONE\nLINE TWO\n");
  // With the same kind of file there but printing declined, no print file may appear.
  InstallRun no;
  WriteTextFile(no.host.drives, "brntr.doc", {"LINE ONE"});
  Answers b;
  no.ToTheForm(b);
  EXPECT_EQ(no.Start(), "keys");
  EXPECT_FALSE(std::filesystem::exists(no.dir / "brntr.prn"));
}

TEST(Installation, AmountsBelowZeroOrNotAmountsAreAskedAgain) {
  for (const char* bad : {"-5", "x", "5-"}) {
    InstallRun i;
    Answers a;
    i.ToTheForm(a);
    i.FillForm(a, true);
    i.console.Type({kEnter, kEnter, kCtrlY});  // the contract, the limit, then the trade fee
    i.Type(bad);
    i.console.Type(kEnter);
    EXPECT_EQ(i.Start(), "keys") << bad;
    EXPECT_TRUE(i.Shows("Please Type An Amount Of 0 Or More")) << bad;
    // One bell for one refused amount. The script ends at the window, before anything is written,
    // so no configuration exists yet.
    EXPECT_EQ(i.console.bells, 1) << bad;
    EXPECT_FALSE(std::filesystem::exists(i.dir / "brntr.cfg")) << bad;
  }
  // After the key the same field is typed again.
  InstallRun j;
  Answers a;
  j.ToTheForm(a);
  j.FillForm(a, true);
  // The first 'k' closes the window, Ctrl-Y clears the refused text and 6 is entered. The next two
  // Enters keep the other fees, one confirms the data, one declines the expansion, and 'g' closes
  // the notice.
  j.console.Type(
      {kEnter, kEnter, kCtrlY, '-', '5', kEnter, 'k', kCtrlY, '6', kEnter, kEnter, kEnter, kEnter, kEnter, 'g'});
  j.Teams(3);
  EXPECT_EQ(j.Start(), "keys");
  EXPECT_FLOAT_EQ(j.Record<LeagueConfig>("brntr.cfg", 1, 54).TradeFee, 6);
}

// The amounts stand filled with their usual values: what is typed replaces
// them (50 over 350 is 50, not 500).
TEST(Installation, TypingAnAmountReplacesTheOneShown) {
  InstallRun i;
  Answers a;
  i.ToTheForm(a);
  i.FillForm(a, true);
  i.console.Type({kEnter, '5', '0', kEnter, kEnter, '5', kEnter, kEnter, kEnter, kEnter, 'g'});
  i.Teams(3);
  EXPECT_EQ(i.Start(), "keys");
  const LeagueConfig c = i.Record<LeagueConfig>("brntr.cfg", 1, 54);
  EXPECT_FLOAT_EQ(c.SpendingLimit, 50);
  EXPECT_FLOAT_EQ(c.TradeFee, 5);
  EXPECT_FLOAT_EQ(c.FreeAgentFee, 5);
}

TEST(Installation, ARelativeDataPathIsTheFolderThatWasChecked) {
  InstallRun i;
  std::filesystem::create_directories(i.dir / "data");
  Answers a;
  // The leading blanks are dropped, and the relative folder is stored as a full path in capitals,
  // so it no longer depends on the current folder.
  a.path = "  data";
  i.ToTheForm(a);
  i.FillForm(a);
  i.Teams(3);
  EXPECT_EQ(i.Start(), "keys");
  EXPECT_EQ(Trimmed(i.Record<LeagueConfig>("brntr.cfg", 1, 54).DataPath), "C:\\DATA");
  EXPECT_TRUE(std::filesystem::exists(i.dir / "data/mgmt.dat"));
}

TEST(Installation, TheCheckedPathIsEchoedWhole) {
  InstallRun i;
  std::filesystem::create_directories(i.dir / "season");
  Answers a;
  a.path = "  c:\\season";
  i.ToTheForm(a);
  i.FillForm(a, true);
  EXPECT_EQ(i.Start(), "keys");
  // The typed text has 11 characters and the checked path 9. Unless the field is redrawn whole,
  // the last two typed letters would stand behind the path.
  EXPECT_EQ(i.Text(11, 46, 12), "C:\\SEASON\xB0\xB0\xB0");  // nothing of the typed text stays behind
}

TEST(Installation, ALinkedFolderIsNoDataPath) {
  InstallRun i;
  TempDir elsewhere;
  // The link's target exists, so the refusal comes from the link itself and not from a missing
  // folder.
  std::filesystem::create_directory_symlink(elsewhere.path(), i.dir / "away");
  Answers a;
  a.path = "C:\\AWAY";
  i.ToTheForm(a);
  i.FillForm(a, true);
  EXPECT_EQ(i.Start(), "keys");
  EXPECT_TRUE(i.Shows("ERROR - Not A Valid Path"));
}

TEST(Installation, AnEarlierLeagueLeavesNothingInTheNewOne) {
  InstallRun i;
  // The new league has three teams, so nothing it writes would replace the rosters of teams 4 and
  // 9; they have to be removed.
  for (const char* old : {"transact.dat", "News.dat", "standing.tmp", "standing.dat", "Draft.Dat", "history.dat",
                          "team4.dat", "team9.dat"})
    std::ofstream(i.dir / old) << "last season";
  Answers a;
  i.ToTheForm(a);
  i.FillForm(a);
  i.Teams(3);
  EXPECT_EQ(i.Start(), "keys");
  // The transaction log is left out of this list because the start-up creates it again; its new
  // content is compared below.
  for (const char* old :
       {"News.dat", "standing.tmp", "standing.dat", "Draft.Dat", "history.dat", "team4.dat", "team9.dat"})
    EXPECT_FALSE(std::filesystem::exists(i.dir / old)) << old;
  // The start-up after it begins a new log.
  EXPECT_EQ(i.Bytes("transact.dat"), std::string(30, ' ') + "*** TRANSACTIONS ***" + std::string(30, ' ') + "\r\n");
}

TEST(TeamNameEntry, AnOpenTeamWouldEndTheTeamList) {
  LeagueRun l(3);
  l.league.TeamCount = 3;
  l.console.TypeText("open");
  l.console.Type({kEnter});
  Change change(l.league, "Set up");
  EXPECT_THROW(TeamNameEntry(l.ui, change, 2), KeysExhausted);
  EXPECT_TRUE(l.Shows("\"open\" Marks An Empty Place"));
  EXPECT_EQ(l.console.bells, 1);
  l.console.Type({'k', kCtrlY});
  l.console.TypeText("Opener");
  l.console.Type({kEnter, kEnter, kEnter});
  TeamNameEntry(l.ui, change, 2);
  EXPECT_EQ(Trimmed(ReadTeam(l.league, 2).TeamName), "Opener");
}

TEST(TeamNameEntry, ScreenAndNoGoesBack) {
  LeagueRun l(8);
  l.league.TeamCount = 8;
  l.console.TypeText("Hawks");
  l.console.Type({kEnter, kEnter, kRight, kEnter});  // owner kept empty, then NO
  l.console.TypeText("x");
  Change change(l.league, "Set up");
  EXPECT_THROW(TeamNameEntry(l.ui, change, 2), KeysExhausted);
  EXPECT_EQ(l.Text(14, 31, 19), CenterText(std::string("Team 2 of 8"), 19));
  EXPECT_EQ(l.Text(9, 19, 13), "Team Name    ");
  EXPECT_EQ(l.Text(11, 19, 13), "Owner's Name ");
  EXPECT_EQ(l.league.TeamNames[2], "Hawks");
  EXPECT_EQ(l.Text(9, 32, 2), "xa");  // back on the team name, overtyping
}

// The question after the league type: today's clubs preselected.
TEST(Installation, TheLeaguesClubsAreAskedAfterTheLeagueType) {
  InstallRun i;
  i.console.Type({'x', kEnter, 'i', 'g', kEnter});  // up to the league type, Auction
  EXPECT_EQ(i.Start(), "keys");
  EXPECT_EQ(i.Text(11, 29, 23), CenterText(std::string("Major League Clubs"), 23));
  EXPECT_EQ(i.Text(13, 32, 7), "Today's");  // under the selector
  EXPECT_EQ(i.Text(13, 42, 7), "1977-92");
  EXPECT_EQ(i.Fg(13, 32), 14);  // the selector's yellow on black: on today's clubs
  EXPECT_EQ(i.Bg(13, 32), 0);
  EXPECT_EQ(i.Row(18), "         Today's  the 30 clubs of today's American and National Leagues");
  EXPECT_EQ(i.Row(19), "         1977-92  the 26 clubs of the 1977 to 1992 seasons");
  EXPECT_EQ(i.Row(21), std::string(19, ' ') + "Press F1 for Explanation of Major League Clubs");
  InstallRun help;
  help.NumberedHelp();
  help.console.Type({'x', kEnter, 'i', 'g', kEnter, kF1});
  EXPECT_EQ(help.Start(), "keys");
  EXPECT_TRUE(help.Shows("Help topic 96."));
}

// Today's clubs are kept in the league's club file; the 26 of 1977-92 are
// the absence of it, so installing them over an earlier league of today's
// clubs removes its file.
TEST(Installation, ALeagueOfEachKindOfClubs) {
  for (bool original : {false, true}) {
    // The earlier file matters most for the 1977-92 clubs, where it must be gone afterwards. If it
    // stayed, the league would be read as one of today's clubs.
    for (bool earlierFile : {false, true}) {
      InstallRun i;
      if (earlierFile) std::ofstream(i.dir / "clubs.dat") << ClubFileText(ClubTable::Today());
      Answers a;
      a.originalClubs = original;
      i.ToTheForm(a);
      i.FillForm(a);
      i.Teams(3);
      EXPECT_EQ(i.Start(), "keys");
      EXPECT_TRUE(i.Shows("\xAF American League \xAE"));
      const std::string what = std::string(original ? "1977-92" : "today's") + (earlierFile ? " over today's" : "");
      EXPECT_EQ(std::filesystem::exists(i.dir / "clubs.dat"), !original) << what;
      if (!original) {
        EXPECT_EQ(i.Bytes("clubs.dat"), ClubFileText(ClubTable::Today())) << what;
      }
      // The running program must hold the same clubs as the files, also where the clubs are known
      // only by the missing file.
      EXPECT_EQ(i.league.clubs, original ? ClubTable::Original() : ClubTable::Today()) << what;
    }
  }
}

// The question after the clubs: the original 4 x 4 chosen first for a
// league of the original clubs, 5 x 5 for one of today's.
TEST(Installation, TheScoringIsAskedAfterTheClubs) {
  const std::vector<int> toTheScoring = {'x', kEnter, 'i', 'g', kEnter, kEnter};
  for (bool original : {false, true}) {
    InstallRun i;
    i.console.Type({'x', kEnter, 'i', 'g', kEnter});
    if (original) i.console.Type(kRight);
    i.console.Type(kEnter);
    EXPECT_EQ(i.Start(), "keys");
    EXPECT_EQ(i.Text(9, 26, 29), CenterText(std::string("League Scoring"), 29));
    EXPECT_EQ(i.Text(10, 29, 22), "\xCB" + std::string(20, '\xCD') + "\xCB");  // the menu hangs from the title
    EXPECT_EQ(i.Text(11, 31, 18), original ? "\xAF Original 4 x 4 \xAE" : "  Original 4 x 4  ") << original;
    EXPECT_EQ(i.Text(12, 31, 9), original ? "  5 x 5  " : "\xAF 5 x 5 \xAE") << original;
    EXPECT_EQ(i.Text(13, 29, 22), "\xBA   Your Own List    \xBA");
    EXPECT_EQ(i.Row(17), "         Original 4 x 4  W SV ERA ratio, AVG HR RBI SB: Brantor's first eight");
    EXPECT_EQ(i.Row(18), "         5 x 5           W SV K ERA WHIP, AVG HR R RBI SB: as most play today");
    EXPECT_EQ(i.Row(19), "         Your Own List   2 to 14 of the 25 categories Brantor knows");
    EXPECT_EQ(i.Row(21), std::string(19, ' ') + "Press F1 for Explanation of League Scoring");
  }
  InstallRun help;
  help.NumberedHelp(99);
  help.Keys(toTheScoring);
  help.console.Type(kF1);
  EXPECT_EQ(help.Start(), "keys");
  EXPECT_TRUE(help.Shows("Help topic 97."));
  // The points after it: teams chosen first for 5 x 5.
  InstallRun points;
  points.Keys(toTheScoring);
  points.console.Type(kEnter);
  EXPECT_EQ(points.Start(), "keys");
  EXPECT_EQ(points.Text(9, 26, 29), CenterText(std::string("Points For A Place"), 29));
  EXPECT_EQ(points.Text(11, 28, 25), "\xBA   16 - Place          \xBA");
  EXPECT_EQ(points.Text(12, 28, 25), "\xBA \xAF Teams - Place + 1 \xAE \xBA");
  EXPECT_EQ(points.Row(17), "         16 - Place         the first earns 15 points, the last of 12 teams 4");
  EXPECT_EQ(points.Row(18), "         Teams - Place + 1  the first of 12 teams earns 12 points, the last 1");
  EXPECT_EQ(points.Row(21), std::string(19, ' ') + "Press F1 for Explanation of the Points");
  InstallRun pointsHelp;
  pointsHelp.NumberedHelp(99);
  pointsHelp.Keys(toTheScoring);
  pointsHelp.console.Type({kEnter, kF1});
  EXPECT_EQ(pointsHelp.Start(), "keys");
  EXPECT_TRUE(pointsHelp.Shows("Help topic 99."));
}

// Each choice as installed: the original 4 x 4 with its points is a league
// without a scoring file; any other scoring is kept in scoring.cfg, with
// extstats.dat made for the new rosters when it needs statistics beyond
// their six. An earlier league's files go either way.
TEST(Installation, EachScoringIsWrittenWithTheLeague) {
  using namespace std::string_literals;
  Scoring teamsFourByFour = OriginalScoring();
  teamsFourByFour.points = PointsRule::kTeams;
  Scoring fiveOriginal = FiveByFive();
  fiveOriginal.points = PointsRule::kOriginal;
  struct Case {
    const char* what;
    bool originalClubs;
    std::vector<int> keys;
    std::optional<Scoring> kept;  // none: no scoring.cfg
  };
  const std::vector<Case> cases = {
      {"the 26 clubs' 4 x 4", true, {kEnter, kEnter}, std::nullopt},
      {"today's clubs' 5 x 5", false, {kEnter, kEnter}, FiveByFive()},
      {"4 x 4 for today's clubs", false, {kUp, kEnter, kEnter}, std::nullopt},
      {"4 x 4 with the teams' points", true, {kEnter, kDown, kEnter}, teamsFourByFour},
      {"5 x 5 with the original points", true, {kDown, kEnter, kUp, kEnter}, fiveOriginal},
  };
  for (const Case& c : cases) {
    for (bool earlier : {false, true}) {
      InstallRun i;
      if (earlier) {  // a league of other teams scored 5 x 5 was there before
        std::ofstream(i.dir / "scoring.cfg") << ScoringText(FiveByFive());
        std::ofstream(i.dir / "extstats.dat") << std::string(15 * 32 * ExtraStatsRecord::kSize, 'x');
      }
      Answers a;
      a.originalClubs = c.originalClubs;
      a.scoring = c.keys;
      i.ToTheForm(a);
      i.FillForm(a);
      i.Teams(3);
      const std::string what = c.what + (earlier ? " over another league"s : ""s);
      EXPECT_EQ(i.Start(), "keys") << what;
      EXPECT_TRUE(i.Shows("\xAF American League \xAE")) << what;
      EXPECT_EQ(std::filesystem::exists(i.dir / "scoring.cfg"), c.kept.has_value()) << what;
      const bool extras = c.kept && c.kept->NeedsExtras();
      EXPECT_EQ(std::filesystem::exists(i.dir / "extstats.dat"), extras) << what;
      if (c.kept) {
        Scoring own = *c.kept;
        own.own = true;
        EXPECT_EQ(i.Bytes("scoring.cfg"), ScoringText(own)) << what;
      }
      EXPECT_NO_THROW(CheckedScoring(i.league)) << what;
      if (extras) {
        EXPECT_EQ(i.Bytes("extstats.dat").size(), 15u * 32 * ExtraStatsRecord::kSize) << what;
        EXPECT_EQ(Trimmed(ReadExtraStats(i.league, 3, 31).PlayerName), "Released Pitchers") << what;
        EXPECT_EQ(Trimmed(ReadExtraStats(i.league, 1, 5).PlayerName), "open") << what;
      }
    }
  }
}

// A list of the league's own is checked as it is left: a list that breaks a
// rule is refused with the reason and asked again, as typed; Esc goes back
// to the choice, and Esc on the points back to the scoring.
TEST(Installation, AListOfTheLeaguesOwnIsRefusedUntilItCanBeScored) {
  const std::vector<int> toTheList = {'x', kEnter, 'i', 'g', kEnter, kEnter, kDown, kEnter};
  InstallRun screen;
  screen.Keys(toTheList);
  EXPECT_EQ(screen.Start(), "keys");
  EXPECT_TRUE(screen.Shows("The League's Categories"));
  EXPECT_EQ(screen.Text(11, 6, 52), "Batting   R H HR RBI SB NSB BB SO TB AVG OBP SLG OPS");
  EXPECT_EQ(screen.Text(12, 6, 52), "Pitching  W L SV HLD SVH K IP ERA WHIP K/9 K/BB BB/9");
  EXPECT_EQ(screen.Text(17, 6, 71), "Categories " + std::string(60, '\xB0'));
  EXPECT_TRUE(screen.Shows("Press <ESC> To Go Back To The Choice"));
  InstallRun help;
  help.NumberedHelp(99);
  help.Keys(toTheList);
  help.console.Type(kF1);
  EXPECT_EQ(help.Start(), "keys");
  EXPECT_TRUE(help.Shows("Help topic 98."));

  InstallRun refused;
  refused.Keys(toTheList);
  refused.Type("W,HR,W");
  refused.console.Type(kEnter);
  EXPECT_EQ(refused.Start(), "keys");
  EXPECT_TRUE(refused.Shows("\xB3 This List Cannot Be Scored: \xB3"));
  EXPECT_TRUE(refused.Shows("\xB3 W is listed twice           \xB3"));
  EXPECT_EQ(refused.console.bells, 1);

  // Refused, then taken: the points of an own list are the teams'.
  InstallRun i;
  Answers a;
  auto type = [&a](const std::string& text) { a.scoring.insert(a.scoring.end(), text.begin(), text.end()); };
  a.scoring = {kDown, kEnter};  // the list
  type("W,SV,XYZ");
  a.scoring.insert(a.scoring.end(), {kEnter, 'k', kCtrlY});  // refused for XYZ, the message gone, the field emptied
  type("r,hr,obp,w,sv,k");
  a.scoring.insert(a.scoring.end(), {kEnter, kEnter});  // taken, and the teams' points
  i.ToTheForm(a);
  i.FillForm(a);
  i.Teams(3);
  EXPECT_EQ(i.Start(), "keys");
  Scoring own;
  own.categories = CategoriesOf("R,HR,OBP,W,SV,K");
  own.points = PointsRule::kTeams;
  own.own = true;
  EXPECT_EQ(i.Bytes("scoring.cfg"), ScoringText(own));
  EXPECT_NO_THROW(CheckedScoring(i.league));

  // Esc leaves the list for the choice, where the list stays highlighted.
  InstallRun back;
  back.Keys(toTheList);
  back.Type("R,HR");
  back.console.Type(kEsc);
  EXPECT_EQ(back.Start(), "keys");
  EXPECT_EQ(back.Text(13, 31, 17), "\xAF Your Own List \xAE");
  // Esc on the points goes back to the choice too: the original 4 x 4 then.
  InstallRun points;
  points.Keys(toTheList);
  points.Type("R,HR");
  points.console.Type({kEsc, kUp, kUp, kEnter, kEsc});
  EXPECT_EQ(points.Start(), "keys");
  EXPECT_EQ(points.Text(9, 26, 29), CenterText(std::string("League Scoring"), 29));
  EXPECT_EQ(points.Text(11, 31, 18), "\xAF Original 4 x 4 \xAE");
}

}  // namespace
