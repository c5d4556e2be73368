// Speed figures: bytes a menu highlight move and a window opening write to
// the terminal, CPU per key, the lone-ESC delay, time to the first screen,
// the cost of a trade and of the standings of a full league, and the
// command-line week of a full league against the same week typed.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "platform/key_decoder.h"
#include "platform/keys.h"
#include "platform/painter.h"
#include "platform/scripted_console.h"
#include "platform/text.h"
#include "rules/standings.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "stats/standings.h"
#include "stats/stat_update.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/tables.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

int ChangedCells(const Page& a, const Page& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
  return n;
}

CursorState CursorOf(const Screen& s) { return {s.Row(), s.Col(), s.CursorVisible(), s.Shape()}; }

// A console that paints through the painter at every key wait, as the
// terminal does, and counts the bytes of each paint.
class MeasuringConsole : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  int ReadKey(const Screen& screen, bool wait) override {
    if (wait) Paint(screen);
    return ScriptedConsole::ReadKey(screen, wait);
  }
  void Paint(const Screen& screen) {
    std::string out = painter.Paint(screen.VisiblePage(), CursorOf(screen));
    cells = ChangedCells(last, screen.VisiblePage());
    last = screen.VisiblePage();
    bytes = out.size();
    paints.emplace_back(bytes, cells);
  }
  Painter painter;
  Page last{};
  size_t bytes = 0;
  int cells = 0;
  std::vector<std::pair<size_t, int>> paints;
};

void MenuFigures() {
  MeasuringConsole console;
  Program program(console);
  Ui& ui = program.ui;
  ClearScreen(ui);
  std::vector<std::string> items = {"Calculate Standings", "Print NewsLetter", "Prize Fund Options", "Print Out Roster",
                                    "Player Search"};
  for (int i = 0; i < 40; ++i) console.Type(key::kDown);
  console.Type(key::kEnter);
  console.Paint(program.host.screen);  // the cleared screen, before the window
  auto start = Clock::now();
  Menu(ui, MenuStyle().At(3, 10), items, {});
  auto elapsed = Clock::now() - start;
  // paints[1] is the window opening; the rest are highlight moves.
  auto [openBytes, openCells] = console.paints[1];
  size_t moveBytes = 0;
  int moveCells = 0;
  for (size_t i = 2; i < console.paints.size(); ++i) {
    moveBytes += console.paints[i].first;
    moveCells += console.paints[i].second;
  }
  std::printf("window opening: %zu bytes for %d changed cells (%.2f bytes/cell)\n", openBytes, openCells,
              static_cast<double>(openBytes) / openCells);
  const double moves = static_cast<double>(console.paints.size() - 2);
  std::printf("menu highlight move: %.1f bytes for %.1f changed cells (%.2f bytes/cell)\n",
              static_cast<double>(moveBytes) / moves, moveCells / moves, static_cast<double>(moveBytes) / moveCells);
  std::printf("menu keys handled and painted: %.2f us per key\n", Micros(elapsed) / 41);
}

void EscapeFigures() {
  KeyDecoder d;
  std::vector<int> keys;
  d.Feed(27, 0, keys);
  std::printf("lone ESC delivered after %lld ms\n", static_cast<long long>(d.Deadline()));
  std::string burst;
  for (int i = 0; i < 10000; ++i) burst += "\x1b[1;5Cab\x1bOP";
  auto start = Clock::now();
  for (unsigned char b : burst) d.Feed(b, 0, keys);
  std::printf("key decoding: %.3f us per key\n", Micros(Clock::now() - start) / static_cast<double>(keys.size()));
}

void StartupFigures() {
  auto dir = std::filesystem::temp_directory_path() / "brantor-bench";
  std::filesystem::create_directories(dir);
  MeasuringConsole console;
  Program program(console);
  program.host.drives.Map('C', dir.string());
  program.host.systemDate = "04-06-2027";
  auto start = Clock::now();
  Clock::duration firstScreen{};
  try {
    Startup(program);
  } catch (const KeysExhausted&) {
    firstScreen = Clock::now() - start;
  } catch (...) {
  }
  std::printf("start-up to its first screen: %.3f ms (%zu bytes)\n", Micros(firstScreen) / 1000,
              console.paints.empty() ? 0 : console.paints[0].first);
  std::filesystem::remove_all(dir);
}

// A league of `teams` on disk, written through the program's own changes,
// in a folder of its own that goes with it.
struct BenchLeague {
  BenchLeague(const std::string& name, int teams) : dir(std::filesystem::temp_directory_path() / name) {
    std::filesystem::create_directories(dir);
    program.host.drives.Map('C', dir.string());
    league.TeamCount = static_cast<int16_t>(teams);
    Change change(league, "Set up");
    LeagueConfig config;
    config.DataPath = "C:\\";
    WriteConfig(league, config);
    for (int slot = 1; slot <= kTeamSlots; ++slot) WriteTeam(league, slot, FreeSlot(350));
    for (int t = 1; t <= teams; ++t) {
      TeamRecord team = FreeSlot(350);
      team.TeamName = "Team " + std::to_string(t);
      league.TeamNames[t] = team.TeamName;
      WriteTeam(league, t, team);
      WriteNewRoster(league, t);
    }
    WriteHeader(league, LeagueHeader{});
    change.Commit();
  }
  ~BenchLeague() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  ScriptedConsole console;
  Program program{console};
  League& league = program.league;
};

