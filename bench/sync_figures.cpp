// The syncs a change costs: every fsync of a file's content and of a
// folder's names that the program asks for, counted where the file layer
// makes them (each an fsync an strace of the change shows), against a change
// of N files at N + 1: N the league's files it writes and the history's
// entry, 1 the record of the change. A league's first change makes names
// that later changes keep (the record's, the history's folder and file),
// each name synced once in its folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "cli/commands.h"
#include "platform/keys.h"
#include "rules/standings_ranking.h"
#include "stats/standings_screens.h"
#include "stats/stat_update.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/league_names.h"
#include "store/position_table.h"
#include "values/date_text.h"

namespace {

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;

// Every file below a folder by its path there, the records of a change
// apart: they are the change's own, not the league's.
Tree LeagueFiles(const fs::path& root) {
  Tree tree;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    const bool record = name == kJournalName || name == kUnderWayName || name == kJournalName + std::string("~");
    if (!e.is_regular_file() || record) continue;
    std::ifstream in(e.path(), std::ios::binary);
    tree[fs::relative(e.path(), root).string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return tree;
}

// The league files written, made or removed between two trees.
int FilesChanged(const Tree& before, const Tree& after) {
  int n = 0;
  for (const auto& [name, bytes] : after) {
    auto was = before.find(name);
    n += was == before.end() || was->second != bytes;
  }
  for (const auto& [name, bytes] : before) n += after.count(name) == 0;
  return n;
}

// The syncs counted from `from` on, of files and of folders apart.
struct Syncs {
  int files = 0, folders = 0;
  int all() const { return files + folders; }
};

Syncs SyncsSince(const FileFaults& counter, size_t from) {
  Syncs s;
  for (size_t i = from; i < counter.syncs.size(); ++i)
    (fs::is_directory(counter.syncs[i].path) ? s.folders : s.files) += 1;
  return s;
}

// One figure: the syncs of a change of `files` league files, the goal beside
// it (N + `beyond`, or none for a change that writes nothing).
void PrintSyncs(const char* what, int files, const Syncs& s, int beyond = 1) {
  std::printf("syncs of %s", what);
  if (files > 0) std::printf(", %d league file%s changed", files, files == 1 ? "" : "s");
  const int goal = files > 0 ? files + beyond : 0;
  std::printf(": %d (%d of files, %d of folders); goal ", s.all(), s.files, s.folders);
  if (files > 0) std::printf("N + %d = ", beyond);
  std::printf("%d (%s)\n", goal, s.all() <= goal ? "met" : "not met");
}

// What was synced, each by its name below the league home in the order of
// the syncs: a folder's names with a "/" ("./" the home itself).
std::string SyncedNames(const FileFaults& counter, const fs::path& home) {
  std::string names;
  for (const FileFaults::Sync& s : counter.syncs) {
    std::string name = fs::relative(s.path, home).string();
    if (fs::is_directory(s.path)) name += "/";
    names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

// Any operation on a bench league: the syncs it makes, each named, and the
// league files it changes (the history's among them, the records of the
// change apart: N counts the league's files and the history's entry, and
// + 1 the record).
template <typename Operation>
void MeasureSyncs(const char* what, BenchLeague& bench, Operation operation, int beyond = 1) {
  FileFaults counter;  // counts, fails none
  bench.program.host.drives.faults = &counter;
  const Tree before = LeagueFiles(bench.dir);
  operation();
  const Tree after = LeagueFiles(bench.dir);
  bench.program.host.drives.faults = nullptr;
  PrintSyncs(what, FilesChanged(before, after), SyncsSince(counter, 0), beyond);
  std::printf("  synced: %s\n", SyncedNames(counter, bench.dir).c_str());
}

// A console that notes, at every wait for a key, the syncs made so far and
// the league's files as they then are.
class NotingConsole : public ScriptedConsole {
 public:
  NotingConsole(const FileFaults& counter, fs::path dir) : counter_(counter), dir_(std::move(dir)) {}
  int ReadKey(const Screen& screen, bool wait) override {
    if (wait) {
      syncsAtWait.push_back(counter_.syncs.size());
      filesAtWait.push_back(LeagueFiles(dir_));
    }
    return ScriptedConsole::ReadKey(screen, wait);
  }
  std::vector<size_t> syncsAtWait;
  std::vector<Tree> filesAtWait;

 private:
  const FileFaults& counter_;
  fs::path dir_;
};

// One player's totals typed in the stat update and confirmed: the change
// made between the key that confirms them and the next player's first key.
void StatUpdatePlayerSyncs() {
  BenchLeague bench("brantor-bench-syncs-update", kTeamSlots);
  FillRosters(bench.league, kTeamSlots);
  FileFaults counter;
  NotingConsole console(counter, bench.dir);
  // The same league home, as a second run of the program would find it.
  Program program(console);
  program.host.drives.Map('C', bench.dir.string());
  program.league.TeamCount = bench.league.TeamCount;
  program.league.TeamNames = bench.league.TeamNames;
  program.host.drives.faults = &counter;
  const int club = program.league.clubs.Codes(MajorLeague::kAmerican).front();
  std::vector<size_t> confirms;  // the wait of each player's confirming key
  size_t keys = 0;
  for (int t = 1; t <= kTeamSlots; ++t)
    for (int row = 1; row <= kRosterRows; ++row) {
      const PlayerRecord p = ReadPlayer(program.league, t, row);
      if (p.MlTeam != club) continue;
      for (int k = 0; k < (IsPitcher(p.Position) ? 6 : 5); ++k, keys += 4)
        console.Type(key::kCtrlY), console.TypeText("99"), console.Type(key::kEnter);
      console.Type(key::kEnter);
      confirms.push_back(keys++);
    }
  StatUpdate(program.ui, program.league, club, club);
  program.host.drives.faults = nullptr;
  // The first player: the change after the last is followed by the update's own.
  const size_t at = confirms.front();
  Syncs s;
  for (size_t i = console.syncsAtWait[at]; i < console.syncsAtWait[at + 1]; ++i)
    (fs::is_directory(counter.syncs[i].path) ? s.folders : s.files) += 1;
  PrintSyncs("one typed stat-update player", FilesChanged(console.filesAtWait[at], console.filesAtWait[at + 1]), s);
}

}  // namespace

void SyncFigures() {
  {
    // A league's first change and the one after it, beside each other: the
    // first makes the record of a change and the history's folder and file,
    // and syncs their names once.
    BenchLeague bench("brantor-bench-syncs-trade", 4);
    BenchTrade(bench.league, 0);  // the log file made
    std::filesystem::remove(bench.dir / kJournalName);
    std::filesystem::remove_all(bench.dir / kHistoryFolder);
    MeasureSyncs(
        "a trade as a league's first change (the names of the record, the history's folder and its file made "
        "once)",
        bench, [&] { BenchTrade(bench.league, 1); }, 4);
    MeasureSyncs("the trade after it", bench, [&] { BenchTrade(bench.league, 2); });
  }
  {
    // A day's run after the day before's, as through the season: the
    // report, the order and the history are there to be rewritten.
    BenchLeague bench("brantor-bench-syncs-standings", kTeamSlots);
    FillRosters(bench.league, kTeamSlots);
    auto run = [&](const char* date) {
      SetToday(bench.program.today, DateFromText(date).value());
      for (int w = 0; w < kCategories; ++w) bench.console.Type('x');
      CalculateStandings(bench.program.ui, bench.league);
    };
    run("06-07-1995");
    MeasureSyncs("a standings run of a full league", bench, [&] { run("06-08-1995"); });
  }
  StatUpdatePlayerSyncs();
  {
    BenchLeague bench("brantor-bench-syncs-import", kTeamSlots);
    FillRosters(bench.league, kTeamSlots);
    std::ofstream(bench.dir / "week.csv") << BenchWeekFile(bench.league, 1);
    VerbSetting setting;
    setting.home = setting.callerDirectory = bench.dir.string();
    setting.systemDate = "06-08-1995";
    FileFaults counter;
    setting.faults = &counter;
    const Tree before = LeagueFiles(bench.dir);
    std::ostringstream out, err;
    if (RunCommand({"import-stats", "--apply", "week.csv"}, setting, out, err) != 0)
      std::printf("%s", err.str().c_str());
    PrintSyncs("import-stats --apply of a full league", FilesChanged(before, LeagueFiles(bench.dir)),
               SyncsSince(counter, 0));
  }
  {
    BenchLeague bench("brantor-bench-syncs-nothing", 2);
    MeasureSyncs("a change that writes nothing (a row written back as it was)", bench, [&] {
      Change change(bench.league, "Player Edit");
      WritePlayer(change, 1, 1, ReadPlayer(bench.league, 1, 1));
      change.Commit();
    });
  }
}
