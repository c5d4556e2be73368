// The date-entry screen and the check that asks until a date is acceptable.
#pragma once
#include <string>

#include "ui/ui.h"

// Reads MM/DD/YY from six digit cells. Two digits 87-99 are 19YY, 00-86
// are 20YY. ESC gives the empty text; cells never typed add nothing.
std::string AskNewDate(Ui& ui);

// The date text a finished entry builds from its six cells (' ' = never typed).
std::string DateFromCells(const std::string& cells);

// Asks again until `date` is acceptable, then writes its long form to `longForm`.
void CheckDate(Ui& ui, std::string& date, std::string& longForm);
