// The syncs a change makes and their order: a power cut at any moment finds
// the league as it was before the change, or finds the change's record whole
// to finish it with, or finds every file of the change on the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_faults.h"
#include "roster_fixture.h"
#include "store/change.h"
#include "store/league_files.h"
#include "write_stops.h"

namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

const std::string kRecord = kJournalName, kAside = kRecord + "~", kMarker = kUnderWayName;

// A file or folder of the league home by its name there ("." for the home).
std::string BelowHome(const LeagueRun& l, const std::string& path) {
  return fs::path(path).lexically_relative(l.dir.path()).string();
}

std::string FolderOf(const std::string& name) {
  const std::string folder = fs::path(name).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The league's files alone, without the records of a change.
Tree LeagueOf(Tree tree) {
  for (const std::string& record : {kRecord, kAside, kMarker}) tree.erase(record);
  return tree;
}

// The league files' names in each folder.
std::map<std::string, std::set<std::string>> NamesOf(const Tree& tree) {
  std::map<std::string, std::set<std::string>> names;
  for (const auto& [name, bytes] : LeagueOf(tree)) names[FolderOf(name)].insert(name);
  return names;
}

PlayerRecord Moved() {
  PlayerRecord p = EmptyRow();
  p.PlayerName = "Moved";
  return p;
}

// A change of the store on a league of its own, and what it syncs, each file
// and folder named below the league home.
struct Case {
  const char* name;
  std::function<std::unique_ptr<LeagueRun>()> make;
  std::function<void(League&)> write;
  std::multiset<std::string> synced;
};

std::unique_ptr<LeagueRun> ARosterLeague() {
  auto r = std::make_unique<RosterRun>();
  std::ofstream(r->dir / "news.dat") << "report";
  return r;
}

// A league whose files lie in a data folder of their own, below the home.
std::unique_ptr<LeagueRun> ASeasonFolderLeague() {
  auto l = std::make_unique<LeagueRun>(2, false, "C:\\SEASON");
  EXPECT_EQ(l->host.drives.ChangeDirectory("C:\\SEASON"), 0);
  return l;
}

// Each file written, the record's bytes and its name, each folder whose
// names change: a change of N files costs N + 2 syncs, one more for each
// folder in which it makes or removes a name; a change that writes nothing,
// none.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a row of one roster",
       ARosterLeague,
       [](League& l) { WritePlayer(l, 1, 1, Moved()); },
       {kAside, ".", "team1.dat"}},
      {"rows of three rosters and a line of the log",
       ARosterLeague,
       [](League& l) {
         for (int t = 1; t <= 3; ++t) WritePlayer(l, t, 1, Moved());
         LogTransaction(l, "Team A traded Moved");
       },
       {kAside, ".", "team1.dat", "team2.dat", "team3.dat", "transact.dat"}},
      {"a file made in the data folder and a roster there",
       ASeasonFolderLeague,
       [](League& l) {
         WriteLeagueLines(l, "News.dat", {"Week 1"});
         WritePlayer(l, 2, 1, Moved());
       },
       {kAside, ".", "SEASON/News.dat", "SEASON/team2.dat", "SEASON"}},
      {"a file removed", ARosterLeague, [](League& l) { RemoveLeagueFile(l, "news.dat"); }, {kAside, ".", "."}},
      {"nothing written", ARosterLeague, [](League&) {}, {}},
      {"a row written back as it was", ARosterLeague, [](League& l) { WritePlayer(l, 1, 2, ReadPlayer(l, 1, 2)); }, {}},
  };
  return cases;
}

void MakeChange(LeagueRun& l, const Case& c) {
  Change change(l.league, "Player Trades");
  c.write(l.league);
  change.Commit();
}

TEST(ChangeSyncs, EachFileTheRecordAndEachFolderWhoseNamesChangeAreSyncedOnce) {
  for (const Case& c : Cases()) {
    auto l = c.make();
    const Tree before = FilesBelow(l->dir.path());
    FileFaults counter;
    l->host.drives.faults = &counter;
    MakeChange(*l, c);
    l->host.drives.faults = nullptr;
    std::multiset<std::string> synced;
    for (const FileFaults::Sync& s : counter.syncs) synced.insert(BelowHome(*l, s.path));
    EXPECT_EQ(synced, c.synced) << c.name;
    if (c.synced.empty()) {
      EXPECT_EQ(FilesBelow(l->dir.path()), before) << c.name;
    }
  }
}

