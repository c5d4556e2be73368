// "brantor scoring": the league's scoring listed, and set before the season
// as one change; refused, with nothing written, for a scoring that breaks a
// rule or while the season is under way. Every verb refuses a league whose
// scoring cannot be read.
#include "cli/league_scoring.h"

#include <gtest/gtest.h>

#include "store/league_files.h"
#include "store/league_state.h"
#include "verb_fixture.h"

namespace {

using Tree = std::map<std::string, std::string>;

// A roster name as the league keeps it, in code page 437.
const char* const kPudge = "Iv\xA0n Rodr\xA1guez";

// A league before its season: players rostered, no statistics yet.
struct PreseasonLeague : VerbRun {
  // No player is given totals, because the scoring can be changed only while the rosters have no
  // statistics. The name in row 12 of team 2 has accented letters as single code page 437 bytes,
  // which the tests of extstats.dat use to see that names are carried over unchanged.
  PreseasonLeague() {
    Rostered(1, 1, "Jack Morris", 1, 9);
    Rostered(1, 12, "Kirby Puckett", 21, 9);
    Rostered(2, 12, kPudge, 12, 13);
  }
};

// Works on its own copy of s and sets all three settings, so a minimum that is not passed becomes
// 0, which means none, even if s came with one.
Scoring With(Scoring s, PointsRule points, int minInnings = 0, int minAtBats = 0) {
  s.points = points;
  s.minInnings = minInnings;
  s.minAtBats = minAtBats;
  return s;
}

// Starts from a default Scoring and replaces its categories with those of the list, kept in the
// order written.
Scoring Listed(const char* list, PointsRule points, int minInnings = 0, int minAtBats = 0) {
  Scoring s;
  s.categories = CategoriesOf(list);
  return With(s, points, minInnings, minAtBats);
}

TEST(ScoringVerb, ListsTheOriginalAndALeaguesOwnAndWritesNothing) {
  PreseasonLeague r;
  const Tree before = r.Tree();
  ASSERT_EQ(r.Run({"scoring"}), 0) << r.err;
  // The league has 4 teams, so 16 - place runs from 16 - 1 = 15 for the first to 16 - 4 = 12 for
  // the last.
  EXPECT_EQ(r.out,
            "The league's scoring: the original 4 x 4 (the league has no scoring.cfg)\n"
            "Categories, in their order:\n"
            "   1  W     PITCHER'S WINS\n"
            "   2  SV    PITCHER'S SAVES\n"
            "   3  ERA   PITCHER'S ERA\n"
            "   4  WHIP  PITCHER'S RATIO\n"
            "   5  AVG   BATTING AVERAGE\n"
            "   6  HR    HOME RUNS\n"
            "   7  RBI   RUNS BATTED IN\n"
            "   8  SB    STOLEN BASES\n"
            "Points: 16 - place (the first place earns 15 points, the last of 4 teams 12)\n"
            "Minimum innings: none\n"
            "Minimum at-bats: none\n"
            "(brantor scoring 5x5, or a list of categories, sets another before the season)\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.Tree(), before);

  // The snapshot is taken after the scoring has been put into the league, so it includes
  // scoring.cfg and shows that listing leaves that file alone as well.
  r.Score(With(FiveByFive(), PointsRule::kTeams, 900));
  const Tree own = r.Tree();
  ASSERT_EQ(r.Run({"scoring"}), 0) << r.err;
  // With the teams rule and 4 teams the first earns 4 - 1 + 1 = 4 points and the last 4 - 4 + 1 =
  // 1. The minimum of 900 innings is tied to ERA and WHIP, the categories that are rates per
  // inning.
  EXPECT_EQ(r.out,
            "The league's scoring: 5 x 5 (scoring.cfg)\n"
            "Categories, in their order:\n"
            "   1  W     PITCHER'S WINS\n"
            "   2  SV    PITCHER'S SAVES\n"
            "   3  K     PITCHER'S STRIKEOUTS\n"
            "   4  ERA   PITCHER'S ERA\n"
            "   5  WHIP  PITCHER'S RATIO\n"
            "   6  AVG   BATTING AVERAGE\n"
            "   7  HR    HOME RUNS\n"
            "   8  R     RUNS SCORED\n"
            "   9  RBI   RUNS BATTED IN\n"
            "  10  SB    STOLEN BASES\n"
            "Points: teams - place + 1 (the first of 4 teams earns 4 points, the last 1)\n"
            "Minimum innings: 900, for ERA, WHIP (a team with fewer ranks after the others)\n"
            "Minimum at-bats: none\n");
  EXPECT_EQ(r.Tree(), own);

  // A minimum that no category of the list counts is said to be idle.
  r.Score(Listed("HR,SB,W,SV", PointsRule::kOriginal, 0, 3000));
  // HR, SB, W and SV are plain counts, so a minimum of at-bats has nothing to act on. The setting
  // is kept and shown, with a remark instead of an error.
  ASSERT_EQ(r.Run({"scoring"}), 0) << r.err;
  EXPECT_NE(r.out.find("The league's scoring: a list of its own (scoring.cfg)\n"), std::string::npos) << r.out;
  // The Points line directly after number 4 shows that the list ends there, and SV in fourth place
  // shows that the league's own order is kept.
  EXPECT_NE(r.out.find("   4  SV    PITCHER'S SAVES\nPoints: 16 - place"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Minimum at-bats: 3000, which no category of the list uses\n"), std::string::npos) << r.out;
}

// Each setting the verb is given, and the scoring.cfg and extstats.dat it
// leaves: what is not given stays as it was.
TEST(ScoringVerb, SetsTheScoringAskedForAndKeepsWhatIsNotGiven) {
  // The scoring member is what scoring.cfg must say afterwards, and said is the whole output of
  // the command.
  struct Case {
    std::vector<std::string> args;
    Scoring scoring;
    const char* said;
  };
  // The cases also vary the way the arguments are written: 5x5 or 5X5, a list in small letters,
  // and an option's value after a blank or an equals sign. The statistics in extstats.dat follow
  // from the categories: 5 x 5 adds K and R, while OBP also needs walks, hit batsmen and sacrifice
  // flies, so BB, HBP and SF join the batters' list.
  const std::vector<Case> cases = {
      {{"scoring", "5x5"},
       With(FiveByFive(), PointsRule::kOriginal),
       "The league's scoring is now 5 x 5 (scoring.cfg).\n"
       "  Categories: W,SV,ERA,WHIP,AVG,HR,RBI,SB -> W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB\n"
       "  Points: 16 - place, as before\n"
       "  extstats.dat made for the statistics beyond the rosters' six: the batters' R, the pitchers' K (0 until "
       "they are given)\n"
       "brantor undo takes it back while it is the newest change.\n"},
      {{"scoring", "5X5", "--points", "teams", "--min-innings", "900", "--min-at-bats=3000"},
       With(FiveByFive(), PointsRule::kTeams, 900, 3000),
       "The league's scoring is now 5 x 5 (scoring.cfg).\n"
       "  Categories: W,SV,ERA,WHIP,AVG,HR,RBI,SB -> W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB\n"
       "  Points: 16 - place -> teams - place + 1\n"
       "  Minimum innings: none -> 900\n"
       "  Minimum at-bats: none -> 3000\n"
       "  extstats.dat made for the statistics beyond the rosters' six: the batters' R, the pitchers' K (0 until "
       "they are given)\n"
       "brantor undo takes it back while it is the newest change.\n"},
      {{"scoring", "r,hr,rbi,sb,obp,w,sv,k,era,whip"},
       Listed("R,HR,RBI,SB,OBP,W,SV,K,ERA,WHIP", PointsRule::kOriginal),
       "The league's scoring is now a list of its own (scoring.cfg).\n"
       "  Categories: W,SV,ERA,WHIP,AVG,HR,RBI,SB -> R,HR,RBI,SB,OBP,W,SV,K,ERA,WHIP\n"
       "  Points: 16 - place, as before\n"
       "  extstats.dat made for the statistics beyond the rosters' six: the batters' R BB HBP SF, the pitchers' K "
       "(0 until they are given)\n"
       "brantor undo takes it back while it is the newest change.\n"},
      // The options alone: the original categories with points of their own.
      {{"scoring", "--points", "teams"},
       With(OriginalScoring(), PointsRule::kTeams),
       "The league's scoring is now the original 4 x 4 (scoring.cfg).\n"
       "  Points: 16 - place -> teams - place + 1\n"
       "brantor undo takes it back while it is the newest change.\n"},
      // Six of the original statistics: no extra statistics to keep.
      {{"scoring", "W,SV,ERA,HR,RBI,AVG"},
       Listed("W,SV,ERA,HR,RBI,AVG", PointsRule::kOriginal),
       "The league's scoring is now a list of its own (scoring.cfg).\n"
       "  Categories: W,SV,ERA,WHIP,AVG,HR,RBI,SB -> W,SV,ERA,HR,RBI,AVG\n"
       "  Points: 16 - place, as before\n"
       "brantor undo takes it back while it is the newest change.\n"},
  };
  for (const Case& c : cases) {
    PreseasonLeague r;
    ASSERT_EQ(r.Run(c.args), 0) << r.err;
    EXPECT_EQ(r.out, c.said);
    // The expected scoring is marked as the league's own before its text is compared, since the
    // command has given the league a scoring file. The comparison covers the whole of scoring.cfg,
    // not just the settings that were changed.
    Scoring own = c.scoring;
    own.own = true;
    EXPECT_EQ(r.Bytes(kScoringFile), ScoringText(own)) << c.said;
    // The extra file must exist exactly when a category needs it. W,SV,ERA,HR,RBI,AVG can be
    // worked out from the six roster totals, so that case must leave no extstats.dat.
    EXPECT_EQ(std::filesystem::exists(r.dir / kExtraStatsFile), c.scoring.NeedsExtras()) << c.said;
    r.host.drives.ForgetNames();
    // Reads the result back through the check that other commands depend on: files that were
    // written but did not agree with each other or with the rosters would throw here.
    EXPECT_NO_THROW(CheckedScoring(r.league)) << c.said;
    if (c.scoring.NeedsExtras()) {
      // An extra record carries the player's name, which ties it to his roster row. Row 12 of team
      // 2 must hold the same code page 437 bytes as the roster, with the padding trimmed off.
      EXPECT_EQ(Trimmed(ReadExtraStats(r.league, 2, 12).PlayerName), kPudge);
    }
  }
}

// The original 4 x 4 with its points and no minimums is the league without
// a scoring file: the verb removes both files.
TEST(ScoringVerb, TheOriginalRemovesTheScoringAndItsStatistics) {
  PreseasonLeague r;
  r.Score(With(FiveByFive(), PointsRule::kTeams, 900));
  // Going back to 4x4 is not enough to drop scoring.cfg: the teams points and the 900 innings
  // still differ from the original, so the file has to remain to hold them.
  ASSERT_EQ(r.Run({"scoring", "4x4"}), 0) << r.err;  // the points and the minimum stay
  EXPECT_NE(r.out.find("  Points: teams - place + 1, as before\n"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(r.dir / kScoringFile));
  // The minimum is cleared with an explicit 0, because leaving the option out would keep the 900.
  // The categories are 4 x 4 already, so the output has no line for them.
  ASSERT_EQ(r.Run({"scoring", "4x4", "--points", "original", "--min-innings", "0"}), 0) << r.err;
  EXPECT_EQ(r.out,
            "The league's scoring is now the original 4 x 4 (the league has no scoring.cfg).\n"
            "  Points: teams - place + 1 -> 16 - place\n"
            "  Minimum innings: 900 -> none\n"
            "  scoring.cfg removed: a league without it scores the original 4 x 4 with 16 - place points and no "
            "minimums\n"
            "brantor undo takes it back while it is the newest change.\n");
  EXPECT_FALSE(std::filesystem::exists(r.dir / kScoringFile));
  EXPECT_FALSE(std::filesystem::exists(r.dir / kExtraStatsFile));
  // 5 x 5's statistics went with the step before, which kept the file.
  ASSERT_EQ(r.Run({"changes"}), 0) << r.err;
  // The two deletions belong to different changes: extstats.dat went with the first command, when
  // K and R were dropped, and scoring.cfg with the second. The history has to show both.
  EXPECT_NE(r.out.find("the scoring (scoring.cfg) deleted"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the extra statistics (extstats.dat) deleted"), std::string::npos) << r.out;
}

TEST(ScoringVerb, TheScoringItHasAlreadyWritesNothing) {
  PreseasonLeague r;
  const Tree before = r.Tree();
  // The request is compared with what the league has, not with whether a scoring file exists.
  // Asking for the original in a league without scoring.cfg must neither create the file nor add a
  // change.
  ASSERT_EQ(r.Run({"scoring", "4x4", "--points", "original"}), 0) << r.err;
  EXPECT_EQ(r.out,
            "The league's scoring is the original 4 x 4 (W,SV,ERA,WHIP,AVG,HR,RBI,SB) with 16 - place points "
            "already; nothing was written.\n");
  EXPECT_EQ(r.Tree(), before);
}

// Each refusal says what is wrong and writes nothing: the scoring's rules
// with status 1, an option mistyped with status 2.
TEST(ScoringVerb, EachRefusalSaysWhatIsWrongAndWritesNothing) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* said;
  };
  // A list that breaks a rule gives status 1, and arguments that cannot be understood give status
  // 2. An empty string is still an argument, so it counts as a list of 0 categories and does not
  // fall back to listing. The long list has 15 categories, one over the limit of 14. The -5 is
  // read as the value of --min-innings and refused for its range, not taken for an unknown option.
  const std::vector<Case> cases = {
      {{"scoring", "W,SV,XYZ,HR"},
       1,
       "brantor: scoring: there is no category \"XYZ\" (the catalogue: R H HR RBI SB NSB BB SO TB AVG OBP SLG OPS W "
       "L SV HLD SVH K IP ERA WHIP K/9 K/BB BB/9); nothing was written\n"},
      {{"scoring", "W,HR,W"}, 1, "brantor: scoring: W is listed twice; nothing was written\n"},
      {{"scoring", "W,SV,ERA"},
       1,
       "brantor: scoring: no batting category (R, H, HR, RBI, SB, AVG and the rest); nothing was written\n"},
      {{"scoring", "HR,R,OBP"},
       1,
       "brantor: scoring: no pitching category (W, SV, K, ERA, WHIP and the rest); nothing was written\n"},
      {{"scoring", "R,H,HR,RBI,SB,NSB,BB,SO,TB,AVG,OBP,SLG,OPS,W,SV"},
       1,
       "brantor: scoring: 15 categories: a league plays 2 to 14; nothing was written\n"},
      {{"scoring", "W,,HR"}, 1, "brantor: scoring: a category is missing between two commas; nothing was written\n"},
      {{"scoring", ""}, 1, "brantor: scoring: 0 categories: a league plays 2 to 14; nothing was written\n"},
      {{"scoring", "5x5", "--points", "most"},
       2,
       "brantor: scoring: --points most is no points rule (original or teams)\n"},
      {{"scoring", "--min-innings", "-5"},
       2,
       "brantor: scoring: --min-innings -5 is below 0: a minimum is a whole number from 0 to 99999\n"},
      {{"scoring", "--min-at-bats", "many"},
       2,
       "brantor: scoring: --min-at-bats many is no whole number: a minimum is a whole number from 0 to 99999\n"},
      {{"scoring", "--min-at-bats=4.5"},
       2,
       "brantor: scoring: --min-at-bats 4.5 is no whole number: a minimum is a whole number from 0 to 99999\n"},
      {{"scoring", "--min-innings", "123456"},
       2,
       "brantor: scoring: --min-innings 123456 is above 99999: a minimum is a whole number from 0 to 99999\n"},
      {{"scoring", "R,", "HR"},
       2,
       "brantor: scoring: one word of categories (4x4, 5x5 or a list with commas and no blanks), not HR too\n"},
      {{"scoring", "5x5", "--all"}, 2, "brantor: scoring: unknown option --all\n"},
  };
  for (const Case& c : cases) {
    PreseasonLeague r;
    const Tree before = r.Tree();
    EXPECT_EQ(r.Run(c.args), c.status) << c.said;
    // The whole of r.err is compared, so a refusal is exactly one message. With r.out empty as
    // well, nothing suggests that part of the request was carried out.
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.Tree(), before) << c.said;
  }
}

// A season's standings are all of one scoring: once a rostered player has
// statistics (or a stat update is stopped half-way), it is not changed.
TEST(ScoringVerb, RefusedWhileTheSeasonIsUnderWay) {
  {
    PreseasonLeague r;
    // One player with totals is enough to put the season under way; the other rosters are still
    // without statistics.
    r.Rostered(3, 2, "Roger Clemens", 2, 2, {4, 0, 40.1f, 30, 10, 9});
    const Tree before = r.Tree();
    EXPECT_EQ(r.Run({"scoring", "5x5"}), 1);
    EXPECT_EQ(r.err,
              "brantor: scoring: the season is under way (rostered players have statistics): a league's scoring is "
              "set before its first statistics, or after the season's close-out; nothing was written\n");
    EXPECT_EQ(r.Tree(), before);
    // Listing it is no change.
    EXPECT_EQ(r.Run({"scoring"}), 0) << r.err;
  }
  PreseasonLeague r;
  LeagueHeader h = r.HeaderNow();
  // This league has no statistics, so the refusal can come only from the stopped update in the
  // header. The header is written to mgmt.dat before the snapshot, which makes it part of the
  // expected state.
  SetLeagueState(h, LeagueState::UpdateStoppedBefore(5));
  RecordFile(r.host.drives, "mgmt.dat", LeagueHeader::kSize).Write(16, Pack(h));
  const Tree before = r.Tree();
  // Changing the points alone is refused like a change of categories, since points already shown
  // in the standings would change their meaning.
  EXPECT_EQ(r.Run({"scoring", "--points", "teams"}), 1);
  EXPECT_EQ(r.err,
            "brantor: scoring: a stat update is stopped half-way: finish it in the program first; nothing was "
            "written\n");
  EXPECT_EQ(r.Tree(), before);
}

// The change is in the history, and brantor undo takes it back whole: the
// scoring and the statistics file it made both go.
TEST(ScoringVerb, TheChangeIsInTheHistoryAndUndone) {
  PreseasonLeague r;
  const auto before = r.Files();
  ASSERT_EQ(r.Run({"scoring", "5x5", "--points", "teams"}), 0) << r.err;
  ASSERT_EQ(r.Run({"changes"}), 0) << r.err;
  // The history wraps its text, so the expected strings contain the line breaks and indents. A
  // change in the wording or the width moves them.
  EXPECT_NE(r.out.find("Scoring\n    the scoring: 5 x 5 (W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB) with teams - place + 1"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("the extra statistics (extstats.dat) created; the scoring (scoring.cfg)\n    created"),
            std::string::npos)
      << r.out;
  ASSERT_EQ(r.Run({"undo", "--apply"}), 0) << r.err;
  EXPECT_NE(r.out.find("Undid change 1, \"Scoring\""), std::string::npos) << r.out;
  auto now = r.Files();
  // The journal is taken out of both maps because it stays in the folder after a change even when
  // nothing is pending. Erasing a name that is not there does nothing, so the earlier map needs no
  // check.
  now.erase("brntr.jnl");
  auto was = before;
  was.erase("brntr.jnl");
  EXPECT_EQ(now, was);
  ASSERT_EQ(r.Run({"scoring"}), 0) << r.err;
  // A search with rfind from position 0 can match only at the start, so this asks whether the
  // output begins with the text.
  EXPECT_EQ(r.out.rfind("The league's scoring: the original 4 x 4 (the league has no scoring.cfg)\n", 0), 0u);
}

// Stopped at any of its writes, the change leaves the league as it was or
// as the whole change leaves it.
TEST(ScoringVerb, FailedOrKilledAtAnyWrite) {
  for (bool kill : {false, true}) {
    // A new league is made for every stop, so that what one interrupted run leaves behind cannot
    // affect the next.
    const VerbStops stops =
        VerbAtEveryWrite<PreseasonLeague>([] { return std::make_unique<PreseasonLeague>(); }, {"scoring", "5x5"}, kill);
    // Both ways of stopping, a failed write and a kill, must have led to at least one undone
    // change; otherwise the loop would have proved nothing about undoing.
    EXPECT_GT(stops.undone, 0) << kill;
  }
}

// A league whose scoring breaks a rule, or whose extra statistics are not
// its rosters', is refused by every verb before it does anything, naming
// the file and the line.
TEST(ScoringVerb, EveryVerbRefusesALeagueWhoseScoringCannotBeRead) {
  // The list mixes commands that only read with commands that write, and trial runs with --apply.
  // It includes scoring 5x5: even the command that sets a scoring does not replace one it cannot
  // read.
  const std::vector<std::vector<std::string>> verbs = {
      {"scoring"}, {"scoring", "5x5"}, {"export", "standings"}, {"export", "rosters", "--csv"}, {"clubs"},
      {"changes"}, {"undo"},           {"undo", "--apply"},     {"import-stats", "x"},          {"import-picks", "x"}};
  struct Broken {
    std::function<void(PreseasonLeague&)> make;
    const char* said;
  };
  const std::vector<Broken> broken = {
      {[](PreseasonLeague& r) { r.File(kScoringFile, "# ours\r\ncategories W,SV,HR\r\npoints most\r\n"); },
       "brantor: the league's scoring cannot be read: scoring.cfg, line 3: the points rule \"most\" is neither "
       "original nor teams\n"},
      {[](PreseasonLeague& r) {
         r.Score(FiveByFive());
         r.Rostered(2, 12, "Pudge Rodriguez", 12, 13);  // written past extstats.dat, as an older release would
         // The record is written after the roster row, so the old name is what stays in
         // extstats.dat. It is stored in code page 437, and the message shows it converted to
         // UTF-8.
         RecordFile(r.host.drives, kExtraStatsFile, ExtraStatsRecord::kSize)
             .Write(ExtraStatsNumber(2, 12), Pack(ExtraStatsRecord{kPudge, {}, {}}));
       },
       "brantor: the league's scoring cannot be read: extstats.dat does not match the rosters: row 12 of team2.dat "
       "holds Pudge Rodriguez, its record in it Iván Rodríguez\n"},
  };
  for (const Broken& b : broken) {
    for (const auto& verb : verbs) {
      PreseasonLeague r;
      b.make(r);
      // This file gives the two import commands something to open, so a missing file is not what
      // stops them. Its header lacks H, HR, RBI and SB, which import-stats would complain about;
      // getting the scoring message instead shows that the scoring is checked first.
      r.File("x", "name,club,AB\nKirby Puckett,MIN,100\n");
      const Tree before = r.Tree();
      EXPECT_EQ(r.Run(verb), 1) << verb[0];
      EXPECT_EQ(r.err, b.said) << verb[0];
      EXPECT_EQ(r.out, "") << verb[0];
      // The undo and import commands run here with a broken league too, and must stop before they
      // touch a file, so the tree is compared after each one.
      EXPECT_EQ(r.Tree(), before) << verb[0];
    }
  }
}

// The help is asked for in two places, the command's own page and the general usage, and the
// options listed there have to match what the tests above pass.
TEST(ScoringVerb, ItsHelpAndTheUsageLines) {
  VerbRun r;
  ASSERT_EQ(r.Run({"scoring", "--help"}), 0);
  EXPECT_EQ(r.out.rfind("Usage: brantor scoring\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("  5x5   W SV K ERA WHIP AVG HR R RBI SB\n"), std::string::npos) << r.out;
  ASSERT_EQ(r.Run({"--help"}), 0);
  EXPECT_NE(r.out.find("       brantor scoring [4x4|5x5|LIST] [--points original|teams]\n"
                       "                      [--min-innings N] [--min-at-bats N]\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
