// A team's lineup and roster screens. Neither waits for a key.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/league.h"
#include "store/records.h"
#include "ui/ui.h"

// The name in each position code and the position code of each roster row,
// both from 1.
struct Lineup {
  std::array<std::string, kBatterReserve + 1> StarterNames;
  std::array<int16_t, 31> PositionSlots{};
};

// One display line per roster row, from 1.
using RosterLines = std::array<std::string, 31>;

// The two columns that the roster's choosers show: side 0 holds rows 1-15,
// side 1 rows 16-30. The lines of one side, and the row of its item n.
std::vector<std::string> RosterColumn(const RosterLines& lines, int side);
int RosterRow(int side, int item);

// The lineup of `team` by position.
Lineup ViewStarters(Ui& ui, League& league, int team);
// All 30 rows of `team` in two columns.
RosterLines ViewRoster(Ui& ui, League& league, int team);

// The title of the lineup and league boxes: shade marks around the word.
std::string ShadedTitle(const std::string& word);

// The two views as the menus show them: until a key is pressed.
void ViewStartersUntilKey(Ui& ui, League& league, int team);
void ViewRosterUntilKey(Ui& ui, League& league, int team);
