#include "store/change_history.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "roster_fixture.h"
#include "store/byte_runs.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/season_archive.h"
#include "undo_check.h"

namespace {

namespace fs = std::filesystem;

// A league of Alpha Team and Bravo Team, Kirby Puckett in Alpha's row 5.
struct TwoTeams : RosterRun {
  TwoTeams() : RosterRun(2) {
    for (int t : {1, 2}) {
      TeamRecord team = TeamAt(t);
      team.TeamName = t == 1 ? "Alpha Team" : "Bravo Team";
      RecordFile(host.drives, "mgmt.dat", TeamRecord::kSize).Write(t, Pack(team));
    }
    LoadTeamList(league);
    Put(1, 5, Player("Kirby Puckett *", 21));
  }
  // Kirby Puckett from Alpha's row 5 to Bravo's row 12, as one change.
  void Move() {
    Change change(league, "Player Trades");
    WritePlayer(change, 2, 12, ReadPlayer(league, 1, 5));
    WritePlayer(change, 1, 5, EmptyRow());
    change.Commit();
  }
  // Row `row` of team 1 renamed `name`, as one change of `operation`.
  void Rename(int row, const std::string& name, const std::string& operation = "Player Edit") {
    Change change(league, operation);
    PlayerRecord p = ReadPlayer(league, 1, row);
    p.PlayerName = name;
    WritePlayer(change, 1, row, p);
    change.Commit();
  }
  int Entries() const { return static_cast<int>(ReadChanges(league).size()); }
  fs::path Folder() const { return dir / std::string(kHistoryFolder); }
  fs::path File() const { return Folder() / kChangesFile; }
  // The entries the history file holds, each begun by its first line.
  int EntriesInFile() const {
    const std::string bytes = Bytes(std::string(kHistoryFolder) + "/" + kChangesFile);
    int n = 0;
    for (size_t at = bytes.find("BRANTOR HISTORY 1\n"); at != std::string::npos;
         at = bytes.find("BRANTOR HISTORY 1\n", at + 1))
      ++n;
    return n;
  }
};

TEST(History, AnEntrySaysWhatTheChangeTouchedInWords) {
  TwoTeams r;
  r.Move();
  const std::vector<HistoryEntry> history = ReadChanges(r.league);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].number, 1);
  EXPECT_EQ(history[0].operation, "Player Trades");
  EXPECT_EQ(history[0].when, "03-03-1995 12:00:00");
  EXPECT_EQ(
      history[0].words,
      std::vector<std::string>{"Alpha Team: row 5 Kirby Puckett * removed; Bravo Team: row 12 Kirby Puckett * added"});
  // What an operation tells comes first.
  {
    Change change(r.league, "Player Options");
    DescribeChange(change, "Kirby Puckett * given a new contract");
    PlayerRecord p = ReadPlayer(r.league, 2, 12);
    p.ContractThrough = 1999;
    WritePlayer(change, 2, 12, p);
    change.Commit();
  }
  EXPECT_EQ(ReadChanges(r.league)[0].words, (std::vector<std::string>{"Kirby Puckett * given a new contract",
                                                                      "Bravo Team: row 12 Kirby Puckett * changed"}));
  // A change that writes what was there already is none.
  {
    Change change(r.league, "Player Edit");
    WritePlayer(change, 2, 12, ReadPlayer(r.league, 2, 12));
    change.Commit();
  }
  EXPECT_EQ(r.Entries(), 2);
}

