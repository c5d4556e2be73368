// The one report of a run-time error: its number, the routine entered last,
// and whether the equipment or the program is at fault. Waits for a key.
#pragma once

#include "ui/ui.h"

bool IsEquipmentFault(int code);
void ErrorHandler(Ui& ui, int code);
