/*
 * Converts between a calendar day and its day number, the one value a Date holds. Both directions
 * count years from March, so that the leap day falls at the end of a year and needs no special
 * case. DateOf checks a day by converting it there and back.
 */
#include "values/date.h"

namespace {

struct Civil {
  int32_t year, month, day;
};

// The inverse of DayNumberOf, by the same March-based year.
Civil CivilOf(int32_t n) {
  // 6884477 is 4 x 1721119 + 1, which takes off the offset that DayNumberOf adds. 2451545 gives c
  // 19, y 1999 and k 11, and so 1 January 2000.
  int32_t t = 4 * n - 6884477;
  int32_t c = t / 146097;
  int32_t r = (t % 146097) / 4;
  int32_t u = 4 * r + 3;
  int32_t y = 100 * c + u / 1461;
  r = (u % 1461) / 4 + 1;
  int32_t v = 5 * r - 3;
  int32_t k = v / 153 + 1;
  int32_t day = (v % 153) / 5 + 1;
  int32_t month = k < 11 ? k + 2 : k - 10;
  return Civil{y + k / 11, month, day};
}

}  // namespace

int16_t Date::Year() const { return static_cast<int16_t>(CivilOf(dayNumber).year); }
int16_t Date::Month() const { return static_cast<int16_t>(CivilOf(dayNumber).month); }
int16_t Date::Day() const { return static_cast<int16_t>(CivilOf(dayNumber).day); }

int32_t DayNumberOf(int m, int d, int y) {
  if (m > 2) {
    m -= 3;
  } else {
    m += 9;
    y -= 1;
  }
  int32_t c = y / 100;
  int32_t a = y % 100;
  // With March as 0, (153 * m + 2) / 5 is the number of days before the month: 31 for April, 61
  // for May.
  int16_t days = static_cast<int16_t>((153 * m + 2) / 5 + d);
  return (146097 * c) / 4 + (1461 * a) / 4 + days + 1721119;
}

std::optional<Date> DateOf(int year, int month, int day) {
  if (year < kFirstCalendarYear || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const Date date{DayNumberOf(month, day, year)};
  // A day the month does not have runs on into the next month.
  if (date.Month() != month || date.Day() != day) return std::nullopt;
  return date;
}

// 31 December of the year before serves as day 0.
int16_t DayOfYear(Date date) { return static_cast<int16_t>(date.dayNumber - DayNumberOf(12, 31, date.Year() - 1)); }