// What the disk holds after each change to it (trees[k]: after k of them;
// trees[0]: before the first) and the syncs among them, each by the number
// of its change.
struct Trace {
  std::vector<Tree> trees;
  std::vector<FileFaults::Sync> syncs;
};

Trace TraceOf(const Case& c) {
  Trace t;
  int writes = 0;
  {
    auto l = c.make();
    FileFaults counter;
    l->host.drives.faults = &counter;
    MakeChange(*l, c);
    l->host.drives.faults = nullptr;
    writes = counter.count;
    for (FileFaults::Sync s : counter.syncs) t.syncs.push_back({s.change, BelowHome(*l, s.path)});
  }
  for (int n = 1; n <= writes + 1; ++n) {
    auto l = c.make();
    StopAtWrite(l->host.drives, n, [&] { MakeChange(*l, c); });
    t.trees.push_back(FilesBelow(l->dir.path()));
  }
  return t;
}

// The first sync of `name` made after change `after` and before change
// `before`, or null.
const FileFaults::Sync* SyncBetween(const Trace& t, const std::string& name, int after, int before) {
  for (const FileFaults::Sync& s : t.syncs)
    if (s.path == name && s.change > after && s.change < before) return &s;
  return nullptr;
}

// The last change, up to change `upTo`, after which what `seen` sees of
// the disk differs from what it saw before it.
template <typename Seen>
int LastChange(const Trace& t, int upTo, Seen seen) {
  int last = 0;
  for (size_t k = 1; k <= static_cast<size_t>(upTo); ++k)
    if (seen(t.trees[k]) != seen(t.trees[k - 1])) last = static_cast<int>(k);
  return last;
}

// A power cut keeps of each file its bytes as they were at its last sync,
// and of each folder its names as they were at its last sync; anything
// later may be kept or lost. So: before the first league file is touched,
// the record's bytes and its name are synced; before the record is removed,
// every file the change wrote, every folder whose names it changed and the
// marker's removal are synced after their last change.
TEST(ChangeSyncs, APowerCutAtAnyMomentFindsTheLeagueBeforeOrTheRecordWholeOrTheFilesWritten) {
  for (const Case& c : Cases()) {
    if (c.synced.empty()) continue;
    const Trace t = TraceOf(c);
    const size_t last = t.trees.size() - 1;
    const Tree before = LeagueOf(t.trees[0]), after = LeagueOf(t.trees[last]);
    int touched = 0, placed = 0, gone = 0;
    for (size_t k = 1; k <= last; ++k) {
      const int n = static_cast<int>(k);
      if (!placed && t.trees[k].count(kRecord)) placed = n;
      if (!touched && LeagueOf(t.trees[k]) != before) touched = n;
      if (touched && !gone && !t.trees[k].count(kRecord)) gone = n;
    }
    ASSERT_TRUE(placed && touched && gone) << c.name;
    ASSERT_LT(placed, touched) << c.name;

    const FileFaults::Sync* recordBytes = SyncBetween(t, kAside, 0, placed);
    ASSERT_NE(recordBytes, nullptr) << c.name << ": the record's bytes are not synced before it is placed";
    EXPECT_EQ(t.trees[static_cast<size_t>(recordBytes->change)].at(kAside),
              t.trees[static_cast<size_t>(touched)].at(kRecord))
        << c.name;
    const FileFaults::Sync* recordName = SyncBetween(t, ".", placed, touched);
    ASSERT_NE(recordName, nullptr) << c.name << ": the record's name is not synced before a league file is touched";
    // The marker's removal is kept before the record's can be: a start never
    // says "undone" of a change whose files were written.
    int markerGone = 0;
    for (size_t k = 1; k <= last && !markerGone; ++k)
      if (t.trees[k - 1].count(kMarker) && !t.trees[k].count(kMarker)) markerGone = static_cast<int>(k);
    EXPECT_NE(SyncBetween(t, ".", markerGone, gone), nullptr) << c.name << ": the marker could outlast the record";

    // Every file of the change, and the names of every folder the change
    // made or removed a name in, synced after their last change and before
    // the record goes.
    for (const auto& [file, bytes] : after) {
      auto was = before.find(file);
      if (was != before.end() && was->second == bytes) continue;
      const auto content = [&](const Tree& tree) {
        auto it = tree.find(file);
        return it == tree.end() ? std::optional<std::string>() : it->second;
      };
      EXPECT_NE(SyncBetween(t, file, LastChange(t, gone, content), gone), nullptr) << c.name << ": " << file;
    }
    std::set<std::string> folders;
    for (const auto& [file, content] : t.trees[0]) folders.insert(FolderOf(file));
    for (const auto& [file, content] : t.trees[last]) folders.insert(FolderOf(file));
    for (const std::string& folder : folders) {
      const auto names = [&](const Tree& tree) { return NamesOf(tree)[folder]; };
      if (names(t.trees[0]) == names(t.trees[last])) continue;
      EXPECT_NE(SyncBetween(t, folder, LastChange(t, gone, names), gone), nullptr) << c.name << ": " << folder;
    }
  }
}

