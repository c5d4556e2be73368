/*
 * Turns a table's header into column positions, and its rows into totals stored by entry.
 * ColumnsOf checks for the name and club columns and leaves the statistics to StatisticsColumnsOf,
 * which finds the roles, then their slots, then the extra statistics the league needs. The
 * StatColumns they return drives everything after: RowHasRole and RowTotals read cells by it,
 * KeepUngiven restores what the file did not give, and the Lacked functions word what was not
 * found. Slots count from 1, and -1 stands for a column that was not found.
 */
#include "cli/stat_table.h"

#include <initializer_list>
#include <map>
#include <set>

#include "cli/findings_list.h"
#include "cli/verb_league.h"
#include "platform/text.h"
#include "platform/visible_text.h"

namespace {

// The statistics columns of each role, by their slot 1-6.
const std::array<std::vector<const char*>, 2> kSlotColumns = {
    std::vector<const char*>{"AB", "H", "HR", "RBI", "SB"},
    std::vector<const char*>{"W", "SV", "IP", "H", "ER", "BB"},
};

// Both count from 1 in the pitchers' list above: W, SV, IP, H, ER, BB puts hits at 4 and walks at
// 6. They need care because a table of both roles can have the batters' column under the same
// heading.
constexpr int kHitsSlot = 4;
constexpr int kWalksSlot = 6;
constexpr std::array<Role, 2> kBothRoles = {Role::kBatter, Role::kPitcher};

// The headers under which tables give their own player ids: the databases'
// playerID, the reference sites' Name-additional and Player-additional.
constexpr std::initializer_list<const char*> kIdHeaders = {
    "PLAYERID", "PLAYER ID", "PLAYER_ID", "NAME-ADDITIONAL", "PLAYER-ADDITIONAL", "IDFG",    "MLBAMID",
    "MLBID",    "KEY_MLBAM", "BBREF_ID",  "BBREFID",         "RETROID",           "RETRO_ID"};

int Index(size_t k) { return static_cast<int>(k); }

// A total typed in a file: a whole number, or innings with their thirds.
std::optional<float> Total(const std::string& text, bool innings, const std::string& column, std::string& why) {
  const std::string t = Stripped(text);
  size_t digits = 0;
  while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
  // Five digits at most keep std::stoi from overflowing; the real limit is tested further down. A
  // sign or a leading point leaves no digits and fails here.
  bool ok = digits > 0 && digits <= 5;
  float value = ok ? static_cast<float>(std::stoi(t.substr(0, digits))) : 0;
  if (ok && digits < t.size()) {
    const bool thirds =
        innings && t.size() == digits + 2 && t[digits] == '.' && t[digits + 1] >= '0' && t[digits + 1] <= '2';
    // Innings with any other decimal, such as 162.5 or 162.10, get a message of their own, because
    // the number looks right to someone who takes it for a true decimal.
    if (innings && !thirds && t[digits] == '.') {
      why = column + " " + Visible(t) + ": the decimal of innings is .0, .1 or .2 (thirds)";
      return std::nullopt;
    }
    // Text left after the digits is accepted only as thirds. "162.1" has 3 digits and 5
    // characters, so it passes and becomes 162 plus 0.1; "12a" fails.
    ok = thirds;
    if (thirds) value += static_cast<float>(t[digits + 1] - '0') / 10;
  }
  if (!ok || value > kLargestTotal) {
    why = t.empty() ? column + " is empty"
                    : column + " \"" + Visible(t) + "\" is not a " + (innings ? "number of innings" : "whole number") +
                          " from 0 to " + std::to_string(kLargestTotal);
    return std::nullopt;
  }
  return value;
}

// Innings given as outs (IPouts 487 is 162.1).
std::optional<float> InningsOfOuts(const std::string& text, const std::string& column, std::string& why) {
  const std::string t = Stripped(text);
  // At most six digits, so `outs` cannot overflow. Once a character fails, `ok` stays false and no
  // more digits are added.
  bool ok = !t.empty() && t.size() <= 6;
  long outs = 0;
  for (char c : t) {
    ok = ok && c >= '0' && c <= '9';
    if (ok) outs = outs * 10 + (c - '0');
  }
  if (!ok || outs / 3 > kLargestTotal) {
    why = t.empty() ? column + " is empty"
                    : column + " \"" + Visible(t) + "\" is not a number of outs from 0 to " +
                          std::to_string(kLargestTotal * 3 + 2);
    return std::nullopt;
  }
  // The decimal counts thirds and is not a fraction: 487 outs are 162 innings and 1 out, 162.1,
  // the same form that Total reads from an IP cell.
  return static_cast<float>(outs / 3) + static_cast<float>(outs % 3) / 10;
}

}  // namespace

