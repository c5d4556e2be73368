#include "cli/exports.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

#include "cli/stat_table.h"
#include "platform/cp437.h"
#include "platform/csv.h"
#include "platform/text.h"
#include "rules/extra_stats.h"
#include "rules/scoring.h"
#include "rules/standings_history.h"
#include "rules/standings_ranking.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "store/position_table.h"
#include "store/season_archive.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/numbers.h"

namespace {

// Fixed(2.5, 2) is "2.50". A text of more than 47 characters would be cut to the buffer, not run
// past it.
std::string Fixed(double value, int places) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

// Goes through whole cents first, so the two decimals are those of the Cents amount and not the
// tail of a binary fraction: 3.1 gives "3.10".
std::string Money(double dollars) { return Fixed(ToDollars(ToCents(dollars)), 2); }

// "Sunday, October 1, 1995": the date written out as a reader expects it.
std::string AsOf(Date date) {
  return DayName(date) + ", " + MonthName(date) + " " + std::to_string(date.Day()) + ", " + std::to_string(date.Year());
}

Report Titled(League& league, const std::string& what, const Today& today) {
  Report r;
  r.title = LeagueTextUtf8(ReadHeader(league).LeagueName);
  r.subtitle = what + " as of " + AsOf(today.CurrentDate);
  return r;
}

// Each category's value and its points, in the categories' order: the
// columns' headings, and the cells of a team's day.
void AddCategoryHeadings(Table& t, const HistoryColumns& columns) {
  for (const std::string& column : columns) {
    const std::string heading = HeadingOfColumn(column);
    t.header.push_back(heading);
    t.header.push_back(heading + " pts");
  }
}

// The values as the standings' screens and News.dat show them: as computed
// (an ERA to 3 places, the ratio to 4, the average to 5: 3.367, 1.2915,
// .28571), without the blank in front.
void AddCategoryCells(std::vector<std::string>& row, const HistoryLine& h) {
  for (size_t k = 0; k < h.values.size(); ++k) {
    row.push_back(BareNumberText(h.values[k]));
    row.push_back(BareNumberText(h.categoryPoints[k]));
  }
}

// The values and points of the original eight fill a desktop's page side
// by side; of more categories, the page shows each one's points under its
// value, or it would not fit.
constexpr size_t kCategoriesSideBySide = kScoredCategories;

// The total points and each category's value and points after it, the
// table's last columns: the page sets each apart from the one before.
void LayOutCategoryColumns(Table& t, size_t categories) {
  const int points = static_cast<int>(t.header.size()) - 1 - 2 * static_cast<int>(categories);
  t.ruled = {points};
  for (int k = 0; k < static_cast<int>(categories); ++k) {
    const int value = points + 1 + 2 * k;
    t.ruled.push_back(value);
    if (categories > kCategoriesSideBySide) t.details.push_back({value + 1, value});
  }
}

Report StandingsExport(VerbLeague& verb) {
  League& league = verb.league;
  if (StatUpdateStopped(league))
    throw VerbError{
        "a stat update is stopped half-way: the standings would count half-entered totals; finish it first"};
  const Standings s = ComputeStandings(league, verb.scoring);
  const std::vector<HistoryLine> day = HistoryOf(s, league, verb.today.CurrentDate, verb.today.CurrentYear);
  Report r = Titled(league, "Standings", verb.today);
  const HistoryColumns columns = HistoryColumnsOf(s.scoring);
  r.table.header = {"Place", "Team", "Owner", "Points"};
  AddCategoryHeadings(r.table, columns);
  r.table.numeric.assign(r.table.header.size(), true);
  r.table.numeric[1] = r.table.numeric[2] = false;
  r.table.key = 1;
  r.table.details = {{2, 1}};  // the owner under his team
  LayOutCategoryColumns(r.table, columns.size());
  for (const HistoryLine& h : day) {
    std::vector<std::string> row = {std::to_string(h.place), LeagueTextUtf8(h.name),
                                    LeagueTextUtf8(league.OwnerNames[static_cast<size_t>(h.team)]),
                                    BareNumberText(h.points)};
    AddCategoryCells(row, h);
    r.table.rows.push_back(row);
  }
  return r;
}

// A slot of the active statistics as the rosters give it: the innings (and
// the batter's home runs that share their slot) as their number text.
std::string SlotText(const StatLine& a, int slot) {
  switch (slot) {
    case 1: return std::to_string(a.s1);
    case 2: return std::to_string(a.s2);
    case kInningsSlot: return BareNumberText(a.s3);
    case 4: return std::to_string(a.s4);
    case 5: return std::to_string(a.s5);
    default: return std::to_string(a.s6);
  }
}

// A statistics column of the rosters: a slot of a role's six, or one of
// the extra statistics that the league's scoring needs.
struct RosterStatistic {
  Role role;
  int slot;                              // 1-6, or the extra slot
  const ExtraStatRule* extra = nullptr;  // null for one of the six
};

// The pitching statistics, then the batting: each role's six, then its
// extra statistics.
std::vector<RosterStatistic> RosterStatistics(const Scoring& scoring) {
  std::vector<RosterStatistic> columns;
  for (Role role : {Role::kPitcher, Role::kBatter}) {
    for (int slot = 1; slot <= SlotCount(role); ++slot) columns.push_back({role, slot});
    for (const ExtraStatRule* e : ExtraStatsNeeded(scoring, SideOf(role))) columns.push_back({role, e->slot, e});
  }
  return columns;
}

// A column's heading: an extra statistic's short name, a slot's as the
// tables of both roles name it. Beside the batters' walks the pitchers'
// are "BBA" (walks allowed), as their hits are "HA" beside the batters' H.
std::string RosterHeading(const RosterStatistic& c, const std::vector<RosterStatistic>& columns) {
  if (c.extra) return c.extra->name;
  const std::string heading = SlotHeading(c.role, c.slot);
  for (const RosterStatistic& other : columns)
    if (other.extra && other.role != c.role && heading == other.extra->name) return heading + "A";
  return heading;
}

// Each role's statistics are set apart from what comes before them. With
// the extra statistics both roles' do not fit a desktop's page side by
// side: it shows each team's pitchers and batters in tables of their own.
void AddRosterColumns(Table& t, const std::vector<RosterStatistic>& statistics) {
  t.header = {"Team", "Player", "Position", "Club", "Salary", "Contract", "Guaranteed"};
  t.numeric = {false, false, false, false, true, true, false};
  std::vector<std::vector<int>> roles;
  bool extras = false;
  for (size_t k = 0; k < statistics.size(); ++k) {
    const int column = static_cast<int>(t.header.size());
    if (k == 0 || statistics[k].role != statistics[k - 1].role) {
      t.ruled.push_back(column);
      roles.emplace_back();
    }
    roles.back().push_back(column);
    extras = extras || statistics[k].extra;
    t.header.push_back(RosterHeading(statistics[k], statistics));
  }
  t.numeric.resize(t.header.size(), true);
  t.key = 1;
  if (extras) t.apart = roles;
}

std::vector<std::string> RosterRow(const League& league, int team, const PlayerRecord& p,
                                   const std::vector<RosterStatistic>& statistics) {
  std::vector<std::string> cells = {LeagueTextUtf8(league.TeamNames[static_cast<size_t>(team)]),
                                    LeagueTextUtf8(p.PlayerName),
                                    LeagueTextUtf8(PositionLongName(p.Position)),
                                    LeagueTextUtf8(league.clubs.FullName(p.MlTeam)),
                                    Money(p.Salary),
                                    std::to_string(p.ContractThrough),
                                    p.Guaranteed == 1 ? "yes" : ""};
  const StatLine a = Active(p);
  const Role role = IsPitcher(p.Position) ? Role::kPitcher : Role::kBatter;
  for (const RosterStatistic& c : statistics)
    cells.push_back(c.role != role ? "" : c.extra ? std::to_string(a.Extra(c.slot)) : SlotText(a, c.slot));
  return cells;
}

Report RostersExport(VerbLeague& verb) {
  League& league = verb.league;
  Report r = Titled(league, "Rosters", verb.today);
  r.notes = {"Statistics are the active ones: what counts for the team."};
  const std::vector<RosterStatistic> statistics = RosterStatistics(verb.scoring);
  AddRosterColumns(r.table, statistics);
  r.groupColumn = 0;
  r.empty = "No players on the roster.";
  for (int t = 1; t <= league.TeamCount; ++t) {
    r.parts.push_back({LeagueTextUtf8(league.TeamNames[static_cast<size_t>(t)]), 0});
    for (int row = 1; row <= kRosterRows; ++row) {
      const PlayerRecord p = ReadPlayer(league, t, row);
      if (ReadsAsEmpty(p.PlayerName)) continue;
      r.table.rows.push_back(RosterRow(league, t, p, statistics));
      ++r.parts.back().rows;
    }
  }
  return r;
}

Report TransactionsExport(VerbLeague& verb) {
  League& league = verb.league;
  Report r = Titled(league, "Transactions since the last newsletter", verb.today);
  r.table.header = {"Transaction"};
  r.table.numeric = {false};
  r.empty = "No transactions since the last newsletter.";
  if (!LeagueFileExists(league, "transact.dat")) return r;
  for (const std::string& line : ReadLeagueLines(league, "transact.dat")) {
    if (Stripped(line).empty() || Stripped(line) == "*** TRANSACTIONS ***") continue;
    r.table.rows.push_back({LeagueTextUtf8(line)});
  }
  return r;
}

Report MoneyExport(VerbLeague& verb) {
  League& league = verb.league;
  if (league.IsDraftLeague()) throw VerbError{"a draft league has no money: no funds, fees or prize fund"};
  Report r = Titled(league, "Money", verb.today);
  const double fund = ReadHeader(league).PrizeFund;
  r.notes = {"Prize fund: $" + Money(fund)};
  r.table.header = {"Item", "Team", "Funds", "Amount due"};
  r.table.numeric = {false, false, true, true};
  r.table.key = 1;
  for (int t = 1; t <= league.TeamCount; ++t) {
    const TeamRecord team = ReadTeam(league, t);
    r.table.rows.push_back(
        {"team", LeagueTextUtf8(team.TeamName), Money(team.Funds), Fixed(ToDollars(AmountDueOf(team)), 2)});
  }
  r.table.rows.push_back({"prize fund", "", Money(fund), ""});
  return r;
}

// The league's history, or the one the archive keeps of `season`.
std::vector<HistoryLine> HistoryLines(const League& league, int season) {
  // Damage in either source comes up as CsvError and leaves as VerbError with the same message. A
  // season of 0 means the league's own history.
  try {
    if (season == 0) return ReadHistory(league);
    std::optional<std::vector<HistoryLine>> archived = ArchivedHistory(league, season);
    if (!archived)
      throw VerbError{"export: the archive holds no " + std::to_string(season) + " season (no folder " +
                      kArchiveFolder + "/" + std::to_string(season) + " below the data directory)"};
    return std::move(*archived);
  } catch (const CsvError& e) {
    throw VerbError{e.message};
  }
}

// The race of the latest season: each team's points, day by day, by its
// name. The legend follows the last day's standings; a team missing from
// them (renamed since) comes after.
std::string RaceChart(const std::vector<HistoryLine>& lines) {
  int season = 0;
  for (const HistoryLine& h : lines) season = std::max(season, h.season);
  std::vector<std::string> dates;
  std::vector<ChartSeries> series;
  std::map<std::string, size_t> byName;
  auto seriesOf = [&](const HistoryLine& h) -> ChartSeries& {
    const std::string name = LeagueTextUtf8(h.name);
    if (!byName.count(name)) {
      byName[name] = series.size();
      series.push_back({name, {}});
    }
    return series[byName[name]];
  };
  std::vector<const HistoryLine*> lastDay;
  for (const HistoryLine& h : lines)
    if (h.season == season && h.date == lines.back().date) lastDay.push_back(&h);
  std::stable_sort(lastDay.begin(), lastDay.end(),
                   [](const HistoryLine* a, const HistoryLine* b) { return a->place < b->place; });
  for (const HistoryLine* h : lastDay) seriesOf(*h);
  for (const HistoryLine& h : lines) {
    if (h.season != season) continue;
    if (dates.empty() || dates.back() != h.date) dates.push_back(h.date);
    ChartSeries& s = seriesOf(h);
    s.values.resize(dates.size());
    s.values[dates.size() - 1] = h.points;
  }
  for (ChartSeries& s : series) s.values.resize(dates.size());
  std::vector<std::string> labels;
  for (const std::string& d : dates) labels.push_back(d.substr(0, 5));
  return LineChart("Total points, " + std::to_string(season) + " season", labels, series);
}

Report HistoryExport(VerbLeague& verb, int archived) {
  League& league = verb.league;
  const std::vector<HistoryLine> lines = HistoryLines(league, archived);
  Report r = Titled(
      league, archived == 0 ? "Standings history" : "Standings history of the " + std::to_string(archived) + " season",
      verb.today);
  // The categories the history was kept in; the league's own before any day.
  const HistoryColumns columns = lines.empty() ? HistoryColumnsOf(verb.scoring) : lines.front().columns;
  r.table.header = {"Date", "Season", "Place", "Team", "Points"};
  AddCategoryHeadings(r.table, columns);
  r.table.numeric.assign(r.table.header.size(), true);
  r.table.numeric[0] = r.table.numeric[3] = false;
  r.table.key = 3;
  r.table.offPage = {1};  // each day's heading gives its season's year
  LayOutCategoryColumns(r.table, columns.size());
  r.groupColumn = 0;
  r.empty = archived == 0 ? "No standings have been calculated yet."
                          : "No standings were calculated in the " + std::to_string(archived) + " season.";
  for (const HistoryLine& h : lines) {
    std::vector<std::string> row = {h.date, std::to_string(h.season), std::to_string(h.place), LeagueTextUtf8(h.name),
                                    BareNumberText(h.points)};
    AddCategoryCells(row, h);
    r.table.rows.push_back(row);
  }
  if (!lines.empty()) r.chart = RaceChart(lines);
  return r;
}

}  // namespace

// The name must match exactly, in lower case; `kind` is left as it was when the answer is false.
bool ExportKindNamed(const std::string& name, ExportKind& kind) {
  static const std::map<std::string, ExportKind> kinds = {{"standings", ExportKind::kStandings},
                                                          {"rosters", ExportKind::kRosters},
                                                          {"transactions", ExportKind::kTransactions},
                                                          {"money", ExportKind::kMoney},
                                                          {"history", ExportKind::kHistory}};
  auto it = kinds.find(name);
  if (it == kinds.end()) return false;
  kind = it->second;
  return true;
}

Report ExportReport(VerbLeague& verb, ExportKind kind, int season) {
  switch (kind) {
    case ExportKind::kStandings: return StandingsExport(verb);
    case ExportKind::kRosters: return RostersExport(verb);
    case ExportKind::kTransactions: return TransactionsExport(verb);
    case ExportKind::kMoney: return MoneyExport(verb);
    case ExportKind::kHistory: return HistoryExport(verb, season);
  }
  // Reached only by a value outside the enumeration, which gives an empty report.
  return Report{};
}
