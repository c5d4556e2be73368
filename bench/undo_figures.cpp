// What the history of changes costs: a trade written with its entry and
// without one, and the history's folder after a whole season of weeks.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "cli/commands.h"
#include "platform/text.h"
#include "rules/standings_ranking.h"
#include "stats/standings_screens.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/history_file.h"
#include "store/league_files.h"

namespace {

// One trade of three players: two fees, the rows given up and received,
// three log lines, in one change; `entry` false leaves it out of the history.
void Trade(League& league, int i, bool entry) {
  Change change(league, "Player Trades");
  if (!entry) StartHistoryAnew(change, ItsEntry::kNone);
  ChargeFee(change, 1, Cents::Of(500));
  ChargeFee(change, 2, Cents::Of(1000));
  for (int row = 1; row <= 3; ++row) {
    PlayerRecord p = ReadPlayer(league, 1 + i % 2, row);
    p.PlayerName = "Traded " + std::to_string(i);
    WritePlayer(change, 2 - i % 2, row, p);
    WritePlayer(change, 1 + i % 2, row, EmptyRow());
    LogTransaction(change, "Team 1 traded a player to Team 2 01-01");
  }
  change.Commit();
}

// The two leagues' trades taken in turns, a few at a time, and the median
// of the turns, so that the machine's other work falls on both alike.
struct TradeCost {
  double withMs = 0, withoutMs = 0;
  int withChanges = 0, withoutChanges = 0;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

TradeCost Trades() {
  BenchLeague with("brantor-bench-undo-with", 4), without("brantor-bench-undo-without", 4);
  FillRosters(with.league, 4);
  FillRosters(without.league, 4);
  FileFaults withCounter, withoutCounter;  // count the disk changes, fail none
  with.program.host.drives.faults = &withCounter;
  without.program.host.drives.faults = &withoutCounter;
  constexpr int kTurns = 15, kTrades = 8;
  std::vector<double> withMs, withoutMs;
  for (int turn = 0; turn < kTurns; ++turn)
    for (bool entry : {true, false}) {
      const auto start = Clock::now();
      for (int i = 0; i < kTrades; ++i) Trade(entry ? with.league : without.league, turn * kTrades + i, entry);
      (entry ? withMs : withoutMs).push_back(Micros(Clock::now() - start) / 1000 / kTrades);
    }
  return {Median(withMs), Median(withoutMs), withCounter.count / (kTurns * kTrades),
          withoutCounter.count / (kTurns * kTrades)};
}

// One week's totals for every rostered player, each total up by one.
std::string WeekFile(League& league) {
  std::string csv = "name,club,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB\n";
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int row = 1; row <= kRosterRows; ++row) {
      const PlayerRecord p = ReadPlayer(league, t, row);
      auto up = [](double v) { return std::to_string(static_cast<int>(v) + 1); };
      const std::string name = Trimmed(p.PlayerName) + "," + league.clubs.Nickname(p.MlTeam) + ",";
      if (IsPitcher(p.Position))
        csv += name + ",,,,," + up(p.Stat1Total) + "," + up(p.Stat2Total) + "," + up(p.Stat3Total) + "," +
               up(p.Stat4Total) + "," + up(p.Stat5Total) + "," + up(p.Stat6Total) + "\n";
      else
        csv += name + up(p.Stat1Total) + "," + up(p.Stat2Total) + "," + up(p.Stat3Total) + "," + up(p.Stat4Total) +
               "," + up(p.Stat5Total) + ",,,,,,\n";
    }
  return csv;
}

uintmax_t BytesBelow(const std::filesystem::path& folder) {
  uintmax_t bytes = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.is_regular_file()) bytes += e.file_size();
  return bytes;
}

// The bytes this process has handed to write() and taken from read() so
// far, as the kernel counts them (/proc/self/io: wchar, rchar): what strace
// -e trace=write,pwrite64 would add up, the history's files and the record
// of a change included.
struct IoBytes {
  long long written = 0, read = 0;
};

IoBytes IoSoFar() {
  IoBytes io;
  std::ifstream in("/proc/self/io");
  for (std::string key; in >> key;) {
    long long value = 0;
    in >> value;
    if (key == "wchar:") io.written = value;
    if (key == "rchar:") io.read = value;
  }
  return io;
}

// One verb on the bench league: its wall time and the bytes it wrote and read.
struct VerbCost {
  double ms = 0;
  long long written = 0, read = 0;
};

VerbCost Measured(const std::vector<std::string>& args, const VerbSetting& setting) {
  std::ostringstream out, err;
  const IoBytes before = IoSoFar();
  const auto start = Clock::now();
  if (RunCommand(args, setting, out, err) != 0) std::printf("%s", err.str().c_str());
  const IoBytes after = IoSoFar();
  return {Micros(Clock::now() - start) / 1000, after.written - before.written, after.read - before.read};
}

