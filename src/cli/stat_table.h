// A downloaded table of season statistics: which of its columns hold what
// the roster's six slots take and the extra statistics the league needs,
// and one row's totals read from them.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/csv.h"
#include "rules/extra_stats.h"
#include "rules/scoring.h"
#include "rules/stat_totals.h"

enum class Role { kBatter = 0, kPitcher = 1 };

// The side of the scoring whose statistics a role's totals hold.
StatSide SideOf(Role role);

// An extra statistic the league needs and the column a table gives it
// under, by the header there ("SO" for a pitcher's K).
struct ExtraColumn {
  const ExtraStatRule* rule = nullptr;
  int column = -1;
  const char* header = nullptr;
};

// An extra statistic the league needs that a table does not give; `refused`
// names a column of the table that holds the other role's (in a table of both
// roles, SO is the batters', so no pitcher's K), empty when it has none.
struct LackedStat {
  const ExtraStatRule* rule = nullptr;
  std::string refused;
};

struct StatColumns {
  int name = -1, club = -1;
  int id = -1;                  // the table's own player id ("playerID", a site's "Name-additional"), or -1
  std::array<bool, 2> roles{};  // by Role: the table holds batters' or pitchers' totals
  std::array<std::array<int, 7>, 2> slots{};  // by Role, the column of slots 1-6 (-1 for none)
  bool inningsInOuts = false;                 // IPouts: the innings as outs
  bool walksApart = false;                    // BBA: the pitchers' walks, beside the batters' BB
  // By Role, of a role the table holds: the extra statistics the league
  // needs that it gives, and those it lacks.
  std::array<std::vector<ExtraColumn>, 2> extras;
  std::array<std::vector<LackedStat>, 2> lacked;
};

// The columns of a header row, the extra statistics those the league's
// `scoring` needs; throws VerbError naming `file` when a needed one is
// missing. In a table of both roles a heading that both have is the
// batters' (H, SO); the pitchers' hits are HA, their strikeouts K, and
// their walks BB as such tables have always given them, unless BBA gives
// them apart and leaves BB to the batters.
StatColumns ColumnsOf(const std::vector<std::string>& header, const std::string& file, const Scoring& scoring);
// The statistics columns alone (no name, club or id), for a table whose
// totals are one part of it: a role is held when its AB or IP (IPouts) is
// there, and may be neither. Throws VerbError when a held role's other
// columns are missing.
StatColumns StatisticsColumnsOf(const std::vector<std::string>& header, const std::string& file,
                                const Scoring& scoring);

// What a table lacks of the statistics the league needs: a line per role
// ("pitching.csv gives no HLD: the holds of its pitchers " + `consequence`),
// and how many statistics they name.
std::vector<std::string> LackedLines(const StatColumns& columns, const std::string& file,
                                     const std::string& consequence);
size_t LackedCount(const StatColumns& columns);
// The title of those lines in a report of `files` files.
std::string LackedTitle(size_t stats, size_t files);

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

// The entries of a stats array that a role's totals fill: its slots (a
// batter's five), then the extra slots of its side; and the name of each
// as the import's report gives it ("AB", "IP", "R", "K").
std::vector<size_t> RoleEntries(Role role);
std::string EntryName(Role role, size_t entry);
// Of those, the entries a table's rows give a role (its slots and the
// extras it has columns for), and the header of each there.
std::vector<size_t> GivenEntries(const StatColumns& columns, Role role);
std::string EntryHeader(const StatColumns& columns, Role role, size_t entry);
// A role's totals as a table gives them, with what it does not give as
// `stored` holds it: a batter's sixth slot, every extra statistic the table
// lacks or the league does not need. A table never zeroes what it lacks.
void KeepUngiven(const StatColumns& columns, Role role, StatsArray& totals, const StatsArray& stored);

// Whether a row gives totals of a role: the table has them and the row has
// some of them. A batter who never pitched leaves the pitching cells empty.
bool RowHasRole(const StatColumns& columns, const CsvRow& row, Role role);

// A row's totals of a role in the entries the table gives (the others 0),
// or nothing with `why` saying which cell is not one (a number too large
// for the record, innings whose decimal is no third).
std::optional<StatsArray> RowTotals(const StatColumns& columns, const CsvRow& row, Role role, std::string& why);

// A club cell of a combined row, a traded player's season on every club:
// "TOT", "2TM", "3TM", "- - -".
bool IsCombinedClub(std::string_view text);

// The largest total a record's count field holds.
constexpr int kLargestTotal = 32767;
