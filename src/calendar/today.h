// Today's date as the program reads it: confirmed at start-up, changed by
// Reset Date, never written to the system.
#pragma once
#include <cstdint>
#include <string>

struct Today {
  std::string CurrentDate;      // "MM-DD-YYYY"
  std::string CurrentDateLong;  // "Friday, March 03,1995"
  int16_t CurrentYear = 0;      // the season year
  int16_t CurrentDayOfYear = 0;
};

// CurrentYear and CurrentDayOfYear from CurrentDate.
void SetTodayValues(Today& today);
