#include "values/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/text.h"

namespace {

// An innings value as whole innings and a tenths digit.
struct Tenths {
  double whole;
  double digit;
};

// A value that is not a number (a damaged record) counts as no innings.
double Finite(float innings) { return std::isfinite(innings) ? static_cast<double>(innings) : 0.0; }

Tenths Split(float innings) {
  // Whole tenths stay exact in a double far beyond any innings total; the
  // split is done there so that a huge value never overflows an integer.
  double tenths = std::floor(Finite(innings) / 0.1 + 0.5);
  double whole = std::trunc(tenths / 10);
  return Tenths{whole, tenths - whole * 10};
}

// "0.25" -> ".25", "-0.25" -> "-.25"
std::string WithoutLeadingZero(std::string text) {
  if (text.rfind("0.", 0) == 0)
    text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0)
    text.erase(1, 1);
  return text;
}

std::string Text(double value, int digits) {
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
    text = mantissa + (digits > 7 ? "D" : "E") + sign + digitsPart;
  }
  text = WithoutLeadingZero(text);
  return value < 0 ? text : " " + text;
}

}  // namespace

double RoundTo(double x, int p) {
  double s = std::pow(10.0, p);
  return std::trunc(x / s + 0.5) * s;
}

float InningsToDecimal(float innings) {
  Tenths t = Split(innings);
  if (t.digit == 0) return static_cast<float>(Finite(innings));
  if (t.digit > 2) {
    t.whole += 1;
    t.digit -= 3;
  }
  return static_cast<float>(t.whole + (33 * t.digit) * 0.01);
}

float AddInnings(float a, float b) {
  float sum = static_cast<float>(RoundTo(Finite(a) + Finite(b), -1));
  Tenths t = Split(sum);
  if (t.digit == 0) return sum;
  if (t.digit > 2) {
    t.whole += 1;
    t.digit -= 3;
  }
  return static_cast<float>(t.whole * 10 + t.digit) / 10.0f;
}

float SubtractInnings(float a, float b) {
  Tenths x = Split(a), y = Split(b);
  if (x.digit < y.digit) {
    x.whole -= 1;
    x.digit += 3;
  }
  double tenths = (x.whole * 10 + x.digit) - (y.whole * 10 + y.digit);
  return static_cast<float>(tenths) / 10.0f;
}

float BattingAverage(int16_t atBats, int16_t hits) {
  if (atBats == 0 || hits == 0) return 0;
  return static_cast<float>(RoundTo(static_cast<float>(hits) / static_cast<float>(atBats), -3));
}

float EarnedRunAverage(float innings, int16_t earnedRuns) {
  if (innings == 0 || earnedRuns == 0) return 0;
  float decimal = InningsToDecimal(innings);
  if (decimal == 0) return 0;
  return static_cast<float>(RoundTo(earnedRuns * 9.0f / decimal, -2));
}

float PitchingRatio(float innings, int16_t hitsPlusWalks) {
  if (innings == 0 || hitsPlusWalks == 0) return 0;
  float decimal = InningsToDecimal(innings);
  if (decimal == 0) return 0;
  return static_cast<float>(RoundTo(hitsPlusWalks / decimal, -3));
}

std::string NumberText(float value) { return Text(static_cast<double>(value), 7); }
std::string NumberText(double value) { return Text(value, 15); }

std::string WithoutLeadingBlank(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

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
    if (digits) i = j;
  }
  if (!digits) return 0;
  return std::strtod(text.substr(0, i).c_str(), nullptr);
}

float TypedValue(const std::string& text) { return static_cast<float>(LeadingNumber(TrimmedLeft(text))); }

int16_t RoundedInt16(double value) {
  if (std::isnan(value)) return 0;
  double r = std::round(value);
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
  bool negative = rounded < 0;
  // With no digit position before the point, a value below 1 shows none.
  if (before == 0 && digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  std::string number = (negative ? "-" : "") + digits;
  size_t intLength = number.find('.') == std::string::npos ? number.size() : number.find('.');
  if (static_cast<int>(intLength) > before) return prefix + "%" + number;
  return prefix + std::string(static_cast<size_t>(before) - intLength, ' ') + number;
}
