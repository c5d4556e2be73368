// What a standings run costs as the league's history grows: Calculate
// Standings chosen in the main menu on a full league, timed from the key
// that closes the last category window to the main menu waiting again
// (the history, News.dat, standing.tmp and the places written, the menu
// painted), each run a new day so that each one writes its day; and the
// history export of ten seasons.
#include <fcntl.h>
#include <unistd.h>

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
#include "platform/keys.h"
#include "rules/standings_history.h"
#include "rules/standings_ranking.h"
#include "shell/main_menu.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/season_archive.h"
#include "values/date_text.h"

namespace {

constexpr int kDaysASeason = 200;
constexpr int kLastSeason = 2026;  // the season the runs are in

// A console that paints at every key wait, as the terminal does, and notes
// the moment each wait begins.
class StampingConsole : public MeasuringConsole {
 public:
  int ReadKey(const Screen& screen, bool wait) override {
    if (wait) {
      Paint(screen);
      stamps.push_back(Clock::now());
    }
    return ScriptedConsole::ReadKey(screen, wait);
  }
  std::vector<Clock::time_point> stamps;
};

Date SeasonDay(int season, int day) { return DateOf(season, 4, 1).value() + day; }

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Sync(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  ::fsync(fd);
  ::close(fd);
}

// The history as the last run left it, on the disk: the file written in
// place (or gone) and its folder synced, so that the next run's sync waits
// for that run's own writes alone.
void Restore(const std::filesystem::path& path, const std::string& bytes) {
  if (bytes.empty()) {
    std::filesystem::remove(path);
  } else {
    std::ofstream(path, std::ios::binary) << bytes;
    Sync(path);
  }
  Sync(path.parent_path());
}

// A full league with every roster filled, and a program on it whose
// console stamps its key waits.
struct StandingsLeague {
  StandingsLeague() : bench("brantor-bench-history", kTeamSlots) {
    FillRosters(bench.league, kTeamSlots);
    League& league = program.league;
    program.host.drives.Map('C', bench.dir.string());
    league.Config = bench.league.Config;
    league.TeamCount = bench.league.TeamCount;
    league.TeamNames = bench.league.TeamNames;
    league.OwnerNames = bench.league.OwnerNames;
    SetToday(program.today, SeasonDay(kLastSeason, 0));
    MakeDayLines();
  }

  // The history file's header line and one day's lines, as the program
  // writes them, with the day's season and date cut off their front.
  void MakeDayLines() {
    League& league = program.league;
    {
      Change change(league, "Set up");
      RecordHistory(change, HistoryOf(ComputeStandings(league), league, SeasonDay(kLastSeason, 0), kLastSeason));
      change.Commit();
    }
    std::istringstream bytes(FileBytes(bench.dir / kHistoryFile));
    std::string line;
    std::getline(bytes, header);
    header += "\n";
    while (std::getline(bytes, line)) {
      const size_t afterDate = line.find(',', line.find(',') + 1);
      dayLines.push_back(line.substr(afterDate) + "\n");
    }
    std::filesystem::remove(bench.dir / kHistoryFile);
  }

  // `days` of each season from `first` to `last`, one day's lines as the
  // day's standings would give them.
  std::string History(int first, int last, int days) const {
    std::string bytes = header;
    for (int season = first; season <= last; ++season)
      for (int d = 0; d < days; ++d) {
        const std::string front = std::to_string(season) + "," + DateText(SeasonDay(season, d));
        for (const std::string& line : dayLines) bytes += front + line;
      }
    return bytes;
  }

  // One Calculate Standings from the main menu on `day`, with the history
  // file holding `history` (none when empty) before it. False when the run
  // did not write its day.
  bool Run(const std::string& history, Date day, double& fromLastKeyMs, double& wholeMs) {
    const std::filesystem::path file = bench.dir / kHistoryFile;
    Restore(file, history);
    SetToday(program.today, day);
    console.stamps.clear();
    // The third pull-down's first item, then a key for each category window.
    console.Type({key::kRight, key::kRight, key::kEnter});
    for (int w = 0; w < kCategories; ++w) console.Type('x');
    try {
      MainMenu(program);
    } catch (const KeysExhausted&) {
    }
    // Waits: three in the pull-downs, nine windows, then the main menu again.
    if (console.stamps.size() != 3 + kCategories + 1) return false;
    const Clock::time_point chosen = console.stamps[2], lastKey = console.stamps[2 + kCategories],
                            menu = console.stamps.back();
    fromLastKeyMs = Micros(menu - lastKey) / 1000;
    wholeMs = Micros(menu - chosen) / 1000;
    return FileBytes(file).find("," + DateText(day) + ",") != std::string::npos;
  }

