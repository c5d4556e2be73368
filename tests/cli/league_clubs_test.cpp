// "brantor clubs": the league's table listed, and "clubs today" moving a
// league of the original table to today's in one change, archived first.
#include "cli/league_clubs.h"

#include <gtest/gtest.h>

#include "platform/faults.h"
#include "platform/folder_lock.h"
#include "store/change.h"
#include "store/club_table.h"
#include "store/recovery.h"
#include "verb_fixture.h"

namespace {

using Tree = std::map<std::string, std::string>;

const std::vector<std::string> kToday = {"clubs", "today"};

// A league of the original table, the only kind there was before there was a
// choice: an Angel, a Brewer and an Astro on its rosters.
struct OldLeague : VerbRun {
  OldLeague() {
    Rostered(1, 1, "Chuck Finley", 1, 3, {18, 0, 227.1f, 205, 92, 101});
    Rostered(1, 2, "Paul Molitor", 20, 8, {665, 216, 17, 75, 19});
    Rostered(2, 1, "Jeff Bagwell", 14, 18, {554, 163, 15, 82, 7});
  }
};

const char* const kMoved =
    "The league has today's 30 clubs now (CLUBS.DAT); every player keeps his club.\n"
    "Changed league:\n"
    "  Milwaukee Brewers (8): to the National League\n"
    "  Houston Astros (18): to the American League\n"
    "Renamed:\n"
    "  California Angels (3): now Los Angeles Angels\n"
    "  Cleveland Indians (5): now Cleveland Guardians\n"
    "  Oakland Athletics (11): now Athletics\n"
    "  Montreal Expos (20): now Washington Nationals\n"
    "  Pittsburg Pirates (23): now Pittsburgh Pirates\n"
    "  St Louis Cardinals (24): now St. Louis Cardinals\n"
    "Added:\n"
    "  Colorado Rockies (27), National League\n"
    "  Miami Marlins (28), National League\n"
    "  Arizona Diamondbacks (29), National League\n"
    "  Tampa Bay Rays (30), American League\n";

TEST(Clubs, ListsTheLeaguesTableAndWritesNothing) {
  OldLeague r;
  const Tree before = r.Tree();
  ASSERT_EQ(r.Run({"clubs"}), 0) << r.err;
  EXPECT_EQ(r.out.rfind("The league's clubs: the original table of 26 clubs (the league has no CLUBS.DAT)\n"
                        "American League\n"
                        "   1  Baltimore Orioles\n",
                        0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("  14  Toronto Blue Jays\nNational League\n  15  Atlanta Braves\n"), std::string::npos);
  EXPECT_NE(r.out.find("  26  San Francisco Giants\n(brantor clubs today moves the league to today's 30 clubs)\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.Tree(), before);

  r.File("clubs.dat", ClubFileText(ClubTable::Today()));
  ASSERT_EQ(r.Run({"clubs"}), 0) << r.err;
  // Each league's clubs in code order: the order the stat update walks them.
  EXPECT_NE(r.out.find("The league's clubs: today's table of 30 clubs (CLUBS.DAT)\n"), std::string::npos);
  EXPECT_NE(r.out.find("  14  Toronto Blue Jays\n  18  Houston Astros\n  30  Tampa Bay Rays\nNational League\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("   8  Milwaukee Brewers\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  11  Athletics\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("clubs today"), std::string::npos) << r.out;
}

TEST(Clubs, TodayMovesAnOldLeagueAndChangesNothingElse) {
  OldLeague r;
  const Tree before = r.Tree();
  ASSERT_EQ(r.Run({"export", "rosters", "--csv"}), 0) << r.err;
  EXPECT_NE(r.out.find("Team A,Chuck Finley,Starter,California Angels,"), std::string::npos) << r.out;

  ASSERT_EQ(r.Run(kToday), 0) << r.err;
  EXPECT_EQ(r.out, "The league as it was is kept in " + r.dir.path() + "/archive/1995.\n" + kMoved);
  EXPECT_EQ(r.err, "");
  // Every file as it was; the club file and the archive beside them, the
  // archive each league file the season close-out copies, byte for byte.
  Tree expected = before;
  expected["clubs.dat"] = ClubFileText(ClubTable::Today());
  expected[kJournalName] = "";  // kept for the next change, saying nothing is pending
  for (const auto& [name, bytes] : before)
    if (name != "brntr.hlp") expected["archive/1995/" + name] = bytes;
  expected["archive/"] = expected["archive/1995/"] = "";
  // And the move's entry in the history of changes.
  Tree now = r.Tree();
  EXPECT_EQ(now.erase("changes/changes.dat"), 1u);
  EXPECT_EQ(now.erase("changes/"), 1u);
  EXPECT_EQ(now, expected);

  // The players keep their codes, and the league's names follow the new table.
  ASSERT_EQ(r.Run({"export", "rosters", "--csv"}), 0) << r.err;
  for (const char* row :
       {"Team A,Chuck Finley,Starter,Los Angeles Angels,", "Team A,Paul Molitor,Utility,Milwaukee Brewers,",
        "Team B,Jeff Bagwell,1st Base,Houston Astros,"})
    EXPECT_NE(r.out.find(row), std::string::npos) << row << "\n" << r.out;

  // Once there, it is told so and nothing is written.
  const Tree moved = r.Tree();
  EXPECT_EQ(r.Run(kToday), 0) << r.err;
  EXPECT_EQ(r.out, "The league has today's 30 clubs already; nothing was written.\n");
  EXPECT_EQ(r.Tree(), moved);
}

TEST(Clubs, RefusedWhenTheLeagueCannotBeMovedNow) {
  struct Case {
    const char* name;
    std::function<void(OldLeague&)> setUp;
    std::string said;
  };
  auto header = [](OldLeague& r, auto change) {
    LeagueHeader h = r.HeaderNow();
    change(h);
    RecordFile(r.host.drives, "mgmt.dat", LeagueHeader::kSize).Write(kHeaderRecord, Pack(h));
  };
  const std::vector<Case> cases = {
      {"a draft held", [&](OldLeague& r) { header(r, [](LeagueHeader& h) { h.DraftHeld = 1; }); },
       "brantor: a player draft is held: close out the draft before the clubs are moved; nothing was written\n"},
      {"a stat update stopped at Milwaukee",
       [&](OldLeague& r) { header(r, [](LeagueHeader& h) { h.LeagueState = "03 08 00"; }); },
       "brantor: a stat update is stopped half-way: finish it in the program first; nothing was written\n"},
      {"an archive that is a link",
       [](OldLeague& r) {
         TempDir elsewhere;
         std::filesystem::create_directory_symlink(elsewhere.path(), r.dir / "archive");
       },
       "brantor: the league could not be archived (could not make the folder {}/archive: it is a link, and the "
       "league's files are never opened through a link); the clubs were not "
       "moved and nothing was written\n"},
      {"a table of the commissioner's own",
       [](OldLeague& r) {
         std::string text = ClubFileText(ClubTable::Today());
         r.File("clubs.dat", text.replace(text.find("11,,Athletics"), 13, "11,Las Vegas,Athletics"));
       },
       "brantor: the league's club table is a table of its own of 30 clubs (CLUBS.DAT), neither the original nor "
       "today's; it is left as it is\n"},
  };
  for (const Case& c : cases) {
    OldLeague r;
    c.setUp(r);
    const Tree before = r.Tree();
    EXPECT_EQ(r.Run(kToday), 1) << c.name;
    std::string said = c.said;  // {} for the league home
    if (const size_t home = said.find("{}"); home != std::string::npos) said.replace(home, 2, r.dir.path());
    EXPECT_EQ(r.err, said) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.Tree(), before) << c.name;
    EXPECT_FALSE(ChangeLeftUnfinished(r.dir.path())) << c.name;
  }
  // A writer has the league alone: not even beside an export.
  OldLeague r;
  const Tree before = r.Tree();
  FolderLock reader(r.dir.path(), FolderLock::kShared);
  ASSERT_TRUE(reader.Held());
  EXPECT_EQ(r.Run({"clubs"}), 0) << r.err;  // listing only reads
  EXPECT_EQ(r.Run(kToday), 1);
  EXPECT_EQ(r.err, "brantor: the league in " + r.dir.path() + " is open in another Brantor; finish there first\n");
  EXPECT_EQ(r.Tree(), before);
}

// A failed archive or commit, or a kill at any write of the disk: the next
// verb finds the league exactly as before (and no season in the archive)
// or exactly as after the move.
TEST(Clubs, TodayFailedOrKilledAtAnyWrite) {
  Tree before, after;
  {
    OldLeague r;
    before = r.Tree();
    ASSERT_EQ(r.Run(kToday), 0) << r.err;
    after = r.Tree();
  }
  for (bool kill : {true, false}) {
    int finished = 0, undone = 0;
    for (int n = 1; n < 1000; ++n) {
      OldLeague r;
      FileFaults faults;
      faults.failAt = n;
      faults.kill = kill;
      r.faults = &faults;
      bool killed = false;
      int status = -1;
      try {
        status = r.Run(kToday);
      } catch (const SimulatedKill&) {
        killed = true;
      }
      r.faults = nullptr;
      if (!killed && status == 0) {
        EXPECT_LT(faults.count, n);
        EXPECT_EQ(r.Tree(), after);
        break;
      }
      if (!killed) {
        EXPECT_EQ(status, 1) << n;
        EXPECT_NE(r.err.find(": the disk is full"), std::string::npos) << n << ": " << r.err;
        EXPECT_EQ(r.err.find("error "), std::string::npos) << n << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      }
      // A failure that said nothing was written leaves nothing to put right.
      const bool nothingWritten = !killed && r.err.find("nothing was written") != std::string::npos;
      if (nothingWritten) {
        EXPECT_FALSE(ChangeLeftUnfinished(r.dir.path())) << n << ": " << r.err;
      }
      ASSERT_EQ(r.Run({"clubs"}), 0) << n << ": " << r.err;  // puts right what was left
      if (nothingWritten) {
        EXPECT_EQ(r.err, "") << n;
      }
      // What a stopped move made aside (a copy half made, the folders made for
      // it) goes with it.
      Tree now = r.Tree();
      if (now == after) {
        ++finished;
      } else {
        ++undone;
        EXPECT_EQ(now, before) << "neither before nor after at write " << n << (kill ? " (kill)" : " (fail)");
        for (const auto& [name, bytes] : now)
          if (!before.count(name)) ADD_FAILURE() << name << " left at " << n;
        // A move that did not happen left no season: the next one is archive/1995 again.
        ASSERT_EQ(r.Run(kToday), 0) << r.err;
        EXPECT_NE(r.out.find("/archive/1995.\n"), std::string::npos) << n << ": " << r.out;
      }
    }
    EXPECT_GT(finished, 0) << kill;
    EXPECT_GT(undone, 0) << kill;
  }
}

}  // namespace
