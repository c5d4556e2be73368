/*
 * Expands a short list of code ranges into arrays of names indexed by code, built once at the
 * first lookup. The lookups return references into those arrays, which last until the program
 * ends.
 */
#include "store/position_table.h"

#include <array>

#include "store/records.h"

namespace {

struct Position {
  int first, last;
  const char* longName;
  const char* shortName;
};

// Both ends of a range count, and the ranges cover 1 to 26 without a gap; a code left out would
// read as an empty name.
constexpr Position kPositions[] = {
    {1, 5, "Starter", "SP"},    {6, 10, "Reliever", "RP"},  {11, 11, "Reserve", "RES"}, {12, 13, "Catcher", "C"},
    {14, 14, "1st Base", "1B"}, {15, 15, "2nd Base", "2B"}, {16, 16, "3rd Base", "3B"}, {17, 17, "ShortStop", "SS"},
    {18, 18, "Corner", "CNR"},  {19, 19, "Mid Inf", "MI"},  {20, 20, "Utility", "UTL"}, {21, 25, "Outfield", "OF"},
    {26, 26, "Reserve", "RES"},
};

using Names = std::array<std::string, kBatterReserve + 1>;  // entry 0 stays empty

struct Tables {
  Names positionLong, positionShort;
  Tables() {
    for (const Position& p : kPositions) {
      for (int code = p.first; code <= p.last; ++code) {
        std::string name = p.longName;
        size_t width = IsPitcher(code) ? 8 : 9;
        // "Starter" at code 1 gets one pad character to reach 8, "Catcher" at code 12 gets two to
        // reach 9.
        if (name.size() < width) name.append(width - name.size(), '\xFF');
        positionLong[code] = name;
        positionShort[code] = p.shortName;
      }
    }
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

// Entry 0 is never filled, so it serves as the empty name for a code out of range.
const std::string& Entry(const Names& names, int code) { return names[IsPositionCode(code) ? code : 0]; }

}  // namespace

const std::string& PositionLongName(int code) { return Entry(TheTables().positionLong, code); }
const std::string& PositionShortName(int code) { return Entry(TheTables().positionShort, code); }
