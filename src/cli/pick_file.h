// A file of picks, as a draft night held on paper or in a spreadsheet gives
// them: a row per player taken, in the order taken, and what each cell of
// it means to the league (its teams, its roster positions, its money).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/stat_table.h"
#include "store/league.h"
#include "values/money.h"

struct PickColumns {
  int team = -1, player = -1, club = -1, position = -1;
  int price = -1, role = -1;  // -1 when the file has none
  // The statistics to date of a pick made when the season is in progress,
  // under the headers the statistics tables use (none of either role when
  // the file has none).
  StatColumns stats;
};

// The columns of a header row, the statistics to date with the extra ones
// the league's `scoring` needs; throws VerbError naming `file` when a needed
// one is missing (the price is needed at an auction alone).
PickColumns PickColumnsOf(const std::vector<std::string>& header, const std::string& file, bool auction,
                          const Scoring& scoring);

// The team a cell names: its number, or its name as the league has it
// (case, accents, blanks and punctuation aside). 0, with `why`, for none.
int TeamNamed(const League& league, const std::string& cell, std::string& why);

// A position cell: a code 1-26, or a short name (SP, RP, C, 1B, 2B, 3B, SS,
// CNR, MI, UTL, OF, and RES with the role P or B) standing for its codes.
struct AskedPosition {
  std::vector<int> codes;  // one for a code, the kind's slots for a short name
  bool shortName = false;
};
std::optional<AskedPosition> ReadPosition(const std::string& cell, const std::string& role, std::string& why);

// The position a pick asked so takes on `team` as its roster stands: the
// code given, or the first of the short name's slots no row holds, else
// the reserve of its kind (`reserveGiven` then says so).
int PositionTaken(const League& league, int team, const AskedPosition& asked, bool& reserveGiven);

// A price cell: dollars with up to two places, "$" before them allowed; an
// empty cell is nothing, as an empty price field is. Nothing, with `why`,
// for a price below 0 or a text that is no price.
std::optional<Cents> ReadPrice(const std::string& cell, std::string& why);

// A player's name as the roster row takes it (code page 437), or empty
// with `why` when it cannot be one: empty, the empty row's mark, longer than
// the row's 20 characters, a control character or a letter the roster
// cannot hold.
std::string RosterName(const std::string& utf8Cell, std::string& why);
