#include "rules/standings_history.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "calendar/date_text.h"
#include "platform/cp437.h"
#include "platform/csv.h"
#include "store/league_files.h"

namespace {

std::string PointsColumn(const CategoryRule& rule) { return std::string(rule.column) + " points"; }

std::vector<std::string> Header() {
  std::vector<std::string> header = {"season", "date", "team", "name", "place", "points"};
  for (const CategoryRule& rule : kCategoryRules) {
    header.push_back(rule.column);
    header.push_back(PointsColumn(rule));
  }
  return header;
}

// The shortest text that reads back as the same value.
std::string Number(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

float FloatOf(const std::string& text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int IntOf(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::vector<std::string> Fields(const HistoryLine& h) {
  std::vector<std::string> f = {std::to_string(h.season), h.date,          std::to_string(h.team), Cp437ToUtf8(h.name),
                                std::to_string(h.place),  Number(h.points)};
  for (int k = 0; k < kScoredCategories; ++k) {
    f.push_back(Number(h.values[static_cast<size_t>(k)]));
    f.push_back(Number(h.categoryPoints[static_cast<size_t>(k)]));
  }
  return f;
}

// By season, day and place; a line whose date the file does not give as a
// date comes first in its season. Each date is read once.
void InOrder(std::vector<HistoryLine>& lines) {
  struct Keyed {
    std::optional<Date> day;
    HistoryLine line;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(lines.size());
  for (HistoryLine& h : lines) keyed.push_back({DateFromText(h.date), std::move(h)});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.line.season != b.line.season) return a.line.season < b.line.season;
    if (a.day != b.day) return a.day < b.day;
    return a.line.place < b.line.place;
  });
  for (size_t k = 0; k < keyed.size(); ++k) lines[k] = std::move(keyed[k].line);
}

}  // namespace

std::vector<HistoryLine> HistoryOf(const Standings& s, const League& league, Date date, int season) {
  std::vector<HistoryLine> day;
  const std::vector<int> order = s.Order();
  const Category& final = s.categories[kLeagueStandings];
  for (size_t p = 0; p < order.size(); ++p) {
    HistoryLine h;
    h.season = season;
    h.date = DateText(date);
    h.team = order[p];
    h.name = league.TeamNames[static_cast<size_t>(h.team)];
    h.place = static_cast<int>(p + 1);
    h.points = final.places[p].value;  // the standings' value is the total of the points
    for (int k = 0; k < kScoredCategories; ++k)
      for (const Place& place : s.categories[static_cast<size_t>(k)].places)
        if (place.team == h.team) {
          h.values[static_cast<size_t>(k)] = place.value;
          h.categoryPoints[static_cast<size_t>(k)] = place.points;
        }
    day.push_back(h);
  }
  return day;
}

std::vector<HistoryLine> ReadHistory(const League& league) {
  std::string bytes;
  std::vector<HistoryLine> lines;
  if (!ReadLeagueBytes(league, kHistoryFile, bytes)) return lines;
  const CsvTable table = ReadCsv(bytes, kHistoryFile);
  std::map<std::string, size_t> column;
  for (size_t c = 0; c < table.header.size(); ++c) column[table.header[c]] = c;
  for (const std::string& name : Header())
    if (!column.count(name)) throw CsvError{std::string(kHistoryFile) + ": the column \"" + name + "\" is missing"};
  auto field = [&](const CsvRow& row, const std::string& name) -> const std::string& {
    return row.fields[column[name]];
  };
  for (const CsvRow& row : table.rows) {
    HistoryLine h;
    h.season = IntOf(field(row, "season"));
    h.date = field(row, "date");
    h.team = IntOf(field(row, "team"));
    h.name = Utf8ToCp437(field(row, "name"));
    h.place = IntOf(field(row, "place"));
    h.points = FloatOf(field(row, "points"));
    for (size_t k = 0; k < kScoredCategories; ++k) {
      h.values[k] = FloatOf(field(row, kCategoryRules[k].column));
      h.categoryPoints[k] = FloatOf(field(row, PointsColumn(kCategoryRules[k])));
    }
    lines.push_back(h);
  }
  InOrder(lines);
  return lines;
}

void RecordHistory(League& league, const std::vector<HistoryLine>& day) {
  if (day.empty()) return;
  std::vector<HistoryLine> lines;
  try {
    lines = ReadHistory(league);
  } catch (const CsvError&) {
    return;  // never overwrite a history that someone may still mend
  }
  std::erase_if(lines, [&](const HistoryLine& h) { return h.season == day[0].season && h.date == day[0].date; });
  lines.insert(lines.end(), day.begin(), day.end());
  InOrder(lines);
  std::string bytes = CsvLine(Header());
  for (const HistoryLine& h : lines) bytes += CsvLine(Fields(h));
  WriteLeagueBytes(league, kHistoryFile, bytes);
}
