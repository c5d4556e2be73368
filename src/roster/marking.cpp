#include "roster/marking.h"

#include <vector>

#include "calendar/numbers.h"
#include "run.h"
#include "store/league_files.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

constexpr char kMarked = '\xFB';
constexpr char kUnmarked = '\xFF';

void DrawFrame(Run& run, const std::string& prompt) {
  ClearScreen(run);
  DrawBox(run, 3, 6, 21, 74);
  const std::string& team = run.TeamNames[run.CurrentTeam];
  PrintAt(run, 3, 39 - static_cast<int>((team.size() + 2) / 2), " " + team + " ");
  for (int row = 4; row <= 20; ++row) PrintAt(run, row, 40, "\xB3");
  DrawBox(run, 21, 3, 24, 77);
  PrintAt(run, 21, 40, "\xCF");
  PrintAt(run, 21, 6, "\xCA");
  PrintAt(run, 21, 74, "\xCA");
  PrintAt(run, 22, 4, CenterText(prompt, 73));
  PrintAt(run, 23, 4, CenterText("Press Escape When Finished", 73));
}

}  // namespace

void TagPlayer(Run& run, const std::string& prompt) {
  run.ModuleName = "Tag Player";
  run.MenuMemory = 1;
  run.MenuSideExit = 1;
  OpenTeamFile(run, run.CurrentTeam);
  DrawFrame(run, prompt);
  std::array<std::string, 31>& lines = run.RosterLines;
  PlayerRecord p;
  for (int r = 1; r <= kRosterRows; ++r) {
    Unpack(run.RosterFile.Read(r), p);
    lines[r] = Trimmed(p.PlayerName) == "open" ? std::string(1, kUnmarked) + std::string(24, '\xB0')
                                               : std::string(2, kUnmarked) + Stripped(p.PlayerName) + std::string(2, kUnmarked);
  }
  int count = 0;
  int side = 0;
  for (;;) {
    SetColor(run, 7, 1);
    for (int r = 1; r <= kRosterRows; ++r) PrintAt(run, r <= 15 ? r + 4 : r - 11, r <= 15 ? 11 : 45, lines[r]);
    std::string marked = "Marked:" + NumberText(static_cast<float>(count));
    PrintAt(run, 20, side == 0 ? 61 : 8, marked);
    PrintAt(run, 20, side == 0 ? 8 : 61, std::string(10, ' '));
    std::vector<std::string> items(lines.begin() + (side == 0 ? 1 : 16), lines.begin() + (side == 0 ? 16 : 31));
    run.MenuStyle.top = 4;
    run.MenuStyle.left = static_cast<int16_t>(side == 0 ? 7 : 41);
    run.MenuStyle.frame = 0;
    run.MenuStyle.textFg = 15;
    Windows(run, run.MenuStyle, items);
    int outcome = run.MenuStyle.result;
    if (outcome >= 1) {
      std::string& line = lines[side == 0 ? outcome : outcome + 15];
      if (line.find('\xB0') == std::string::npos) {
        bool wasMarked = line[0] == kMarked;
        line[0] = wasMarked ? kUnmarked : kMarked;
        count += wasMarked ? -1 : 1;
      }
    } else if (outcome == kMenuEscape) {
      for (int r = 1; r <= kRosterRows; ++r) run.Marks[r] = lines[r][0] == kMarked ? 1 : 0;
      CloseWindow(run);
      break;
    } else if (outcome == kMenuLeft) {
      side = 0;
    } else if (outcome == kMenuRight) {
      side = 1;
    }
    CloseWindow(run);
  }
  run.MenuMemory = 0;
  run.MenuSideExit = 0;
}
