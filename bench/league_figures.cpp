// The cost of a trade, and the command-line week of a full league against
// the same week typed.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "cli/commands.h"
#include "platform/key_decoder.h"
#include "platform/keys.h"
#include "platform/painter.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "rules/standings_ranking.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "stats/standings_screens.h"
#include "stats/stat_update.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/position_table.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

// What one trade costs to write all or nothing.
void TradeFigures() {
  BenchLeague bench("brantor-bench-trade", 4);
  League& league = bench.league;
  Program& program = bench.program;
  FileFaults counter;  // counts the disk changes, fails none
  program.host.drives.faults = &counter;
  constexpr int kTrades = 50;
  auto start = Clock::now();
  for (int i = 0; i < kTrades; ++i) BenchTrade(league, i);
  double ms = Micros(Clock::now() - start) / 1000 / kTrades;
  std::printf(
      "a trade written all or nothing: %.2f ms wall, %d file operations that change the disk (creating, writing, "
      "truncating, syncing, renaming, removing)\n",
      ms, counter.count / kTrades);
}

// The week's totals of a full league by import-stats --apply, and the
// standings exported, against the same totals typed into the stat update.
void VerbFigures() {
  BenchLeague bench("brantor-bench-verbs", kTeamSlots);
  League& league = bench.league;
  const std::filesystem::path& dir = bench.dir;
  FillRosters(league, kTeamSlots);
  VerbSetting setting;
  setting.home = setting.callerDirectory = dir.string();
  setting.systemDate = "06-08-1995";
  constexpr int kRuns = 20;
  std::ostringstream out, err;
  double importMs = 0;
  int wrote = 0;
  for (int i = 1; i <= kRuns; ++i) {
    // Each verb writes the league through drives of its own, as another
    // program would: the bench's league reads it as its next operation.
    league.drives.ForgetNames();
    std::ofstream(dir / "week.csv") << BenchWeekFile(league, 1);
    std::ostringstream said;
    auto start = Clock::now();
    if (RunCommand({"import-stats", "--apply", "week.csv"}, setting, said, err) != 0)
      std::printf("%s", err.str().c_str());
    importMs += Micros(Clock::now() - start) / 1000;
    wrote += said.str().find("Wrote the new totals") != std::string::npos;
  }
  auto start = Clock::now();
  for (int i = 0; i < kRuns; ++i) RunCommand({"export", "standings", "--csv"}, setting, out, err);
  const double exportMs = Micros(Clock::now() - start) / 1000 / kRuns;

  // The same week typed, in the update's order (club by club, team by
  // team): every field cleared and typed, each screen confirmed, each
  // club's question answered.
  league.drives.ForgetNames();
  ScriptedConsole& console = bench.console;
  const std::vector<int> walks[2] = {league.clubs.Codes(MajorLeague::kAmerican),
                                     league.clubs.Codes(MajorLeague::kNational)};
  for (const std::vector<int>& walk : walks)
    for (int club : walk) {
      for (int t = 1; t <= kTeamSlots; ++t)
        for (int row = 1; row <= kRosterRows; ++row) {
          const PlayerRecord p = ReadPlayer(league, t, row);
          if (p.MlTeam != club) continue;
          for (int k = 0; k < (IsPitcher(p.Position) ? 6 : 5); ++k)
            console.Type(key::kCtrlY), console.TypeText("99"), console.Type(key::kEnter);
          console.Type(key::kEnter);
        }
      if (club != walk.back()) console.Type(key::kEnter);
    }
  start = Clock::now();
  for (const std::vector<int>& walk : walks) StatUpdate(bench.program.ui, league, walk.front(), walk.back());
  const double typedMs = Micros(Clock::now() - start) / 1000;
  std::printf(
      "a full league's week, the verbs run in the process (no exec; the reading figures time the binary from exec "
      "to exit): import-stats --apply %.1f ms (%d of %d runs wrote new totals), export standings %.1f ms; the stat "
      "update with the keys typed ahead %.1f ms (%zu keys left) (goal: the verbs below the typed update)\n",
      importMs / kRuns, wrote, kRuns, exportMs, typedMs, console.KeysLeft());
}
