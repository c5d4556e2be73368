// Rounding, the batting average, number texts and print templates.
#pragma once
#include <cstdint>
#include <string>

// x rounded to a multiple of 10^p (p 0 or negative); halves go up.
double RoundTo(double x, int p);

float BattingAverage(int16_t atBats, int16_t hits);

// The number text: a blank (or "-") in front, no zero before the point, no
// trailing zeros; 7 significant digits for single precision, 15 for double.
std::string NumberText(float value);
std::string NumberText(double value);
// A number text without the blank in front of a value that is not negative.
std::string WithoutLeadingBlank(const std::string& text);
// The number text of a value so, as a field or an export shows it.
std::string BareNumberText(float value);

// The longest leading part of `text` that forms a decimal number (optional
// sign, digits, optional point and digits); 0 when there is none.
double LeadingNumber(const std::string& text);

// A typed value: leading blanks skipped, then the leading number (0 when none).
float TypedValue(const std::string& text);
// A value rounded to a 16-bit whole number (halves away from zero).
int16_t RoundedInt16(double value);
// The numeric reading of a text piece: leading blanks skipped, the longest
// prefix that forms a number (0 when none), rounded to a 16-bit integer.
int16_t NumericReading(const std::string& piece);

// The number-from-text rule: blanks anywhere are skipped, then the longest
// leading decimal number (sign, digits, point, digits) is read; none gives 0.
double NumberFromText(const std::string& text);

// A value through a print template ("###", "###.#", ".###", "$#####.##"):
// rounded to the template's places and right-aligned in its digit
// positions. A number that does not fit is shown whole behind a "%".
std::string FormatNumber(const std::string& pattern, double value);
