// A day of the Gregorian calendar as a value: its Julian day number
// (01-01-2000 is 2451545), from 01-01-1583, where the calendar starts here.
// Dates compare and count days by the number; their text forms, for the
// screens, the files and the command line, are in values/date_text.h.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>

struct Date {
  int32_t dayNumber = 2299239;  // 01-01-1583

  int16_t Year() const;
  int16_t Month() const;  // 1-12
  int16_t Day() const;    // 1-31

  friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

constexpr int kFirstCalendarYear = 1583;

// The day of `year`, `month` and `day` when the calendar has it (a year
// from 1583 to 9999, a month 1-12, a day the month has); none otherwise.
std::optional<Date> DateOf(int year, int month, int day);

constexpr Date operator+(Date date, int32_t days) { return Date{date.dayNumber + days}; }
constexpr int32_t operator-(Date later, Date earlier) { return later.dayNumber - earlier.dayNumber; }
// 1 for 1 January to 365, or 366 in a leap year, for 31 December.
int16_t DayOfYear(Date date);

// The Julian day number of a month, day and year, by the calendar's rule
// (a year begun in March), without any check of the three.
int32_t DayNumberOf(int month, int day, int year);