// Undo goes back entry by entry, newest first; each undo is an entry, and a
// redo makes the last undone change again.
TEST(History, UndoGoesBackAndRedoComesForward) {
  TwoTeams r;
  const auto start = LeagueTree(r);
  r.Rename(1, "First");
  const auto one = LeagueTree(r);
  r.Rename(2, "Second");
  const auto two = LeagueTree(r);
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_EQ(LeagueTree(r), one);
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_EQ(LeagueTree(r), start);
  EXPECT_NE(UndoNext(r.league), "");  // nothing older
  EXPECT_EQ(LeagueTree(r), start);
  EXPECT_EQ(UndoNext(r.league, true), "");
  EXPECT_EQ(LeagueTree(r), one);
  EXPECT_EQ(UndoNext(r.league, true), "");
  EXPECT_EQ(LeagueTree(r), two);
  EXPECT_NE(UndoNext(r.league, true), "");  // nothing left to redo
  // A redo is a change like any: undo takes it back first.
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_EQ(LeagueTree(r), one);
  const std::vector<HistoryEntry> history = ReadChanges(r.league);
  ASSERT_EQ(history.size(), 7u);
  EXPECT_EQ(history[0].kind, HistoryEntry::kUndo);
  EXPECT_EQ(history[0].of, 6);
  EXPECT_EQ(history[1].kind, HistoryEntry::kRedo);
  EXPECT_EQ(history[1].operation, "Redo");
  EXPECT_EQ(history[1].of, 3);
  EXPECT_EQ(history[1].words.front(), "made again: change 3, \"Undo\" of 03-03-1995 12:00:00");
  // A change after an undo leaves nothing to redo, even one of another file
  // than the undo restored.
  {
    Change change(r.league, "Player Edit");
    PlayerRecord p = ReadPlayer(r.league, 2, 3);
    p.PlayerName = "Third";
    WritePlayer(change, 2, 3, p);
    change.Commit();
  }
  EXPECT_EQ(UndoNext(r.league, true), "there is no undo to redo (a redo follows an undo, before any other change)");
}

// An undo restores a file only from the bytes the change left: a file
// edited by hand since, or changed by a change the history lost, refuses it
// and nothing is written.
TEST(History, AFileNoLongerAsTheChangeLeftItRefusesTheUndo) {
  struct Case {
    const char* name;
    std::function<void(TwoTeams&)> since;
    const char* file;
  };
  const Case cases[] = {
      {"an edit by hand",
       [](TwoTeams& r) {
         std::fstream f(r.dir / "team2.dat", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(11 * 110);
         f << "Someone Else";
       },
       "team2.dat"},
      {"a later change the history lost",
       [](TwoTeams& r) {
         const auto size = fs::file_size(r.File());
         r.Rename(5, "Later", "League Editor");
         fs::resize_file(r.File(), size);
       },
       "team1.dat"},
      {"a file the change deleted made again", [](TwoTeams& r) { std::ofstream(r.dir / "News.dat") << "by hand"; },
       "News.dat"},
      {"a file the change left deleted by hand", [](TwoTeams& r) { fs::remove(r.dir / "team2.dat"); }, "team2.dat"},
  };
  for (const Case& c : cases) {
    TwoTeams r;
    std::ofstream(r.dir / "News.dat") << "the report";
    {
      Change change(r.league, "Player Trades");
      WritePlayer(change, 2, 12, ReadPlayer(r.league, 1, 5));
      WritePlayer(change, 1, 5, EmptyRow());
      RemoveLeagueFile(change, "News.dat");
      change.Commit();
    }
    c.since(r);
    const auto tree = r.Tree();
    const std::string refusal = UndoNext(r.league);
    EXPECT_EQ(refusal.rfind(c.file, 0), 0u) << c.name << ": " << refusal;
    EXPECT_NE(refusal.find("no longer as \"Player Trades\" of 03-03-1995 12:00:00 left it"), std::string::npos)
        << c.name << ": " << refusal;
    EXPECT_EQ(r.Tree(), tree) << c.name;
  }
}

// The history keeps the season: the close-out begins it anew with its own
// entry, and the archive holds no copy of it; a new league begins with none.
TEST(History, ACloseOutBeginsItAnewAndTheArchiveKeepsNone) {
  TwoTeams r;
  r.Rename(1, "First");
  r.Rename(2, "Second");
  {
    Change change(r.league, "end season");
    StartHistoryAnew(change);
    ArchiveSeason(change, 1995);
    r.Rename(3, "Third");
    change.Commit();
  }
  const std::vector<HistoryEntry> history = ReadChanges(r.league);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].operation, "end season");
  EXPECT_EQ(history[0].number, 3);  // numbers are never given twice
  EXPECT_NE(history[0].words.back().find("archive/1995 made"), std::string::npos);
  EXPECT_FALSE(fs::exists(fs::path(r.dir.path()) / "archive/1995" / kHistoryFolder));
  EXPECT_EQ(r.EntriesInFile(), 1);
  // Undone, the archive is kept aside in the history until a redo or the pruning.
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_FALSE(fs::exists(r.dir / "archive/1995"));
  EXPECT_TRUE(fs::is_directory(r.Folder() / "000003.dir"));
  // A redo never moves it through a link.
  {
    TempDir elsewhere;
    fs::remove(fs::path(r.dir.path()) / "archive");
    fs::create_directory_symlink(elsewhere.path(), fs::path(r.dir.path()) / "archive");
    EXPECT_NE(UndoNext(r.league, true), "");
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    EXPECT_TRUE(fs::is_directory(r.Folder() / "000003.dir"));
    fs::remove(fs::path(r.dir.path()) / "archive");
  }
  {
    Change change(r.league, "Set up");
    StartHistoryAnew(change, ItsEntry::kNone);
    r.Rename(4, "Fourth");
    change.Commit();
  }
  EXPECT_EQ(r.Entries(), 0);
  // What an undo kept aside goes once no entry can bring it back.
  r.Rename(5, "Fifth");
  EXPECT_FALSE(fs::exists(r.Folder() / "000003.dir"));
  EXPECT_EQ(r.Entries(), 1);
}

