// Marking players of a team's roster, for a trade or the off-season roster.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "store/league.h"
#include "ui/ui.h"

// Entry r (1-30) is 1 for a marked row, 0 for the others.
using Marks = std::array<int16_t, 31>;

// Lets the user mark rows of `team` until Escape; F1 shows `helpTopic`.
Marks TagPlayer(Ui& ui, League& league, int team, const std::string& prompt, int helpTopic);
