/*
 * Each function tests one condition of the league; if it holds, it shows a box and returns true so
 * that the caller stops, otherwise it returns false and draws nothing.
 */
#include "stats/run_refusals.h"

#include "platform/text.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"

bool RefusedWhileUpdateStopped(Ui& ui, const League& league, int col, const std::string& lastLine) {
  if (!StatUpdateStopped(league)) return false;
  // These lines are not centred here, so the caller's last line must bring its own leading blanks.
  Refuse(ui, 10, col, {"        Stat Update In Progress ", "   Please Complete Statistical Update ", lastLine},
         topic::kUpdateStopped);
  return true;
}

bool RefusedWhileDraftHeld(Ui& ui, const League& league, const std::string& lastLine) {
  if (!DraftIsHeld(ReadHeader(league))) return false;
  Refuse(ui, 10, 20,
         {CenterText("Player Draft In Progress", 40), CenterText("Please Close Out Player Draft", 40),
          CenterText(lastLine, 40)},
         topic::kDraftHeld);
  return true;
}

bool RefusedWhileRosterMissing(Ui& ui, const League& league, const std::string& lastLine, int helpTopic) {
  // Zero means that no roster is missing; otherwise the result is the team number used for both
  // names in the box.
  const int t = MissingRosterTeam(league);
  if (t == 0) return false;
  Refuse(ui, 10, 18,
         {CenterText("The Roster File " + UpperCase(TeamFileName(t)) + " Of", 44), CenterText(league.TeamNames[t], 44),
          CenterText(lastLine, 44)},
         helpTopic);
  return true;
}
