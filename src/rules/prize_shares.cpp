#include "rules/prize_shares.h"

namespace {

// The shares of the first three places, as single-precision rates: the
// cents they give are the amounts the league has always paid out.
constexpr float kRates[] = {0.4f, 0.3f, 0.2f};

}  // namespace

std::array<Cents, 4> PrizeShares(Cents fund) {
  const double dollars = ToDollars(fund);
  std::array<Cents, 4> shares{};
  Cents rest = fund;
  for (int place = 0; place < 3; ++place) {
    shares[place] = ToCents(dollars * static_cast<double>(kRates[place]));
    rest -= shares[place];
  }
  shares[3] = rest;
  return shares;
}
