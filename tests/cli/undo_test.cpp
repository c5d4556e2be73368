/*
 * Runs the `changes` and `undo` verbs against scratch leagues and compares their exit status,
 * their exact text and the files left on disk. A test usually makes a change first, by
 * `import-stats` or by committing a `Change` directly, then takes a snapshot of the files, runs a
 * verb and compares again. The full tree shows that a listing, a preview or a refusal wrote
 * nothing, while the league's own files show that an undo or redo restored them. Steps within a
 * test build on each other, because each run reads the history the earlier ones left.
 */
#include "cli/undo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/change.h"
#include "store/league_files.h"
#include "undo_check.h"
#include "verb_fixture.h"

namespace {

// Kirby Puckett in team A's row 5 and a week of his totals to import.
struct UndoRun : VerbRun {
  UndoRun() {
    // The roster name carries a trailing star and the table's does not, yet both must meet in one
    // player for the import to change row 5. The first total is 200 here and 220 in the table, so
    // the two states can be told apart after an undo.
    Rostered(1, 5, "Kirby Puckett *", 21, 9, {200, 70, 10, 40, 4, 0});
    File("week.csv", "Player,Team,AB,H,HR,RBI,SB\r\nKirby Puckett,MIN,220,75,12,50,5\r\n");
  }
  // The import of the week, as a change of the history.
  void Import() { ASSERT_EQ(Run({"import-stats", "--apply", "week.csv"}), 0) << err; }
};

TEST(UndoVerb, ChangesListsTheHistoryNewestFirst) {
  UndoRun r;
  EXPECT_EQ(r.Run({"changes"}), 0) << r.err;
  EXPECT_EQ(r.out, "No change of this season is in the history yet.\n");
  r.Import();
  // Taken after the import, so the history file is already in the snapshot and the listing has to
  // leave that untouched too.
  const auto files = r.Tree();
  EXPECT_EQ(r.Run({"changes"}), 0) << r.err;
  EXPECT_EQ(r.out,
            "The changes of this season, newest first:\n"
            "\n"
            "1  06-08-1995 12:00:00  Import Stats\n"
            "    Team A: row 5 Kirby Puckett * changed; mgmt.dat: the league state\n");
  EXPECT_EQ(r.Tree(), files);  // read-only
  // An undo is itself recorded as a change: the history grows to two entries, the new one naming
  // what it took back and the old one marked as undone by 2.
  ASSERT_EQ(r.Run({"undo", "--apply"}), 0) << r.err;
  EXPECT_EQ(r.Run({"changes"}), 0) << r.err;
  EXPECT_EQ(r.out,
            "The changes of this season, newest first:\n"
            "\n"
            "2  06-08-1995 12:00:00  Undo\n"
            "    took back: change 1, \"Import Stats\" of 06-08-1995 12:00:00\n"
            "    Team A: row 5 Kirby Puckett * changed; mgmt.dat: the league state\n"
            "\n"
            "1  06-08-1995 12:00:00  Import Stats  (undone by 2)\n"
            "    Team A: row 5 Kirby Puckett * changed; mgmt.dat: the league state\n");
}

TEST(UndoVerb, ChangesShowsTheLastTenUnlessAll) {
  UndoRun r;
  for (int n = 1; n <= 12; ++n) {
    // Committed straight on the fixture's league rather than through `Run`, which is why these
    // entries bear the date 03-03-1995 and the imported ones 06-08-1995.
    Change change(r.league, "Player Edit");
    PlayerRecord p = ReadPlayer(r.league, 1, 5);
    // A different salary on each pass, so no two changes in a row write the same record.
    p.Salary = static_cast<float>(n);
    WritePlayer(change, 1, 5, p);
    change.Commit();
  }
  EXPECT_EQ(r.Run({"changes"}), 0) << r.err;
  // `rfind` with position 0 can match only at the start, so this asks whether the output begins
  // with the text.
  EXPECT_EQ(r.out.rfind("The changes of this season, newest first (the last 10 of 12; --all lists every one):\n", 0),
            0u)
      << r.out;
  // Of 12 changes the last ten are 12 down to 3, so 3 must be listed and 2 must not. The newline
  // before the number ties it to the start of a line; without it the entry "12  " would also match
  // "2  ".
  EXPECT_NE(r.out.find("\n3  "), std::string::npos);
  EXPECT_EQ(r.out.find("\n2  "), std::string::npos);
  EXPECT_EQ(r.Run({"changes", "--all"}), 0) << r.err;
  EXPECT_NE(r.out.find("\n1  03-03-1995 12:00:00  Player Edit\n"), std::string::npos) << r.out;
}

// Without --apply the undo shows what it would restore and writes nothing;
// with it, the league is as before the change, and --redo makes it again.
TEST(UndoVerb, ShownThenAppliedThenRedone) {
  UndoRun r;
  // The league's files are compared apart from the full tree, since the history keeps its new
  // entries after an undo and the whole tree could not equal its earlier state.
  const auto before = LeagueTree(r);
  r.Import();
  const auto after = LeagueTree(r);
  const auto files = r.Tree();
  EXPECT_EQ(r.Run({"undo"}), 0) << r.err;
  EXPECT_EQ(r.out,
            "Undoing change 1, \"Import Stats\" of 06-08-1995 12:00:00 would restore:\n"
            "    Team A: row 5 Kirby Puckett * changed; mgmt.dat: the league state\n"
            "brantor undo --apply does it; nothing was written.\n");
  EXPECT_EQ(r.Tree(), files);
  EXPECT_EQ(r.Run({"undo", "--apply"}), 0) << r.err;
  EXPECT_EQ(r.out,
            "Undid change 1, \"Import Stats\" of 06-08-1995 12:00:00; restored:\n"
            "    Team A: row 5 Kirby Puckett * changed; mgmt.dat: the league state\n"
            "brantor undo --redo makes it again; brantor undo goes further back.\n");
  EXPECT_EQ(LeagueTree(r), before);
  // Back to the fixture's 200, not the 220 of the imported table.
  EXPECT_EQ(r.At(1, 5).Stat1Total, 200);
  EXPECT_EQ(r.Run({"undo", "--redo", "--apply"}), 0) << r.err;
  // It names the change it makes again, not the undo it cancels.
  EXPECT_EQ(r.out.rfind("Made again change 1, \"Import Stats\" of 06-08-1995 12:00:00; restored:\n", 0), 0u) << r.out;
  EXPECT_EQ(LeagueTree(r), after);
}

TEST(UndoVerb, RefusalsSayWhyAndWriteNothing) {
  UndoRun r;
  EXPECT_EQ(r.Run({"undo"}), 1);
  EXPECT_EQ(r.err, "brantor: undo: there is no change to undo in the history of this season\n");
  r.Import();
  // The newest change is an import and not an undo, so there is nothing to make again.
  EXPECT_EQ(r.Run({"undo", "--redo"}), 1);
  EXPECT_EQ(r.err,
            "brantor: undo --redo: there is no undo to redo (a redo follows an undo, before any other change)\n");
  // The roster edited by hand since.
  {
    std::fstream f(r.dir / "team1.dat", std::ios::in | std::ios::out | std::ios::binary);
    // Row 5 is the fifth record, so it starts after four records of 110 bytes, at byte 440.
    // Opening for both input and output keeps the rest of the file, and the closing brace flushes
    // the edit before the next run reads it.
    f.seekp(4 * 110);
    f << "Kirby Puckett Jr";
  }
  // Taken with the hand edit in place, so the comparison shows that the refusal left even that
  // alone.
  const auto files = r.Tree();
  EXPECT_EQ(r.Run({"undo", "--apply"}), 1);
  EXPECT_EQ(r.err,
            "brantor: undo: team1.dat is no longer as \"Import Stats\" of 06-08-1995 12:00:00 left it: it was changed "
            "since, outside the program or by a change the history does not hold; nothing was undone\n");
  EXPECT_EQ(r.Tree(), files);
  // A damaged entry is never read past, nor a torn end of the history.
  {
    std::fstream f(r.dir / "changes/changes.dat", std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites one byte inside the first entry. The hand edit to team1.dat is still there, yet
    // the message is now about the history: an unreadable history is reported before the league's
    // files are compared.
    f.seekp(20);
    f << "#";
  }
  EXPECT_EQ(r.Run({"undo", "--apply"}), 1);
  EXPECT_EQ(r.err,
            "brantor: changes/changes.dat in the data directory cannot be read at change 1 (damaged, or not made by "
            "Brantor); nothing was undone\n");
  // Listing succeeds with status 0 and mentions the damage in its output, where undo refuses with
  // status 1.
  EXPECT_EQ(r.Run({"changes"}), 0);
  EXPECT_NE(r.out.find("changes/changes.dat cannot be read at change 1"), std::string::npos) << r.out;
  // One stray byte after the last entry. Change 1 is still damaged, but the message names the end,
  // so a torn end is reported ahead of a bad entry.
  std::ofstream(r.dir / "changes/changes.dat", std::ios::app) << "x";
  EXPECT_EQ(r.Run({"undo", "--apply"}), 1);
  EXPECT_EQ(r.err,
            "brantor: changes/changes.dat in the data directory cannot be read at its end (damaged, or not made by "
            "Brantor); nothing was undone\n");
  EXPECT_EQ(r.Tree().count("changes/changes.dat"), 1u);
}

TEST(UndoVerb, UsageAndHelp) {
  UndoRun r;
  // Wrong usage exits with 2, unlike the 1 of a refused undo.
  EXPECT_EQ(r.Run({"undo", "--force"}), 2);
  EXPECT_EQ(r.err, "brantor: undo: --force is no option of undo (--apply, --redo)\n");
  EXPECT_EQ(r.Run({"changes", "5"}), 2);
  EXPECT_EQ(r.err, "brantor: changes: 5 is no option of changes (--all)\n");
  EXPECT_EQ(r.Run({"undo", "--help"}), 0);
  EXPECT_EQ(r.out.rfind("Usage: brantor undo [--redo] [--apply]\n", 0), 0u);
  EXPECT_EQ(r.Run({"changes", "--help"}), 0);
  EXPECT_EQ(r.out.rfind("Usage: brantor changes [--all]\n", 0), 0u);
  EXPECT_EQ(r.Run({"--help"}), 0);
  EXPECT_NE(r.out.find("brantor undo [--redo] [--apply]"), std::string::npos);
}

// An entry's texts reach the terminal with their control characters shown.
TEST(UndoVerb, AnEntrysTextIsShownWithoutItsControls) {
  UndoRun r;
  {
    // The title holds an escape sequence that would set a terminal's title, and the player name
    // below one that would clear the screen. Both texts are stored in the entry and printed back
    // by the verbs.
    Change change(r.league, "Edit\x1b]0;owned\x07");
    PlayerRecord p = ReadPlayer(r.league, 1, 5);
    p.PlayerName = "Kirby\x1b[2J";
    WritePlayer(change, 1, 5, p);
    change.Commit();
  }
  EXPECT_EQ(r.Run({"changes"}), 0) << r.err;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1  03-03-1995 12:00:00  Edit"), std::string::npos) << r.out;
  // The preview prints the same stored texts by its own route, so it is checked as well as the
  // listing.
  EXPECT_EQ(r.Run({"undo"}), 0) << r.err;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
}

// Every file below the league home by its path there.
std::map<std::string, std::string> FilesIn(const LeagueRun& l) {
  std::map<std::string, std::string> files;
  // Folders are passed over, so an empty one left behind would not show in a comparison.
  for (const auto& e : std::filesystem::recursive_directory_iterator(l.dir.path()))
    if (e.is_regular_file()) {
      const std::string name = std::filesystem::relative(e.path(), l.dir.path()).string();
      files[name] = l.Bytes(name);
    }
  return files;
}

// A league whose data directory lies below its home: the history is kept
// there, and an undo restores the files of both folders.
TEST(UndoVerb, ALeagueWithADataDirectoryOfItsOwn) {
  // The DOS path ends up as the folder DATA below the league's home, as the names checked further
  // down show.
  LeagueRun l(2, false, "C:\\DATA");
  VerbSetting setting;
  setting.home = setting.callerDirectory = l.dir.path();
  setting.systemDate = "06-08-1995";
  setting.clock = [] { return std::string("06-08-1995 12:00:00"); };
  std::ostringstream notes;
  const auto before = FilesIn(l);
  {
    // The block closes this league before `RunCommand` opens the same one from disk.
    VerbLeague verb(setting, notes, LeagueAccess::kWrite);
    // One change covers both the configuration and a roster row, so a single undo has to bring
    // back both.
    Change change(verb.league, "League Editor");
    LeagueConfig config = verb.league.Config;
    config.TradeFee = 7;
    WriteConfig(change, config);
    PlayerRecord p = ReadPlayer(verb.league, 2, 3);
    p.PlayerName = "Moved In";
    WritePlayer(change, 2, 3, p);
    change.Commit();
  }
  EXPECT_EQ(FilesIn(l).count("DATA/changes/changes.dat"), 1u);
  EXPECT_FALSE(std::filesystem::exists(l.dir / std::string(kHistoryFolder)));
  std::ostringstream out, err;
  ASSERT_EQ(RunCommand({"undo", "--apply"}, setting, out, err), 0) << err.str();
  auto now = FilesIn(l);
  // The history did not exist before the change and outlives the undo, so it is taken out before
  // the rest is compared; the 1 confirms that it was there.
  EXPECT_EQ(now.erase("DATA/changes/changes.dat"), 1u);
  // The record of a change stays in the home, kept for the next change and
  // saying nothing is pending: it is no file of the league's.
  auto expected = before;
  expected[kJournalName] = "";
  EXPECT_EQ(now, expected);
  EXPECT_NE(out.str().find("Team B: row 3 Moved In removed"), std::string::npos) << out.str();
}

// A history folder or file that is something else in its place (a link, a
// pipe, a file or a folder) is never read or written through: the verbs
// that would read or add to it say what is wrong, and write nothing.
TEST(UndoVerb, AHistoryThatIsNoFolderOrNoFileIsSaid) {
  namespace fs = std::filesystem;
  const std::string folderSaid =
      "brantor: changes in the data directory is not a folder (it is a link, a pipe or a file): the history of "
      "changes is never kept through one; move it out of the league's folder and start again\n";
  const std::string fileSaid =
      "brantor: changes/changes.dat in the data directory is not a plain file (it is a link, a pipe or a folder): "
      "the history of changes is never kept through one; move it out of the league's folder and start again\n";
  const struct {
    const char* name;
    // Puts the wrong thing in place, given the run and a spare folder for links to point to. An
    // ASSERT inside leaves only this function, not the test.
    std::function<void(UndoRun&, const TempDir&)> make;
    std::string said;
  } cases[] = {
      {"the folder a link",
       [](UndoRun& r, const TempDir& t) { fs::create_directory_symlink(t.path(), r.dir / "changes"); }, folderSaid},
      {"the folder a pipe",
       [](UndoRun& r, const TempDir&) { ASSERT_EQ(::mkfifo((r.dir / "changes").c_str(), 0644), 0); }, folderSaid},
      {"the folder a file", [](UndoRun& r, const TempDir&) { r.File("changes", "x"); }, folderSaid},
      {"the file a link",
       [](UndoRun& r, const TempDir& t) {
         fs::create_directory(r.dir / "changes");
         // The link's target really exists, so following it would work and would alter the file
         // outside the league.
         std::ofstream(t / "changes.dat") << "elsewhere";
         fs::create_symlink(t / "changes.dat", r.dir / "changes/changes.dat");
       },
       fileSaid},
      {"the file a pipe",
       [](UndoRun& r, const TempDir&) {
         // Opening a pipe with nobody at its other end can block, so a verb that opened it before
         // looking at its type could hang here instead of failing.
         fs::create_directory(r.dir / "changes");
         ASSERT_EQ(::mkfifo((r.dir / "changes/changes.dat").c_str(), 0644), 0);
       },
       fileSaid},
      {"the file a folder", [](UndoRun& r, const TempDir&) { fs::create_directories(r.dir / "changes/changes.dat"); },
       fileSaid},
  };
  for (const auto& c : cases) {
    // A listing, an undo and an import that adds to the history: with six cases, 18 pairs, each on
    // a fresh league.
    for (const std::vector<std::string>& verb :
         {std::vector<std::string>{"changes"}, {"undo"}, {"import-stats", "--apply", "week.csv"}}) {
      UndoRun r;
      TempDir elsewhere;
      c.make(r, elsewhere);
      // Both snapshots come after `make`, so the misplaced item belongs to the expected state. The
      // outside one catches a write that went through a link, which the league's own tree might
      // not show.
      const auto before = r.Tree(), outside = FolderTree(elsewhere.path());
      EXPECT_EQ(r.Run(verb), 1) << c.name << ", " << verb[0];
      EXPECT_EQ(r.err, c.said) << c.name << ", " << verb[0];
      EXPECT_EQ(r.Tree(), before) << c.name << ", " << verb[0];
      EXPECT_EQ(FolderTree(elsewhere.path()), outside) << c.name;
    }
  }
}

}  // namespace
