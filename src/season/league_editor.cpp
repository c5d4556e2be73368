#include "season/league_editor.h"

#include "platform/files.h"
#include "roster/team_selection.h"
#include "run.h"
#include "season/installation.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// A refusal the commissioner acknowledges with any key.
void Refuse(Run& run, const std::string& first, const std::string& second) {
  ClearScreen(run);
  MessageUntilKey(run, 10, 20, {CenterText(first, 40), CenterText(second, 40)});
}

void RenameTeam(Run& run) {
  SelectTeam(run);
  TeamNameEntry(run, run.CurrentTeam);
}

void AddTeam(Run& run) {
  if (run.TeamCount >= kTeamSlots) {
    Refuse(run, "The League Already Has 15 Teams", "No Expansion Team Can Be Added");
    return;
  }
  CloseTeamFile(run);
  int n = ++run.TeamCount;
  run.TeamNames[n].clear();
  run.OwnerNames[n].clear();
  TeamNameEntry(run, n);
  ReadTeam(run, n);
  run.Team.Funds = run.SpendingLimit;
  run.Team.Place = 0;
  run.Team.AmountDue = "00 00 00";
  WriteTeam(run, n);
  WriteNewRoster(run, n);
  CloseTeamFile(run);
  run.CurrentTeam = 0;
}

void FreeSlot(Run& run, int slot) {
  MakeFreeSlot(run);
  WriteTeam(run, slot);
  run.TeamNames[slot].clear();
  run.OwnerNames[slot].clear();
}

void DeleteTeam(Run& run) {
  if (run.TeamCount <= 1) {
    Refuse(run, "The League Has Only One Team Left", "The Last Team Cannot Be Deleted");
    return;
  }
  SelectTeam(run);
  int s = run.CurrentTeam;
  CloseTeamFile(run);
  run.screen.Clear();
  int answer = 2;
  Verify(run, 10, 27, run.TeamNames[s], "Delete This Team?", answer);
  if (answer != 1) return;
  for (int f = 1; f <= run.TeamCount; ++f) {
    if (f == s) {
      DeleteFile(run.drives, TeamFileName(s));
      FreeSlot(run, s);
    } else if (f > s) {
      ReadTeam(run, f);
      WriteTeam(run, f - 1);
      run.TeamNames[f - 1] = run.TeamNames[f];
      run.OwnerNames[f - 1] = run.OwnerNames[f];
      RenameFile(run.drives, TeamFileName(f), TeamFileName(f - 1));
      if (f == run.TeamCount) FreeSlot(run, f);
    }
  }
  run.CurrentTeam = 0;
  --run.TeamCount;
}

}  // namespace

void LeagueEditor(Run& run) {
  Unpack(run.ConfigFile.Read(1), run.Config);
  ClearScreen(run);
  DrawBox(run, 8, 15, 10, 65);
  PrintAt(run, 9, 16, CenterText("League Editor", 49));
  // One help topic for the whole menu: the editor's own.
  run.HelpBase = 9000;
  run.HelpTopic = 42;
  run.MenuMemory = 0;
  run.MenuStyle.top = 10;
  run.MenuStyle.left = 24;
  run.MenuStyle.frame = 4;  // hangs from the title box
  Windows(run, run.MenuStyle,
          {"Change a Team/Owner Name", "Add an Expansion Team", "Delete a Team", "Return To Main Menu"});
  int choice = run.MenuStyle.result;
  ClearScreen(run);
  if (choice == 1) RenameTeam(run);
  else if (choice == 2) AddTeam(run);
  else if (choice == 3) DeleteTeam(run);
}
