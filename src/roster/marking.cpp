/*
 * Shows a roster as two menu columns and lets the user toggle a mark on each filled row. The first
 * character of a row's line is the mark itself: toggle changes it, open redraws it, and the result
 * is read back from it at the end. The running count serves the display only.
 */
#include "roster/marking.h"

#include <vector>

#include "platform/colors.h"
#include "platform/text.h"
#include "roster/roster_views.h"
#include "store/league_files.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/two_menus.h"
#include "ui/window.h"
#include "values/numbers.h"

namespace {

constexpr char kMarked = '\xFB';
constexpr char kUnmarked = '\xFF';

void DrawFrame(Ui& ui, const std::string& team, const std::string& prompt) {
  ClearScreen(ui);
  DrawBox(ui, 3, 6, 21, 74);
  // Centred on the name with its two blanks: 10 letters make 12 characters, so the title starts at
  // column 33.
  PrintAt(ui, 3, 39 - static_cast<int>((team.size() + 2) / 2), " " + team + " ");
  for (int row = 4; row <= 20; ++row) PrintAt(ui, row, 40, "\xB3");
  DrawBox(ui, 21, 3, 24, 77);
  // The joints go on after the lower box, whose top edge on row 21 covers the upper box's bottom
  // edge.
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
    // Toggle knows an empty row by its shading character. Both forms start with kUnmarked, so an
    // empty row comes back as 0.
    lines[r] = ReadsAsEmpty(p.PlayerName)
                   ? std::string(1, kUnmarked) + std::string(24, '\xB0')
                   : std::string(2, kUnmarked) + Stripped(p.PlayerName) + std::string(2, kUnmarked);
  }
  int count = 0;
  const WindowSpec menu = MenuStyle().WithFrame(FrameType::Blank).WithTextColors(color::kWhite, color::kBlue);
  auto open = [&](int side, const MenuOptions& o) {
    SetColor(ui, color::kGrey, color::kBlue);
    // Rows 1-15 stand at screen rows 5-19 on the left and rows 16-30 at the same height on the
    // right: row 16 gives 16 - 11 = 5.
    for (int r = 1; r <= kRosterRows; ++r) PrintAt(ui, r <= 15 ? r + 4 : r - 11, r <= 15 ? 11 : 45, lines[r]);
    // Padded to the width it may take, so that no digit of a longer count stays behind.
    std::string marked = FieldText("Marked:" + NumberText(static_cast<float>(count)), 10);
    // The count stands under the column not in use, and the blanks wipe the one left there before
    // the side changed.
    PrintAt(ui, 20, side == 0 ? 61 : 8, marked);
    PrintAt(ui, 20, side == 0 ? 8 : 61, std::string(10, ' '));
    return Menu(ui, menu.At(4, side == 0 ? 7 : 41), RosterColumn(lines, side), o);
  };
  // A choice marks or unmarks its row and the list goes on; an empty row
  // stays as it is. Both sides open on the row highlighted last.
  auto toggle = [&](TwoMenuChoice choice) {
    std::string& line = lines[static_cast<size_t>(RosterRow(choice.side, choice.item))];
    if (line.find('\xB0') == std::string::npos) {
      bool wasMarked = line[0] == kMarked;
      line[0] = wasMarked ? kUnmarked : kMarked;
      count += wasMarked ? -1 : 1;
    }
    return false;
  };
  // Since toggle returns false for every choice, Escape ends the marking, and it keeps the marks
  // made so far.
  ChooseFromTwoMenus(ui, {.helpTopic = helpTopic, .remember = true, .escapes = true}, open, toggle);
  for (int r = 1; r <= kRosterRows; ++r) marks[r] = lines[r][0] == kMarked ? 1 : 0;
  return marks;
}
