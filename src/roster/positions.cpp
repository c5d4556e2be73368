#include "roster/positions.h"

#include <algorithm>
#include <vector>

#include "platform/colors.h"
#include "roster/roster_views.h"
#include "rules/position_change.h"
#include "store/league_files.h"
#include "store/position_table.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/two_menus.h"
#include "ui/window.h"

namespace {

std::vector<std::string> PositionNames(int from, int to) {
  std::vector<std::string> names;
  for (int k = from; k <= to; ++k) names.push_back(PositionLongName(k));
  return names;
}

std::vector<std::string> ClubNames(const ClubTable& clubs, const std::vector<int>& codes) {
  std::vector<std::string> names;
  for (int code : codes) names.push_back(clubs.FullName(code));
  return names;
}

// One league's box of the club chooser: the title and the menu start one
// column inside the box, the clubs are listed four further in (where the
// menu's padding puts them), one a row from row 8.
struct LeagueBox {
  int left, right;
  const char* title;
};
constexpr LeagueBox kLeagueBoxes[2] = {{10, 38, " AMERICAN LEAGUE "}, {42, 72, " NATIONAL LEAGUE "}};
constexpr int kBoxTop = 5, kMenuTop = 7, kListTop = 8;

// The chooser screens clear the screen themselves, so a caller's title
// goes on after them.
void ShowTitle(Ui& ui, const std::string& title) {
  if (title.empty()) return;
  SetColor(ui, color::kWhite, color::kBlue);
  PrintAt(ui, 3, 1, CenterText(title, 80));
}

}  // namespace

int ChoosePosition(Ui& ui, League& league, int team, const std::string& title) {
  const ModuleScope scope(ui, "AssignPosition");
  ViewStarters(ui, league, team);
  ShowTitle(ui, title);
  const WindowSpec menu = MenuStyle().WithFrame(FrameType::Blank);
  const TwoMenuChoice choice =
      ChooseFromTwoMenus(ui, {.helpTopic = topic::kPositionMenu}, [&](int side, const MenuOptions& o) {
        return side == 0 ? Menu(ui, menu.At(6, 3), PositionNames(1, kPitcherReserve), o)
                         : Menu(ui, menu.At(6, 42), PositionNames(kPitcherReserve + 1, kBatterReserve), o);
      });
  return choice.side == 0 ? choice.item : kPitcherReserve + choice.item;
}

void AssignPosition(Ui& ui, Change& change, int team, int& code, const std::string& title) {
  League& league = change.league();
  const int chosen = ChoosePosition(ui, league, team, title);
  ChangePosition(change, team, code, chosen);
  code = chosen;
}

int ChooseClub(Ui& ui, const ClubTable& clubs, const std::string& title) {
  const ModuleScope scope(ui, "ML TEAM");
  ClearScreen(ui);
  ShowTitle(ui, title);
  const std::vector<int> codes[2] = {clubs.Codes(MajorLeague::kAmerican), clubs.Codes(MajorLeague::kNational)};
  // The boxes reach row 23, or one row further for a league of 15 clubs, so
  // that the menu's frame below the last club stays inside its box.
  const size_t longest = std::max(codes[0].size(), codes[1].size());
  const int boxBottom = std::max(23, kListTop + static_cast<int>(longest) + 1);
  SetColor(ui, color::kGrey, color::kBlue);
  for (int side = 0; side < 2; ++side) {
    const LeagueBox& box = kLeagueBoxes[side];
    DrawBox(ui, kBoxTop, box.left, boxBottom, box.right);
    PrintAt(ui, kBoxTop + 1, box.left + 1, CenterText(ShadedTitle(box.title), 27));
    for (size_t k = 0; k < codes[side].size(); ++k)
      PrintAt(ui, kListTop + static_cast<int>(k), box.left + 5, clubs.FullName(codes[side][k]));
  }
  const WindowSpec menu = MenuStyle().WithFrame(FrameType::Blank);
  // Each league's menu opens on the row highlighted last in the other.
  const TwoMenuChoice choice =
      ChooseFromTwoMenus(ui, {.helpTopic = topic::kClubMenu, .remember = true}, [&](int side, const MenuOptions& o) {
        return Menu(ui, menu.At(kMenuTop, kLeagueBoxes[side].left + 1), ClubNames(clubs, codes[side]), o);
      });
  ClearScreen(ui);
  return codes[choice.side][static_cast<size_t>(choice.item - 1)];
}
