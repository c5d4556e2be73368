// The record of an unfinished change: what it names, and what the next
// start does with it.
#include "store/change.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "change_record.h"
#include "platform/faults.h"
#include "roster_fixture.h"
#include "store/change_history.h"
#include "store/league_files.h"
#include "store/recovery.h"
#include "write_stops.h"

namespace {

namespace fs = std::filesystem;

std::string BytesAt(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> TreeOf(const fs::path& root) { return FolderTree(root.string()); }

// The change stopped dead at its `n`th write to the disk.
void StopTheChange(RosterRun& r, int n) {
  StopAtWrite(r.host.drives, n, [&] { SmallTradeChange(r); });
}

// The first write at which a stop leaves the change's record whole: none
// of its files is written yet. Found once: the league is made afresh for
// many stops.
int RecordWholeAt() {
  static const int n = StopsOf<RosterRun>(SmallTradeChange).recordWhole;
  return n;
}

// A league whose change was stopped with its record whole.
struct Stopped : RosterRun {
  Stopped() {
    StopTheChange(*this, RecordWholeAt());
    EXPECT_TRUE(fs::exists(dir / kJournalName));
    EXPECT_EQ(Trimmed(At(1, 1).PlayerName), "open");
  }
};

// A start on a league home at `home`.
Recovery StartIn(const std::string& home) {
  Drives drives;
  drives.Map('C', home);
  drives.Select('C');
  return RecoverLeague(drives, "C:\\");
}

TEST(Change, TheRecordNamesFilesInTheLeaguesFoldersNotOnThisMachine) {
  Stopped s;
  const std::string record = s.Bytes(kJournalName);
  EXPECT_EQ(record.find(s.dir.path()), std::string::npos) << record;
  // This league's data directory is its home: the files are named in the home.
  EXPECT_NE(record.find("W home 9 3520 "), std::string::npos) << record;
  EXPECT_NE(record.find("\nteam1.dat\n"), std::string::npos);
  EXPECT_NE(record.find("\ntransact.dat\n"), std::string::npos);
}

// A copy of a league folder with an unfinished change is finished in
// itself, and the folder it was copied from is not touched; a moved one
// is finished where it now lies.
TEST(Change, ACopiedOrMovedLeagueIsFinishedWhereItLies) {
  Stopped s;
  const auto original = TreeOf(s.dir.path());
  TempDir copy;
  fs::copy(s.dir.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const Recovery r = StartIn(copy.path());
  EXPECT_EQ(r.outcome, Recovery::kFinished);
  EXPECT_EQ(r.operation, "Player Trades");
  EXPECT_EQ(TreeOf(s.dir.path()), original);
  const auto finished = TreeOf(copy.path());
  EXPECT_TRUE(NothingPending(finished));
  EXPECT_EQ(Trimmed(Unpacked<PlayerRecord>(finished.at("team1.dat").substr(0, 110)).PlayerName), "Moved");
  EXPECT_EQ(SplitLines(finished.at("transact.dat")).back(), "Team A traded Moved");

  TempDir elsewhere;
  const std::string moved = elsewhere / "league";
  fs::rename(s.dir.path(), moved);
  EXPECT_EQ(StartIn(moved).outcome, Recovery::kFinished);
  EXPECT_EQ(TreeOf(moved), finished);
  fs::rename(moved, s.dir.path());  // for the fixture's own clean-up
}

// The data directory is the one the configuration names, wherever the
// league home now lies, on its own drive too.
TEST(Change, TheDataDirectoryIsTheOneTheConfigurationNames) {
  // A player edited and the configuration rewritten, stopped with its record whole.
  const auto make = [] { return std::make_unique<LeagueRun>(2, false, "C:\\SEASON"); };
  const auto edit = [](LeagueRun& l) {
    ASSERT_EQ(l.host.drives.ChangeDirectory("C:\\SEASON"), 0);
    Change change(l.league, "Player Edit");
    PlayerRecord p = ReadPlayer(l.league, 2, 1);
    p.PlayerName = "Edited";
    WritePlayer(change, 2, 1, p);
    LeagueConfig c = Unpacked<LeagueConfig>(l.Bytes("brntr.cfg"));
    c.ExpansionDay = 243;
    WriteConfig(change, c);
    change.Commit();
  };
  const int recordWhole = StopsOf<LeagueRun>(make, edit).recordWhole;
  std::unique_ptr<LeagueRun> l = make();
  StopAtWrite(l->host.drives, recordWhole, [&] { edit(*l); });
  EXPECT_NE(l->Bytes(kJournalName).find("W home 9 54 "), std::string::npos);  // brntr.cfg
  EXPECT_NE(l->Bytes(kJournalName).find("W data 9 "), std::string::npos);     // team2.dat
  TempDir copy;
  fs::copy(l->dir.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  EXPECT_EQ(StartIn(copy.path()).outcome, Recovery::kFinished);
  EXPECT_EQ(Trimmed(Unpacked<PlayerRecord>(BytesAt(copy / "SEASON/team2.dat").substr(0, 110)).PlayerName), "Edited");
  EXPECT_EQ(Unpacked<LeagueConfig>(BytesAt(copy / "brntr.cfg")).ExpansionDay, 243);
  EXPECT_FALSE(fs::exists(copy / "team2.dat"));
}

// Writes "Moved" over row 1's name of a roster file at `name` (earlier: a host path).
std::string WriteRow(const std::string& head, const std::string& name) {
  return RecordEntry(head, name, " 3520 1") + "0 5\nMoved\n";
}

// A record whose data directory cannot be found now (the configuration
// names a folder that is not there) cannot be finished yet: nothing is
// changed, the record is kept, and the error says the path is not found.
TEST(Change, ARecordWhoseDataFolderIsMissingWaitsChangingNothing) {
  RosterRun r;
  r.Configure([](LeagueConfig& c) { c.DataPath = "C:\\GONE"; });
  std::ofstream(r.dir / kJournalName, std::ios::binary)
      << NamedRecord("Player Trades\n1\n" + WriteRow("W data", "team1.dat"));
  const auto before = TreeOf(r.dir.path());
  const Recovery rec = RecoverLeague(r.host.drives, "C:\\");
  EXPECT_EQ(rec.outcome, Recovery::kFailed);
  EXPECT_EQ(rec.error, 76);
  EXPECT_EQ(TreeOf(r.dir.path()), before);
  fs::create_directories(r.dir / "gone");
  fs::copy_file(r.dir / "team1.dat", r.dir / "gone/team1.dat");
  EXPECT_EQ(RecoverLeague(r.host.drives, "C:\\").outcome, Recovery::kFinished);
  EXPECT_EQ(Trimmed(Unpacked<PlayerRecord>(BytesAt(r.dir / "gone/team1.dat").substr(0, 110)).PlayerName), "Moved");
}

TEST(Change, AnEarlierReleasesRecordIsFinishedWhenEveryNameLiesInside) {
  RosterRun r;
  std::ofstream(r.dir / "news.dat") << "report";
  const std::string body =
      "Player Trades\n2\n" + WriteRow("W", r.dir / "team1.dat") + RecordEntry("D", r.dir / "news.dat");
  std::ofstream(r.dir / kJournalName, std::ios::binary) << EarlierRecord(body);
  const Recovery rec = RecoverLeague(r.host.drives, "C:\\");
  EXPECT_EQ(rec.outcome, Recovery::kFinished);
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Moved");
  EXPECT_FALSE(fs::exists(r.dir / "news.dat"));
  EXPECT_TRUE(NothingPending(TreeOf(r.dir.path())));
}

// A record that would lead out of the league's folders is not used at all:
// not the entries before the bad one, not the ones after.
// What the release before this one left of a change it was making: its
// marker beside the record, the record whole, begun aside or not yet begun.
// Each is put right as that release's own start did, and the next change
// after it is made and done.
TEST(Change, AnEarlierReleasesMarkerAndRecordArePutRightAsBefore) {
  const std::string whole = NamedRecord("Player Trades\n1\n" + WriteRow("W data", "team1.dat"));
  const struct {
    const char* name;
    std::string record, aside;
    Recovery::Outcome outcome;
  } cases[] = {
      {"the record whole", whole, "", Recovery::kFinished},
      {"the record begun aside", "", whole.substr(0, whole.size() / 2), Recovery::kUndone},
      {"the marker alone", "", "", Recovery::kUndone},
  };
  for (const auto& c : cases) {
    RosterRun r;
    const auto before = TreeOf(r.dir.path());
    std::ofstream(r.dir / kUnderWayName) << "Player Trades\n";
    if (!c.record.empty()) std::ofstream(r.dir / kJournalName, std::ios::binary) << c.record;
    if (!c.aside.empty()) std::ofstream(r.dir / (kJournalName + std::string("~")), std::ios::binary) << c.aside;
    const Recovery rec = RecoverLeague(r.host.drives, "C:\\");
    EXPECT_EQ(rec.outcome, c.outcome) << c.name;
    EXPECT_EQ(rec.operation, "Player Trades") << c.name;
    const auto now = TreeOf(r.dir.path());
    EXPECT_TRUE(NothingPending(now)) << c.name;
    EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName) == "Moved", c.outcome == Recovery::kFinished) << c.name;
    if (c.outcome == Recovery::kUndone) {
      EXPECT_EQ(now, before) << c.name;
    }
    {
      Change change(r.league, "Player Trades");
      LogTransaction(change, "Team A traded Moved");
      change.Commit();
    }
    EXPECT_EQ(SplitLines(r.Bytes("transact.dat")).back(), "Team A traded Moved") << c.name;
    EXPECT_TRUE(NothingPending(TreeOf(r.dir.path()))) << c.name;
    EXPECT_EQ(RecoverLeague(r.host.drives, "C:\\").outcome, Recovery::kNothing) << c.name;
  }
}

TEST(Change, ARecordLeadingOutsideTheLeagueIsRefusedChangingNothing) {
  TempDir outside;
  std::ofstream(outside / "precious.dat") << std::string(3520, 'p');
  fs::create_directories(outside / "folder");
  const std::string precious = outside / "precious.dat";
  const std::string good = WriteRow("W data", "team1.dat");
  const struct {
    const char* name;
    std::function<std::string(const RosterRun&)> record;
  } cases[] = {
      {"an earlier record naming a file outside",
       [&](const RosterRun& r) {
         return EarlierRecord("X\n2\n" + WriteRow("W", r.dir / "team1.dat") + WriteRow("W", precious));
       }},
      {"an earlier record climbing out",
       [&](const RosterRun& r) {
         return EarlierRecord(
             "X\n1\n" + RecordEntry("D", r.dir / "../" + fs::path(r.dir.path()).filename().string() + "/news.dat"));
       }},
      {"a name climbing out",
       [&](const RosterRun&) { return NamedRecord("X\n2\n" + good + WriteRow("W data", "../x.dat")); }},
      {"a name climbing out on the way",
       [&](const RosterRun&) { return NamedRecord("X\n2\n" + good + RecordEntry("D data", "sub/../../x.dat")); }},
      {"an absolute name",
       [&](const RosterRun&) { return NamedRecord("X\n2\n" + good + WriteRow("W home", precious)); }},
      {"a name through a linked folder",
       [&](const RosterRun&) { return NamedRecord("X\n2\n" + good + RecordEntry("D data", "away/precious.dat")); }},
      {"a name that is a link",
       [&](const RosterRun&) { return NamedRecord("X\n2\n" + good + WriteRow("W data", "linked.dat")); }},
      {"a folder renamed out",
       [&](const RosterRun&) {
         return NamedRecord("X\n2\n" + good + RecordEntry("R data", "archive", " data 2") + "..\n");
       }},
      {"a folder renamed onto a link",
       [&](const RosterRun&) {
         return NamedRecord("X\n2\n" + good + RecordEntry("R data", "archive", " data 4") + "away\n");
       }},
  };
  for (const auto& c : cases) {
    RosterRun r;
    fs::create_directory_symlink(outside.path(), r.dir / "away");
    fs::create_symlink(precious, r.dir / "linked.dat");
    fs::create_directories(r.dir / "archive");
    std::ofstream(r.dir / "news.dat") << "report";
    std::ofstream(r.dir / kJournalName, std::ios::binary) << c.record(r);
    std::ofstream(r.dir / kUnderWayName) << "X\n";
    const auto league = TreeOf(r.dir.path());
    const auto elsewhere = TreeOf(outside.path());
    const Recovery rec = RecoverLeague(r.host.drives, "C:\\");
    EXPECT_EQ(rec.outcome, Recovery::kRefused) << c.name;
    EXPECT_EQ(rec.refusal, Recovery::kLeadsOutside) << c.name;
    EXPECT_EQ(rec.record, kJournalName) << c.name;
    EXPECT_EQ(TreeOf(r.dir.path()), league) << c.name;
    EXPECT_EQ(TreeOf(outside.path()), elsewhere) << c.name;
    EXPECT_TRUE(fs::exists(outside / "folder")) << c.name;
  }
}

// A record never wholly written is dropped (nothing of it was applied); a
// whole one this program cannot read is kept and refused, never taken for
// a change that was undone.
TEST(Change, AWholeRecordThatCannotBeReadIsRefusedNotDropped) {
  const struct {
    const char* name;
    std::string record;
    Recovery::Outcome outcome;
  } cases[] = {
      {"cut short", NamedRecord("X\n1\n" + RecordEntry("D data", "news.dat")).substr(0, 30), Recovery::kUndone},
      {"a wrong checksum", NamedRecord("X\n0\n").replace(20, 1, "Y"), Recovery::kUndone},
      {"a name of the wrong length", NamedRecord("X\n1\nD data 99\nnews.dat\n"), Recovery::kRefused},
      {"an unknown entry", NamedRecord("X\n1\n" + RecordEntry("Z data", "news.dat")), Recovery::kRefused},
      {"a newer release's", ChangeRecord("BRANTOR CHANGE 3\n", "X\n0\n"), Recovery::kRefused},
  };
  for (const auto& c : cases) {
    RosterRun r;
    std::ofstream(r.dir / "news.dat") << "report";
    std::ofstream(r.dir / kJournalName, std::ios::binary) << c.record;
    const Recovery rec = RecoverLeague(r.host.drives, "C:\\");
    EXPECT_EQ(rec.outcome, c.outcome) << c.name;
    EXPECT_TRUE(fs::exists(r.dir / "news.dat")) << c.name;
    EXPECT_EQ(!NothingPending(TreeOf(r.dir.path())), c.outcome == Recovery::kRefused) << c.name;
    if (c.outcome == Recovery::kRefused) {
      EXPECT_EQ(rec.refusal, Recovery::kUnreadable) << c.name;
    }
  }
}

// The operation's name goes to the screen and the terminal: a name that is
// not one the program writes (control characters, a screenful) is not
// repeated, and the operation counts as unknown.
TEST(Change, AnOperationNameFromAHandMadeRecordIsNotRepeated) {
  for (const std::string& name :
       {std::string("\x1b]0;retitled\x07"), std::string(500, 'x'), std::string("Free Agent")}) {
    RosterRun r;
    std::ofstream(r.dir / kUnderWayName, std::ios::binary) << name << "\n";
    EXPECT_EQ(RecoverLeague(r.host.drives, "C:\\").operation, name == "Free Agent" ? name : "") << name.size();
  }
}

// Stopped at any step of its own finishing, the next start finishes the
// change again and says so: never "undone" for a change that was made.
TEST(Change, RecoveryStoppedAtAnyStepStillSaysTheChangeWasCompleted) {
  std::map<std::string, std::string> after;
  {
    RosterRun r;
    SmallTradeChange(r);
    after = TreeOf(r.dir.path());
  }
  for (int n = 1;; ++n) {
    Stopped s;
    FileFaults faults;
    faults.failAt = n;
    faults.kill = true;
    s.host.drives.faults = &faults;
    Recovery first;
    try {
      first = RecoverLeague(s.host.drives, "C:\\");
    } catch (const SimulatedKill&) {
    }
    s.host.drives.faults = nullptr;
    const Recovery next = RecoverLeague(s.host.drives, "C:\\");
    if (faults.count < n) {
      EXPECT_EQ(first.outcome, Recovery::kFinished);
      EXPECT_EQ(next.outcome, Recovery::kNothing);
      break;
    }
    // Done but for its last sync, there is nothing left to say.
    EXPECT_NE(next.outcome, Recovery::kUndone) << "stopped at step " << n;
    EXPECT_EQ(TreeOf(s.dir.path()), after) << n;
  }
}

// A file is written in place, so a change asks for room only for what its
// files grow by and for its record: a long file with a few bytes changed
// fits on a nearly full disk; growing past the room left is refused, and so
// is a file changed throughout, whose record (every byte of it) would not fit.
TEST(Change, TheRoomAskedForIsWhatTheFilesGrowByAndTheRecord) {
  const struct {
    const char* name;
    std::string bytes;
    bool fits;
  } cases[] = {
      {"a few bytes changed", "Week 2" + std::string(199994, 'x'), true},
      {"grown past the room", "Week 2" + std::string(299994, 'x'), false},
      {"changed throughout", std::string(200000, 'y'), false},
  };
  for (const auto& c : cases) {
    RosterRun r;
    std::ofstream(r.dir / "news.dat") << std::string(200000, 'x');
    r.host.drives.FreeBytesProbe = [](const std::string&) -> uint64_t { return 100000; };
    Change change(r.league, "Newsletter");
    // No entry of the history, whose bytes of what it replaced would not fit
    // either: the record alone holds what was changed throughout.
    StartHistoryAnew(change, ItsEntry::kNone);
    WriteLeagueBytes(change, "news.dat", c.bytes);
    if (c.fits) {
      change.Commit();
      EXPECT_EQ(r.Bytes("news.dat"), c.bytes) << c.name;
    } else {
      EXPECT_THROW(change.Commit(), RuntimeFault) << c.name;
      EXPECT_EQ(r.Bytes("news.dat"), std::string(200000, 'x')) << c.name;
    }
    r.host.drives.FreeBytesProbe = nullptr;
  }
}

// A change refused before anything was written (a full disk at its check,
// at its marker, at its record) leaves nothing that says it was under way,
// so the next start has nothing to report.
TEST(Change, ARefusedChangeLeavesNothingUnderWay) {
  RosterRun full;
  const auto before = full.Files();
  full.host.drives.FreeBytesProbe = [](const std::string&) -> uint64_t { return 0; };
  try {
    SmallTradeChange(full);
    ADD_FAILURE() << "a full disk was not refused";
  } catch (const RuntimeFault& f) {
    EXPECT_EQ(f.code, 61);
    EXPECT_EQ(f.module, "Player Trades");
  }
  full.host.drives.FreeBytesProbe = nullptr;
  EXPECT_EQ(full.Files(), before);
  EXPECT_FALSE(ChangeLeftUnfinished(full.dir.path()));
  EXPECT_EQ(RecoverLeague(full.host.drives, "C:\\").outcome, Recovery::kNothing);

  // Failed at any write: nothing of it and nothing under way, or its record
  // whole and finished at the next start (or the change all made).
  std::map<std::string, std::string> after;
  {
    RosterRun r;
    SmallTradeChange(r);
    after = r.Files();
  }
  int refused = 0;
  for (int n = 1;; ++n) {
    RosterRun r;
    FileFaults faults;
    faults.failAt = n;
    r.host.drives.faults = &faults;
    bool failed = false;
    try {
      SmallTradeChange(r);
    } catch (const RuntimeFault&) {
      failed = true;
    }
    r.host.drives.faults = nullptr;
    if (!failed) break;
    const bool pending = ChangeLeftUnfinished(r.dir.path());
    if (r.Files() == before) ++refused;
    EXPECT_EQ(pending, fs::exists(r.dir / kJournalName)) << "under way without its record at write " << n;
    const Recovery next = RecoverLeague(r.host.drives, "C:\\");
    EXPECT_EQ(next.outcome, pending ? Recovery::kFinished : Recovery::kNothing) << n;
    EXPECT_TRUE(r.Files() == before || r.Files() == after) << n;
  }
  EXPECT_GT(refused, 2);
}

// A pipe, a folder or a link where a record should be is never opened (a
// pipe would hang every start): it is refused, and nothing is changed.
TEST(Change, ARecordThatIsNoPlainFileIsRefused) {
  TempDir outside;
  std::ofstream(outside / "record") << "BRANTOR CHANGE 2\n";
  const struct {
    const char* name;
    std::string record;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"a pipe for the record", kJournalName, [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a pipe for the marker", kUnderWayName, [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a folder for the marker", kUnderWayName, [](const std::string& p) { fs::create_directory(p); }},
      {"a link for the record", kJournalName, [&](const std::string& p) { fs::create_symlink(outside / "record", p); }},
      {"a pipe for the record begun", std::string(kJournalName) + "~",
       [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
  };
  for (const auto& c : cases) {
    RosterRun r;
    c.make(r.dir / c.record);
    const Recovery rec = RecoverLeague(r.host.drives, "C:\\");
    EXPECT_EQ(rec.outcome, Recovery::kRefused) << c.name;
    EXPECT_EQ(rec.refusal, Recovery::kNotAFile) << c.name;
    EXPECT_EQ(rec.record, c.record) << c.name;
    EXPECT_TRUE(fs::exists(fs::symlink_status(r.dir / c.record))) << c.name;
    EXPECT_TRUE(ChangeLeftUnfinished(r.dir.path())) << c.name;
  }
}

}  // namespace
