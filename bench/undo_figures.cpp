// What the history of changes costs: a trade written with its entry and
// without one, and the history's folder after a whole season of weeks.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "cli/commands.h"
#include "platform/text.h"
#include "rules/standings.h"
#include "stats/standings.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/league_files.h"

namespace {

// One trade of three players: two fees, the rows given up and received,
// three log lines, in one change; `entry` false leaves it out of the history.
void Trade(League& league, int i, bool entry) {
  Change change(league, "Player Trades");
  if (!entry) StartHistoryAnew(league, false);
  ChargeFee(league, 1, 500);
  ChargeFee(league, 2, 1000);
  for (int row = 1; row <= 3; ++row) {
    PlayerRecord p = ReadPlayer(league, 1 + i % 2, row);
    p.PlayerName = "Traded " + std::to_string(i);
    WritePlayer(league, 2 - i % 2, row, p);
    WritePlayer(league, 1 + i % 2, row, EmptyRow());
    LogTransaction(league, "Team 1 traded a player to Team 2 01-01");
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

}  // namespace

void UndoFigures() {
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
      "the history after %d weeks of 15 teams (totals imported, standings, a trade): %ld entries in one file, %.1f KB "
      "(goal under "
      "2048 KB); the league's own files %.1f KB\n",
      kWeeks, static_cast<long>(entries), static_cast<double>(BytesBelow(folder)) / 1024,
      static_cast<double>(BytesBelow(bench.dir) - BytesBelow(folder)) / 1024);
}
