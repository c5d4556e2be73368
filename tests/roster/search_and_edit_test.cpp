#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster/player_edit.h"
#include "roster/player_search.h"
#include "roster_fixture.h"
#include "ui/field_editor.h"

namespace {

using namespace key;

// The names are picked to overlap: "kir" is in Puckett, Kirby and in Kirk Gibson, while "gibs" is
// in Kirk Gibson but not in Gibbs. Matches come in team order, so Kirby on team 1 is found before
// Gibson on team 2.
struct SearchRun : RosterRun {
  SearchRun() {
    Player kirby("Puckett, Kirby", 21);
    kirby.acquired = " 1995 Player Auction";
    kirby.contractThrough = 1997;
    Put(1, 3, kirby);
    Put(2, 1, Player("Kirk Gibson", 20));
    Put(3, 5, Player("Gibbs", 12));
  }
  void Search(const char* key) {
    console.TypeText(key);
    console.Type(kEnter);
  }
};

TEST(PlayerSearch, FindsPartsOfNamesInAnyCase) {
  SearchRun s;
  s.Search("kir");
  EXPECT_THROW(PlayerSearch(s.ui, s.league), KeysExhausted);
  EXPECT_EQ(s.Text(9, 14, 14), "Puckett, Kirby");
  EXPECT_EQ(s.Text(10, 14, 20), "Current Team: Team A");
  EXPECT_EQ(s.Text(11, 14, 19), "Position: Outfield\xFF");
  EXPECT_EQ(s.Text(12, 14, 21), "Signed Through:  1997");
  EXPECT_EQ(s.Text(13, 14, 32), "Acquired in  1995 Player Auction");  // the year text keeps its blank
  EXPECT_TRUE(s.Shows("Continue Search?"));
  SearchRun next;
  next.Search("KIR");
  // NO is preselected, so Left is needed to go on searching.
  next.console.Type({kLeft, kEnter});  // YES: on to the next match
  EXPECT_THROW(PlayerSearch(next.ui, next.league), KeysExhausted);
  EXPECT_EQ(next.Text(9, 14, 11), "Kirk Gibson");
  EXPECT_EQ(next.Text(10, 14, 20), "Current Team: Team B");
}

// Gibson is the only match for "gibs", so YES runs through the remaining rows and ends on the
// message, which shows the key in capitals.
TEST(PlayerSearch, YesAtTheLastMatchEndsWithNotFound) {
  SearchRun s;
  s.Search("gibs");
  s.console.Type({kLeft, kEnter});
  EXPECT_THROW(PlayerSearch(s.ui, s.league), KeysExhausted);
  EXPECT_EQ(s.Text(9, 14, 54), CenterText(std::string("GIBS not found"), 54));
  EXPECT_EQ(s.Text(10, 14, 54), CenterText(std::string("PRESS ANY KEY TO RETURN TO MENU"), 54));
  SearchRun none;
  none.Search("open");  // empty rows are never reported
  EXPECT_THROW(PlayerSearch(none.ui, none.league), KeysExhausted);
  EXPECT_TRUE(none.Shows("OPEN not found"));
}

TEST(PlayerSearch, EmptyKeyFindsTheFirstPlayerOfTeamOne) {
  SearchRun s;
  s.Search("");
  EXPECT_THROW(PlayerSearch(s.ui, s.league), KeysExhausted);
  EXPECT_EQ(s.Text(9, 14, 14), "Puckett, Kirby");
}

TEST(PlayerSearch, EscapeReadsNothingAndKeepsTheSelectedTeam) {
  SearchRun s;
  s.console.Type({'x', kEsc});
  PlayerSearch(s.ui, s.league);
  EXPECT_EQ(s.league.CurrentTeam, 1);
  EXPECT_EQ(s.TestRun::Row(9), "");
}

// Player edit: the values open as the record holds them, active and bench,
// and the totals are rebuilt from them.
struct EditRun : RosterRun {
  PlayerRecord player;  // the record in hand
  // PlayerEdit works on the member player, so a test can check both that copy and the stored row
  // afterwards.
  void Edit(int row) {
    player = ReadPlayer(league, 1, row);
    PlayerEdit(ui, league, 1, row, player);
  }
  void Value(const char* text) {
    console.TypeText(text);
    console.Type(kEnter);
  }
};

TEST(PlayerEdit, PitcherInningsAreAddedInThirds) {
  EditRun e;
  Player arm("Arm", 3);
  arm.totals = {9, 9, 99, 9, 9, 9};
  e.Put(1, 1, arm);
  e.console.Type(kEnter);           // name kept
  e.Value("4"), e.Value("1");       // wins
  e.Value("2"), e.Value("0");       // saves
  e.Value("12.2"), e.Value("3.1");  // innings
  e.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});
  e.console.Type(kEnter);  // Is Data Correct? YES
  e.Edit(1);
  PlayerRecord p = e.At(1, 1);
  EXPECT_EQ(p.Stat1Total, 5);
  EXPECT_EQ(p.Stat1Bench, 1);
  EXPECT_FLOAT_EQ(p.Stat3Total, 16.0f);
  EXPECT_FLOAT_EQ(p.Stat3Bench, 3.1f);
  EXPECT_EQ(p.Stat4Total, 9);  // a value left as it opened stays
  EXPECT_EQ(p.Stat6Total, 9);
}

