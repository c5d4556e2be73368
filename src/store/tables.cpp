/*
 * Expands two constant tables, one of clubs and one of position code ranges, into string arrays
 * indexed directly by code. The four lookups share one object holding those arrays, built whole by
 * whichever lookup runs first, so no set-up call is needed. They return references into it, not
 * copies.
 */
#include "store/tables.h"

#include <array>

namespace {

struct Club {
  const char* city;
  const char* nickname;
};

// A club's place here is its code less one: code 15 reads index 14, Atlanta. Inserting or
// reordering rows renumbers the clubs.
constexpr Club kClubs[26] = {
    {"Baltimore", "Orioles"},   {"Boston", "Red Sox"},        {"California", "Angels"},
    {"Chicago", "White Sox"},   {"Cleveland", "Indians"},     {"Detroit", "Tigers"},
    {"Kansas City", "Royals"},  {"Milwaukee", "Brewers"},     {"Minnesota", "Twins"},
    {"New York", "Yankees"},    {"Oakland", "Athletics"},     {"Seattle", "Mariners"},
    {"Texas", "Rangers"},       {"Toronto", "Blue Jays"},     {"Atlanta", "Braves"},
    {"Chicago", "Cubs"},        {"Cincinnati", "Reds"},       {"Houston", "Astros"},
    {"Los Angeles", "Dodgers"}, {"Montreal", "Expos"},        {"New York", "Mets"},
    {"Philadelphia", "Phillies"}, {"Pittsburg", "Pirates"},   {"St Louis", "Cardinals"},
    {"San Diego", "Padres"},    {"San Francisco", "Giants"},
};

struct Position {
  int first, last;
  const char* longName;
  const char* shortName;
};

// Ranges include both ends and together cover 1 to 26; a code left out would read as an empty
// name.
constexpr Position kPositions[] = {
    {1, 5, "Starter", "SP"},    {6, 10, "Reliever", "RP"}, {11, 11, "Reserve", "RES"},
    {12, 13, "Catcher", "C"},   {14, 14, "1st Base", "1B"}, {15, 15, "2nd Base", "2B"},
    {16, 16, "3rd Base", "3B"}, {17, 17, "ShortStop", "SS"}, {18, 18, "Corner", "CNR"},
    {19, 19, "Mid Inf", "MI"},  {20, 20, "Utility", "UTL"}, {21, 25, "Outfield", "OF"},
    {26, 26, "Reserve", "RES"},
};

using Names = std::array<std::string, 27>;  // entry 0 stays empty

struct Tables {
  Names clubFull, clubNick, positionLong, positionShort;
  Tables() {
    for (int code = 1; code <= 26; ++code) {
      clubNick[code] = kClubs[code - 1].nickname;
      clubFull[code] = std::string(kClubs[code - 1].city) + " " + kClubs[code - 1].nickname;
    }
    for (const Position& p : kPositions) {
      for (int code = p.first; code <= p.last; ++code) {
        std::string name = p.longName;
        // "Reserve" shows the difference: it gets one fill character at code 11 and two at code
        // 26. A name already at the width is left alone.
        size_t width = code <= 11 ? 8 : 9;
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

// Nothing writes entry 0, so codes such as 0, -1 or 27 land on an empty string instead of indexing
// outside the array.
const std::string& Entry(const Names& names, int code) { return names[code >= 1 && code <= 26 ? code : 0]; }

}  // namespace

const std::string& ClubFullName(int code) { return Entry(TheTables().clubFull, code); }
const std::string& ClubNickname(int code) { return Entry(TheTables().clubNick, code); }
const std::string& PositionLongName(int code) { return Entry(TheTables().positionLong, code); }
const std::string& PositionShortName(int code) { return Entry(TheTables().positionShort, code); }
