// The printer check every print-out calls first: a small dialog that asks
// for the printer to be switched on.
#pragma once

#include "ui/ui.h"

// 0 when printer n counts as ready, else its status byte.
int PrinterStatus(const Host& host, int printer);
// Asks the user to turn the printer on when it is not ready.
void PrinterCheck(Ui& ui);