TEST(PlayerEdit, BatterConfirmsAfterFieldElevenAndRenames) {
  EditRun e;
  Player bat("Bat", 21);
  bat.totals = {100, 30, 5, 20, 4, 7};
  e.Put(1, 1, bat);
  e.console.Type(kCtrlY);
  e.Value("Bat Renamed");
  e.Value("50"), e.Value("10");
  for (int i = 0; i < 8; ++i) e.console.Type(kEnter);
  e.console.Type(kEnter);  // the confirmation comes after field 11
  e.Edit(1);
  PlayerRecord p = e.At(1, 1);
  EXPECT_EQ(Trimmed(p.PlayerName), "Bat Renamed");
  EXPECT_EQ(p.Stat1Total, 60);
  EXPECT_EQ(p.Stat1Bench, 10);
  EXPECT_EQ(p.Stat6Total, 7);  // no field, kept as it was
  EXPECT_TRUE(e.Shows("STEALS (ACTIVE):"));
  EXPECT_FALSE(e.Shows("WALKS"));
}

TEST(PlayerEdit, FieldsStandOnTheScreenFromTheStart) {
  EditRun e;
  Player arm("Arm", 3);
  arm.totals = {9, 2, 100.1f, 90, 40, 30};
  arm.bench = {1, 0, 20.2f, 15, 6, 4};
  e.Put(1, 1, arm);
  EXPECT_THROW(e.Edit(1), KeysExhausted);
  EXPECT_EQ(e.Text(6, 4, 10), "NAME:  Arm");          // the field starts at column 11
  EXPECT_EQ(e.Text(9, 25, 5), "8\xB0\xB0\xB0\xB0");   // wins, active: 9 less 1
  EXPECT_EQ(e.Text(13, 25, 5), "79.2\xB0");           // innings, active: in thirds
  EXPECT_EQ(e.Text(13, 64, 5), "20.2\xB0");           // innings, bench
  EXPECT_EQ(e.Text(19, 64, 5), "4\xB0\xB0\xB0\xB0");  // walks, bench
  EXPECT_EQ(e.Text(19, 44, 14), "WALKS (BENCH):");
  EditRun b;
  b.Put(1, 1, Player("Bat", 21));
  EXPECT_THROW(b.Edit(1), KeysExhausted);
  EXPECT_EQ(b.Text(19, 25, 5), std::string(5, ' '));  // a batter has no sixth pair
}

// A misspelt name mended with Enter through the values changes the name
// alone: every total and bench part is stored again as it was.
TEST(PlayerEdit, ARenameKeepsEveryStatistic) {
  struct Case {
    const char* name;
    int position;
    std::array<float, 6> totals, bench;
    int valueFields;
  };
  for (const Case& c : {Case{"a batter", 17, {325, 90, 12, 50, 2, 7}, {10, 3, 1, 2, 0, 1}, 10},
                        Case{"a reserve batter", 26, {40, 9, 1, 5, 3, 0}, {40, 9, 1, 5, 3, 0}, 10},
                        Case{"a pitcher", 3, {9, 2, 100.1f, 90, 40, 30}, {1, 0, 20.2f, 15, 6, 4}, 12},
                        Case{"a reserve pitcher", 11, {0, 1, 12.2f, 10, 4, 3}, {0, 0, 3.1f, 2, 1, 1}, 12}}) {
    EditRun e;
    Player p("Cal Ripkin", c.position);
    p.totals = c.totals;
    p.bench = c.bench;
    e.Put(1, 1, p);
    PlayerRecord expected = e.At(1, 1);
    expected.PlayerName = FieldText("Cal Ripken", 20);
    e.console.Type(kCtrlY);
    e.Value("Cal Ripken");
    for (int i = 0; i < c.valueFields; ++i) e.console.Type(kEnter);
    e.console.Type(kEnter);  // Is Data Correct? YES
    e.Edit(1);
    EXPECT_EQ(Pack(e.At(1, 1)), Pack(expected)) << c.name;
    EXPECT_EQ(Pack(e.player), Pack(expected)) << c.name;
  }
}

