#include "rules/standings_history.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "calendar/date_text.h"
#include "platform/cp437.h"
#include "platform/csv.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/season_archive.h"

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

// Where a day goes in the file's order: by season, then by date; a day
// whose date the file does not give as a date comes first in its season.
using DayKey = std::pair<int, std::optional<Date>>;

DayKey KeyOf(int season, const std::string& date) { return {season, DateFromText(date)}; }

// By season, day and place. Each date is read once.
void InOrder(std::vector<HistoryLine>& lines) {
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
std::vector<HistoryLine> LinesOf(const std::string& bytes, const std::string& fileName) {
  std::vector<HistoryLine> lines;
  const CsvTable table = ReadCsv(bytes, fileName);
  std::map<std::string, size_t> column;
  for (size_t c = 0; c < table.header.size(); ++c) column[table.header[c]] = c;
  for (const std::string& name : Header())
    if (!column.count(name)) throw CsvError{fileName + ": the column \"" + name + "\" is missing"};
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

// A history file of the data directory or the archive ("archive\1995\history.dat").
std::vector<HistoryLine> HistoryFile(const League& league, const std::string& dosName) {
  std::string bytes;
  if (!ReadLeagueBytes(league, dosName, bytes)) return {};
  std::string shown = dosName;
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return LinesOf(bytes, shown);
}

std::string DayText(const std::vector<HistoryLine>& day) {
  std::string text;
  for (const HistoryLine& h : day) text += CsvLine(Fields(h));
  return text;
}

// The whole history read, the day put in and all of it written again in
// the program's layout.
void Rewrite(League& league, const std::vector<HistoryLine>& day) {
  std::vector<HistoryLine> lines;
  try {
    lines = ReadHistory(league);
  } catch (const CsvError&) {
    return;  // never overwrite a history that someone may still mend
  }
  std::erase_if(lines, [&](const HistoryLine& h) { return h.season == day[0].season && h.date == day[0].date; });
  lines.insert(lines.end(), day.begin(), day.end());
  InOrder(lines);
  WriteLeagueBytes(league, kHistoryFile, CsvLine(Header()) + DayText(lines));
}

// The day put in among the last records of a file in the program's layout,
// read from the end back to the first day before it: the records of later
// days stay after it as they are, the day's old ones go. False, with the
// bytes as they were, when the file is of another layout or no CSV.
bool PutInFromTheEnd(std::string& bytes, const std::vector<HistoryLine>& day) {
  const std::string header = CsvLine(Header());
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
  std::string tail = DayText(day);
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

}  // namespace

std::vector<HistoryLine> HistoryOf(const Standings& s, const League& league, Date date, int season) {
  std::vector<HistoryLine> day;
  const std::vector<int> order = s.Order();
  const Category& overall = s.categories[kLeagueStandings];
  for (size_t p = 0; p < order.size(); ++p) {
    HistoryLine h;
    h.season = season;
    h.date = DateText(date);
    h.team = order[p];
    h.name = league.TeamNames[static_cast<size_t>(h.team)];
    h.place = static_cast<int>(p + 1);
    h.points = overall.places[p].value;  // the standings' value is the total of the points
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

std::vector<HistoryLine> ReadHistory(const League& league) { return HistoryFile(league, kHistoryFile); }

std::optional<std::vector<HistoryLine>> ArchivedHistory(const League& league, int year) {
  const std::vector<std::string> copies = ArchivedSeasons(league, year);
  if (copies.empty()) return std::nullopt;
  std::vector<HistoryLine> lines;
  for (const std::string& copy : copies) {
    std::vector<HistoryLine> held = HistoryFile(league, copy + "\\" + kHistoryFile);
    std::erase_if(held, [year](const HistoryLine& h) { return h.season != year; });
    std::set<std::string> days;
    for (const HistoryLine& h : held) days.insert(h.date);
    std::erase_if(lines, [&days](const HistoryLine& h) { return days.count(h.date) > 0; });
    lines.insert(lines.end(), held.begin(), held.end());
  }
  InOrder(lines);
  return lines;
}

void RecordHistory(League& league, const std::vector<HistoryLine>& day) {
  if (day.empty()) return;
  FileImage& image = TouchFile(league, kHistoryFile);
  if (!image.exists || image.content.empty()) {
    image.content = CsvLine(Header()) + DayText(day);
    image.exists = true;
    return;
  }
  if (!PutInFromTheEnd(image.content, day)) Rewrite(league, day);
}

void StartNextSeasonHistory(League& league) {
  std::string bytes;
  if (ReadLeagueBytes(league, kHistoryFile, bytes)) ReplaceInArchive(league, kHistoryFile, bytes);
  WriteLeagueBytes(league, kHistoryFile, CsvLine(Header()));
}