namespace {

// Keys are stripped and in upper case, so the names looked up must be in upper case too. When a
// heading is repeated, its last column is the one kept.
std::map<std::string, int> Headers(const std::vector<std::string>& header) {
  std::map<std::string, int> at;
  for (size_t c = 0; c < header.size(); ++c) at[UpperCase(Stripped(header[c]))] = Index(c);
  return at;
}

// The order of `names` is the order of preference, whatever the order of the columns in the file.
int Find(const std::map<std::string, int>& at, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (auto it = at.find(n); it != at.end()) return it->second;
  return -1;
}

// Whether the batters' extra statistics are given under `heading`.
bool BattersHeading(std::string_view heading) {
  for (const ExtraStatRule* rule : ExtraStatsOf(StatSide::kBatting))
    for (const char* column : rule->columns)
      if (heading == column) return true;
  return false;
}

// The columns of the extra statistics the league needs, of each role the
// table holds: a column of the six slots is none of them, and in a table of
// both roles a heading the batters' have is theirs.
void FindExtras(const std::map<std::string, int>& at, const Scoring& scoring, StatColumns& c) {
  const bool both = c.roles[0] && c.roles[1];
  std::set<int> slotColumns;
  // The -1 of unused slots goes into the set as well, and does no harm: a column found in the
  // header is 0 or more.
  for (const auto& slots : c.slots) slotColumns.insert(slots.begin(), slots.end());
  for (Role role : kBothRoles) {
    const size_t r = static_cast<size_t>(role);
    if (!c.roles[r]) continue;
    for (const ExtraStatRule* rule : ExtraStatsNeeded(scoring, SideOf(role))) {
      ExtraColumn found{rule};
      std::string refused;
      // Headings are tried in the rule's order and the first usable one wins. A refused heading
      // does not end the search, as a later one may still serve.
      for (const char* heading : rule->columns) {
        const auto it = at.find(heading);
        if (it == at.end()) continue;
        if (slotColumns.count(it->second) || (both && role == Role::kPitcher && BattersHeading(heading))) {
          // The first refused heading is kept so that LackedLines can explain why a column that is
          // in the file was not used. It is dropped if another heading is found.
          if (refused.empty()) refused = heading;
          continue;
        }
        found.column = it->second;
        found.header = heading;
        break;
      }
      if (found.column >= 0)
        c.extras[r].push_back(found);
      else
        c.lacked[r].push_back({rule, refused});
    }
  }
}

// A cell a role's totals are read from: its entry, its column, its header.
struct GivenCell {
  size_t entry;
  int column;
  std::string header;
};

// The one list of what a file gives for a role: RowTotals, GivenEntries and EntryHeader all go
// through it, so the cells read and the entries reported as given cannot drift apart. The role
// must be one the table holds, or its slot columns are still -1.
std::vector<GivenCell> Cells(const StatColumns& c, Role role) {
  const size_t r = static_cast<size_t>(role);
  std::vector<GivenCell> cells;
  for (int k = 1; k <= SlotCount(role); ++k)
    cells.push_back({static_cast<size_t>(k), c.slots[r][static_cast<size_t>(k)], SlotHeader(c, role, k)});
  for (const ExtraColumn& e : c.extras[r]) cells.push_back({ExtraEntry(e.rule->slot), e.column, e.header});
  return cells;
}

// "R", "R or SO", "R, 2B or SO".
std::string EitherOf(const std::vector<std::string>& items) {
  std::string text;
  for (size_t k = 0; k < items.size(); ++k) text += (k == 0 ? "" : k + 1 == items.size() ? " or " : ", ") + items[k];
  return text;
}

}  // namespace

