// What reading the league costs a verb run, measured on the real binary
// (build/brantor, beside the bench) from exec to exit: the stat calls and
// the wall time of export standings on a full league against brantor
// --help, and the peak memory and time of an import of a large table.
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "platform/cp437.h"
#include "platform/text.h"
#include "store/league_files.h"

namespace {

// The program binary built beside this one.
std::string Brantor() {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "brantor";
  self[n] = '\0';
  return (std::filesystem::path(self).parent_path() / "brantor").string();
}

// What a run of the binary showed: its wall time from before the fork to
// its exit reaped, and, when traced, its stat calls and its peak memory.
struct ChildRun {
  double ms = 0;
  long statCalls = 0;
  long peakKb = 0;  // VmHWM of the program's own memory, at its exit
  int status = -1;
};

// Every call that asks for a file's status: glibc makes stat, lstat and
// fstat newfstatat on x86-64, so strace's %stat class sees none of them;
// `strace -f -c -e trace=%%stat` counts what this counts.
bool IsStatCall(long number) {
  for (long n : {long{SYS_stat}, long{SYS_lstat}, long{SYS_fstat}, long{SYS_newfstatat}, long{SYS_statx}})
    if (number == n) return true;
  return false;
}

long PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Runs the binary with `args` in `dir`, its output to /dev/null. A traced
// run stops at every system call to count those of the stat family, and at
// its exit to read its peak memory; its time is then no figure.
ChildRun Spawn(const std::string& binary, const std::vector<std::string>& args, const std::string& dir, bool traced) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binary.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ChildRun run;
  const auto start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0), ::dup2(null, 1), ::dup2(null, 2);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    if (traced) ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (traced) {
    ::waitpid(pid, &status, 0);  // stopped after the exec
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    bool entering = true;
    int signal = 0;
    for (;;) {
      ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
      signal = 0;
      if (::waitpid(pid, &status, 0) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
      if (!WIFSTOPPED(status)) continue;
      if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
        if (entering) {
          user_regs_struct regs{};
          ::ptrace(PTRACE_GETREGS, pid, nullptr, &regs);
          run.statCalls += IsStatCall(static_cast<long>(regs.orig_rax));
        }
        entering = !entering;
      } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
        run.peakKb = PeakKb(pid);
      } else if (WSTOPSIG(status) != SIGTRAP) {
        signal = WSTOPSIG(status);
      }
    }
  } else {
    ::waitpid(pid, &status, 0);
  }
  run.ms = Micros(Clock::now() - start) / 1000;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The original 26 clubs' abbreviations as Baseball-Reference writes them, by code.
constexpr std::array<const char*, 27> kClubs = {"",    "BAL", "BOS", "CAL", "CHW", "CLE", "DET", "KCR", "MIL",
                                                "MIN", "NYY", "OAK", "SEA", "TEX", "TOR", "ATL", "CHC", "CIN",
                                                "HOU", "LAD", "MON", "NYM", "PHI", "PIT", "STL", "SDP", "SFG"};

// One batting row in the shape of Baseball-Reference's standard table.
std::string BattingRow(long rank, const std::string& name, const std::string& club, int ab, int h, int hr, int rbi,
                       int sb, const std::string& id) {
  const auto n = [](long v) { return std::to_string(v); };
  return n(rank) + "," + name + ",27," + club + ",AL,88," + n(ab + 30) + "," + n(ab) + ",40," + n(h) + ",15,2," +
         n(hr) + "," + n(rbi) + "," + n(sb) + ",3,20,50,.286,.340,.450,.790,126,6,2,1,3,2," + id + "\n";
}

