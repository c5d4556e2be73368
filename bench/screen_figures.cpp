// Bytes a menu highlight move and a window opening write to the terminal,
// CPU per key, key decoding and the start-up inside the process.
#include <unistd.h>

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

// Queues its keys first, lets Menu run through them in one call, then works out the figures from
// the bytes and changed cells the console noted for each paint.
void MenuFigures() {
  MeasuringConsole console;
  Program program(console);
  Ui& ui = program.ui;
  ClearScreen(ui);
  std::vector<std::string> items = {"Calculate Standings", "Print NewsLetter", "Prize Fund Options", "Print Out Roster",
                                    "Player Search"};
  // Enter comes last so that Menu returns instead of asking for a key the script does not have.
  for (int i = 0; i < 40; ++i) console.Type(key::kDown);
  console.Type(key::kEnter);
  // This paint takes paints[0], so the window's opening is measured against a cleared screen and
  // lands at index 1, where the code below looks for it.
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
  // The clearing and the opening are left out: 42 paints would count as 40 moves.
  const double moves = static_cast<double>(console.paints.size() - 2);
  std::printf("menu highlight move: %.1f bytes for %.1f changed cells (%.2f bytes/cell)\n",
              static_cast<double>(moveBytes) / moves, moveCells / moves, static_cast<double>(moveBytes) / moveCells);
  // 41 is the 40 Downs and the Enter typed above, and must change with them; the time also
  // includes opening the window.
  std::printf("menu keys handled and painted: %.2f us per key\n", Micros(elapsed) / 41);
}

void EscapeFigures() {
  KeyDecoder d;
  std::vector<int> keys;
  std::string burst;
  // Each round is 11 bytes: xterm's sequence for Ctrl+Right, the letters a and b, and F1.
  for (int i = 0; i < 10000; ++i) burst += "\x1b[1;5Cab\x1bOP";
  auto start = Clock::now();
  for (unsigned char b : burst) d.Feed(b, 0, keys);
  // Divides by the keys decoded, not the bytes fed, so a six-byte sequence weighs as one key.
  std::printf("key decoding: %.3f us per key\n", Micros(Clock::now() - start) / static_cast<double>(keys.size()));
}

// No key is typed, so the first wait for one throws KeysExhausted out of Startup, and that moment
// ends the timing.
void StartupFigures() {
  // The process id keeps the folders of two benches running at once apart.
  auto dir = std::filesystem::temp_directory_path() / ("brantor-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  MeasuringConsole console;
  Program program(console);
  program.host.drives.Map('C', dir.string());
  program.host.systemDate = "04-06-2027";
  auto start = Clock::now();
  // Stays zero unless the keys run out.
  Clock::duration firstScreen{};
  try {
    Startup(program);
  } catch (const KeysExhausted&) {
    firstScreen = Clock::now() - start;
  } catch (...) {
  }
  std::printf("start-up inside the process (no exec, no terminal) to its first screen: %.3f ms (%zu bytes)\n",
              Micros(firstScreen) / 1000, console.paints.empty() ? 0 : console.paints[0].first);
  // Reached after either catch as well, so the folder does not outlast the figure.
  std::filesystem::remove_all(dir);
}
