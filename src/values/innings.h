// An innings figure W.T, T the thirds: 162.1 is 162 1/3. Records, screens
// and files hold it as that figure (a float); the program adds and takes
// away innings only in thirds, so its arithmetic is this type's alone.
#pragma once
#include <cstdint>

class Innings {
 public:
  constexpr Innings() = default;
  // The figure W.T as a record, a typed field or a file gives it.
  static Innings Of(float figure) {
    Innings i;
    i.figure_ = figure;
    return i;
  }
  float Figure() const { return figure_; }
  bool None() const { return figure_ == 0; }

  // In thirds: 0.2 + 0.1 is 1.0, 1.0 - 0.1 is 0.2.
  Innings operator+(Innings other) const;
  Innings operator-(Innings other) const;
  Innings& operator+=(Innings other) { return *this = *this + other; }
  bool operator==(const Innings&) const = default;

  // W + 0.33 x T: what a pitcher's own rates divide by.
  float Decimal() const;
  // W + T / 3: the innings themselves, what a league's own scoring divides by.
  double Real() const;

 private:
  float figure_ = 0;
};

// A pitcher's earned run average (2 places) and ratio of hits and walks to
// innings (3 places), by the decimal innings; 0 without innings.
float EarnedRunAverage(Innings innings, int16_t earnedRuns);
float PitchingRatio(Innings innings, int16_t hitsPlusWalks);