// What one trade of three players costs to write all or nothing: two fees,
// the rows given up and received, three log lines, in one change.
void TradeFigures() {
  BenchLeague bench("brantor-bench-trade", 4);
  League& league = bench.league;
  Program& program = bench.program;
  FileFaults counter;  // counts the disk changes, fails none
  program.host.drives.faults = &counter;
  constexpr int kTrades = 50;
  auto start = Clock::now();
  for (int i = 0; i < kTrades; ++i) {
    Change change(league, "Player Trades");
    ChargeFee(league, 1, 500);
    ChargeFee(league, 2, 1000);
    for (int row = 1; row <= 3; ++row) {
      PlayerRecord p = ReadPlayer(league, 1, row);
      p.PlayerName = "Traded " + std::to_string(i);
      WritePlayer(league, 2, row, p);
      WritePlayer(league, 1, row, EmptyRow());
      LogTransaction(league, "Team 1 traded a player to Team 2 01-01");
    }
    change.Commit();
  }
  double ms = Micros(Clock::now() - start) / 1000 / kTrades;
  std::printf("a trade written all or nothing: %.2f ms wall, %d disk changes (fsyncs included)\n", ms,
              counter.count / kTrades);
}

// Fills every roster row of a full league with a season's statistics.
void FillRosters(League& league, int teams) {
  Change change(league, "Set up");
  for (int t = 1; t <= teams; ++t)
    for (int row = 1; row <= kRosterRows; ++row) {
      PlayerRecord p = EmptyRow();
      // A letter for the team: the import's name key reads "1-12" and "11-2" alike.
      p.PlayerName = "Player " + std::string(1, static_cast<char>('A' + t - 1)) + "-" + std::to_string(row);
      p.MlTeam = static_cast<int16_t>(1 + (t + row) % 26);
      // Ten pitchers, fourteen starting batters, three reserves of each kind.
      const bool pitcher = row <= 10 || (row >= 25 && row <= 27);
      p.Position = static_cast<int16_t>(row <= 10 ? row : row <= 24 ? row + 1 : row <= 27 ? 11 : 26);
      p.Stat1Total = static_cast<int16_t>(pitcher ? 3 + row : 150 + t * 7 + row);
      p.Stat2Total = static_cast<int16_t>(pitcher ? row % 4 : 40 + (t * row) % 30);
      p.Stat3Total = pitcher ? 60.0f + static_cast<float>(t) + 0.1f * static_cast<float>(row % 3) : 0;
      p.Stat4Total = static_cast<int16_t>(pitcher ? 50 + row + t : 3 + row % 9);
      p.Stat5Total = static_cast<int16_t>(pitcher ? 20 + t : 20 + row);
      p.Stat6Total = static_cast<int16_t>(pitcher ? 18 + row % 5 : row % 7);
      WritePlayer(league, t, row, p);
    }
  change.Commit();
}

// "Calculate Standings" on 15 teams of 30 players: the computation alone,
// and the whole operation with its windows and the files it writes.
void StandingsFigures() {
  BenchLeague bench("brantor-bench-standings", kTeamSlots);
  League& league = bench.league;
  FillRosters(league, kTeamSlots);
  constexpr int kRuns = 50;
  auto start = Clock::now();
  for (int i = 0; i < kRuns; ++i) ComputeStandings(league);
  const double computeMs = Micros(Clock::now() - start) / 1000 / kRuns;
  start = Clock::now();
  for (int i = 0; i < kRuns; ++i) {
    for (int w = 0; w < kCategories; ++w) bench.console.Type('x');
    CalculateStandings(bench.program.ui, league);
  }
  const double wholeMs = Micros(Clock::now() - start) / 1000 / kRuns;
  std::printf("standings of %d teams x %d players: %.2f ms computed, %.2f ms with windows and files\n", kTeamSlots,
              kRosterRows, computeMs, wholeMs);
}

// One week's totals for every rostered player: each total up by `week`.
std::string WeekFile(League& league, int week) {
  std::string csv = "name,club,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB\n";
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int row = 1; row <= kRosterRows; ++row) {
      const PlayerRecord p = ReadPlayer(league, t, row);
      auto up = [&](int v) { return std::to_string(v + week); };
      const std::string name = Trimmed(p.PlayerName) + "," + league.clubs.Nickname(p.MlTeam) + ",";
      if (IsPitcher(p.Position))
        csv += name + ",,,,," + up(p.Stat1Total) + "," + up(p.Stat2Total) + "," +
               std::to_string(static_cast<int>(p.Stat3Total) + week) + "," + up(p.Stat4Total) + "," + up(p.Stat5Total) +
               "," + up(p.Stat6Total) + "\n";
      else
        csv += name + up(p.Stat1Total) + "," + up(p.Stat2Total) + "," + up(static_cast<int>(p.Stat3Total)) + "," +
               up(p.Stat4Total) + "," + up(p.Stat5Total) + ",,,,,,\n";
    }
  return csv;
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
  for (int i = 1; i <= kRuns; ++i) {
    std::ofstream(dir / "week.csv") << WeekFile(league, 1);
    auto start = Clock::now();
    if (RunCommand({"import-stats", "--apply", "week.csv"}, setting, out, err) != 0)
      std::printf("%s", err.str().c_str());
    importMs += Micros(Clock::now() - start) / 1000;
  }
  auto start = Clock::now();
  for (int i = 0; i < kRuns; ++i) RunCommand({"export", "standings", "--csv"}, setting, out, err);
  const double exportMs = Micros(Clock::now() - start) / 1000 / kRuns;

  // The same week typed, in the update's order (club by club, team by
  // team): every field cleared and typed, each screen confirmed, each
  // club's question answered.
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
      "a full league's week: import-stats --apply %.1f ms, export standings %.1f ms; the stat update with the "
      "keys typed ahead %.1f ms (%zu keys left)\n",
      importMs / kRuns, exportMs, typedMs, console.KeysLeft());
}

}  // namespace

int main() {
  MenuFigures();
  EscapeFigures();
  StartupFigures();
  TradeFigures();
  StandingsFigures();
  VerbFigures();
  return 0;
}
