// Context help on F1.
#pragma once
#include <string>

#include "ui/ui.h"

// Shows help topic `topic` and returns when a key has been pressed, the
// screen as it was (tune 1 for topic 0 or before the help file is found).
// `selectedTeam` is the selected team's name (empty for none), for the topics
// of the options that need one.
void ShowHelp(Ui& ui, int topic, const std::string& selectedTeam);