// Stopped dead at any sync or just after it, the next start leaves the
// league as before (and says the change was undone) while the record is not
// in its place, and as after (and says it was completed) from the sync that
// follows its placing on.
TEST(ChangeSyncs, AStopAtOrJustAfterAnySyncIsUndoneBeforeTheRecordIsPlacedAndFinishedAfter) {
  for (const Case& c : Cases()) {
    if (c.synced.empty()) continue;
    const Trace t = TraceOf(c);
    const Tree before = LeagueOf(t.trees.front()), after = LeagueOf(t.trees.back());
    int placing = 0;  // the sync of the home that places the record
    for (const FileFaults::Sync& s : t.syncs)
      if (!placing && s.path == ".") placing = s.change;
    for (const FileFaults::Sync& s : t.syncs)
      for (int n : {s.change, s.change + 1}) {
        auto l = c.make();
        StopAtWrite(l->host.drives, n, [&] { MakeChange(*l, c); });
        const Recovery r = RecoverLeague(l->host.drives, "C:\\");
        const Tree now = FilesBelow(l->dir.path());
        EXPECT_EQ(now, LeagueOf(now)) << c.name << ": a record is left at " << n;
        if (n >= placing) {
          EXPECT_EQ(r.outcome, Recovery::kFinished) << c.name << " at " << n;
          EXPECT_EQ(now, after) << c.name << " at " << n;
        } else {
          EXPECT_EQ(r.outcome, Recovery::kUndone) << c.name << " at " << n;
          EXPECT_EQ(now, before) << c.name << " at " << n;
        }
      }
  }
}

// The standings leave the order in Standing.tmp, a work file the exit
// removes. Should a power cut bring back the record of the change that last
// wrote it, the next start finishes that change again: it changes nothing,
// and the work file stays removed rather than coming back as the part the
// change wrote.
TEST(ChangeSyncs, ARecordBroughtBackAfterItsChangeWasMadeChangesNothing) {
  const auto make = [] {
    auto r = std::make_unique<RosterRun>();
    Change change(r->league, "League Standings");
    WriteStandingFile(r->league, "Standing.tmp", {{1, 90}, {2, 80}, {3, 70}, {4, 60}});
    change.Commit();
    return r;
  };
  const auto standings = [](RosterRun& r) {
    Change change(r.league, "League Standings");
    WriteStandingFile(r.league, "Standing.tmp", {{1, 90}, {2, 80}, {4, 75}, {3, 70}});
    WritePlayer(r.league, 1, 1, Moved());
    change.Commit();
  };
  const int recordWhole = StopsOf<RosterRun>(make, standings).recordWhole;
  std::string record;
  {
    auto stopped = make();
    StopAtWrite(stopped->host.drives, recordWhole, [&] { standings(*stopped); });
    record = stopped->Bytes(kRecord);
  }
  for (const bool exited : {false, true}) {
    auto r = make();
    standings(*r);
    if (exited) DeleteFilesEndingIn(r->host.drives, ".tmp");
    const Tree done = FilesBelow(r->dir.path());
    std::ofstream(r->dir / kRecord, std::ios::binary) << record;
    EXPECT_EQ(RecoverLeague(r->host.drives, "C:\\").outcome, Recovery::kFinished) << exited;
    EXPECT_EQ(FilesBelow(r->dir.path()), done) << exited;
    EXPECT_EQ(done.count("Standing.tmp"), exited ? 0u : 1u);
  }
}

}  // namespace
