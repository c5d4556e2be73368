// The date-entry screen and the check that asks until a date is acceptable.
#pragma once
#include <string>

#include "ui/ui.h"
#include "values/date.h"

// Reads MM/DD/YY from six digit cells. Two digits 87-99 are 19YY, 00-86
// are 20YY. ESC gives the empty text; cells never typed add nothing.
std::string AskNewDate(Ui& ui);

// The date `text` names once it is acceptable: until then it is shown as
// not valid and a new one asked for.
Date CheckDate(Ui& ui, std::string text);
