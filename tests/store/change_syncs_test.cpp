// The syncs a change makes and their order: a power cut at any moment finds
// the league as it was before the change, or finds the change's record whole
// to finish it with, or finds every file of the change on the disk. The
// record is one file kept from change to change: the league's first change
// makes it and pays for its name once.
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
#include "store/change_history.h"
#include "store/league_files.h"
#include "store/recovery.h"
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
// and folder named below the league home, when the league's last change left
// its record kept for the next one.
struct Case {
  const char* name;
  std::function<std::unique_ptr<LeagueRun>()> make;
  std::function<void(Change&)> write;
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
  LoadTeamList(l->league);
  return l;
}

// Each file written, the record (its bytes and its length in one sync), each
// folder whose names change: a change of N files costs N + 1 syncs, one more
// for each folder in which it makes or removes a name; a change that writes
// nothing, none.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a row of one roster", ARosterLeague, [](Change& c) { WritePlayer(c, 1, 1, Moved()); }, {kRecord, "team1.dat"}},
      {"rows of three rosters and a line of the log",
       ARosterLeague,
       [](Change& c) {
         for (int t = 1; t <= 3; ++t) WritePlayer(c, t, 1, Moved());
         LogTransaction(c, "Team A traded Moved");
       },
       {kRecord, "team1.dat", "team2.dat", "team3.dat", "transact.dat"}},
      {"a file made in the data folder and a roster there",
       ASeasonFolderLeague,
       [](Change& c) {
         WriteLeagueLines(c, "News.dat", {"Week 1"});
         WritePlayer(c, 2, 1, Moved());
       },
       {kRecord, "SEASON/News.dat", "SEASON/team2.dat", "SEASON"}},
      {"a file removed", ARosterLeague, [](Change& c) { RemoveLeagueFile(c, "news.dat"); }, {kRecord, "."}},
      {"nothing written", ARosterLeague, [](Change&) {}, {}},
      {"a row written back as it was",
       ARosterLeague,
       [](Change& c) { WritePlayer(c, 1, 2, ReadPlayer(c.league(), 1, 2)); },
       {}},
  };
  return cases;
}

// The league's first change, which makes the record whose name it keeps, or
// a change after one.
enum class Life { kFirstChange, kLaterChange };
constexpr Life kLives[] = {Life::kFirstChange, Life::kLaterChange};

const char* NameOf(Life life) { return life == Life::kFirstChange ? "the first change" : "a later change"; }

// A league made by `c`, and for a later change a change made on it first (a
// row of the last roster written) that leaves the record kept.
std::unique_ptr<LeagueRun> Make(const Case& c, Life life) {
  auto l = c.make();
  if (life == Life::kLaterChange) {
    Change change(l->league, "Player Edit");
    WritePlayer(change, l->league.TeamCount, 3, Moved());
    change.Commit();
  }
  return l;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder == "." ? name : folder + "/" + name;
}

// The syncs of a case in a league whose data folder is `data` (below the
// home): the first change writes its record aside and syncs it there, then
// its name with the home. A change that writes a file has an entry in the
// history as well: written at the end of the season's history file, one more
// file of the change. The league's first change makes the history folder and
// its file, and syncs their names with the data folder and the history folder.
std::multiset<std::string> SyncsOf(const Case& c, Life life, const std::string& data) {
  std::multiset<std::string> synced = c.synced;
  const bool first = life == Life::kFirstChange;
  if (first && synced.erase(kRecord)) synced.insert({kAside, "."});
  if (c.synced.empty()) return synced;
  const std::string history = InFolder(data, kHistoryFolder);
  synced.insert(InFolder(history, kChangesFile));
  if (first) synced.insert({history, data});
  return synced;
}

void MakeChange(LeagueRun& l, const Case& c) {
  Change change(l.league, "Player Trades");
  c.write(change);
  change.Commit();
}

