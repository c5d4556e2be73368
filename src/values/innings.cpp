#include "values/innings.h"

#include <cmath>

#include "values/numbers.h"

namespace {

// An innings figure as whole innings and a tenths digit.
struct Tenths {
  double whole;
  double digit;
};

// A value that is not a number (a damaged record) counts as no innings.
double Finite(float figure) { return std::isfinite(figure) ? static_cast<double>(figure) : 0.0; }

Tenths Split(float figure) {
  // Whole tenths stay exact in a double far beyond any innings total; the
  // split is done there so that a huge value never overflows an integer.
  double tenths = std::floor(Finite(figure) / 0.1 + 0.5);
  double whole = std::trunc(tenths / 10);
  return Tenths{whole, tenths - whole * 10};
}

}  // namespace

float Innings::Decimal() const {
  Tenths t = Split(figure_);
  if (t.digit == 0) return static_cast<float>(Finite(figure_));
  if (t.digit > 2) {
    t.whole += 1;
    t.digit -= 3;
  }
  return static_cast<float>(t.whole + (33 * t.digit) * 0.01);
}

double Innings::Real() const {
  Tenths t = Split(figure_);
  if (t.digit > 2) {
    t.whole += 1;
    t.digit -= 3;
  }
  return t.whole + t.digit / 3;
}

Innings Innings::operator+(Innings other) const {
  const float sum = static_cast<float>(RoundTo(Finite(figure_) + Finite(other.figure_), -1));
  Tenths t = Split(sum);
  if (t.digit == 0) return Of(sum);
  if (t.digit > 2) {
    t.whole += 1;
    t.digit -= 3;
  }
  return Of(static_cast<float>(t.whole * 10 + t.digit) / 10.0f);
}

Innings Innings::operator-(Innings other) const {
  Tenths x = Split(figure_), y = Split(other.figure_);
  if (x.digit < y.digit) {
    x.whole -= 1;
    x.digit += 3;
  }
  const double tenths = (x.whole * 10 + x.digit) - (y.whole * 10 + y.digit);
  return Of(static_cast<float>(tenths) / 10.0f);
}

float EarnedRunAverage(Innings innings, int16_t earnedRuns) {
  if (innings.None() || earnedRuns == 0) return 0;
  const float decimal = innings.Decimal();
  if (decimal == 0) return 0;
  return static_cast<float>(RoundTo(earnedRuns * 9.0f / decimal, -2));
}

float PitchingRatio(Innings innings, int16_t hitsPlusWalks) {
  if (innings.None() || hitsPlusWalks == 0) return 0;
  const float decimal = innings.Decimal();
  if (decimal == 0) return 0;
  return static_cast<float>(RoundTo(hitsPlusWalks / decimal, -3));
}
