/*
 * Turns dates into text and text into dates. DateFromText converts whatever digits it finds and
 * then accepts only a text that DateText writes back unchanged. AcceptableDate adds the earliest
 * year to that, and DateFromOption turns slashes into hyphens before asking it.
 */
#include "values/date_text.h"

#include <algorithm>

#include "values/numbers.h"

namespace {

constexpr int kFirstAcceptableYear = 1987;

std::string Piece(const std::string& text, size_t from, size_t length) {
  // substr throws when it starts past the end, so a text that is too short gives an empty piece
  // instead, which reads as 0.
  return from >= text.size() ? std::string() : text.substr(from, length);
}

std::string Digits(int n, size_t keep) {
  // Digits(7, 2) keeps the last two characters of "007"; a sign is dropped, and digits beyond
  // `keep` are lost from the front.
  std::string s = std::string(keep, '0') + std::to_string(n < 0 ? -n : n);
  return s.substr(s.size() - keep);
}

}  // namespace

std::string DateText(Date date) {
  return Digits(date.Month(), 2) + "-" + Digits(date.Day(), 2) + "-" + Digits(date.Year(), 4);
}

std::optional<Date> DateFromText(const std::string& text) {
  const int year = NumericReading(Piece(text, 6, std::string::npos));
  if (year < kFirstCalendarYear) return std::nullopt;
  const Date date{DayNumberOf(NumericReading(Piece(text, 0, 2)), NumericReading(Piece(text, 3, 2)), year)};
  // "02-30-1995" becomes the day number of 2 March, is written back as "03-02-1995" and so is
  // refused.
  if (DateText(date) != text) return std::nullopt;
  return date;
}

std::optional<Date> AcceptableDate(const std::string& text) {
  const std::optional<Date> date = DateFromText(text);
  if (!date || date->Year() < kFirstAcceptableYear) return std::nullopt;
  return date;
}

std::optional<Date> DateFromOption(const std::string& text) {
  std::string dashed = text;
  std::replace(dashed.begin(), dashed.end(), '/', '-');
  return AcceptableDate(dashed);
}

std::string DayName(Date date) {
  static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  // Day number 2451545 leaves 5, a Saturday; the added 7 keeps the index from going below 0 for a
  // negative number.
  return names[((date.dayNumber % 7) + 7) % 7];
}

std::string MonthName(Date date) {
  static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
  return names[date.Month() - 1];
}

std::string LongDate(Date date) {
  return DayName(date) + ", " + MonthName(date) + " " + Digits(date.Day(), 2) + "," + Digits(date.Year(), 4);
}

std::string ShortDate(Date date) { return DateText(date).substr(0, 5); }

std::string EnteredDateText(const std::string& cells) {
  // `cells` must hold six characters, as they are read by index: "122426" gives "12-24-2026".
  auto slot = [&](size_t i) { return cells[i] == ' ' ? std::string() : std::string(1, cells[i]); };
  // With a year digit missing the year stays incomplete and the date is refused.
  std::string century = "19";
  if (cells[4] != ' ' && cells[5] != ' ' && (cells[4] - '0') * 10 + (cells[5] - '0') < 87) century = "20";
  return slot(0) + slot(1) + "-" + slot(2) + slot(3) + "-" + century + slot(4) + slot(5);
}