TEST(PlayerEdit, EscapeAsksAndLeavesTheRecordAsItWas) {
  EditRun e;
  Player bat("Bat", 21);
  bat.totals = {100, 30, 5, 20, 4, 0};
  e.Put(1, 1, bat);
  auto before = e.Files();
  e.console.Type(kCtrlY);
  e.Value("Other Name");
  e.Value("7");
  // YES is preselected here, so a bare Enter drops the edits.
  e.console.Type({kEsc, kEnter});  // Exit Without Update? YES
  e.Edit(1);
  EXPECT_EQ(e.Files(), before);
  // The new name had already been entered, so the record in hand has to be put back too, not just
  // kept out of the files.
  EXPECT_EQ(Trimmed(e.player.PlayerName), "Bat");
  // NO keeps the values typed and goes back to the name
  EditRun k;
  k.Put(1, 1, bat);
  k.console.Type(kEnter);
  k.Value("7");
  k.console.Type({kEsc, kRight, kEnter});  // NO
  k.console.Type({kEnter, kEnter});        // name, then the 7 again
  // Nine Enters pass fields 3 to 11. The 7 survives as the total because its bench partner is left
  // without a value.
  for (int i = 0; i < 9; ++i) k.console.Type(kEnter);
  k.console.Type(kEnter);
  k.Edit(1);
  EXPECT_EQ(k.At(1, 1).Stat1Total, 7);
}

// A blank inside a number is skipped and does not end it, so "1 5" reads as 15.
TEST(PlayerEdit, NumbersAreReadByTheNumberFromTextRule) {
  EditRun e;
  e.Put(1, 1, Player("Bat", 21));
  e.console.Type(kEnter);  // name kept
  e.Value("1 5");          // at bats, active
  for (int i = 0; i < 9; ++i) e.console.Type(kEnter);
  e.console.Type(kEnter);
  e.Edit(1);
  EXPECT_EQ(e.At(1, 1).Stat1Total, 15);
}

// Unused rows are recognised by the name "open", so a player saved under it would vanish from the
// roster. The refusal sounds one bell and the screen keeps waiting, which is why the keys run out.
TEST(PlayerEdit, ANameThatReadsAsAnEmptyRowIsRefused) {
  for (const char* name : {"open", ""}) {
    EditRun e;
    e.Put(1, 1, Player("Bat", 21));
    e.console.Type(kCtrlY);
    e.Value(name);
    EXPECT_THROW(e.Edit(1), KeysExhausted) << name;
    EXPECT_TRUE(e.Shows(*name ? "\"open\" Marks An Empty Place" : "A Name Is Needed Here")) << name;
    EXPECT_EQ(e.console.bells, 1);
  }
}

// Player edit in a league that keeps extra statistics: the record placed
// in row 1 of team 1 after the scoring is the league's.
struct ExtrasEditRun : EditRun {
  explicit ExtrasEditRun(const Scoring& s) : scoring(s) { Score(scoring); }
  Scoring scoring;
  void Edit(int row) {
    player = ReadPlayer(league, 1, row);
    PlayerEdit(ui, league, 1, row, player, scoring);
  }
  void Enters(int n) {
    for (int i = 0; i < n; ++i) console.Type(kEnter);
  }
};

// A row of the edit screen: the box's sides and the texts at their columns.
std::string EditRow(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string row(78, ' ');
  row[1] = row[77] = '\xBA';
  for (const auto& [col, text] : texts) row.replace(static_cast<size_t>(col - 1), text.size(), text);
  return row;
}

