// A downloaded table of season statistics: which of its columns hold what
// the roster's six slots take, and one row's totals read from them.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/csv.h"
#include "rules/stat_totals.h"

enum class Role { kBatter = 0, kPitcher = 1 };

struct StatColumns {
  int name = -1, club = -1;
  int id = -1;                  // the table's own player id ("playerID", a site's "Name-additional"), or -1
  std::array<bool, 2> roles{};  // by Role: the table holds batters' or pitchers' totals
  std::array<std::array<int, 7>, 2> slots{};  // by Role, the column of slots 1-6 (-1 for none)
  bool inningsInOuts = false;                 // IPouts: the innings as outs
};

// The columns of a header row; throws VerbError naming `file` when a needed one is missing.
StatColumns ColumnsOf(const std::vector<std::string>& header, const std::string& file);
// The statistics columns alone (no name, club or id), for a table whose
// totals are one part of it: a role is held when its AB or IP (IPouts) is
// there, and may be neither. Throws VerbError when a held role's other
// columns are missing.
StatColumns StatisticsColumnsOf(const std::vector<std::string>& header, const std::string& file);

// How many slots a role's totals fill: a batter's five, a pitcher's six.
int SlotCount(Role role);
// The slot of a pitcher's innings, in thirds; a batter's home runs share it.
constexpr int kInningsSlot = 3;

// The name of slot 1-6 of a role: "AB", "W", "IP", "H".
const char* SlotName(Role role, int slot);
// The same in a table of both roles' totals, where the pitchers' hits are
// "HA" beside the batters' "H".
const char* SlotHeading(Role role, int slot);
// The header of slot 1-6 of a role as the table's columns name it ("HA" for
// the pitchers' hits beside the batters' H, "IPouts").
std::string SlotHeader(const StatColumns& columns, Role role, int slot);

// Whether a row gives totals of a role: the table has them and the row has
// some of them. A batter who never pitched leaves the pitching cells empty.
bool RowHasRole(const StatColumns& columns, const CsvRow& row, Role role);

// A row's totals of a role in the slots 1-6, or nothing with `why` saying
// which cell is not one (a number too large for the record, innings whose
// decimal is no third).
std::optional<StatsArray> RowTotals(const StatColumns& columns, const CsvRow& row, Role role, std::string& why);

// A club cell of a combined row, a traded player's season on every club:
// "TOT", "2TM", "3TM", "- - -".
bool IsCombinedClub(std::string_view text);

// The largest total a record's count field holds.
constexpr int kLargestTotal = 32767;
