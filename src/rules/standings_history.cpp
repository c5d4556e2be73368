/*
 * Turns a computed ranking into one line per team for a day and keeps those lines in the league's
 * history file. RecordHistory tries to splice the day in near the file's end and falls back on
 * Rewrite, which parses, merges and sorts everything. The live file and the archived copies are
 * both read through HistoryFile.
 */
#include "rules/standings_history.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/csv.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/season_archive.h"
#include "values/date_text.h"

namespace {

// A history file of the data directory or the archive ("archive\1995\history.dat").
std::vector<HistoryLine> HistoryFile(const League& league, const std::string& dosName) {
  std::string bytes;
  if (!ReadLeagueBytes(league, dosName, bytes)) return {};
  std::string shown = dosName;
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return HistoryLinesOf(bytes, shown);
}

// The whole history read, the day put in and all of it written again in
// the program's layout.
void Rewrite(Change& change, const std::vector<HistoryLine>& day) {
  League& league = change.league();
  std::vector<HistoryLine> lines;
  try {
    lines = ReadHistory(league);
  } catch (const CsvError&) {
    return;  // never overwrite a history that someone may still mend
  }
  // Taking out the same season and date first makes recording a day twice replace it. day must not
  // be empty, as day[0] speaks for all its lines.
  std::erase_if(lines, [&](const HistoryLine& h) { return h.season == day[0].season && h.date == day[0].date; });
  lines.insert(lines.end(), day.begin(), day.end());
  InHistoryOrder(lines);
  // The new day's columns decide the layout: a category only older lines have is dropped, and one
  // they lack is written as 0.
  WriteLeagueBytes(change, kHistoryFile, HistoryHeaderLine(day[0].columns) + HistoryDayText(lines, day[0].columns));
}

}  // namespace

std::vector<HistoryLine> HistoryOf(const Standings& s, const League& league, Date date, int season) {
  std::vector<HistoryLine> day;
  const std::vector<int> order = s.Order();
  const Category& overall = s.Overall();
  const HistoryColumns columns = HistoryColumnsOf(s.scoring);
  for (size_t p = 0; p < order.size(); ++p) {
    HistoryLine h;
    h.season = season;
    h.date = DateText(date);
    h.team = order[p];
    h.name = league.TeamNames[static_cast<size_t>(h.team)];
    // Places run on through ties: two teams level at the top get 1 and 2.
    h.place = static_cast<int>(p + 1);
    h.points = overall.places[p].value;  // the standings' value is the total of the points
    h.columns = columns;
    h.values.assign(columns.size(), 0);
    h.categoryPoints.assign(columns.size(), 0);
    // Column k is category k because both follow the scoring's order; the overall standings come
    // after them and are not reached.
    for (size_t k = 0; k < columns.size(); ++k)
      for (const Place& place : s.categories[k].places)
        if (place.team == h.team) {
          h.values[k] = place.value;
          h.categoryPoints[k] = place.points;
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
    // A later copy replaces whole days, not single lines, so a day never mixes teams from two
    // copies.
    std::set<std::string> days;
    for (const HistoryLine& h : held) days.insert(h.date);
    std::erase_if(lines, [&days](const HistoryLine& h) { return days.count(h.date) > 0; });
    lines.insert(lines.end(), held.begin(), held.end());
  }
  InHistoryOrder(lines);
  return lines;
}

void RecordHistory(Change& change, const std::vector<HistoryLine>& day) {
  if (day.empty()) return;
  FileImage& image = TouchFile(change, kHistoryFile);
  if (!image.exists || image.content.empty()) {
    image.content = HistoryHeaderLine(day[0].columns) + HistoryDayText(day, day[0].columns);
    image.exists = true;
    return;
  }
  // A failed splice leaves the content untouched, so the old history survives if Rewrite cannot
  // read it either.
  if (!PutDayInFromTheEnd(image.content, day)) Rewrite(change, day);
}

void StartNextSeasonHistory(Change& change) {
  League& league = change.league();
  std::string bytes;
  // The bytes must reach the archive before the next statement leaves only a header in the
  // league's file.
  if (ReadLeagueBytes(league, kHistoryFile, bytes)) ReplaceInArchive(change, kHistoryFile, bytes);
  WriteLeagueBytes(change, kHistoryFile, HistoryHeaderLine(HistoryColumnsOf(ReadScoring(league))));
}
