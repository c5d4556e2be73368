/*
 * Moves amounts between whole cents, dollars and text; text goes through dollars in both
 * directions, and ToCents is where amounts are rounded.
 */
#include "values/money.h"

#include <cmath>
#include <ostream>

#include "values/numbers.h"

Cents ToCents(double dollars) {
  if (!std::isfinite(dollars)) return Cents{};
  // Cents beyond what a double holds exactly are no amount this league sees.
  constexpr double kLimit = 1e15;
  double cents = std::round(dollars * 100);
  // The limit also keeps the cast to int64_t in range, as a larger double could have no defined
  // result there.
  if (cents > kLimit) cents = kLimit;
  if (cents < -kLimit) cents = -kLimit;
  return Cents::Of(static_cast<int64_t>(cents));
}

double ToDollars(Cents cents) { return static_cast<double>(cents.Count()) / 100.0; }

Cents CentsFromText(const std::string& text) { return ToCents(NumberFromText(text)); }

std::string MoneyText(Cents cents) { return NumberText(ToDollars(cents)); }

std::string MoneyField(Cents cents, size_t width) {
  std::string text = MoneyText(cents);
  // " 2.25" in a width of 4 becomes "2.25"; a text that is still too long is returned whole.
  if (text.size() > width) text = WithoutLeadingBlank(text);
  return text;
}

std::string BareMoneyText(Cents cents) { return WithoutLeadingBlank(MoneyText(cents)); }

std::ostream& operator<<(std::ostream& out, Cents cents) { return out << MoneyText(cents); }
