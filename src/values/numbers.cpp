/*
 * Rounds numbers and turns them into text and back. Text writes the form behind both NumberText
 * functions, with a blank where a minus sign would stand, while FormatNumber fills a pattern of
 * digit positions. The readers end in LeadingNumber and differ in their blanks: TypedValue and
 * NumericReading pass the text through TrimmedLeft, NumberFromText drops every blank. A text with
 * no leading number reads as 0, not as an error.
 */
#include "values/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/text.h"

namespace {

// "0.25" -> ".25", "-0.25" -> "-.25"
std::string WithoutLeadingZero(std::string text) {
  if (text.rfind("0.", 0) == 0)
    text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0)
    text.erase(1, 1);
  return text;
}

std::string Text(double value, int digits) {
  // Negative zero compares equal as well, so it does not come out as "-0".
  if (value == 0) return " 0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, value);
  std::string text = buf;
  size_t e = text.find('E');
  if (e != std::string::npos) {
    // Exponent form: mantissa without trailing zeros, a two-digit exponent at least.
    std::string mantissa = text.substr(0, e), exponent = text.substr(e + 1);
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0') mantissa.pop_back();
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    char sign = exponent[0];
    std::string digitsPart = exponent.substr(1);
    while (digitsPart.size() > 2 && digitsPart[0] == '0') digitsPart.erase(0, 1);
    // The letter tells the precision: 1e20 is " 1D+20" as a double and " 1E+20" as a float.
    text = mantissa + (digits > 7 ? "D" : "E") + sign + digitsPart;
  }
  text = WithoutLeadingZero(text);
  return value < 0 ? text : " " + text;
}

}  // namespace

double RoundTo(double x, int p) {
  // p is the power of ten to round to: with -3, 0.2857 becomes 285.7, then 286, then 0.286.
  double s = std::pow(10.0, p);
  return std::trunc(x / s + 0.5) * s;
}

float BattingAverage(int16_t atBats, int16_t hits) {
  if (atBats == 0 || hits == 0) return 0;
  return static_cast<float>(RoundTo(static_cast<float>(hits) / static_cast<float>(atBats), -3));
}

// Seven digits hide what widening brings to light: 0.1f is about 0.1000000015 as a double and
// still prints as " .1".
std::string NumberText(float value) { return Text(static_cast<double>(value), 7); }
std::string NumberText(double value) { return Text(value, 15); }

std::string WithoutLeadingBlank(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

std::string BareNumberText(float value) { return WithoutLeadingBlank(NumberText(value)); }

double LeadingNumber(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digitsStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  bool digits = i > digitsStart;
  if (i < text.size() && text[i] == '.') {
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j > i + 1) digits = true;
    // The point counts only with a digit on at least one side: "5." and ".5" are numbers, "."
    // alone is not.
    if (digits) i = j;
  }
  if (!digits) return 0;
  // strtod gets just the part scanned above, so exponents and hexadecimal forms are not read:
  // "1E5" gives 1.
  return std::strtod(text.substr(0, i).c_str(), nullptr);
}

float TypedValue(const std::string& text) { return static_cast<float>(LeadingNumber(TrimmedLeft(text))); }

int16_t RoundedInt16(double value) {
  if (std::isnan(value)) return 0;
  double r = std::round(value);
  // The value is held to the range before the cast, which has no defined result outside it: 40000
  // gives 32767.
  return static_cast<int16_t>(r > 32767 ? 32767 : r < -32768 ? -32768 : r);
}

int16_t NumericReading(const std::string& piece) { return RoundedInt16(LeadingNumber(TrimmedLeft(piece))); }

double NumberFromText(const std::string& text) {
  std::string compact;
  for (char c : text)
    if (c != ' ') compact += c;
  return LeadingNumber(compact);
}

std::string FormatNumber(const std::string& pattern, double value) {
  std::string prefix;
  size_t start = 0;
  while (start < pattern.size() && pattern[start] != '#' && pattern[start] != '.') prefix += pattern[start++];
  // Every character from the first "#" or point on counts as a position, so fixed text belongs in
  // front. "$###.##" has 3 positions before the point and 2 after, and 4.5 gives "$  4.50".
  std::string field = pattern.substr(start);
  size_t point = field.find('.');
  int before = static_cast<int>(point == std::string::npos ? field.size() : point);
  int places = point == std::string::npos ? 0 : static_cast<int>(field.size() - point - 1);

  // Halves round away from zero, on the value as stored.
  // (in extended precision, so that 2.005 stored as 2.00499.. stays below the half)
  long double scale = std::pow(10.0L, places);
  double rounded = static_cast<double>(std::round(static_cast<long double>(value) * scale) / scale);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", places, std::fabs(rounded));
  std::string digits = buf;
  // The sign comes from the rounded value, so that -0.001 at two places shows no minus.
  bool negative = rounded < 0;
  // With no digit position before the point, a value below 1 shows none.
  if (before == 0 && digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  std::string number = (negative ? "-" : "") + digits;
  size_t intLength = number.find('.') == std::string::npos ? number.size() : number.find('.');
  // A minus sign takes up a position too: -12 in "##" does not fit and comes out as "%-12", with
  // no digit lost.
  if (static_cast<int>(intLength) > before) return prefix + "%" + number;
  return prefix + std::string(static_cast<size_t>(before) - intLength, ' ') + number;
}
