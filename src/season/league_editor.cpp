/*
 * Shows a four-line menu and runs the chosen edit on the league's numbered team slots. Teams fill
 * slots 1 to TeamCount without gaps, so an addition goes in the slot after the last and a deletion
 * closes up the slots behind it. Each edit gathers its writes in one Change and commits it at the
 * end. The number returned replaces the caller's selected team, with 0 for none.
 */
#include "season/league_editor.h"

#include "platform/files.h"
#include "roster/team_selection.h"
#include "season/installation.h"
#include "store/change.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// A refusal the commissioner acknowledges with any key.
void Decline(Ui& ui, const std::string& first, const std::string& second) {
  ClearScreen(ui);
  MessageUntilKey(ui, 10, 20, {CenterText(first, 40), CenterText(second, 40)});
}

// Each of the three returns the team to be selected afterwards.
int RenameTeam(Ui& ui, League& league) {
  const int team = SelectTeam(ui, league);
  if (team == 0) return 0;
  Change change(league, "League Editor");
  // False means the Esc question was answered YES; the change then goes uncommitted.
  if (TeamNameEntry(ui, change, team, "Leave Without Renaming?")) change.Commit();
  return team;
}

int AddTeam(Ui& ui, League& league, int selected) {
  if (league.TeamCount >= kTeamSlots) {
    Decline(ui, "The League Already Has 15 Teams", "No Expansion Team Can Be Added");
    return selected;
  }
  Change change(league, "League Editor");
  int n = ++league.TeamCount;
  league.TeamNames[n].clear();
  league.OwnerNames[n].clear();
  // Chosen by mistake, it is left with Esc: the league keeps its teams.
  if (!TeamNameEntry(ui, change, n, "Leave Without Adding The Team?")) {
    // The count was raised before the names were asked for, so it has to be lowered again here.
    --league.TeamCount;
    return selected;
  }
  // Read back after the name entry has written the slot, so the names stay while the money and
  // place are set.
  TeamRecord team = ReadTeam(league, n);
  team.Funds = FreeSlot(league.Config.SpendingLimit).Funds;
  team.Place = 0;
  team.AmountDue = "00 00 00";
  WriteTeam(change, n, team);
  WriteNewRoster(change, n);
  change.Commit();
  return 0;
}

// Resets the record and both names but not the roster, which the caller removes itself.
void FreeTheSlot(Change& change, int slot) {
  League& league = change.league();
  WriteTeam(change, slot, FreeSlot(league.Config.SpendingLimit));
  league.TeamNames[slot].clear();
  league.OwnerNames[slot].clear();
}

int DeleteTeam(Ui& ui, League& league, int selected) {
  if (league.TeamCount <= 1) {
    Decline(ui, "The League Has Only One Team Left", "The Last Team Cannot Be Deleted");
    return selected;
  }
  const int s = SelectTeam(ui, league);
  if (s == 0) return 0;
  ui.host.screen.Clear();
  // The answer starts on 2, and only 1 deletes.
  int answer = 2;
  Verify(ui, 10, 27, league.TeamNames[s], "Delete This Team?", answer, topic::kLeagueEditor);
  if (answer != 1) return s;
  // The teams behind move down a slot, their rosters with them: one change.
  Change change(league, "League Editor");
  // Ascending order matters: slot f - 1 has been copied down or emptied before f overwrites it.
  // With four teams and s = 2, slot 2 is emptied, 3 moves to 2, 4 moves to 3, and slot 4 is freed.
  for (int f = 1; f <= league.TeamCount; ++f) {
    if (f == s) {
      RemoveRoster(change, s);
      FreeTheSlot(change, s);
    } else if (f > s) {
      WriteTeam(change, f - 1, ReadTeam(league, f));
      league.TeamNames[f - 1] = league.TeamNames[f];
      league.OwnerNames[f - 1] = league.OwnerNames[f];
      CopyRoster(change, f, f - 1);
      // The last team now stands in two slots, so its old one is emptied.
      if (f == league.TeamCount) {
        FreeTheSlot(change, f);
        RemoveRoster(change, f);
      }
    }
  }
  change.Commit();
  --league.TeamCount;
  // Slot numbers behind s have shifted, so an earlier selection could mean another team.
  return 0;
}

}  // namespace

int LeagueEditor(Ui& ui, League& league, int selected) {
  const ModuleScope scope(ui, "League Editor");
  ClearScreen(ui);
  DrawBox(ui, 8, 15, 10, 65);
  PrintAt(ui, 9, 16, CenterText("League Editor", 49));
  // One help topic for the whole menu: the editor's own. The menu hangs from the title box.
  const int choice = Menu(ui, MenuStyle().At(10, 24).WithFrame(FrameType::DoubleTee),
                          {"Change a Team/Owner Name", "Add an Expansion Team", "Delete a Team", "Return To Main Menu"},
                          {.helpTopic = topic::kLeagueEditor})
                         .outcome;
  ClearScreen(ui);
  switch (choice) {
    case 1: return RenameTeam(ui, league);
    case 2: return AddTeam(ui, league, selected);
    case 3: return DeleteTeam(ui, league, selected);
    default: return selected;
  }
}
