/*
 * Shows the teams with their owners as a menu and returns the number of the chosen one. The lines
 * are built in team order from 1, so the menu's item number serves directly as the team number.
 */
#include "roster/team_selection.h"

#include <vector>

#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// Longer text is cut and shorter text filled, so the result has exactly `width` characters and the
// divider between team and owner stays in one column.
std::string PaddedWith255(const std::string& text, size_t width) {
  std::string s = text.substr(0, std::min(text.size(), width));
  s.resize(width, '\xFF');
  return s;
}

}  // namespace

int SelectTeam(Ui& ui, const League& league) {
  const ModuleScope scope(ui, "Select Team");
  if (league.TeamCount < 1) {
    // A damaged team list: a menu of no teams could never be left.
    MessageUntilKey(ui, 10, 22, {"     This League Has No Teams     ", " Add One With The League Editor   "});
    return 0;
  }
  std::vector<std::string> lines;
  for (int n = 1; n <= league.TeamCount; ++n)
    lines.push_back(PaddedWith255(league.TeamNames[n], 30) + "\xFF\xFF\xBA\xFF\xFF" +
                    PaddedWith255(league.OwnerNames[n], 30));
  // An outcome below 1 names no team, so the menu is opened again; each pass closes its own
  // window.
  int chosen = 0;
  while (chosen < 1) {
    chosen = Menu(ui, MenuStyle().At(6, 5), lines, {.helpTopic = topic::kTeamMenu}).outcome;
    CloseWindow(ui);
  }
  ClearScreen(ui);
  return chosen;
}
