// The one report of a run-time error: its number, the routine it names, and
// whether the equipment or the program is at fault. Waits for a key.
#pragma once

#include <string>
#include <vector>

#include "ui/ui.h"

bool IsEquipmentFault(int code);
// Returns the report's lines, to be shown again once the terminal is back.
std::vector<std::string> ErrorHandler(Ui& ui, int code, const std::string& module);
