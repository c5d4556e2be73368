// The refusals that a run over the whole league (the stat update, the
// standings, the newsletter, the close-out) gives before it starts, while
// the league is not ready for it. Each box's last line says what waits or
// was not done; each is true when it refused.
#pragma once
#include <string>

#include "store/league.h"
#include "ui/ui.h"

// While a stat update is stopped, "Stat Update In Progress"
// (" Before Beginning Newsletter ").
bool RefusedWhileUpdateStopped(Ui& ui, const League& league, int col, const std::string& lastLine);
// While a player draft is held, "Player Draft In Progress"
// ("Before Closing Out The Season").
bool RefusedWhileDraftHeld(Ui& ui, const League& league, const std::string& lastLine);
// While a team's roster file is missing, the box that names the file and
// the team ("Is Missing: No Statistics Were Updated").
bool RefusedWhileRosterMissing(Ui& ui, const League& league, const std::string& lastLine, int helpTopic);
