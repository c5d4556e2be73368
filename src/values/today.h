// Today's date as the program reads it: confirmed at start-up, changed by
// Reset Date, never written to the system.
#pragma once
#include <cstdint>
#include <string>

#include "values/date.h"

struct Today {
  Date CurrentDate;
  // What follows from it, set with it (SetToday): the long form for the
  // date line ("Friday, March 03,1995"; empty until a date is set), the
  // season year and the day of the year.
  std::string CurrentDateLong;
  int16_t CurrentYear = 0;
  int16_t CurrentDayOfYear = 0;
};

void SetToday(Today& today, Date date);
