// The box that asks for the right disk while the league files are missing.
#pragma once
#include <string>

#include "store/league.h"
#include "ui/ui.h"

// Waits until the user has inserted the right disk (any key) or ends the
// program on the start-up drive (ESC).
void InsertDiskPrompt(Ui& ui, League& league, const std::string& message, const std::string& startDrive);