// At most kHistoryLimit entries: the oldest go with the change that would
// keep one more.
// The entries lie in segments of 50: no change writes the entries kept, and
// past 400 entries the oldest segment goes whole.
TEST(History, TheOldestEntriesGoPastTheLimit) {
  TwoTeams r;
  for (int n = 1; n <= kHistoryLimit; ++n) r.Rename(1 + n % 2, "Name " + std::to_string(n));
  std::vector<HistoryEntry> history = ReadChanges(r.league);
  ASSERT_EQ(history.size(), static_cast<size_t>(kHistoryLimit));
  EXPECT_EQ(history.back().number, 1);
  EXPECT_EQ(CountChanges(r.league), kHistoryLimit);
  EXPECT_EQ(r.EntriesInFile(), kEntriesPerSegment);
  EXPECT_TRUE(fs::exists(r.Folder() / "000351.dat"));
  std::map<std::string, std::string> kept;
  for (const auto& [name, bytes] : r.Tree())
    if (name.rfind("changes/0", 0) == 0) kept[name] = bytes;
  ASSERT_EQ(kept.size(), 7u);

  r.Rename(1, "Name 401");
  history = ReadChanges(r.league);
  ASSERT_EQ(history.size(), static_cast<size_t>(kHistoryLimit - kEntriesPerSegment + 1));
  EXPECT_EQ(history.front().number, kHistoryLimit + 1);
  EXPECT_EQ(history.back().number, kEntriesPerSegment + 1);
  EXPECT_EQ(CountChanges(r.league), kHistoryLimit - kEntriesPerSegment + 1);
  EXPECT_FALSE(fs::exists(r.File()));
  for (const auto& [name, bytes] : kept) EXPECT_EQ(r.Bytes(name), bytes) << name;
  EXPECT_EQ(r.Bytes("changes/000401.dat").rfind("BRANTOR HISTORY 1\nchange 401 0\n", 0), 0u);
  r.Rename(2, "Name 402");
  EXPECT_EQ(ReadChanges(r.league).size(), static_cast<size_t>(kHistoryLimit - kEntriesPerSegment + 2));
  // The newest are read without the rest.
  history = ReadChanges(r.league, nullptr, 3);
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history.back().number, 400);
}

// An entry that cannot be read is no entry: nothing older is undone past it.
TEST(History, ADamagedEntryStopsTheList) {
  TwoTeams r;
  r.Rename(1, "First");
  r.Rename(2, "Second");
  {
    std::fstream f(r.File(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(fs::file_size(r.File())) - 60);
    f << "#";
  }
  int unreadable = 0;
  EXPECT_TRUE(ReadChanges(r.league, &unreadable).empty());
  EXPECT_EQ(unreadable, 2);
  // A torn end is read no further either; a change after it is listed, with
  // a number the history never gave.
  std::ofstream(r.File(), std::ios::app) << "more";
  EXPECT_TRUE(ReadChanges(r.league, &unreadable).empty());
  EXPECT_EQ(unreadable, -1);
  r.Rename(3, "Third");
  const std::vector<HistoryEntry> history = ReadChanges(r.league, &unreadable);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].number, 3);
  EXPECT_EQ(unreadable, -1);
}