StatSide SideOf(Role role) { return role == Role::kPitcher ? StatSide::kPitching : StatSide::kBatting; }

StatColumns StatisticsColumnsOf(const std::vector<std::string>& header, const std::string& file,
                                const Scoring& scoring) {
  const std::map<std::string, int> at = Headers(header);
  StatColumns c;
  const bool batters = at.count("AB") > 0;
  const bool pitchers = at.count("IP") > 0 || at.count("IPOUTS") > 0;
  // Set before any slot is looked up, because SlotHeader below asks whether the table has batters
  // to choose between H and HA.
  c.roles = {batters, pitchers};
  for (auto& slots : c.slots) slots.fill(-1);
  std::vector<std::string> missing;
  for (Role role : {Role::kBatter, Role::kPitcher}) {
    const size_t r = static_cast<size_t>(role);
    if (!c.roles[r]) continue;
    for (int k = 1; k <= SlotCount(role); ++k) {
      const std::string wanted = SlotHeader(c, role, k);
      int& column = c.slots[r][static_cast<size_t>(k)];
      // In a table of pitchers alone H can only be theirs, so it serves when HA is absent. With
      // batters present this branch is passed over, and the last one looks for HA alone.
      if (role == Role::kPitcher && k == kHitsSlot && !batters) {
        column = Find(at, {"HA", "H"});
      } else if (role == Role::kPitcher && k == kWalksSlot && batters) {
        // Plain BB is the fallback in a table of both roles, and both roles then read the same
        // column. walksApart records which heading was found, so that messages name the right one.
        column = Find(at, {"BBA"});
        c.walksApart = column >= 0;
        if (column < 0) column = Find(at, {"BB"});
      } else if (role == Role::kPitcher && k == kInningsSlot) {
        column = Find(at, {"IP"});
        // IP is preferred when the file has both. The flag makes RowTotals read the cells as outs,
        // so it may be set only when IP is absent.
        if (column < 0) column = Find(at, {"IPOUTS"}), c.inningsInOuts = true;
      } else {
        column = Find(at, {wanted.c_str()});
      }
      if (column < 0) missing.push_back(wanted);
    }
  }
  // Columns are gathered over both roles before throwing, so one message names all that are
  // missing.
  if (!missing.empty()) {
    std::string list;
    for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
    throw VerbError{file + ": the column" + (missing.size() > 1 ? "s " : " ") + list +
                    (missing.size() > 1 ? " are" : " is") + " missing"};
  }
  // Has to follow the slots, since a column already taken by one of them is refused as an extra
  // statistic.
  FindExtras(at, scoring, c);
  return c;
}

StatColumns ColumnsOf(const std::vector<std::string>& header, const std::string& file, const Scoring& scoring) {
  const std::map<std::string, int> at = Headers(header);
  const int name = Find(at, {"NAME", "PLAYER", "PLAYER NAME"});
  const int club = Find(at, {"CLUB", "TEAM", "TM", "MLB TEAM", "ORG", "TEAMID"});
  if (name < 0) throw VerbError{file + ": no column names the players (a header of \"name\" or \"player\")"};
  if (club < 0) throw VerbError{file + ": no column names the players' clubs (a header of \"club\" or \"team\")"};
  if (at.count("AB") == 0 && at.count("IP") == 0 && at.count("IPOUTS") == 0)
    throw VerbError{file + ": the header names neither AB (batters' totals) nor IP (pitchers' totals)"};
  // The checks above come first, so a file without names, clubs or statistics gets a message about
  // that and not about single columns. They also make sure that at least one role is held.
  StatColumns c = StatisticsColumnsOf(header, file, scoring);
  c.name = name;
  c.club = club;
  // An id column is optional: -1 here raises no error.
  c.id = Find(at, kIdHeaders);
  return c;
}

