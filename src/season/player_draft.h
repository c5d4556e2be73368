// "Hold Player Draft" and "Hold Player Auction": the teams fill their
// rosters before a season, pick by pick, and the draft can be held and
// resumed another day at the same round and pick.
#pragma once
#include <string>

#include "store/league.h"
#include "ui/ui.h"

void PlayerDraft(Ui& ui, League& league);

// The name as the club question says it: "Jones'" but "Smith's".
std::string Possessive(const std::string& name);
