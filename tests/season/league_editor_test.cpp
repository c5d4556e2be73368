#include "season/league_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "league_fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "shell/startup.h"

namespace {

using namespace key;

// A league at its main menu; `keys` open the editor and act in it.
struct EditorRun : LeagueRun {
  explicit EditorRun(int teams = 4) : LeagueRun(teams) {}
  // Queues the keys to the editor's menu: title, date, End Program, League Editor.
  EditorRun& Open() {
    console.Type({'x', kEnter, kLeft, kEnter});
    return *this;
  }
  EditorRun& Keys(std::initializer_list<int> keys) {
    console.Type(keys);
    return *this;
  }
  EditorRun& Typed(const char* text) {
    console.TypeText(text);
    return *this;
  }
  // Running out of keys is the expected end: the program stops wherever it next waits for input,
  // so the last screen can still be examined. A Startup that returned normally would fail the
  // test.
  void Go() { EXPECT_THROW(Startup(program), KeysExhausted); }
  void Go(std::initializer_list<int> keys) { Open().Keys(keys).Go(); }
  std::string TeamIn(int slot) const { return Trimmed(Slot("mgmt.dat", slot).TeamName); }
  // Marks a roster so that its file can be recognised after renames.
  void MarkRoster(int team, const std::string& name) {
    // Row 1 is read, changed and written back, so the rest of the player's record survives the
    // marking.
    RecordFile f(host.drives, TeamFileName(team), 110);
    PlayerRecord p;
    Unpack(f.Read(1), p);
    p.PlayerName = name;
    f.Write(1, Pack(p));
  }
  std::string RosterMark(int team) const { return Trimmed(Row(TeamFileName(team), 1).PlayerName); }
};

TEST(LeagueEditor, MenuScreen) {
  EditorRun e;
  e.Go({});
  EXPECT_EQ(e.Text(9, 16, 49), CenterText(std::string("League Editor"), 49));
  EXPECT_TRUE(e.Shows("\xAF Change a Team/Owner Name \xAE"));
  EXPECT_TRUE(e.Shows("Return To Main Menu"));
  EXPECT_EQ(e.Text(10, 24, 1), "\xCB");
}

TEST(LeagueEditor, RenameKeepsEverythingElse) {
  EditorRun e;
  {
    RecordFile mgmt(e.host.drives, "mgmt.dat", 80);
    TeamRecord t;
    Unpack(mgmt.Read(2), t);
    // None of these equal a new team's values (350, 0 and "00 00 00"), so a rename that rebuilt
    // the record instead of editing it would show.
    t.Funds = 123.5, t.Place = 2, t.AmountDue = " 15";
    mgmt.Write(2, Pack(t));
  }
  e.MarkRoster(2, "Kept Player");
  // Ctrl-Y empties the name field, which starts with the old name. The last three Enters end the
  // name, keep the owner and answer YES.
  e.Open().Keys({kEnter, kDown, kEnter, kCtrlY}).Typed("Renamed").Keys({kEnter, kEnter, kEnter}).Go();
  TeamRecord t = e.Slot("mgmt.dat", 2);
  EXPECT_EQ(Trimmed(t.TeamName), "Renamed");
  EXPECT_EQ(Trimmed(t.OwnerName), "Owner 2");
  EXPECT_EQ(t.Funds, 123.5);
  EXPECT_EQ(t.Place, 2);
  EXPECT_EQ(Trimmed(t.AmountDue), " 15");
  EXPECT_EQ(e.league.TeamNames[2], "Renamed");
  EXPECT_EQ(e.RosterMark(2), "Kept Player");
}

TEST(LeagueEditor, AddAnExpansionTeam) {
  EditorRun e(4);
  e.Open().Keys({kDown, kEnter}).Typed("Expos Too").Keys({kEnter}).Typed("New Owner").Keys({kEnter, kEnter}).Go();
  EXPECT_EQ(e.league.TeamCount, 5);
  EXPECT_EQ(e.league.CurrentTeam, 0);
  TeamRecord t = e.Slot("mgmt.dat", 5);
  EXPECT_EQ(Trimmed(t.TeamName), "Expos Too");
  EXPECT_EQ(t.Funds, 350);
  EXPECT_EQ(t.Place, 0);
  EXPECT_EQ(t.AmountDue, "00 00 00");
  // 32 rows of 110 bytes, 3520 in all: the last two rows are the released pitchers and batters, so
  // a new roster file must have them from the start.
  ASSERT_EQ(e.Bytes("team5.dat").size(), 32u * 110);
  EXPECT_EQ(Trimmed(e.Row("team5.dat", 31).PlayerName), "Released Pitchers");
  EXPECT_EQ(e.Row("team5.dat", 32).Position, 26);
}

TEST(LeagueEditor, TheBoxNamesTheNewTeam) {
  EditorRun e(4);
  e.Go({kDown, kEnter});
  // Four teams exist, yet the box counts five: the number includes the team still being entered.
  EXPECT_EQ(e.Text(14, 31, 19), CenterText(std::string("Team 5 of 5"), 19));
}

TEST(LeagueEditor, DeleteTeamTwoOfFour) {
  EditorRun e(4);
  for (int t = 1; t <= 4; ++t) e.MarkRoster(t, "Roster of " + std::to_string(t));
  // A separate league stops at the question, so its screen can be checked before the other run
  // answers it.
  EditorRun look(4);
  look.Go({kDown, kDown, kEnter, kDown, kEnter});  // Delete a Team, team 2
  EXPECT_TRUE(look.Shows("Delete This Team?"));
  EXPECT_TRUE(look.Shows("Team B"));
  // NO is preselected, hence the Left before Enter.
  e.Go({kDown, kDown, kEnter, kDown, kEnter, kLeft, kEnter});  // ... and YES
  EXPECT_EQ(e.league.TeamCount, 3);
  EXPECT_EQ(e.TeamIn(1), "Team A");
  EXPECT_EQ(e.TeamIn(2), "Team C");
  EXPECT_EQ(e.TeamIn(3), "Team D");
  EXPECT_EQ(e.TeamIn(4), "open");
  EXPECT_EQ(Trimmed(e.Slot("mgmt.dat", 4).OwnerName), "none");
  EXPECT_EQ(e.Slot("mgmt.dat", 4).AmountDue, "00 00 00");
  // Files above the deleted number move down by one: team3.dat becomes team2.dat and team4.dat
  // becomes team3.dat, leaving no fourth file.
  EXPECT_EQ(e.RosterMark(2), "Roster of 3");
  EXPECT_EQ(e.RosterMark(3), "Roster of 4");
  EXPECT_FALSE(std::filesystem::exists(e.dir / "team4.dat"));
  EXPECT_EQ(e.league.TeamNames[3], "Team D");
  EXPECT_EQ(e.league.CurrentTeam, 0);
}

// The team a rename or a deletion was asked for is then the selected team,
// whether it was renamed or kept; a team added or deleted leaves none.
TEST(LeagueEditor, TheTeamAskedForIsThenSelected) {
  EditorRun renamed;
  renamed.Go({kEnter, kDown, kDown, kEnter, kEnter, kEnter, kEnter});  // team 3, names kept, YES
  EXPECT_TRUE(renamed.Shows("\xAF League Editor \xAE"));
  EXPECT_EQ(renamed.league.CurrentTeam, 3);
  EditorRun kept;
  kept.Go({kDown, kDown, kEnter, kDown, kEnter, kEnter});  // team 2, NO
  EXPECT_EQ(kept.league.TeamCount, 4);
  EXPECT_EQ(kept.league.CurrentTeam, 2);
}

// The deletion's question shows the editor's topic, whatever help was asked
// for in the team chooser before it.
TEST(LeagueEditor, TheDeletionQuestionShowsTheEditorsTopic) {
  EditorRun e(4);
  e.NumberedHelp();
  // The first F1 asks for help in the chooser and 'k' leaves it; the second F1 is pressed at the
  // question itself.
  e.Go({kDown, kDown, kEnter, kDown, kF1, 'k', kEnter, kF1});
  EXPECT_TRUE(e.Shows("Delete This Team?"));
  EXPECT_TRUE(e.Shows("Help topic 42."));
}

TEST(LeagueEditor, DeleteTheLastTeamRenamesNothing) {
  EditorRun e(3);
  for (int t = 1; t <= 3; ++t) e.MarkRoster(t, "Roster of " + std::to_string(t));
  e.Go({kDown, kDown, kEnter, kDown, kDown, kEnter, kLeft, kEnter});
  EXPECT_FALSE(std::filesystem::exists(e.dir / "team3.dat"));
  EXPECT_EQ(e.RosterMark(1), "Roster of 1");
  EXPECT_EQ(e.RosterMark(2), "Roster of 2");
  EXPECT_EQ(e.TeamIn(3), "open");
  EXPECT_EQ(e.league.TeamCount, 2);
}

TEST(LeagueEditor, NoToTheDeletionChangesNothing) {
  EditorRun e(3);
  // Comparing the whole file catches a write to any slot or to the header, not just a changed
  // count.
  std::string before = e.Bytes("mgmt.dat");
  e.Go({kDown, kDown, kEnter, kEnter, kEnter});  // team 1, then NO as preselected
  EXPECT_EQ(e.Bytes("mgmt.dat"), before);
  EXPECT_TRUE(std::filesystem::exists(e.dir / "team1.dat"));
  EXPECT_EQ(e.league.TeamCount, 3);
}

TEST(LeagueEditor, RefusesASixteenthTeamAndTheLastTeam) {
  EditorRun full(15);
  std::string before = full.Bytes("mgmt.dat");
  // The refusal comes as soon as the item is chosen, before a name is asked for.
  full.Go({kDown, kEnter});
  EXPECT_TRUE(full.Shows("The League Already Has 15 Teams"));
  EXPECT_EQ(full.Bytes("mgmt.dat"), before);
  EXPECT_EQ(full.league.TeamCount, 15);

  EditorRun one(1);
  one.Go({kDown, kDown, kEnter});
  EXPECT_TRUE(one.Shows("The Last Team Cannot Be Deleted"));
  EXPECT_TRUE(std::filesystem::exists(one.dir / "team1.dat"));
}

TEST(LeagueEditor, TheCountSticksAtTheNextStart) {
  EditorRun e(4);
  e.Go({kDown, kDown, kEnter, kDown, kEnter, kLeft, kEnter});
  // a second run on the same files
  ScriptedConsole console;
  // A new Program shares nothing with the first but the folder, so the count and names it reports
  // must have come from the files.
  Program again(console);
  again.host.drives.Map('C', e.dir.path());
  again.host.systemDate = "03-03-1995";
  console.Type({'x', kEnter});
  EXPECT_THROW(Startup(again), KeysExhausted);
  EXPECT_EQ(again.league.TeamCount, 3);
  EXPECT_EQ(again.league.TeamNames[2], "Team C");
}

// Chosen by mistake, adding a team or renaming one is left with Esc and YES:
// the league's files are as they were, and the main menu shows again.
TEST(LeagueEditor, EscLeavesAnAdditionOrARenameWithNothingWritten) {
  for (const bool add : {true, false}) {
    const std::vector<int> open = add ? std::vector<int>{kDown, kEnter} : std::vector<int>{kEnter, kDown, kEnter};
    {
      EditorRun e(4);
      e.Open();
      for (int k : open) e.Keys({k});
      e.Typed("Half Typed").Keys({kEsc}).Go();
      EXPECT_TRUE(e.Shows(add ? "Leave Without Adding The Team?" : "Leave Without Renaming?")) << add;
    }
    EditorRun e(4);
    const std::string mgmt = e.Bytes("mgmt.dat");
    e.Open();
    for (int k : open) e.Keys({k});
    e.Typed("Half Typed").Keys({kEsc, kEnter}).Go();  // YES
    EXPECT_EQ(e.Bytes("mgmt.dat"), mgmt) << add;
    EXPECT_FALSE(std::filesystem::exists(e.dir / "team5.dat")) << add;
    EXPECT_EQ(e.league.TeamCount, 4) << add;
    EXPECT_EQ(e.league.TeamNames[add ? 5 : 2], add ? "" : "Team B") << add;
    EXPECT_TRUE(e.Shows(" Update ")) << add;
  }
}

}  // namespace