// The entries of a season are one file: each change appends its entry there
// and a later change reads what is before it no more, so the file is only
// ever added to; per-entry files an earlier build left beside it are not read.
TEST(History, EntriesAreAppendedToOneFile) {
  TwoTeams r;
  r.Rename(1, "First");
  fs::create_directories(r.Folder());
  std::ofstream(r.Folder() / "000007.chg") << "BRANTOR HISTORY 1\nchange 7 0\n";
  const std::string first = r.Bytes(std::string(kHistoryFolder) + "/" + kChangesFile);
  r.Rename(2, "Second");
  const std::string both = r.Bytes(std::string(kHistoryFolder) + "/" + kChangesFile);
  EXPECT_EQ(both.compare(0, first.size(), first), 0);
  const std::vector<HistoryEntry> history = ReadChanges(r.league);
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].number, 2);
  EXPECT_EQ(history[1].number, 1);
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_EQ(ReadChanges(r.league).front().number, 3);
}

// The commits of a run make one entry, the file's newest, written over at
// the file's end: what is before it stays byte for byte, and the change
// after the run goes after it.
TEST(History, ARunsEntryIsWrittenOverAtTheFilesEnd) {
  TwoTeams r;
  r.Rename(1, "Before");
  const std::string before = r.Bytes(std::string(kHistoryFolder) + "/" + kChangesFile);
  const auto tree = LeagueTree(r);
  {
    HistoryRun run(r.league);
    for (int row = 2; row <= 4; ++row) {
      r.Rename(row, "Run " + std::to_string(row), "Stat Update");
      const std::string now = r.Bytes(std::string(kHistoryFolder) + "/" + kChangesFile);
      EXPECT_EQ(now.compare(0, before.size(), before), 0) << row;
      EXPECT_EQ(r.EntriesInFile(), 2) << row;
    }
  }
  r.Rename(5, "After");
  const std::vector<HistoryEntry> history = ReadChanges(r.league);
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[1].operation, "Stat Update");
  EXPECT_EQ(history[1].files.size(), 1u);
  EXPECT_NE(history[1].words.back().find("row 4 Run 4"), std::string::npos) << history[1].words.back();
  // The change after the run and the run itself taken back: as before the run.
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_EQ(LeagueTree(r), tree);
}

// The history file with its newest entry changed by `edit` and sealed again
// as the program seals one: its checksum and its trailer made anew (with
// the number given, when one is).
void Reseal(const fs::path& file, const std::function<void(std::string&)>& edit, int number = 0) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t trailer = bytes.size() - 33;
  const size_t length = std::stoull(bytes.substr(trailer + 20, 12));
  std::string entry = bytes.substr(trailer - length, length);
  entry.resize(entry.rfind("END "));
  edit(entry);
  char sum[40], framed[48];
  std::snprintf(sum, sizeof sum, "END %016llx\n", static_cast<unsigned long long>(ContentChecksum(entry)));
  entry += sum;
  std::string numbers = bytes.substr(trailer + 6, 13);
  if (number) numbers.replace(0, 6, std::to_string(number));
  std::snprintf(framed, sizeof framed, "ENTRY %s %012llu\n", numbers.c_str(),
                static_cast<unsigned long long>(entry.size()));
  std::ofstream(file, std::ios::binary) << bytes.substr(0, trailer - length) + entry + framed;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// An entry is read as the league's only when every name it restores or
