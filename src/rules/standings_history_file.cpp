#include "rules/standings_history_file.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "platform/cp437.h"
#include "platform/csv.h"
#include "store/league_names.h"
#include "values/date_text.h"

namespace {

constexpr const char* kDayColumns[] = {"season", "date", "team", "name", "place", "points"};
constexpr const char* kPointsEnd = " points";

std::string PointsColumn(const std::string& column) { return column + kPointsEnd; }

std::vector<std::string> Header(const HistoryColumns& columns) {
  std::vector<std::string> header(std::begin(kDayColumns), std::end(kDayColumns));
  for (const std::string& column : columns) {
    header.push_back(column);
    header.push_back(PointsColumn(column));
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

std::vector<std::string> Fields(const HistoryLine& h, const HistoryColumns& columns) {
  std::vector<std::string> f = {std::to_string(h.season), h.date,          std::to_string(h.team), Cp437ToUtf8(h.name),
                                std::to_string(h.place),  Number(h.points)};
  for (const std::string& column : columns) {
    float value = 0, points = 0;
    for (size_t k = 0; k < h.columns.size(); ++k)
      if (h.columns[k] == column) value = h.values[k], points = h.categoryPoints[k];
    f.push_back(Number(value));
    f.push_back(Number(points));
  }
  return f;
}

// Where a day goes in the file's order: by season, then by date; a day
// whose date the file does not give as a date comes first in its season.
using DayKey = std::pair<int, std::optional<Date>>;

DayKey KeyOf(int season, const std::string& date) { return {season, DateFromText(date)}; }

}  // namespace

HistoryColumns HistoryColumnsOf(const Scoring& scoring) {
  HistoryColumns columns;
  for (const CategoryRule* rule : scoring.categories) columns.push_back(scoring.Column(*rule));
  return columns;
}

std::string HistoryHeaderLine(const HistoryColumns& columns) { return CsvLine(Header(columns)); }

// By season, day and place. Each date is read once.
void InHistoryOrder(std::vector<HistoryLine>& lines) {
  struct Keyed {
    DayKey day;
    HistoryLine line;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(lines.size());
  for (HistoryLine& h : lines) keyed.push_back({KeyOf(h.season, h.date), std::move(h)});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.day != b.day) return a.day < b.day;
    return a.line.place < b.line.place;
  });
  for (size_t k = 0; k < keyed.size(); ++k) lines[k] = std::move(keyed[k].line);
}

// The lines of a history file's bytes (its columns found by name), in order.
std::vector<HistoryLine> HistoryLinesOf(const std::string& bytes, const std::string& fileName) {
  std::vector<HistoryLine> lines;
  const CsvTable table = ReadCsv(bytes, fileName);
  std::map<std::string, size_t> column;
  for (size_t c = 0; c < table.header.size(); ++c) column[table.header[c]] = c;
  for (const char* name : kDayColumns)
    if (!column.count(name)) throw CsvError{fileName + ": the column \"" + name + "\" is missing"};
  HistoryColumns categories;
  for (const std::string& name : table.header) {
    const bool ofTheDay = std::find(std::begin(kDayColumns), std::end(kDayColumns), name) != std::end(kDayColumns);
    if (!ofTheDay && !name.ends_with(kPointsEnd) && column.count(PointsColumn(name))) categories.push_back(name);
  }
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
    h.columns = categories;
    for (const std::string& c : categories) {
      h.values.push_back(FloatOf(field(row, c)));
      h.categoryPoints.push_back(FloatOf(field(row, PointsColumn(c))));
    }
    lines.push_back(h);
  }
  InHistoryOrder(lines);
  return lines;
}

std::string HistoryDayText(const std::vector<HistoryLine>& day, const HistoryColumns& columns) {
  std::string text;
  for (const HistoryLine& h : day) text += CsvLine(Fields(h, columns));
  return text;
}

// The day put in among the last records of a file in the program's layout,
// read from the end back to the first day before it: the records of later
// days stay after it as they are, the day's old ones go. False, with the
// bytes as they were, when the file is of another layout or no CSV.
bool PutDayInFromTheEnd(std::string& bytes, const std::vector<HistoryLine>& day) {
  const std::string header = HistoryHeaderLine(day[0].columns);
  if (bytes.compare(0, header.size(), header) != 0) return false;
  std::vector<size_t> starts;
  if (!CsvRecordStarts(bytes, header.size(), starts)) return false;
  const DayKey key = KeyOf(day[0].season, day[0].date);
  size_t at = bytes.size();
  std::vector<std::pair<size_t, size_t>> later;  // the records kept after the day, the last first
  try {
    for (size_t k = starts.size(); k-- > 0;) {
      const size_t begin = starts[k], end = k + 1 < starts.size() ? starts[k + 1] : bytes.size();
      std::vector<std::string> fields = CsvRecordAt(bytes, begin, kHistoryFile);
      const bool blank = std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
      if (!blank) {
        fields.resize(std::max<size_t>(fields.size(), 2));
        const int season = IntOf(fields[0]);
        if (KeyOf(season, fields[1]) < key) break;
        if (season == day[0].season && fields[1] == day[0].date) {
          at = begin;
          continue;
        }
      }
      later.emplace_back(begin, end);
      at = begin;
    }
  } catch (const CsvError&) {
    return false;
  }
  std::string tail = HistoryDayText(day, day[0].columns);
  for (auto r = later.rbegin(); r != later.rend(); ++r) {
    tail.append(bytes, r->first, r->second - r->first);
    if (tail.back() != '\n' && tail.back() != '\r') tail += "\r\n";
  }
  if (at == bytes.size() && bytes.back() != '\n' && bytes.back() != '\r') {
    bytes += "\r\n";  // a last line without its end, as an editor may leave it
    at = bytes.size();
  }
  bytes.replace(at, std::string::npos, tail);
  return true;
}
