// The one report of a run-time error: its number, the routine entered last,
// and whether the equipment or the program is at fault. Waits for a key.
#pragma once

struct Run;

bool IsEquipmentFault(int code);
void ErrorHandler(Run& run, int code);
