// Money in whole cents. Every amount is rounded to the cent as it comes in
// (a fee in the configuration, a typed payment, a stored amount) and all
// arithmetic is done in cents, so that funds, fees due and the prize fund
// always agree to the cent.
#pragma once
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

// An amount of money in whole cents: made only from cents (Of) or from
// dollars (ToCents), added, taken away and counted out (a fee times the
// players it is charged for), so that dollars never pass for cents.
class Cents {
 public:
  constexpr Cents() = default;  // no money
  static constexpr Cents Of(int64_t cents) {
    Cents c;
    c.cents_ = cents;
    return c;
  }
  constexpr int64_t Count() const { return cents_; }

  constexpr Cents operator+(Cents other) const { return Of(cents_ + other.cents_); }
  constexpr Cents operator-(Cents other) const { return Of(cents_ - other.cents_); }
  constexpr Cents operator-() const { return Of(-cents_); }
  constexpr Cents& operator+=(Cents other) { return *this = *this + other; }
  constexpr Cents& operator-=(Cents other) { return *this = *this - other; }
  constexpr Cents operator*(int64_t times) const { return Of(cents_ * times); }
  friend constexpr Cents operator*(int64_t times, Cents c) { return c * times; }
  constexpr auto operator<=>(const Cents&) const = default;

 private:
  int64_t cents_ = 0;
};

// The nearest cent to a dollar amount (single or double precision); a value
// that is not a number counts as no money.
Cents ToCents(double dollars);
// The double nearest to the exact amount.
double ToDollars(Cents cents);
// An amount read by the number-from-text rule (blanks skipped, the leading
// number), to the cent.
Cents CentsFromText(const std::string& text);
// The number text of the exact amount: " 1010.5", " 2.2", "-4.75".
std::string MoneyText(Cents cents);
// The same without the blank in front of an amount that is not negative.
std::string BareMoneyText(Cents cents);
// The same in a text field of `width`: the leading blank goes when the
// amount would not fit with it.
std::string MoneyField(Cents cents, size_t width);
// The amount as its number text, for messages and test reports.
std::ostream& operator<<(std::ostream& out, Cents cents);
