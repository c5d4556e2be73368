#include "roster/marking.h"

#include <vector>

#include "calendar/numbers.h"
#include "platform/colors.h"
#include "platform/text.h"
#include "roster/roster_views.h"
#include "store/league_files.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

constexpr char kMarked = '\xFB';
constexpr char kUnmarked = '\xFF';

void DrawFrame(Ui& ui, const std::string& team, const std::string& prompt) {
  ClearScreen(ui);
  DrawBox(ui, 3, 6, 21, 74);
  PrintAt(ui, 3, 39 - static_cast<int>((team.size() + 2) / 2), " " + team + " ");
  for (int row = 4; row <= 20; ++row) PrintAt(ui, row, 40, "\xB3");
  DrawBox(ui, 21, 3, 24, 77);
  PrintAt(ui, 21, 40, "\xCF");
  PrintAt(ui, 21, 6, "\xCA");
  PrintAt(ui, 21, 74, "\xCA");
  PrintAt(ui, 22, 4, CenterText(prompt, 73));
  PrintAt(ui, 23, 4, CenterText("Press Escape When Finished", 73));
}

}  // namespace

Marks TagPlayer(Ui& ui, League& league, int team, const std::string& prompt, int helpTopic) {
  const ModuleScope scope(ui, "Tag Player");
  DrawFrame(ui, league.TeamNames[team], prompt);
  RosterLines lines;
  Marks marks{};
  for (int r = 1; r <= kRosterRows; ++r) {
    PlayerRecord p = ReadPlayer(league, team, r);
    lines[r] = ReadsAsEmpty(p.PlayerName)
                   ? std::string(1, kUnmarked) + std::string(24, '\xB0')
                   : std::string(2, kUnmarked) + Stripped(p.PlayerName) + std::string(2, kUnmarked);
  }
  int count = 0;
  int side = 0;
  int item = 1;  // both sides open on the row highlighted last
  for (;;) {
    SetColor(ui, color::kGrey, color::kBlue);
    for (int r = 1; r <= kRosterRows; ++r) PrintAt(ui, r <= 15 ? r + 4 : r - 11, r <= 15 ? 11 : 45, lines[r]);
    // Padded to the width it may take, so that no digit of a longer count stays behind.
    std::string marked = FieldText("Marked:" + NumberText(static_cast<float>(count)), 10);
    PrintAt(ui, 20, side == 0 ? 61 : 8, marked);
    PrintAt(ui, 20, side == 0 ? 8 : 61, std::string(10, ' '));
    std::vector<std::string> items(lines.begin() + (side == 0 ? 1 : 16), lines.begin() + (side == 0 ? 16 : 31));
    const MenuChoice choice = Menu(
        ui,
        MenuStyle().At(4, side == 0 ? 7 : 41).WithFrame(FrameType::Blank).WithTextColors(color::kWhite, color::kBlue),
        items, {.start = item, .sideExits = true, .helpTopic = helpTopic});
    const int outcome = choice.outcome;
    item = choice.item;
    if (outcome >= 1) {
      std::string& line = lines[side == 0 ? outcome : outcome + 15];
      if (line.find('\xB0') == std::string::npos) {
        bool wasMarked = line[0] == kMarked;
        line[0] = wasMarked ? kUnmarked : kMarked;
        count += wasMarked ? -1 : 1;
      }
    } else if (outcome == kMenuEscape) {
      for (int r = 1; r <= kRosterRows; ++r) marks[r] = lines[r][0] == kMarked ? 1 : 0;
      CloseWindow(ui);
      break;
    } else if (outcome == kMenuLeft) {
      side = 0;
    } else if (outcome == kMenuRight) {
      side = 1;
    }
    CloseWindow(ui);
  }
  return marks;
}
