#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster/player_edit.h"
#include "roster/player_search.h"
#include "roster_fixture.h"

namespace {

using namespace key;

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
  next.console.Type({kLeft, kEnter});  // YES: on to the next match
  EXPECT_THROW(PlayerSearch(next.ui, next.league), KeysExhausted);
  EXPECT_EQ(next.Text(9, 14, 11), "Kirk Gibson");
  EXPECT_EQ(next.Text(10, 14, 20), "Current Team: Team B");
}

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
  e.console.Type({kEsc, kEnter});  // Exit Without Update? YES
  e.Edit(1);
  EXPECT_EQ(e.Files(), before);
  EXPECT_EQ(Trimmed(e.player.PlayerName), "Bat");
  // NO keeps the values typed and goes back to the name
  EditRun k;
  k.Put(1, 1, bat);
  k.console.Type(kEnter);
  k.Value("7");
  k.console.Type({kEsc, kRight, kEnter});  // NO
  k.console.Type({kEnter, kEnter});        // name, then the 7 again
  for (int i = 0; i < 9; ++i) k.console.Type(kEnter);
  k.console.Type(kEnter);
  k.Edit(1);
  EXPECT_EQ(k.At(1, 1).Stat1Total, 7);
}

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

}  // namespace
