// Context help on F1.
#pragma once
#include <string>

#include "ui/ui.h"

// Shows ui.HelpTopic and returns when a key has been pressed, the screen as
// it was. `selectedTeam` is the selected team's name (empty for none), for
// the topics of the options that need one.
void ShowHelp(Ui& ui, const std::string& selectedTeam);
