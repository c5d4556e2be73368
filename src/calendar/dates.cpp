/*
 * Does date arithmetic directly on "MM-DD-YYYY" texts: the pieces are read as numbers, turned into
 * a Julian day number, and written back when a text is needed. Validity is tested by that round
 * trip. DateToDayNumber ends the program for a year that is too early, while DayNumberOf makes no
 * check, so IsValidDate and DayName can use it without a throw.
 */
#include "calendar/dates.h"

#include <cmath>
#include <cstdlib>

#include "calendar/numbers.h"
#include "platform/colors.h"
#include "platform/faults.h"

namespace {

constexpr int kFirstYear = 1583;

std::string Piece(const std::string& text, size_t from, size_t length) {
  return from >= text.size() ? std::string() : text.substr(from, length);
}

// The clamp comes before the cast because converting a double outside the target's range is
// undefined behaviour.
int16_t ToInt16(double v) {
  if (std::isnan(v)) return 0;
  double r = std::round(v);
  if (r > 32767) r = 32767;
  if (r < -32768) r = -32768;
  return static_cast<int16_t>(r);
}

}  // namespace

int16_t NumericReading(const std::string& piece) {
  size_t first = piece.find_first_not_of(' ');
  return ToInt16(first == std::string::npos ? 0 : LeadingNumber(piece.substr(first)));
}

int16_t DateMonth(const std::string& date) { return NumericReading(Piece(date, 0, 2)); }
int16_t DateDay(const std::string& date) { return NumericReading(Piece(date, 3, 2)); }
int16_t DateYear(const std::string& date) { return NumericReading(Piece(date, 6, std::string::npos)); }

int32_t DayNumberOf(int m, int d, int y) {
  // The year is taken to begin in March, so a leap day falls at its end and the month lengths
  // before it stay regular. January and February become months 10 and 11 of the year before.
  if (m > 2) {
    m -= 3;
  } else {
    m += 9;
    y -= 1;
  }
  int32_t c = y / 100;
  int32_t a = y % 100;
  // (153 * m + 2) / 5 is the number of days before the month: 31 for April (m = 1), 61 for May (m
  // = 2). For 07-04-1995, m is 4 and days is 122 + 4 = 126, giving day number 2449903.
  int16_t days = static_cast<int16_t>((153 * m + 2) / 5 + d);
  return (146097 * c) / 4 + (1461 * a) / 4 + days + 1721119;
}

int32_t DateToDayNumber(const std::string& date) {
  int y = DateYear(date);
  if (y < kFirstYear) {
    const std::string message = "ERROR: Year is less than 1583";
    throw ProgramEnd{{message}, ScreenNote{14, 28, color::kYellow, color::kRed, message}};
  }
  return DayNumberOf(DateMonth(date), DateDay(date), y);
}

std::string MakeDateText(int month, int day, int year) {
  auto digits = [](int n, size_t keep) {
    std::string s = std::to_string(std::abs(n));
    s = std::string(keep, '0') + s;
    return s.substr(s.size() - keep);
  };
  return digits(month, 2) + "-" + digits(day, 2) + "-" + digits(year, 4);
}

std::string DayNumberToDate(int32_t n) {
  // Undoes DayNumberOf by centuries, years, then months. For 2449903: c is 19, y 1995, r 126, v
  // 627 and k 5, so the day is 4 and the month 7.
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
  int32_t year = y + k / 11;
  return MakeDateText(month, day, year);
}

bool IsValidDate(const std::string& date) {
  // A year before the calendar's start names no date here.
  if (DateYear(date) < kFirstYear) return false;
  // An impossible day moves to another date and a missing zero is written back, so either makes
  // the texts differ.
  return DayNumberToDate(DayNumberOf(DateMonth(date), DateDay(date), DateYear(date))) == date;
}

std::string DayName(const std::string& date) {
  static const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  int32_t n = DayNumberOf(DateMonth(date), DateDay(date), DateYear(date));
  return names[((n % 7) + 7) % 7];
}

std::string MonthName(const std::string& date) {
  static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
  // Checks the length and the two month characters, nothing else; the day and year may still be
  // impossible.
  if (date.size() != 10) return "?MonthName?";
  for (int m = 1; m <= 12; ++m)
    if (date.compare(0, 2, MakeDateText(m, 1, 2000).substr(0, 2)) == 0) return names[m - 1];
  return "?MonthName?";
}

// The order of the two dates does not matter, but either one can end the program through
// DateToDayNumber.
int32_t DaysBetween(const std::string& a, const std::string& b) {
  return std::abs(DateToDayNumber(a) - DateToDayNumber(b));
}

int16_t DayOfYear(const std::string& date) {
  return static_cast<int16_t>(DaysBetween(MakeDateText(12, 31, DateYear(date) - 1), date));
}

std::string LongDate(const std::string& date) {
  return DayName(date) + ", " + MonthName(date) + " " + Piece(date, 3, 2) + "," + Piece(date, 6, 4);
}

bool IsAcceptableDate(const std::string& date) {
  // A text shorter than four characters is taken whole, which keeps the unsigned subtraction from
  // wrapping round.
  std::string last4 = date.size() >= 4 ? date.substr(date.size() - 4) : date;
  return NumericReading(last4) >= 1987 && IsValidDate(date);
}
