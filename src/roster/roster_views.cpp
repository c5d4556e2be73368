/*
 * Draws a team's lineup and its full roster, and hands back what was drawn so that choosers can
 * work on the same data. Both views clear the screen, read the team's rows one by one and return
 * arrays indexed from 1. RosterRow holds the mapping from menu side and item to roster row, and
 * RosterColumn uses it to cut out one side's lines.
 */
#include "roster/roster_views.h"

#include "platform/text.h"
#include "store/league_files.h"
#include "store/position_table.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"

std::vector<std::string> RosterColumn(const RosterLines& lines, int side) {
  // The end is exclusive: item 16 stands for row 16 on side 0 and for row 31, the end of the
  // array, on side 1.
  return std::vector<std::string>(lines.begin() + RosterRow(side, 1), lines.begin() + RosterRow(side, 16));
}

int RosterRow(int side, int item) { return side == 0 ? item : item + 15; }

std::string ShadedTitle(const std::string& word) { return "\xB0\xB1\xB2" + word + "\xB2\xB1\xB0"; }

Lineup ViewStarters(Ui& ui, League& league, int team) {
  const ModuleScope scope(ui, "View Starters");
  Lineup lineup;
  ClearScreen(ui);
  DrawBox(ui, 4, 2, 23, 39);
  PrintAt(ui, 5, 3, CenterText(ShadedTitle(" PITCHERS "), 32));
  for (int k = 1; k < kPitcherReserve; ++k) PrintAt(ui, k + 6, 7, PositionLongName(k) + ": ");
  DrawBox(ui, 4, 41, 23, 79);
  PrintAt(ui, 5, 45, CenterText(ShadedTitle(" FIELDERS "), 30));
  // The bounds leave out both reserve codes, so reserves get no line on this screen.
  for (int k = kPitcherReserve + 1; k < kBatterReserve; ++k) PrintAt(ui, k - 5, 46, PositionLongName(k) + ": ");
  for (int r = 1; r <= kRosterRows; ++r) {
    PlayerRecord p = ReadPlayer(league, team, r);
    // A code that is no position goes to entry 0, which keeps the index inside StarterNames and is
    // not printed.
    int code = IsPositionCode(p.Position) ? p.Position : 0;
    // The last row read with a code wins, so a reserve entry names just one of the reserves.
    lineup.StarterNames[code] = UpperCase(Trimmed(p.PlayerName));
    // Kept as stored, even where the name was filed under 0.
    lineup.PositionSlots[r] = p.Position;
  }
  for (int k = 1; k < kPitcherReserve; ++k) PrintAt(ui, k + 6, 19, lineup.StarterNames[k]);
  for (int k = kPitcherReserve + 1; k < kBatterReserve; ++k) PrintAt(ui, k - 5, 59, lineup.StarterNames[k]);
  return lineup;
}

RosterLines ViewRoster(Ui& ui, League& league, int team) {
  const ModuleScope scope(ui, "View Roster");
  RosterLines lines;
  ClearScreen(ui);
  DrawBox(ui, 3, 6, 23, 74);
  PrintAt(ui, 3, 40, "\xD1");
  for (int row = 4; row <= 22; ++row) PrintAt(ui, row, 40, "\xB3");
  PrintAt(ui, 23, 40, "\xCF");
  for (int r = 1; r <= kRosterRows; ++r) {
    PlayerRecord p = ReadPlayer(league, team, r);
    std::string& line = lines[r];
    if (!ReadsAsEmpty(p.PlayerName))
      line = Stripped(p.PlayerName) + "\xFF\xFF" + PositionShortName(p.Position);
    else
      line = std::string(24, '\xB0');
    // Rows 1 to 15 go left and 16 to 30 right, both on screen rows 5 to 19: roster row 16 gives 16
    // - 11 = 5.
    PrintAt(ui, r <= 15 ? r + 4 : r - 11, r <= 15 ? 11 : 46, line);
  }
  return lines;
}

void ViewStartersUntilKey(Ui& ui, League& league, int team) {
  ViewStarters(ui, league, team);
  WaitKey(ui);
}

void ViewRosterUntilKey(Ui& ui, League& league, int team) {
  ViewRoster(ui, league, team);
  WaitKey(ui);
}
