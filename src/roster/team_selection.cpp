#include "roster/team_selection.h"

#include <vector>

#include "run.h"
#include "store/league_files.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

std::string PaddedWith255(const std::string& text, size_t width) {
  std::string s = text.substr(0, std::min(text.size(), width));
  s.resize(width, '\xFF');
  return s;
}

}  // namespace

void SelectTeam(Run& run) {
  run.ModuleName = "Select Team";
  run.HelpBase = 4;
  CloseTeamFile(run);
  int chosen = 0;
  while (chosen < 1) {
    ResetWindowStyles(run);
    std::vector<std::string> lines;
    for (int n = 1; n <= run.TeamCount; ++n)
      lines.push_back(PaddedWith255(run.TeamNames[n], 30) + "\xFF\xFF\xBA\xFF\xFF" + PaddedWith255(run.OwnerNames[n], 30));
    run.MenuStyle.top = 6;
    run.MenuStyle.left = 5;
    Windows(run, run.MenuStyle, lines);
    CloseWindow(run);
    chosen = run.MenuStyle.result;
  }
  run.CurrentTeam = static_cast<int16_t>(chosen);
  OpenTeamFile(run, chosen);
  ClearScreen(run);
}