// A season's batting table of `rows` records: the league's rostered
// batters with a week's more at-bats, one of them traded (his combined row
// and his two clubs' rows), and all the other rows of men the league does
// not roster, accents, hand marks and suffixes as the site prints them.
// Written as it is made, so the bench never holds it. Returns its size.
uintmax_t WriteBattingTable(const League& league, const std::filesystem::path& path, long rows) {
  static const char* const kFirst[] = {"José", "Iván",  "Andrés", "Tony",  "Julio", "Rafael", "Juan",
                                       "Luis", "Rubén", "Félix",  "Ramón", "Jesús", "Óscar",  "Édgar"};
  static const char* const kLast[] = {"Rodríguez", "Galarraga", "Peña",  "Núñez",    "Martínez",  "Muñoz",
                                      "Ibáñez",    "Sánchez",   "Pérez", "Cedeño",   "Domínguez", "Valdés",
                                      "Báez",      "Hernández", "Ortíz", "Vizcaíno", "Griffey"};
  static const char* const kMarks[] = {"", "*", "#", " Jr.", ""};
  std::ofstream out(path, std::ios::binary);
  out << "Rk,Name,Age,Tm,Lg,G,PA,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,BA,OBP,SLG,OPS,TB,GDP,HBP,SH,SF,IBB,"
         "Name-additional\n";
  long rank = 0;
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int row = 1; row <= kRosterRows; ++row) {
      const PlayerRecord p = ReadPlayer(league, t, row);
      if (IsPitcher(p.Position)) continue;
      const std::string name = Cp437ToUtf8(Trimmed(p.PlayerName)), id = "roster" + std::to_string(rank);
      const int ab = p.Stat1Total + 4, h = p.Stat2Total + 1, hr = static_cast<int>(p.Stat3Total);
      if (t == 1 && row == 11) {
        const int other = p.MlTeam % 26 + 1;
        out << BattingRow(++rank, name, "TOT", ab, h, hr, p.Stat4Total, p.Stat5Total, id);
        out << BattingRow(++rank, name, kClubs[static_cast<size_t>(p.MlTeam)], ab - 10, h - 3, hr, p.Stat4Total - 1,
                          p.Stat5Total, id);
        out << BattingRow(++rank, name, kClubs[static_cast<size_t>(other)], 10, 3, 0, 1, 0, id);
        continue;
      }
      out << BattingRow(++rank, name, kClubs[static_cast<size_t>(p.MlTeam)], ab, h, hr, p.Stat4Total, p.Stat5Total, id);
    }
  for (long k = 0; rank < rows; ++k) {
    const std::string name = std::string(kFirst[k % 14]) + " " + kLast[(k / 14) % 17] + kMarks[(k / 238) % 5];
    out << BattingRow(++rank, name, kClubs[static_cast<size_t>(1 + k % 26)], static_cast<int>(100 + k % 500),
                      static_cast<int>(20 + k % 150), static_cast<int>(k % 40), static_cast<int>(k % 120),
                      static_cast<int>(k % 60), "other" + std::to_string(k));
  }
  out.close();
  return std::filesystem::file_size(path);
}

}  // namespace

// export standings of a full league and brantor --help, each run many
// times in turn and the median taken; then the stat calls of one traced run
// of each; then an import of a table of a million rows.
void ReadFigures() {
  const std::string brantor = Brantor();
  BenchLeague bench("brantor-bench-read", kTeamSlots);
  FillRosters(bench.league, kTeamSlots);
  const std::string dir = bench.dir.string();
  const std::vector<std::string> help = {"--help"}, standings = {"export", "standings"};
  if (Spawn(brantor, standings, dir, false).status != 0) {
    std::printf("export standings: %s does not run the export in %s\n", brantor.c_str(), dir.c_str());
    return;
  }
  constexpr int kRuns = 41;
  std::vector<double> helpMs, exportMs;
  for (int i = 0; i < kRuns; ++i) {
    helpMs.push_back(Spawn(brantor, help, dir, false).ms);
    exportMs.push_back(Spawn(brantor, standings, dir, false).ms);
  }
  const double helpTime = Median(helpMs), exportTime = Median(exportMs);
  const ChildRun helpTraced = Spawn(brantor, help, dir, true), exportTraced = Spawn(brantor, standings, dir, true);
  std::printf(
      "export standings of a full league (15 x 30), exec to exit: %.2f ms, %.2f x brantor --help's %.2f ms (goal: at "
      "most 1.5 x); %ld stat calls (goal: at most 100; --help makes %ld)\n",
      exportTime, exportTime / helpTime, helpTime, exportTraced.statCalls, helpTraced.statCalls);
  // So that the figure can be taken again from outside, the same way.
  std::printf(
      "  method: %s run in the league's folder, no shell and no ./brantor in between, its output to /dev/null; timed "
      "from before the fork to its exit reaped; %d runs of each, taken in turns, and the median of each; the stat "
      "calls of one run each under ptrace (strace -f -c -e trace=stat,lstat,fstat,newfstatat,statx counts the "
      "same). From a shell: hyperfine -N --runs %d '%s --help' '%s export standings' in a copy of the league (set "
      "BRANTOR_BENCH_KEEP=1 to keep one, below)\n",
      brantor.c_str(), kRuns, kRuns, brantor.c_str(), brantor.c_str());
  if (std::getenv("BRANTOR_BENCH_KEEP")) {
    const std::filesystem::path kept = std::filesystem::temp_directory_path() / "brantor-bench-read-league";
    std::filesystem::remove_all(kept);
    std::filesystem::copy(bench.dir, kept, std::filesystem::copy_options::recursive);
    std::printf("  the league is kept in %s\n", kept.c_str());
  }

  constexpr long kRows = 1000000;
  const std::filesystem::path table = bench.dir / "batting.csv";
  const uintmax_t size = WriteBattingTable(bench.league, table, kRows);
  const std::vector<std::string> import = {"import-stats", table.string()};
  const ChildRun traced = Spawn(brantor, import, dir, true);
  std::vector<double> importMs;
  for (int i = 0; i < 3; ++i) importMs.push_back(Spawn(brantor, import, dir, false).ms);
  const double mb = static_cast<double>(size) / (1 << 20), peakMb = static_cast<double>(traced.peakKb) / 1024;
  std::printf(
      "import-stats trial of a %ld-row batting table of %.1f MB, exec to exit: peak memory %.1f MB, %.2f x the "
      "file (goal: within 1.2 x); %.0f ms%s\n",
      kRows, mb, peakMb, peakMb / mb, Median(importMs), traced.status == 0 ? "" : " (the import refused the table)");
  std::filesystem::remove(table);
}
