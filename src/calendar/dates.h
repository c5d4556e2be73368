// Dates as "MM-DD-YYYY" texts and Julian day numbers on the Gregorian calendar.
#pragma once
#include <cstdint>
#include <string>

// The numeric reading of a text piece: leading blanks skipped, the longest
// prefix that forms a number (0 when none), rounded to an integer.
int16_t NumericReading(const std::string& piece);

int16_t DateMonth(const std::string& date);
int16_t DateDay(const std::string& date);
int16_t DateYear(const std::string& date);

// Stops the program for a year before 1583 (the calendar's start); the stop
// carries its message for the screen.
int32_t DateToDayNumber(const std::string& date);
// The same for callers that have checked the year already.
int32_t DayNumberOf(int month, int day, int year);
std::string DayNumberToDate(int32_t dayNumber);
std::string MakeDateText(int month, int day, int year);

bool IsValidDate(const std::string& date);
std::string DayName(const std::string& date);
std::string MonthName(const std::string& date);
int32_t DaysBetween(const std::string& a, const std::string& b);
int16_t DayOfYear(const std::string& date);

// "Friday, March 03,1995".
std::string LongDate(const std::string& date);

// A date text that CheckDate takes: a complete, existing date of 1987 or later.
bool IsAcceptableDate(const std::string& date);
