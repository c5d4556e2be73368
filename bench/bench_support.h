// What every speed figure shares: a clock, a console that counts the bytes
// of each paint, and a league on disk in a folder of its own.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/painter.h"
#include "platform/scripted_console.h"
#include "shell/program.h"
#include "store/league.h"

using Clock = std::chrono::steady_clock;

inline double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

int ChangedCells(const Page& a, const Page& b);

CursorState CursorOf(const Screen& s);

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

// A league of `teams` on disk, written through the program's own changes,
// in a new folder of its own (named after `name`) that goes with it.
struct BenchLeague {
  BenchLeague(const std::string& name, int teams);
  ~BenchLeague() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  ScriptedConsole console;
  Program program{console};
  League& league = program.league;
};

// Fills every roster row of a full league with a season's statistics.
void FillRosters(League& league, int teams);

// One trade of three players from team 1 to team 2 (the `n`th, by the names
// it gives them), written all or nothing: two fees, the rows given up and
// received, three log lines, in one change.
void BenchTrade(League& league, int n);

// A table of one week's totals (the shape import-stats reads) for every
// rostered player: each total up by `week`.
std::string BenchWeekFile(League& league, int week);