// A change's cost as the history grows: a week's totals imported into a full
// league of 15 teams, week after week, the 10th import against the 1,000th
// (the history long past its limit by then); and what listing the changes
// and showing the next undo read, at each. The league is the bench's own,
// written by the verbs as a shell would run them.
void LongHistoryFigures() {
  BenchLeague bench("brantor-bench-undo-long", kTeamSlots);
  FillRosters(bench.league, kTeamSlots);
  VerbSetting setting;
  setting.home = setting.callerDirectory = bench.dir.string();
  setting.systemDate = "06-08-1995";
  const std::vector<std::string> import = {"import-stats", "--apply", "week.csv"};
  std::map<int, VerbCost> imports, lists, undos;
  for (int week = 1; week <= 1000; ++week) {
    std::ofstream(bench.dir / "week.csv") << BenchWeekFile(bench.league, 1);  // every total up by one
    bench.league.drives.ForgetNames();
    if (week != 10 && week != 1000) {
      Measured(import, setting);
      continue;
    }
    imports[week] = Measured(import, setting);
    lists[week] = Measured({"changes"}, setting);
    undos[week] = Measured({"undo"}, setting);
  }
  const VerbCost &i10 = imports[10], &i1000 = imports[1000];
  std::printf(
      "import-stats --apply of a full league, the 10th and the 1,000th week: %.1f ms and %.1f ms (%.2f x), %.1f KB "
      "and %.1f KB written, the history's entry and the record of the change among them (%.2f x; goal within "
      "1.3 x: %s)\n",
      i10.ms, i1000.ms, i1000.ms / i10.ms, static_cast<double>(i10.written) / 1024,
      static_cast<double>(i1000.written) / 1024, static_cast<double>(i1000.written) / static_cast<double>(i10.written),
      i1000.ms <= 1.3 * i10.ms && static_cast<double>(i1000.written) <= 1.3 * static_cast<double>(i10.written)
          ? "met"
          : "not met");
  for (const auto& [what, costs] : {std::pair{"brantor changes", &lists}, std::pair{"brantor undo", &undos}}) {
    const VerbCost &a = (*costs)[10], &b = (*costs)[1000];
    std::printf(
        "%s after 10 and 1,000 changes: %.1f KB and %.1f KB read (%.2f x; goal within 1.3 x: %s), %.2f ms and %.2f "
        "ms\n",
        what, static_cast<double>(a.read) / 1024, static_cast<double>(b.read) / 1024,
        static_cast<double>(b.read) / static_cast<double>(a.read),
        static_cast<double>(b.read) <= 1.3 * static_cast<double>(a.read) ? "met" : "not met", a.ms, b.ms);
  }
  std::printf("the history after 1,000 weeks: %d entries, %.1f KB\n", CountChanges(bench.league),
              static_cast<double>(BytesBelow(bench.dir / kHistoryFolder)) / 1024);
}

}  // namespace

void UndoFigures() {
  LongHistoryFigures();
  const TradeCost t = Trades();
  std::printf(
      "a trade with its history entry: %.2f ms wall, %d disk changes; without: %.2f ms, %d (%.2f x, goal within "
      "1.3 x: %s)\n",
      t.withMs, t.withChanges, t.withoutMs, t.withoutChanges, t.withMs / t.withoutMs,
      t.withMs <= 1.3 * t.withoutMs ? "met" : "not met");

  // A season of 26 weeks in a league of 15 full rosters: each week every
  // player's totals imported, the standings calculated and one trade.
  BenchLeague bench("brantor-bench-undo-season", kTeamSlots);
  League& league = bench.league;
  FillRosters(league, kTeamSlots);
  VerbSetting setting;
  setting.home = setting.callerDirectory = bench.dir.string();
  setting.systemDate = "06-08-1995";
  std::ostringstream out, err;
  constexpr int kWeeks = 26;
  for (int week = 1; week <= kWeeks; ++week) {
    std::ofstream(bench.dir / "week.csv") << WeekFile(league);
    if (RunCommand({"import-stats", "--apply", "week.csv"}, setting, out, err) != 0)
      std::printf("%s", err.str().c_str());
    league.drives.ForgetNames();  // the verb wrote through drives of its own
    for (int k = 0; k < kCategories; ++k) bench.console.Type('x');
    CalculateStandings(bench.program.ui, league);
    Trade(league, week, true);
  }
  const std::filesystem::path folder = bench.dir / kHistoryFolder;
  const auto entries = ReadChanges(league).size();
  std::printf(
      "the history after %d weeks of 15 teams (totals imported, standings, a trade): %ld entries in %zu segments, "
      "%.1f KB (goal under 2048 KB); the league's own files %.1f KB\n",
      kWeeks, static_cast<long>(entries), HistorySegments(folder.string()).size(),
      static_cast<double>(BytesBelow(folder)) / 1024,
      static_cast<double>(BytesBelow(bench.dir) - BytesBelow(folder)) / 1024);
}
