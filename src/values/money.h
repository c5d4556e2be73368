// Money in whole cents. Every amount is rounded to the cent as it comes in
// (a fee in the configuration, a typed payment, a stored amount) and all
// arithmetic is done in cents, so that funds, fees due and the prize fund
// always agree to the cent.
#pragma once
#include <cstdint>
#include <string>

using Cents = int64_t;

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
// The same in a text field of `width`: the leading blank goes when the
// amount would not fit with it.
std::string MoneyField(Cents cents, size_t width);
