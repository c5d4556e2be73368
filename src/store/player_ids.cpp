/*
 * Converts between the text of the id file and a list of pairs. Reading throws at the first broken
 * rule, so a caller gets the whole list or none of it. Names are code page 437 in memory and UTF-8
 * in the text, converted on the way in and out. Writing checks nothing and relies on its caller
 * for valid pairs.
 */
#include "store/player_ids.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/cp437.h"
#include "platform/csv.h"
#include "platform/text.h"
#include "store/records.h"

namespace {

constexpr const char* kHeader[] = {"team", "row", "id", "name"};

// A whole number from `least` to `most` written alone.
bool Number(const std::string& text, int least, int most, int& n) {
  // The length test comes before std::stoi, so the value cannot pass 99 or overflow: "07" reads as
  // 7 and "007" is refused.
  if (text.empty() || text.size() > 2 || !AllDigits(text)) return false;
  n = std::stoi(text);
  return n >= least && n <= most;
}

bool Printable(const std::string& id) {
  // Blanks, control characters and bytes above 126 fail, whether char is signed or not.
  return std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

std::vector<IdPair> IdPairsOf(const std::string& text, const std::string& fileName) {
  CsvTable table;
  try {
    table = ReadCsv(text, fileName);
  } catch (const CsvError& e) {
    throw PlayerIdError{e.message};
  }
  std::map<std::string, size_t> column;
  // Columns are found by name, so their order in the file is free.
  for (size_t c = 0; c < table.header.size(); ++c) column[table.header[c]] = c;
  for (const char* name : kHeader)
    if (!column.count(name)) throw PlayerIdError{fileName + ": the column \"" + name + "\" is missing"};
  std::vector<IdPair> pairs;
  std::set<std::string> ids;
  std::set<std::pair<int, int>> rows;
  for (const CsvRow& r : table.rows) {
    const std::string where = fileName + ", line " + std::to_string(r.line) + ": ";
    auto field = [&](const char* name) { return Stripped(r.fields[column[name]]); };
    IdPair p;
    if (!Number(field("team"), 1, kTeamSlots, p.team))
      throw PlayerIdError{where + "the team \"" + field("team") + "\" is no team number from 1 to 15"};
    if (!Number(field("row"), 1, kRosterRows, p.row))
      throw PlayerIdError{where + "the row \"" + field("row") + "\" is no roster row from 1 to 30"};
    p.id = field("id");
    if (p.id.empty() || p.id.size() > kLongestPlayerId || !Printable(p.id))
      throw PlayerIdError{where + "an id is 1 to 40 letters, digits and marks, with no blank"};
    p.name = Utf8ToCp437(field("name"));
    if (!ids.insert(p.id).second) throw PlayerIdError{where + "the id " + p.id + " is given twice"};
    // The key is team and row together: row 12 may occur under teams 3 and 4, but not twice under
    // 3.
    if (!rows.insert({p.team, p.row}).second)
      throw PlayerIdError{where + "row " + std::to_string(p.row) + " of team " + std::to_string(p.team) +
                          " is given twice"};
    pairs.push_back(std::move(p));
  }
  return pairs;
}

std::string IdPairsText(std::vector<IdPair> pairs) {
  // The list was taken by value, so sorting leaves the caller's order alone.
  std::sort(pairs.begin(), pairs.end(),
            [](const IdPair& a, const IdPair& b) { return std::pair(a.team, a.row) < std::pair(b.team, b.row); });
  std::string text = CsvLine(std::vector<std::string>(std::begin(kHeader), std::end(kHeader)));
  for (const IdPair& p : pairs)
    text += CsvLine({std::to_string(p.team), std::to_string(p.row), p.id, Cp437ToUtf8(Trimmed(p.name))});
  return text;
}
