#include "roster/positions.h"

#include <vector>

#include "platform/colors.h"
#include "roster/roster_views.h"
#include "store/league_files.h"
#include "store/tables.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// A two-menu chooser: Left and Right switch menus, only a choice ends it.
// `open` shows menu 0 or 1 and returns the menu's outcome.
template <typename Open>
int ChooseFromTwoMenus(Ui& ui, Open open, int firstOfSecond) {
  int side = 0;
  for (;;) {
    int outcome = open(side);
    CloseWindow(ui);
    if (outcome >= 1) return side == 0 ? outcome : outcome + firstOfSecond - 1;
    if (outcome == kMenuLeft) side = 0;
    if (outcome == kMenuRight) side = 1;
  }
}

template <typename Name>
std::vector<std::string> Names(int from, int to, Name name) {
  std::vector<std::string> names;
  for (int k = from; k <= to; ++k) names.push_back(name(k));
  return names;
}

// The chooser screens clear the screen themselves, so a caller's title
// goes on after them.
void ShowTitle(Ui& ui, const std::string& title) {
  if (title.empty()) return;
  SetColor(ui, color::kWhite, color::kBlue);
  PrintAt(ui, 3, 1, CenterText(title, 80));
}

void MoveToReserve(League& league, int row, int chosen) {
  PlayerRecord holder = ReadPlayer(league, league.CurrentTeam, row);
  holder.Position = static_cast<int16_t>(chosen <= 10 ? 11 : 26);
  WritePlayer(league, league.CurrentTeam, row, holder);
}

}  // namespace

void AssignPosition(Ui& ui, League& league, int& code, const std::string& title) {
  ui.ModuleName = "AssignPosition";
  ui.HelpBase = 1;
  Lineup lineup = ViewStarters(ui, league);
  ShowTitle(ui, title);
  ui.MenuSideExit = 1;
  const bool fromReserve = IsReserve(code);
  const WindowSpec menu = MenuStyle().WithFrame(FrameType::Blank);
  int chosen = ChooseFromTwoMenus(
      ui,
      [&](int side) {
        return side == 0 ? Windows(ui, menu.At(6, 3), Names(1, 11, PositionLongName))
                         : Windows(ui, menu.At(6, 42), Names(12, 26, PositionLongName));
      },
      12);
  if (fromReserve && !IsReserve(chosen)) ChargeFee(league, league.CurrentTeam, ToCents(league.Config.RosterMoveFee));
  if (!IsReserve(chosen) && chosen != code) {
    for (int r = 1; r <= kRosterRows; ++r) {
      if (lineup.PositionSlots[r] == chosen) {
        MoveToReserve(league, r, chosen);
        break;
      }
    }
  }
  code = chosen;
}

int ChooseClub(Ui& ui, const std::string& title) {
  ui.ModuleName = "ML TEAM";
  ClearScreen(ui);
  ShowTitle(ui, title);
  ui.HelpBase = 2;
  ui.MenuSideExit = 1;
  ui.MenuMemory = 1;
  SetColor(ui, color::kGrey, color::kBlue);
  DrawBox(ui, 5, 10, 23, 38);
  PrintAt(ui, 6, 11, CenterText(ShadedTitle(" AMERICAN LEAGUE "), 27));
  for (int c = 1; c <= 14; ++c) PrintAt(ui, c + 7, 15, ClubFullName(c));
  DrawBox(ui, 5, 42, 23, 72);
  PrintAt(ui, 6, 43, CenterText(ShadedTitle(" NATIONAL LEAGUE "), 27));
  for (int c = 15; c <= 26; ++c) PrintAt(ui, c - 7, 47, ClubFullName(c));
  const WindowSpec menu = MenuStyle().WithFrame(FrameType::Blank);
  int club = ChooseFromTwoMenus(
      ui,
      [&](int side) {
        return side == 0 ? Windows(ui, menu.At(7, 11), Names(1, 14, ClubFullName))
                         : Windows(ui, menu.At(7, 43), Names(15, 26, ClubFullName));
      },
      15);
  ClearScreen(ui);
  ui.MenuSideExit = 0;
  ui.MenuMemory = 0;
  return club;
}
