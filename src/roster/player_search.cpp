/*
 * Looks a typed name up in the roster files of the league's teams and shows where each match
 * plays. PlayerSearch reads one key, then walks the teams in order and each team's rows in order,
 * handing a match to ShowMatch. The user's answer there decides whether the walk goes on from the
 * next row or ends. Matches are drawn on rows 9 to 14 of one box, so these rows are blanked
 * between uses.
 */
#include "roster/player_search.h"

#include "platform/colors.h"
#include "platform/text.h"
#include "store/league_files.h"
#include "store/position_table.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/split_line.h"
#include "values/numbers.h"

namespace {

void Blank(Ui& ui, int row, int width) { PrintAt(ui, row, 14, std::string(static_cast<size_t>(width), ' ')); }

// Shows one match; returns true when the user wants to go on searching.
bool ShowMatch(Ui& ui, const PlayerRecord& p, const std::string& team) {
  Blank(ui, 9, 40);
  PrintAt(ui, 9, 14, Trimmed(p.PlayerName));
  PrintAt(ui, 10, 14, "Current Team: " + team);
  PrintAt(ui, 11, 14, "Position: " + PositionLongName(p.Position));
  PrintAt(ui, 12, 14, "Signed Through: " + NumberText(static_cast<float>(p.ContractThrough)));
  PrintAt(ui, 13, 14, "Acquired in ");
  std::string line = Trimmed(p.Acquired), rest;
  // SplitLine keeps up to 40 columns in line and leaves the remainder in rest, which goes on the
  // row below.
  SplitLine(line, rest, 40);
  PrintAt(ui, 13, 26, line);
  PrintAt(ui, 14, 14, rest);
  int answer = 2;
  Verify(ui, 16, 27, "", "Continue Search?", answer, topic::kConfirm);
  SetColor(ui, color::kGrey, color::kBlue);
  // Only answer 1 goes on; the preset 2 and anything else end the search.
  if (answer != 1) return false;
  for (int row = 9; row <= 14; ++row) Blank(ui, row, 50);
  return true;
}

}  // namespace

void PlayerSearch(Ui& ui, League& league) {
  const ModuleScope scope(ui, "Player Search");
  ClearScreen(ui);
  SetColor(ui, color::kGrey, color::kBlue);
  DrawBox(ui, 6, 12, 15, 68);
  PrintAt(ui, 7, 14, "Player to Search For :");
  PrintAt(ui, 8, 12, "\xC7" + std::string(55, '\xC4') + "\xB6");
  std::string typed;
  int move = 1;
  // The label takes columns 14 to 35, so the 22-column field starts at 36.
  EditField(ui, typed, 7, 36, 22, move, topic::kPlayerSearch);
  if (move == kFieldEscape) {
    ClearScreen(ui);
    return;
  }
  // Key and names are both upper-cased, so the comparison ignores case.
  const std::string key = UpperCase(Stripped(typed));
  for (int n = 1; n <= league.TeamCount; ++n) {
    Blank(ui, 9, 40);
    PrintAt(ui, 9, 14, "Searching " + league.TeamNames[n]);
    // Its own channel: the current team's roster file stays as it is.
    RecordFile roster(league.drives, TeamFileName(n), PlayerRecord::kSize, RecordFile::kFail);
    for (int r = 1; r <= kRosterRows; ++r) {
      PlayerRecord p = Unpacked<PlayerRecord>(roster.Read(r));
      std::string name = Trimmed(p.PlayerName);
      // A match may begin anywhere in the name: the key SON finds JOHNSON. An empty key is found
      // at the start of each name, so a blank entry steps through all players.
      if (ReadsAsEmpty(name) || UpperCase(name).find(key) == std::string::npos) continue;
      if (!ShowMatch(ui, p, league.TeamNames[n])) {
        ClearScreen(ui);
        return;
      }
    }
  }
  // Reached once the last row of the last team has been passed without the user stopping at a
  // match.
  Blank(ui, 9, 40);
  PrintAt(ui, 9, 14, CenterText(key + " not found ", 54));
  PrintAt(ui, 10, 14, CenterText("PRESS ANY KEY TO RETURN TO MENU", 54));
  WaitKey(ui);
  ClearScreen(ui);
}