// `slot` must be from 1 to SlotCount(role); it is not checked, and 0 would wrap round to an index
// far outside the list.
const char* SlotName(Role role, int slot) {
  return kSlotColumns[static_cast<size_t>(role)][static_cast<size_t>(slot - 1)];
}

int SlotCount(Role role) { return Index(kSlotColumns[static_cast<size_t>(role)].size()); }

const char* SlotHeading(Role role, int slot) {
  return role == Role::kPitcher && slot == kHitsSlot ? "HA" : SlotName(role, slot);
}

// The answer depends on flags that StatisticsColumnsOf sets as it goes, so it is final only once
// the columns have been found. Pitchers' hits, for example, read "HA" when the table has batters
// and "H" when it does not.
std::string SlotHeader(const StatColumns& columns, Role role, int slot) {
  if (role == Role::kPitcher && slot == kInningsSlot && columns.inningsInOuts) return "IPouts";
  if (role == Role::kPitcher && slot == kWalksSlot && columns.walksApart) return "BBA";
  return columns.roles[0] ? SlotHeading(role, slot) : SlotName(role, slot);
}

bool RowHasRole(const StatColumns& columns, const CsvRow& row, Role role) {
  const size_t r = static_cast<size_t>(role);
  // Without the role its slot columns are -1, which must not be used as an index.
  if (!columns.roles[r]) return false;
  // One filled slot is enough, and extra statistics do not count. A row with H but a blank AB
  // therefore is a batter's, and RowTotals then refuses it with "AB is empty" where it would
  // otherwise pass unnoticed.
  for (size_t k = 1; k <= kSlotColumns[r].size(); ++k)
    if (!Stripped(row.fields[static_cast<size_t>(columns.slots[r][k])]).empty()) return true;
  return false;
}

// All or nothing: the first cell that cannot be read ends it, and `why` names that cell. Entries
// the file has no column for come back as 0, which KeepUngiven can tell from a 0 the file gave.
std::optional<StatsArray> RowTotals(const StatColumns& columns, const CsvRow& row, Role role, std::string& why) {
  StatsArray totals{};
  for (const GivenCell& g : Cells(columns, role)) {
    const std::string& cell = row.fields[static_cast<size_t>(g.column)];
    const bool innings = role == Role::kPitcher && g.entry == kInningsSlot;
    const std::optional<float> v =
        innings && columns.inningsInOuts ? InningsOfOuts(cell, g.header, why) : Total(cell, innings, g.header, why);
    if (!v) return std::nullopt;
    totals[g.entry] = *v;
  }
  return totals;
}

// Every extra statistic of the role's side is included, whether or not the league needs it or a
// file gives it; GivenEntries has the narrower list.
std::vector<size_t> RoleEntries(Role role) {
  std::vector<size_t> entries;
  for (int k = 1; k <= SlotCount(role); ++k) entries.push_back(static_cast<size_t>(k));
  for (const ExtraStatRule* rule : ExtraStatsOf(SideOf(role))) entries.push_back(ExtraEntry(rule->slot));
  return entries;
}

std::string EntryName(Role role, size_t entry) {
  // Entries below kFirstExtraEntry are the slots under their own numbers, so entry 1 of a batter
  // is AB. Entry 0 is no slot and must not be asked for.
  if (entry < kFirstExtraEntry) return SlotName(role, static_cast<int>(entry));
  for (const ExtraStatRule* rule : ExtraStatsOf(SideOf(role)))
    if (ExtraEntry(rule->slot) == entry) return rule->name;
  return "";
}

std::vector<size_t> GivenEntries(const StatColumns& columns, Role role) {
  std::vector<size_t> entries;
  for (const GivenCell& g : Cells(columns, role)) entries.push_back(g.entry);
  return entries;
}

