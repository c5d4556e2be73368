#include "roster/player_search.h"

#include "calendar/numbers.h"
#include "run.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/screen_frame.h"
#include "ui/split_line.h"

namespace {

void Blank(Run& run, int row, int width) { PrintAt(run, row, 14, std::string(static_cast<size_t>(width), ' ')); }

// Shows one match; returns true when the user wants to go on searching.
bool ShowMatch(Run& run, const PlayerRecord& p, int team) {
  Blank(run, 9, 40);
  PrintAt(run, 9, 14, Trimmed(p.PlayerName));
  PrintAt(run, 10, 14, "Current Team: " + run.TeamNames[team]);
  PrintAt(run, 11, 14, "Position: " + (p.Position >= 1 && p.Position <= 26 ? run.PositionLongName[p.Position] : ""));
  PrintAt(run, 12, 14, "Signed Through: " + NumberText(static_cast<float>(p.ContractThrough)));
  PrintAt(run, 13, 14, "Acquired in ");
  std::string line = Trimmed(p.Acquired), rest;
  SplitLine(line, rest, 40);
  PrintAt(run, 13, 26, line);
  PrintAt(run, 14, 14, rest);
  run.HelpTopic = 25;
  int answer = 2;
  Verify(run, 16, 27, "", "Continue Search?", answer);
  SetColor(run, 7, 1);
  if (answer != 1) return false;
  for (int row = 9; row <= 14; ++row) Blank(run, row, 50);
  return true;
}

}  // namespace

void PlayerSearch(Run& run) {
  run.ModuleName = "Player Search";
  run.HelpTopic = 37;
  ClearScreen(run);
  SetColor(run, 7, 1);
  DrawBox(run, 6, 12, 15, 68);
  PrintAt(run, 7, 14, "Player to Search For :");
  PrintAt(run, 8, 12, "\xC7" + std::string(55, '\xC4') + "\xB6");
  std::string typed;
  int move = 1;
  EditField(run, typed, 7, 36, 22, move);
  if (move == -27) {
    ClearScreen(run);
    return;
  }
  const std::string key = UpperCase(Stripped(typed));
  for (int n = 1; n <= run.TeamCount; ++n) {
    Blank(run, 9, 40);
    PrintAt(run, 9, 14, "Searching " + run.TeamNames[n]);
    // Its own channel: the current team's roster file stays as it is.
    RecordFile roster(run.drives, TeamFileName(n), PlayerRecord::kSize, false);
    PlayerRecord p;
    for (int r = 1; r <= kRosterRows; ++r) {
      Unpack(roster.Read(r), p);
      std::string name = Trimmed(p.PlayerName);
      if (name == "open" || UpperCase(name).find(key) == std::string::npos) continue;
      if (!ShowMatch(run, p, n)) {
        ClearScreen(run);
        return;
      }
    }
  }
  Blank(run, 9, 40);
  PrintAt(run, 9, 14, CenterText(key + " not found ", 54));
  PrintAt(run, 10, 14, CenterText("PRESS ANY KEY TO RETURN TO MENU", 54));
  WaitKey(run);
  ClearScreen(run);
}
