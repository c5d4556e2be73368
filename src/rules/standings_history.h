// The standings of every day they were calculated, kept in history.dat (kHistoryFile) in
// the data directory (CSV, one line per team and day), so that the race can
// be followed over a season.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/standings_history_file.h"
#include "rules/standings_ranking.h"
#include "store/change.h"
#include "store/league.h"
#include "store/league_names.h"
#include "values/date.h"

// The lines of a day's standings, first place first.
std::vector<HistoryLine> HistoryOf(const Standings& standings, const League& league, Date date, int season);

// The history as the file holds it, ordered by season and date; empty when
// there is none yet. Throws CsvError when the file cannot be read.
std::vector<HistoryLine> ReadHistory(const League& league);

// The history of the season `year` as the archive keeps it: its days in the
// copies of that year (ArchivedSeasons), a day that more than one copy
// holds as the last one has it; none when the archive has no copy of the
// year. Throws CsvError when a copy's history cannot be read.
std::optional<std::vector<HistoryLine>> ArchivedHistory(const League& league, int year);

// The day's lines in place of any the same day had, in the change under
// way. A day later than the file's last (the usual case) is added at the
// end, the fields of the last line alone read; an earlier day goes in
// among the days after it, which stay as they are. A file of an older
// layout is read and written anew in the program's; a history that cannot
// be read is left as it is.
void RecordHistory(Change& change, const std::vector<HistoryLine>& day);

// At the close-out, after ArchiveSeason in its change: the season's copy of
// the history gets what the change added (the final standings), and the
// league starts the next season with an empty history.
void StartNextSeasonHistory(Change& change);
