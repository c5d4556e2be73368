#include "cli/stat_table.h"

#include <initializer_list>
#include <map>

#include "cli/verb_league.h"
#include "platform/text.h"
#include "platform/visible_text.h"

namespace {

// The statistics columns of each role, by their slot 1-6.
const std::array<std::vector<const char*>, 2> kSlotColumns = {
    std::vector<const char*>{"AB", "H", "HR", "RBI", "SB"},
    std::vector<const char*>{"W", "SV", "IP", "H", "ER", "BB"},
};

constexpr int kHitsSlot = 4;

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
  bool ok = digits > 0 && digits <= 5;
  float value = ok ? static_cast<float>(std::stoi(t.substr(0, digits))) : 0;
  if (ok && digits < t.size()) {
    const bool thirds =
        innings && t.size() == digits + 2 && t[digits] == '.' && t[digits + 1] >= '0' && t[digits + 1] <= '2';
    if (innings && !thirds && t[digits] == '.') {
      why = column + " " + Visible(t) + ": the decimal of innings is .0, .1 or .2 (thirds)";
      return std::nullopt;
    }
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
  return static_cast<float>(outs / 3) + static_cast<float>(outs % 3) / 10;
}

}  // namespace

namespace {

std::map<std::string, int> Headers(const std::vector<std::string>& header) {
  std::map<std::string, int> at;
  for (size_t c = 0; c < header.size(); ++c) at[UpperCase(Stripped(header[c]))] = Index(c);
  return at;
}

int Find(const std::map<std::string, int>& at, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (auto it = at.find(n); it != at.end()) return it->second;
  return -1;
}

}  // namespace

StatColumns StatisticsColumnsOf(const std::vector<std::string>& header, const std::string& file) {
  const std::map<std::string, int> at = Headers(header);
  StatColumns c;
  const bool batters = at.count("AB") > 0;
  const bool pitchers = at.count("IP") > 0 || at.count("IPOUTS") > 0;
  c.roles = {batters, pitchers};
  for (auto& slots : c.slots) slots.fill(-1);
  std::vector<std::string> missing;
  for (Role role : {Role::kBatter, Role::kPitcher}) {
    const size_t r = static_cast<size_t>(role);
    if (!c.roles[r]) continue;
    for (int k = 1; k <= SlotCount(role); ++k) {
      const std::string wanted = SlotHeader(c, role, k);
      int& column = c.slots[r][static_cast<size_t>(k)];
      if (role == Role::kPitcher && k == kHitsSlot && !batters) {
        column = Find(at, {"HA", "H"});
      } else if (role == Role::kPitcher && k == kInningsSlot) {
        column = Find(at, {"IP"});
        if (column < 0) column = Find(at, {"IPOUTS"}), c.inningsInOuts = true;
      } else {
        column = Find(at, {wanted.c_str()});
      }
      if (column < 0) missing.push_back(wanted);
    }
  }
  if (!missing.empty()) {
    std::string list;
    for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
    throw VerbError{file + ": the column" + (missing.size() > 1 ? "s " : " ") + list +
                    (missing.size() > 1 ? " are" : " is") + " missing"};
  }
  return c;
}

StatColumns ColumnsOf(const std::vector<std::string>& header, const std::string& file) {
  const std::map<std::string, int> at = Headers(header);
  const int name = Find(at, {"NAME", "PLAYER", "PLAYER NAME"});
  const int club = Find(at, {"CLUB", "TEAM", "TM", "MLB TEAM", "ORG", "TEAMID"});
  if (name < 0) throw VerbError{file + ": no column names the players (a header of \"name\" or \"player\")"};
  if (club < 0) throw VerbError{file + ": no column names the players' clubs (a header of \"club\" or \"team\")"};
  if (at.count("AB") == 0 && at.count("IP") == 0 && at.count("IPOUTS") == 0)
    throw VerbError{file + ": the header names neither AB (batters' totals) nor IP (pitchers' totals)"};
  StatColumns c = StatisticsColumnsOf(header, file);
  c.name = name;
  c.club = club;
  c.id = Find(at, kIdHeaders);
  return c;
}

const char* SlotName(Role role, int slot) {
  return kSlotColumns[static_cast<size_t>(role)][static_cast<size_t>(slot - 1)];
}

int SlotCount(Role role) { return Index(kSlotColumns[static_cast<size_t>(role)].size()); }

const char* SlotHeading(Role role, int slot) {
  return role == Role::kPitcher && slot == kHitsSlot ? "HA" : SlotName(role, slot);
}

std::string SlotHeader(const StatColumns& columns, Role role, int slot) {
  if (role == Role::kPitcher && slot == kInningsSlot && columns.inningsInOuts) return "IPouts";
  return columns.roles[0] ? SlotHeading(role, slot) : SlotName(role, slot);
}

bool RowHasRole(const StatColumns& columns, const CsvRow& row, Role role) {
  const size_t r = static_cast<size_t>(role);
  if (!columns.roles[r]) return false;
  for (size_t k = 1; k <= kSlotColumns[r].size(); ++k)
    if (!Stripped(row.fields[static_cast<size_t>(columns.slots[r][k])]).empty()) return true;
  return false;
}

std::optional<StatsArray> RowTotals(const StatColumns& columns, const CsvRow& row, Role role, std::string& why) {
  const size_t r = static_cast<size_t>(role);
  StatsArray totals{};
  for (int k = 1; k <= SlotCount(role); ++k) {
    const std::string& cell = row.fields[static_cast<size_t>(columns.slots[r][static_cast<size_t>(k)])];
    const bool innings = role == Role::kPitcher && k == kInningsSlot;
    const std::string header = SlotHeader(columns, role, k);
    const std::optional<float> v =
        innings && columns.inningsInOuts ? InningsOfOuts(cell, header, why) : Total(cell, innings, header, why);
    if (!v) return std::nullopt;
    totals[static_cast<size_t>(k)] = *v;
  }
  return totals;
}

bool IsCombinedClub(std::string_view text) {
  std::string t = UpperCase(Stripped(std::string(text)));
  if (t == "TOT") return true;
  size_t digits = 0;
  while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
  if (digits > 0 && digits <= 2) {
    std::string rest = Stripped(t.substr(digits));
    if (rest == "TM" || rest == "TMS" || rest == "TEAMS") return true;
  }
  // Dashes and blanks alone: "- - -", "---", and the typographic dashes.
  bool dash = false;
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
  return dash;
}
