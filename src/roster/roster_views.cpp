#include "roster/roster_views.h"

#include "run.h"
#include "store/league_files.h"
#include "ui/screen_frame.h"

namespace {

// A roster row read past the shared buffer, so that callers keep theirs.
PlayerRecord Row(Run& run, int row) {
  PlayerRecord p;
  Unpack(run.RosterFile.Read(row), p);
  return p;
}

bool ValidCode(int code) { return code >= 0 && code <= 26; }

}  // namespace

std::string ShadedTitle(const std::string& word) { return "\xB0\xB1\xB2" + word + "\xB2\xB1\xB0"; }

void ViewStarters(Run& run) {
  run.ModuleName = "View Starters";
  for (int k = 1; k <= 26; ++k) {
    run.StarterNames[k].clear();
    run.PositionSlots[k] = 0;
  }
  ClearScreen(run);
  DrawBox(run, 4, 2, 23, 39);
  PrintAt(run, 5, 3, CenterText(ShadedTitle(" PITCHERS "), 32));
  for (int k = 1; k <= 10; ++k) PrintAt(run, k + 6, 7, run.PositionLongName[k] + ": ");
  DrawBox(run, 4, 41, 23, 79);
  PrintAt(run, 5, 45, CenterText(ShadedTitle(" FIELDERS "), 30));
  for (int k = 12; k <= 25; ++k) PrintAt(run, k - 5, 46, run.PositionLongName[k] + ": ");
  for (int r = 1; r <= kRosterRows; ++r) {
    PlayerRecord p = Row(run, r);
    int code = ValidCode(p.Position) ? p.Position : 0;
    run.StarterNames[code] = UpperCase(Trimmed(p.PlayerName));
    run.PositionSlots[r] = p.Position;
  }
  for (int k = 1; k <= 10; ++k) PrintAt(run, k + 6, 19, run.StarterNames[k]);
  for (int k = 12; k <= 25; ++k) PrintAt(run, k - 5, 59, run.StarterNames[k]);
}

void ViewRoster(Run& run) {
  run.ModuleName = "View Roster";
  ClearScreen(run);
  DrawBox(run, 3, 6, 23, 74);
  PrintAt(run, 3, 40, "\xD1");
  for (int row = 4; row <= 22; ++row) PrintAt(run, row, 40, "\xB3");
  PrintAt(run, 23, 40, "\xCF");
  for (int r = 1; r <= kRosterRows; ++r) {
    PlayerRecord p = Row(run, r);
    std::string& line = run.RosterLines[r];
    if (Trimmed(p.PlayerName) != "open") {
      std::string shortName = p.Position >= 1 && p.Position <= 26 ? run.PositionShortName[p.Position] : "";
      line = Stripped(p.PlayerName) + "\xFF\xFF" + shortName;
    } else {
      line = std::string(24, '\xB0');
    }
    PrintAt(run, r <= 15 ? r + 4 : r - 11, r <= 15 ? 11 : 46, line);
  }
}
