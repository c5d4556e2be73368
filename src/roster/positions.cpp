#include "roster/positions.h"

#include <vector>

#include "roster/roster_views.h"
#include "run.h"
#include "store/league_files.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// A two-menu chooser: Left and Right switch menus, only a choice ends it.
// `open` shows menu 0 or 1 and returns the menu's outcome.
template <typename Open>
int ChooseFromTwoMenus(Run& run, Open open, int firstOfSecond) {
  int side = 0;
  for (;;) {
    int outcome = open(side);
    CloseWindow(run);
    if (outcome >= 1) return side == 0 ? outcome : outcome + firstOfSecond - 1;
    if (outcome == kMenuLeft) side = 0;
    if (outcome == kMenuRight) side = 1;
  }
}

std::vector<std::string> LongNames(Run& run, int from, int to) {
  std::vector<std::string> names;
  for (int k = from; k <= to; ++k) names.push_back(run.PositionLongName[k]);
  return names;
}

void MoveToReserve(Run& run, int row, int chosen) {
  PlayerRecord holder;
  Unpack(run.RosterFile.Read(row), holder);
  holder.Position = static_cast<int16_t>(chosen <= 10 ? 11 : 26);
  run.RosterFile.Write(row, Pack(holder));
}

}  // namespace

void AssignPosition(Run& run, int& code) {
  run.ModuleName = "AssignPosition";
  run.HelpBase = 1;
  ViewStarters(run);
  run.MenuSideExit = 1;
  const bool fromReserve = IsReserve(code);
  int chosen = ChooseFromTwoMenus(
      run,
      [&](int side) {
        run.MenuStyle.top = 6;
        run.MenuStyle.left = static_cast<int16_t>(side == 0 ? 3 : 42);
        run.MenuStyle.frame = 0;
        Windows(run, run.MenuStyle, side == 0 ? LongNames(run, 1, 11) : LongNames(run, 12, 26));
        return static_cast<int>(run.MenuStyle.result);
      },
      12);
  if (fromReserve && !IsReserve(chosen)) {
    Unpack(run.ConfigFile.Read(1), run.Config);
    ChargeFee(run, run.CurrentTeam, run.Config.RosterMoveFee);
  }
  if (!IsReserve(chosen) && chosen != code) {
    for (int r = 1; r <= kRosterRows; ++r) {
      if (run.PositionSlots[r] == chosen) {
        MoveToReserve(run, r, chosen);
        break;
      }
    }
  }
  code = chosen;
}

int ChooseClub(Run& run) {
  run.ModuleName = "ML TEAM";
  ClearScreen(run);
  run.HelpBase = 2;
  run.MenuSideExit = 1;
  run.MenuMemory = 1;
  SetColor(run, 7, 1);
  DrawBox(run, 5, 10, 23, 38);
  PrintAt(run, 6, 11, CenterText(ShadedTitle(" AMERICAN LEAGUE "), 27));
  for (int c = 1; c <= 14; ++c) PrintAt(run, c + 7, 15, run.ClubFullName[c]);
  DrawBox(run, 5, 42, 23, 72);
  PrintAt(run, 6, 43, CenterText(ShadedTitle(" NATIONAL LEAGUE "), 27));
  for (int c = 15; c <= 26; ++c) PrintAt(run, c - 7, 47, run.ClubFullName[c]);
  int club = ChooseFromTwoMenus(
      run,
      [&](int side) {
        std::vector<std::string> names;
        for (int c = side == 0 ? 1 : 15; c <= (side == 0 ? 14 : 26); ++c) names.push_back(run.ClubFullName[c]);
        run.MenuStyle.top = 7;
        run.MenuStyle.left = static_cast<int16_t>(side == 0 ? 11 : 43);
        run.MenuStyle.frame = 0;
        Windows(run, run.MenuStyle, names);
        return static_cast<int>(run.MenuStyle.result);
      },
      15);
  ClearScreen(run);
  run.MenuSideExit = 0;
  run.MenuMemory = 0;
  return club;
}