// In 5 x 5 a batter's runs take the row his sixth slot would have, a
// pitcher's strikeouts the row below his walks, in the columns of the six;
// each total is rebuilt from its two parts, and the extras that the
// scoring does not need stay as they are.
TEST(PlayerEditWithExtras, FiveByFiveEditsTheRunsOrTheStrikeoutsBelowTheSix) {
  struct Case {
    int position, row, slot;
    const char *active, *bench;
  };
  for (const Case& c : {Case{21, 19, extra::kRuns, "RUNS (ACTIVE):", "RUNS (BENCH):"},
                        Case{3, 21, extra::kStrikeoutsPitched, "STRIKEOUTS (ACTIVE):", "STRIKEOUTS (BENCH):"}}) {
    const bool pitcher = c.position == 3;
    Player p("Player", c.position);
    p.totals = {10, 5, 3, 4, 2, 1};
    p.extraTotals[static_cast<size_t>(c.slot)] = 44, p.extraBench[static_cast<size_t>(c.slot)] = 4;
    p.extraTotals[extra::kHolds] = 6;  // a batter's triples, a pitcher's holds: not needed
    ExtrasEditRun shown(FiveByFive());
    shown.Put(1, 1, p);
    EXPECT_THROW(shown.Edit(1), KeysExhausted);
    EXPECT_EQ(shown.TestRun::Row(c.row),
              EditRow({{4, c.active}, {25, FieldAsLeft("40", 5)}, {44, c.bench}, {64, FieldAsLeft("4", 5)}}))
        << c.position;
    EXPECT_EQ(shown.TestRun::Row(17), EditRow({{4, pitcher ? "EARNED RUNS (ACTIVE):" : "STEALS (ACTIVE):"},
                                               {25, FieldAsLeft("2", 5)},
                                               {44, pitcher ? "EARNED RUNS (BENCH):" : "STEALS (BENCH):"},
                                               {64, FieldAsLeft("0", 5)}}));
    for (int row : {c.row - 1, c.row + 1, c.row + 2}) EXPECT_EQ(shown.TestRun::Row(row), EditRow({})) << row;

    ExtrasEditRun typed(FiveByFive());
    typed.Put(1, 1, p);
    typed.Enters(pitcher ? 13 : 11);  // the name and the six slots' values as they stand
    typed.Value("30");
    typed.Value("7");
    typed.console.Type(kEnter);  // Is Data Correct? YES
    typed.Edit(1);
    const PlayerRecord stored = ReadPlayer(typed.league, 1, 1);
    EXPECT_EQ(stored.ExtraTotal[static_cast<size_t>(c.slot)], 37) << c.position;
    EXPECT_EQ(stored.ExtraBench[static_cast<size_t>(c.slot)], 7) << c.position;
    EXPECT_EQ(stored.ExtraTotal[extra::kHolds], 6) << c.position;
    EXPECT_EQ(stored.Stat1Total, 10);
    EXPECT_EQ(typed.player.ExtraTotal, stored.ExtraTotal);
  }
}

// Extras that do not fit below the six (more of them, or a label too long
// for the columns) follow on a page of their own, its fields to the right
// of the longest label and its questions clear of them; NO goes back to
// the first page with every value as typed.
TEST(PlayerEditWithExtras, ExtrasThatDoNotFitFollowOnAPageOfTheirOwn) {
  ExtrasEditRun e(EveryExtra());
  Player bat("Dante Vizquel", 21);
  bat.totals = {100, 30, 4, 20, 2, 0};
  for (int k = 0; k < kExtraSlots; ++k)
    bat.extraTotals[static_cast<size_t>(k)] = static_cast<int16_t>(20 + k), bat.extraBench[static_cast<size_t>(k)] = 1;
  e.Put(1, 1, bat);
  e.console.Type(kEnter);  // the name
  e.Value("90");           // at bats, active
  e.Enters(9);             // on to the first extra
  e.Value("25");           // runs, active
  e.Enters(15);            // on to the question
  EXPECT_THROW(e.Edit(1), KeysExhausted);
  EXPECT_EQ(e.TestRun::Row(6), EditRow({{4, "NAME:  Dante Vizquel"}}));
  EXPECT_EQ(
      e.TestRun::Row(9),
      EditRow({{4, "RUNS (ACTIVE):"}, {30, FieldAsLeft("25", 5)}, {44, "RUNS (BENCH):"}, {69, FieldAsLeft("1", 5)}}));
  EXPECT_EQ(e.TestRun::Row(17), EditRow({{4, "HIT BY PITCH (ACTIVE):"},
                                         {30, FieldAsLeft("23", 5)},
                                         {44, "HIT BY PITCH (BENCH):"},
                                         {69, FieldAsLeft("1", 5)}}));
  EXPECT_EQ(e.Text(21, 4, 31), "CAUGHT STEALING (ACTIVE): " + FieldAsLeft("25", 5));
  EXPECT_EQ(e.Text(23, 4, 20), "STRIKEOUTS (ACTIVE):");
  EXPECT_EQ(e.Text(18, 35, 1), "\xD5");  // "Is Data Correct?", clear of the fields
  EXPECT_EQ(e.Text(20, 39, 16), "Is Data Correct?");

  ExtrasEditRun no(EveryExtra());
  no.Put(1, 1, bat);
  no.console.Type(kEnter);
  no.Value("90");
  no.Enters(9);
  no.Value("25");
  no.Enters(15);
  no.console.Type({kRight, kEnter});  // NO: the first page, on at bats
  EXPECT_THROW(no.Edit(1), KeysExhausted);
  EXPECT_EQ(no.Text(9, 4, 17), "AT BATS (ACTIVE):");
  EXPECT_EQ(Trimmed(no.Text(9, 25, 5)), "90");
  EXPECT_EQ(no.Text(11, 25, 5), FieldAsLeft("30", 5));
  EXPECT_FALSE(no.Shows("\xBA RUNS (ACTIVE):"));

  ExtrasEditRun saved(EveryExtra());
  saved.Put(1, 1, bat);
  saved.console.Type(kEnter);
  saved.Value("90");
  saved.Enters(9);
  saved.Value("25");
  saved.Enters(15);
  saved.console.Type(kEnter);  // YES
  saved.Edit(1);
  const PlayerRecord p = ReadPlayer(saved.league, 1, 1);
  EXPECT_EQ(p.Stat1Total, 90);
  EXPECT_EQ(p.ExtraTotal[extra::kRuns], 26);
  EXPECT_EQ(p.ExtraBench[extra::kRuns], 1);
  EXPECT_EQ(p.ExtraTotal[extra::kStrikeouts], 27);
}