// moves is one the league owns: one that names another file, climbs out of
// the folder or would move the history itself into the archive, even sealed
// as the program seals one, is read as damaged and never undone.
TEST(History, AnEntryNamingWhatTheLeagueDoesNotOwnIsNoEntry) {
  const struct {
    const char* name;
    std::function<void(std::string&)> edit;
  } cases[] = {
      {"a file above the data directory",
       [](std::string& e) { Replace(e, "F home 9 ", "F home 8 "), Replace(e, "\nteam1.dat\n", "\n../x.dat\n"); }},
      {"a file of no league name",
       [](std::string& e) {
         Replace(e, "F home 9 ", "F home 20 "), Replace(e, "\nteam1.dat\n", "\n.ssh/authorized_keys\n");
       }},
      {"the history moved into the archive",
       [](std::string& e) { Replace(e, "\n1 0\n", "\n1 1\n"), e += "M 7 12\nchanges\narchive/1995\n"; }},
  };
  for (const auto& c : cases) {
    TwoTeams r;
    r.Rename(1, "First");
    const auto tree = r.Tree();
    Reseal(r.File(), [](std::string&) {});
    ASSERT_EQ(r.Tree(), tree) << "resealed as it was";
    Reseal(r.File(), c.edit);
    int unreadable = 0;
    EXPECT_TRUE(ReadChanges(r.league, &unreadable).empty()) << c.name;
    EXPECT_EQ(unreadable, 1) << c.name;
  }
}

// A history entry that would move the data path (only an installation sets
// it, and it is no entry) is refused by the undo.
TEST(History, AnUndoNeverMovesTheDataPath) {
  TwoTeams r;
  {
    Change change(r.league, "Player Edit");
    LeagueConfig c = r.league.Config;
    c.ExpansionDay = 243;
    WriteConfig(change, c);
    change.Commit();
  }
  // The bytes that take the configuration back write D:\ over its data path.
  Reseal(r.File(), [](std::string& e) {
    const size_t head = e.find("F home 9 ");
    const size_t end = e.find('\n', head);
    std::string line = e.substr(head, end - head);
    const size_t last = line.rfind(' ');
    line = line.substr(0, last + 1) + std::to_string(std::stoi(line.substr(last + 1)) + 1);
    e.replace(head, end - head, line);
    e += "2 3\nD:\\\n";
  });
  const auto tree = r.Tree();
  EXPECT_NE(UndoNext(r.league).find("would move the league's data directory (brntr.cfg)"), std::string::npos);
  EXPECT_EQ(r.Tree(), tree);
}

// A run that comes back to where it began (a row written, then written back
// by a later commit of the same run) is no entry: the entry its first commit
// wrote is taken away, and the history file is as before the run.
TEST(History, ARunThatChangesNothingLeavesNoEntry) {
  TwoTeams r;
  r.Rename(1, "Before");
  const std::string before = r.Bytes(std::string(kHistoryFolder) + "/" + kChangesFile);
  {
    HistoryRun run(r.league);
    r.Rename(5, "Passing", "Stat Update");
    ASSERT_EQ(r.Entries(), 2);
    r.Rename(5, "Kirby Puckett *", "Stat Update");
  }
  EXPECT_EQ(r.Bytes(std::string(kHistoryFolder) + "/" + kChangesFile), before);
  {
    HistoryRun run(r.league);
    r.Rename(5, "Kirby Puckett *", "Stat Update");  // nothing changes at all
  }
  EXPECT_EQ(r.Bytes(std::string(kHistoryFolder) + "/" + kChangesFile), before);
  r.Rename(2, "After");
  const std::vector<HistoryEntry> history = ReadChanges(r.league);
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].operation, "Player Edit");
  EXPECT_EQ(history[0].number, 2);
}

// An entry's number has six digits in the file: past the last one the
// history begins anew (as a close-out begins it) and stays readable, where
// a seventh digit would tear the file's end and refuse every undo.
TEST(History, PastTheLastNumberItBeginsAnew) {
  TwoTeams r;
  r.Rename(1, "First");
  Reseal(
      r.File(), [](std::string& e) { Replace(e, "\nchange 1 0\n", "\nchange 999999 0\n"); }, 999999);
  ASSERT_EQ(ReadChanges(r.league).front().number, 999999);
  r.Rename(2, "Second");
  int unreadable = 0;
  const std::vector<HistoryEntry> history = ReadChanges(r.league, &unreadable);
  EXPECT_EQ(unreadable, 0);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].number, 1);
  EXPECT_EQ(history[0].words.front(), "the history of changes begins anew: the numbers of its entries had run out");
  EXPECT_EQ(UndoNext(r.league), "");
  EXPECT_EQ(Trimmed(r.At(1, 2).PlayerName), "open");
  EXPECT_EQ(UndoNext(r.league, true), "");
}

}  // namespace