TEST(ChangeSyncs, EachFileTheRecordAndEachFolderWhoseNamesChangeAreSyncedOnce) {
  for (const Case& c : Cases())
    for (Life life : kLives) {
      auto l = Make(c, life);
      const Tree before = FilesBelow(l->dir.path());
      FileFaults counter;
      l->host.drives.faults = &counter;
      MakeChange(*l, c);
      l->host.drives.faults = nullptr;
      std::multiset<std::string> synced;
      for (const FileFaults::Sync& s : counter.syncs) synced.insert(BelowHome(*l, s.path));
      EXPECT_EQ(synced, SyncsOf(c, life, BelowHome(*l, l->host.drives.HostPath("."))))
          << c.name << ", " << NameOf(life);
      if (c.synced.empty()) {
        EXPECT_EQ(FilesBelow(l->dir.path()), before) << c.name << ", " << NameOf(life);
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

Trace TraceOf(const Case& c, Life life) {
  Trace t;
  int writes = 0;
  {
    auto l = Make(c, life);
    FileFaults counter;
    l->host.drives.faults = &counter;
    MakeChange(*l, c);
    l->host.drives.faults = nullptr;
    writes = counter.count;
    for (FileFaults::Sync s : counter.syncs) t.syncs.push_back({s.change, BelowHome(*l, s.path)});
  }
  for (int n = 1; n <= writes + 1; ++n) {
    auto l = Make(c, life);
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

// The record's bytes in a tree, "" when there is none.
std::string RecordIn(const Tree& tree, const std::string& name = kRecord) {
  auto it = tree.find(name);
  return it == tree.end() ? "" : it->second;
}

// A power cut keeps of each file its bytes and its length as they were at its
// last sync, and of each folder its names as they were at its last sync;
// anything later may be kept or lost. So: before the first league file is
// touched, the record is synced whole under its name (the name itself synced
// by the league's first change, and kept since); before the record is done,
// every file the change wrote and every folder whose names it changed are
// synced after their last change. The word that the change was begun is the
// record's own: no marker beside it is ever made.
TEST(ChangeSyncs, APowerCutAtAnyMomentFindsTheLeagueBeforeOrTheRecordWholeOrTheFilesWritten) {
  for (const Case& c : Cases())
    for (Life life : kLives) {
      if (c.synced.empty()) continue;
      const std::string what = std::string(c.name) + ", " + NameOf(life);
      const Trace t = TraceOf(c, life);
      const size_t last = t.trees.size() - 1;
      const Tree before = LeagueOf(t.trees[0]), after = LeagueOf(t.trees[last]);
      int touched = 0, gone = 0;
      for (size_t k = 1; k <= last; ++k) {
        const int n = static_cast<int>(k);
        if (!touched && LeagueOf(t.trees[k]) != before) touched = n;
        if (touched && !gone && RecordIn(t.trees[k]) != RecordIn(t.trees[static_cast<size_t>(touched)])) gone = n;
      }
      ASSERT_TRUE(touched && gone) << what;
      const std::string record = RecordIn(t.trees[static_cast<size_t>(touched)]);
      ASSERT_FALSE(record.empty()) << what;
      EXPECT_EQ(RecordIn(t.trees[last]), "") << what << ": the record done says nothing is pending";
      for (const Tree& tree : t.trees) EXPECT_EQ(tree.count(kMarker), 0u) << what;

      // The record's bytes synced before a league file is touched, as the
      // record then stands.
      const std::string written = life == Life::kFirstChange ? kAside : kRecord;
      const FileFaults::Sync* recordBytes = SyncBetween(t, written, 0, touched);
      ASSERT_NE(recordBytes, nullptr) << what << ": the record's bytes are not synced before a league file is touched";
      EXPECT_EQ(RecordIn(t.trees[static_cast<size_t>(recordBytes->change)], written), record) << what;
      // Its name: kept from the change before, or made and synced now.
      if (life == Life::kLaterChange) {
        EXPECT_EQ(t.trees[0].count(kRecord), 1u) << what;
      } else {
        int placed = 0;
        for (size_t k = 1; k <= last && !placed; ++k)
          if (t.trees[k].count(kRecord)) placed = static_cast<int>(k);
        ASSERT_GT(placed, recordBytes->change) << what;
        EXPECT_NE(SyncBetween(t, ".", placed, touched), nullptr)
            << what << ": the record's name is not synced before a league file is touched";
      }

      // Every file of the change, and the names of every folder the change
      // made or removed a name in, synced after their last change and before
      // the record is done.
      for (const auto& [file, bytes] : after) {
        auto was = before.find(file);
        if (was != before.end() && was->second == bytes) continue;
        const auto content = [&](const Tree& tree) {
          auto it = tree.find(file);
          return it == tree.end() ? std::optional<std::string>() : it->second;
        };
        EXPECT_NE(SyncBetween(t, file, LastChange(t, gone, content), gone), nullptr) << what << ": " << file;
      }
      std::set<std::string> folders;
      for (const auto& [file, content] : t.trees[0]) folders.insert(FolderOf(file));
      for (const auto& [file, content] : t.trees[last]) folders.insert(FolderOf(file));
      for (const std::string& folder : folders) {
        const auto names = [&](const Tree& tree) { return NamesOf(tree)[folder]; };
        if (names(t.trees[0]) == names(t.trees[last])) continue;
        EXPECT_NE(SyncBetween(t, folder, LastChange(t, gone, names), gone), nullptr) << what << ": " << folder;
      }
    }
}

// Stopped dead at any sync or just after it, the next start leaves the
// league as before (and says the change was undone) while the record does
// not stand whole in its place, and as after (and says it was completed)
// from the sync that puts it there on; either way with nothing pending.
TEST(ChangeSyncs, AStopAtOrJustAfterAnySyncIsUndoneBeforeTheRecordIsPlacedAndFinishedAfter) {
  for (const Case& c : Cases())
    for (Life life : kLives) {
      if (c.synced.empty()) continue;
      const std::string what = std::string(c.name) + ", " + NameOf(life);
      const Trace t = TraceOf(c, life);
      const Tree before = LeagueOf(t.trees.front()), after = LeagueOf(t.trees.back());
      // The sync that places the record: of its bytes in its place, or of
      // the home that takes the first record's name after its bytes are
      // synced aside (the home's sync before it keeps the history folder's
      // name, in a league whose data folder is the home).
      const std::string written = life == Life::kFirstChange ? kAside : kRecord;
      const std::string placer = life == Life::kFirstChange ? "." : kRecord;
      int placing = 0;
      bool bytesSynced = false;
      for (const FileFaults::Sync& s : t.syncs) {
        bytesSynced = bytesSynced || s.path == written;
        if (!placing && bytesSynced && s.path == placer) placing = s.change;
      }
      ASSERT_GT(placing, 0) << what;
      for (const FileFaults::Sync& s : t.syncs)
        for (int n : {s.change, s.change + 1}) {
          auto l = Make(c, life);
          StopAtWrite(l->host.drives, n, [&] { MakeChange(*l, c); });
          const Recovery r = RecoverLeague(l->host.drives, "C:\\");
          const Tree now = FilesBelow(l->dir.path());
          EXPECT_TRUE(NothingPending(now)) << what << ": a change is left pending at " << n;
          if (n >= placing) {
            EXPECT_EQ(r.outcome, Recovery::kFinished) << what << " at " << n;
            EXPECT_EQ(LeagueOf(now), after) << what << " at " << n;
          } else {
            EXPECT_EQ(r.outcome, Recovery::kUndone) << what << " at " << n;
            EXPECT_EQ(LeagueOf(now), before) << what << " at " << n;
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
    WriteStandingFile(change, "Standing.tmp", {{1, 90}, {2, 80}, {3, 70}, {4, 60}});
    change.Commit();
    return r;
  };
  const auto standings = [](RosterRun& r) {
    Change change(r.league, "League Standings");
    WriteStandingFile(change, "Standing.tmp", {{1, 90}, {2, 80}, {4, 75}, {3, 70}});
    WritePlayer(change, 1, 1, Moved());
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
