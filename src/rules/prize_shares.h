// How the prize fund is shared among the first four places.
#pragma once
#include <array>

#include "values/money.h"

// First, second and third place get 40, 30 and 20 per cent of `fund`, each
// to the cent; fourth place gets what is left, so the four shares always
// add up to the fund itself.
std::array<Cents, 4> PrizeShares(Cents fund);