// Esc on the extras' page asks there, clear of its fields; YES leaves
// every file as it was.
TEST(PlayerEditWithExtras, EscapeOnTheExtrasPage) {
  ExtrasEditRun e(EveryExtra());
  Player arm("Arm", 3);
  arm.extraTotals = {7, 3, 25};
  e.Put(1, 1, arm);
  const auto before = e.Files();
  e.Enters(13);  // the name and the six slots' twelve values
  e.Value("9");  // losses, active
  e.console.Type(kEsc);
  EXPECT_THROW(e.Edit(1), KeysExhausted);
  EXPECT_EQ(e.Text(10, 30, 1), "\xD5");  // the labels are short: the first page's columns
  EXPECT_TRUE(e.Shows("Exit Without Update?"));
  EXPECT_EQ(e.Text(9, 4, 26), "LOSSES (ACTIVE):     " + FieldAsLeft("9", 5));
  ExtrasEditRun leave(EveryExtra());
  leave.Put(1, 1, arm);
  leave.Enters(13);
  leave.Value("9");
  leave.console.Type({kEsc, kEnter});  // Exit Without Update? YES
  leave.Edit(1);
  EXPECT_EQ(leave.Files(), before);
  EXPECT_EQ(leave.player.ExtraTotal, (ExtraSlots{7, 3, 25}));
}

// Moved on through every value as it opens, the edit stores the record and
// its extra statistics byte for byte as they were.
TEST(PlayerEditWithExtras, ARenameKeepsEveryExtraStatistic) {
  for (const Scoring& scoring : {FiveByFive(), EveryExtra()})
    for (int position : {3, 11, 21, 26}) {
      ExtrasEditRun e(scoring);
      Player p("Cal Ripkin", position);
      p.totals = {30, 9, 40.2f, 5, 3, 1};
      p.bench = {10, 3, 10.1f, 2, 0, 1};
      for (int k = 0; k < kExtraSlots; ++k)
        p.extraTotals[static_cast<size_t>(k)] = static_cast<int16_t>(30 + k),
        p.extraBench[static_cast<size_t>(k)] = static_cast<int16_t>(k);
      e.Put(1, 1, p);
      PlayerRecord expected = ReadPlayer(e.league, 1, 1);
      expected.PlayerName = FieldText("Cal Ripken", 20);
      e.console.Type(kCtrlY);
      e.Value("Cal Ripken");
      e.Enters(60);  // every value and the question's YES, with keys to spare
      e.Edit(1);
      const PlayerRecord stored = ReadPlayer(e.league, 1, 1);
      EXPECT_EQ(Pack(stored), Pack(expected)) << position;
      EXPECT_EQ(stored.ExtraTotal, expected.ExtraTotal) << position;
      EXPECT_EQ(stored.ExtraBench, expected.ExtraBench) << position;
      EXPECT_EQ(ExtraStatsMismatch(e.league), "");
    }
}

}  // namespace
