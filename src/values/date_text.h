// The text forms of a date, for the edges: the screens, the league's files,
// the system date and the command line. Inside the program a date is a
// value (values/date.h).
#pragma once
#include <optional>
#include <string>

#include "values/date.h"

// "12-24-2026": the form of the files, the screens and the system date.
std::string DateText(Date date);
// The date a "MM-DD-YYYY" text names: the month, the day and the year are
// read at their places, and the text counts only when the date written
// back gives it character for character (so 02-30-1995, 9-01-1995 and
// 09/01/1995 name none, nor does a year before 1583).
std::optional<Date> DateFromText(const std::string& text);
// A date the program takes as today's: a complete, existing date of 1987 or
// later; none for any other text.
std::optional<Date> AcceptableDate(const std::string& text);
// The date a command-line option gives as MM/DD/YYYY (hyphens taken too),
// when it is acceptable as today's.
std::optional<Date> DateFromOption(const std::string& text);

// "Thursday, December 24,2026": the date line and the standings' "as of".
std::string LongDate(Date date);
// "12-24", as the lines of the transactions log end.
std::string ShortDate(Date date);
// "Monday" to "Sunday"; "January" to "December".
std::string DayName(Date date);
std::string MonthName(Date date);

// The text the date-entry screen builds from its six digit cells (MMDDYY,
// ' ' for a cell never typed): two-digit years 87-99 are the 1900s, 00-86
// the 2000s, and a cell never typed adds nothing, so the text falls short.
std::string EnteredDateText(const std::string& cells);
