// Figures taken on a real terminal (a pseudo-terminal pair): the delay of a
// lone ESC through the terminal console's own read path, and the program
// from exec to its complete title screen, alone and through ./brantor.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "platform/terminal_console.h"

namespace {

winsize Screen80x25() {
  winsize size{};
  size.ws_row = kScreenRows;
  size.ws_col = kScreenCols;
  return size;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Reads what the terminal has been sent, waiting at most `timeoutMs`;
// false once nothing came in that time or the other side is gone.
bool ReadSome(int master, std::string& into, int timeoutMs) {
  pollfd p{master, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return false;
  char buf[4096];
  const ssize_t n = ::read(master, buf, sizeof buf);
  if (n <= 0) return false;
  into.append(buf, static_cast<size_t>(n));
  return true;
}

// In the child on the terminal's far side: the console reads `keys` keys,
// and tells the clock at each through `report`.
[[noreturn]] void ReadKeysAndReport(int report, int keys) {
  try {
    TerminalConsole console;
    Screen screen;
    for (int i = 0; i < keys; ++i) {
      const int key = console.ReadKey(screen, true);
      const double at = Micros(Clock::now().time_since_epoch());
      const double message[2] = {static_cast<double>(key), at};
      if (::write(report, message, sizeof message) != static_cast<ssize_t>(sizeof message)) break;
    }
  } catch (...) {
  }
  _exit(0);
}

// Spawns `argv` on a new 80 x 25 terminal in `home` and reads its output
// until it holds `until` bytes (or, with 0, until it has been quiet for
// 300 ms after its first byte); returns the time from the spawn to the last byte read, the
// output in `output`. The program is then ended as the terminal closes.
double SpawnUntil(const std::vector<std::string>& argv, const std::filesystem::path& home, size_t until,
                  std::string& output) {
  output.clear();
  winsize size = Screen80x25();
  int master = -1;
  const auto start = Clock::now();
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    if (::chdir(home.c_str()) != 0) _exit(127);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    _exit(127);
  }
  auto last = start;
  if (child > 0) {
    while (until == 0 || output.size() < until) {
      if (!ReadSome(master, output, until == 0 && !output.empty() ? 300 : 5000)) break;
      last = Clock::now();
    }
    ::kill(child, SIGHUP);
    std::string rest;
    while (ReadSome(master, rest, 1000)) {
    }
    ::close(master);
    ::waitpid(child, nullptr, 0);
  }
  return Micros(last - start) / 1000;
}

// The median time from exec to the title screen's last byte, over `runs`
// launches after one that learns the screen's bytes; what it showed
// instead when there was no title screen.
std::string LaunchFigure(const std::vector<std::string>& argv, const std::filesystem::path& home, int runs) {
  std::string title;
  SpawnUntil(argv, home, 0, title);
  if (title.find("Press Any Key") == std::string::npos)
    return "no title screen (" + std::to_string(title.size()) + " bytes)";
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    std::string output;
    const double ms = SpawnUntil(argv, home, title.size(), output);
    if (output.size() >= title.size()) times.push_back(ms);
  }
  char figure[64];
  std::snprintf(figure, sizeof figure, "%.1f ms", Median(times));
  return figure;
}

}  // namespace

void LoneEscapeFigures() {
  int report[2];
  if (::pipe(report) != 0) return;
  winsize size = Screen80x25();
  int master = -1;
  constexpr int kPresses = 20;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return;
  if (child == 0) {
    ::close(report[0]);
    ReadKeysAndReport(report[1], kPresses);
  }
  ::close(report[1]);
  std::string screen;
  while (ReadSome(master, screen, 100)) {
  }
  std::vector<double> delays;
  for (int i = 0; i < kPresses; ++i) {
    const double sent = Micros(Clock::now().time_since_epoch());
    if (::write(master, "\x1b", 1) != 1) break;
    // The console's paints are read meanwhile, as a terminal would.
    pollfd p[2] = {{report[0], POLLIN, 0}, {master, POLLIN, 0}};
    while (poll(p, 2, -1) > 0 && !(p[0].revents & POLLIN)) ReadSome(master, screen, 0);
    double message[2] = {0, 0};
    if (::read(report[0], message, sizeof message) != static_cast<ssize_t>(sizeof message)) break;
    if (message[0] == 27) delays.push_back((message[1] - sent) / 1000);
  }
  ::close(report[0]);
  ::close(master);
  ::waitpid(child, nullptr, 0);
  std::printf(
      "lone ESC on a terminal, from the byte sent to the key read through the console: %.1f ms median of %zu (goal: "
      "25-50 ms)\n",
      Median(delays), delays.size());
}

void LaunchFigures() {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("brantor-bench-launch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  std::filesystem::copy_file(BRANTOR_BINARY_DIR "/brntr.hlp", home / "brntr.hlp");
  const std::string alone = LaunchFigure({BRANTOR_BINARY_DIR "/brantor"}, home, 20);
  // ./brantor, its league home the same folder.
  const std::string viaScript =
      LaunchFigure({"/usr/bin/env", "BRANTOR_HOME=" + home.string(), BRANTOR_SOURCE_DIR "/brantor"}, home, 20);
  std::printf(
      "start-up from exec to the complete title screen on a terminal: build/brantor %s, ./brantor %s (goal: well "
      "under 50 ms)\n",
      alone.c_str(), viaScript.c_str());
  std::filesystem::remove_all(home);
}