// Gives the heading the file used, such as "IPouts", so a message matches what the user sees
// there; an entry the file lacks falls back to its general name.
std::string EntryHeader(const StatColumns& columns, Role role, size_t entry) {
  for (const GivenCell& g : Cells(columns, role))
    if (g.entry == entry) return g.header;
  return EntryName(role, entry);
}

// Without this step, statistics the file has no column for would replace the stored ones with 0.
// If homers are given as 0 they stay 0, while an extra statistic without a column takes its stored
// value.
void KeepUngiven(const StatColumns& columns, Role role, StatsArray& totals, const StatsArray& stored) {
  std::array<bool, std::tuple_size_v<StatsArray>> given{};
  for (size_t entry : GivenEntries(columns, role)) given[entry] = true;
  for (size_t entry = 0; entry < totals.size(); ++entry)
    if (!given[entry]) totals[entry] = stored[entry];
}

std::vector<std::string> LackedLines(const StatColumns& columns, const std::string& file,
                                     const std::string& consequence) {
  // At most one line for each role, and none for a role that lacks nothing. Refused headings are
  // added in brackets at the end.
  std::vector<std::string> lines;
  for (Role role : kBothRoles) {
    const std::vector<LackedStat>& lacked = columns.lacked[static_cast<size_t>(role)];
    if (lacked.empty()) continue;
    std::vector<std::string> names, counted, refused;
    for (const LackedStat& l : lacked) {
      names.push_back(l.rule->name);
      counted.push_back(l.rule->counted);
      if (!l.refused.empty())
        refused.push_back("its " + l.refused +
                          (role == Role::kPitcher
                               ? " is the batters' in a table of both roles"
                               : " is the pitchers' in a table of both roles, unless BBA gives theirs"));
    }
    std::string line = file + " gives no " + EitherOf(names) + ": the " + Listed(counted) + " of its " +
                       (role == Role::kPitcher ? "pitchers " : "batters ") + consequence;
    if (!refused.empty()) {
      line += " (";
      for (const std::string& r : refused) line += (r == refused.front() ? "" : "; ") + r;
      line += ")";
    }
    lines.push_back(line);
  }
  return lines;
}

size_t LackedCount(const StatColumns& columns) { return columns.lacked[0].size() + columns.lacked[1].size(); }

std::string LackedTitle(size_t stats, size_t files) {
  return Count(stats, "statistic the league needs is", "statistics the league needs are") +
         (files > 1 ? " missing from a file:" : " missing from the file:");
}

bool IsCombinedClub(std::string_view text) {
  std::string t = UpperCase(Stripped(std::string(text)));
  if (t == "TOT") return true;
  size_t digits = 0;
  while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
  // Accepts a count of clubs such as "2TM" or "3 Teams", with or without a blank between. Three
  // digits or more are not taken as a count and fall through to the dash test, which turns them
  // down.
  if (digits > 0 && digits <= 2) {
    std::string rest = Stripped(t.substr(digits));
    if (rest == "TM" || rest == "TMS" || rest == "TEAMS") return true;
  }
  // Dashes and blanks alone: "- - -", "---", and the typographic dashes.
  bool dash = false;
  // The typographic dashes take three bytes each in UTF-8, so the step depends on what was
  // matched. Near the end of the text compare sees fewer than three bytes and simply does not
  // match.
  for (size_t i = 0; i < t.size();) {
    if (t[i] == ' ') {
      ++i;
    } else if (t[i] == '-') {
      dash = true, ++i;
    } else if (t.compare(i, 3, "\xE2\x80\x93") == 0 || t.compare(i, 3, "\xE2\x80\x94") == 0 ||
               t.compare(i, 3, "\xE2\x88\x92") == 0) {
      dash = true, i += 3;  // en dash, em dash, minus sign
    } else {
      return false;
    }
  }
  // Requires at least one dash, so an empty or blank cell is not taken for a combined row.
  return dash;
}