  // Averages of `runs` runs, each a new day after the history's last.
  // Averages of `runs` runs, each a new day after the history's last. With
  // `none` (the run without history), its goal beside it: within 1.5 x.
  double Figure(const char* what, const std::string& history, int runs, double none = 0) {
    double tail = 0, whole = 0;
    int wrote = 0;
    for (int i = 0; i < runs; ++i) {
      double t = 0, w = 0;
      wrote += Run(history, SeasonDay(kLastSeason, kDaysASeason + i), t, w) ? 1 : 0;
      tail += t;
      whole += w;
    }
    const double ms = tail / runs;
    std::printf(
        "standings run, %d teams x %d players, %s (%zu KB): %.2f ms from the last category key to the main menu, "
        "%.2f ms from the menu choice; %d of %d runs wrote their day",
        kTeamSlots, kRosterRows, what, history.size() / 1024, ms, whole / runs, wrote, runs);
    if (none > 0)
      std::printf("; goal: within 1.5 x no history: %.2f x (%s)", ms / none,
                  ms <= 1.5 * none && wrote == runs ? "met" : "not met");
    std::printf("\n");
    return ms;
  }

  BenchLeague bench;
  StampingConsole console;
  Program program{console};
  std::string header;
  std::vector<std::string> dayLines;
};

}  // namespace

void HistoryFigures() {
  StandingsLeague s;
  League& league = s.program.league;
  constexpr int kComputed = 50;
  auto start = Clock::now();
  for (int i = 0; i < kComputed; ++i) ComputeStandings(league);
  std::printf("standings of %d teams x %d players computed (no screen, nothing written): %.2f ms\n", kTeamSlots,
              kRosterRows, Micros(Clock::now() - start) / 1000 / kComputed);

  const std::string current = s.History(kLastSeason, kLastSeason, kDaysASeason);
  const double none = s.Figure("no history", "", 20);
  s.Figure("200 days of history", current, 20, none);
  // Ten seasons as the close-out leaves them: nine in the archive, each
  // season's history in its copy, and the tenth's in history.dat.
  const std::filesystem::path archive = s.bench.dir / kArchiveFolder;
  for (int year = kLastSeason - 9; year < kLastSeason; ++year) {
    std::filesystem::create_directories(archive / std::to_string(year));
    std::ofstream(archive / std::to_string(year) / kHistoryFile, std::ios::binary)
        << s.History(year, year, kDaysASeason);
  }
  s.Figure("the tenth season's 200 days, nine seasons in the archive", current, 20, none);
  // A history.dat of ten seasons, as an older release kept it: the
  // standings run adds its day and leaves the rest as it is.
  const std::string ten = s.History(kLastSeason - 9, kLastSeason, kDaysASeason);
  s.Figure("ten seasons of 200 days in one history.dat (an older release's)", ten, 10);

  // The history pages: of the season under way and of a closed one from
  // the archive, and of an older release's history.dat of ten seasons.
  VerbSetting setting;
  setting.home = setting.callerDirectory = s.bench.dir.string();
  setting.systemDate = DateText(SeasonDay(kLastSeason, kDaysASeason));
  auto page = [&](const char* what, const std::string& history, std::vector<std::string> args) {
    std::ofstream(s.bench.dir / kHistoryFile, std::ios::binary) << history;
    std::filesystem::remove(s.bench.dir / "history.html");
    args.insert(args.end(), {"--html", "--out", "history.html"});
    std::ostringstream out, err;
    constexpr int kExports = 3;
    const auto begin = Clock::now();
    for (int i = 0; i < kExports; ++i)
      if (RunCommand(args, setting, out, err) != 0) {
        std::printf("export %s --html, %s: failed: %s", args[1].c_str(), what, err.str().c_str());
        return -1.0;
      }
    const double ms = Micros(Clock::now() - begin) / 1000 / kExports;
    const double mb = static_cast<double>(std::filesystem::file_size(s.bench.dir / "history.html")) / 1e6;
    std::printf("export %s --html, %s: %.1f MB in %.1f ms\n", args[1].c_str(), what, mb, ms);
    return mb;
  };
  const double underWay = page("the season under way of ten", current, {"export", "history"});
  const double closed = page("a closed season from the archive", current,
                             {"export", "history", "--season", std::to_string(kLastSeason - 1)});
  const double all = page("ten seasons in one history.dat (an older release's)", ten, {"export", "history"});
  std::printf(
      "  goal beside these: a page of one season in a league of ten, not of all ten: %.1f and %.1f MB "
      "against %.1f MB (%s)\n",
      underWay, closed, all, underWay >= 0 && closed >= 0 && std::max(underWay, closed) <= all / 5 ? "met" : "not met");
}
