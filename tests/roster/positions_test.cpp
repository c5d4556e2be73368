#include "roster/positions.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster/roster_views.h"
#include "roster_fixture.h"
#include "store/change.h"
#include "ui/help_topics.h"

namespace {

using namespace key;

// Keys that choose position `code` in the two menus (pitcher menu first).
std::vector<int> Choose(int code) {
  std::vector<int> keys;
  int item = code;
  if (code >= 12) {
    keys.push_back(kRight);
    item = code - 11;
  }
  for (int i = 1; i < item; ++i) keys.push_back(kDown);
  keys.push_back(kEnter);
  return keys;
}

int Assign(RosterRun& r, int code, int target) {
  for (int k : Choose(target)) r.console.Type(k);
  Change change(r.league, "Player Options");  // as its callers do
  AssignPosition(r.ui, change, 1, code);
  change.Commit();
  return code;
}

TEST(RosterViews, StartersAndRoster) {
  RosterRun r;
  r.Put(1, 1, Player{"Abbott, Jim", 3});
  r.Put(1, 2, Player{"Puckett, Kirby", 21});
  r.Put(1, 3, Player{"Spare One", 26});
  r.Put(1, 4, Player{"Spare Two", 26});
  r.Put(1, 6, Player{"No Position", 0});
  Lineup lineup = ViewStarters(r.ui, r.league, 1);
  EXPECT_EQ(r.Text(5, 3, 32), CenterText(std::string("\xB0\xB1\xB2 PITCHERS \xB2\xB1\xB0"), 32));
  EXPECT_EQ(r.Text(9, 7, 10), "Starter\xFF: ");
  EXPECT_EQ(r.Text(9, 19, 11), "ABBOTT, JIM");
  EXPECT_EQ(r.Text(16, 46, 11), "Outfield\xFF: ");
  EXPECT_EQ(r.Text(16, 59, 14), "PUCKETT, KIRBY");
  EXPECT_FALSE(r.Shows("SPARE"));
  EXPECT_EQ(lineup.PositionSlots[2], 21);
  EXPECT_EQ(lineup.StarterNames[26], "SPARE TWO");  // the last one read wins
  RosterLines lines = ViewRoster(r.ui, r.league, 1);
  EXPECT_EQ(r.Text(5, 11, 13), "Abbott, Jim\xFF\xFF");
  EXPECT_EQ(r.Text(5, 24, 2), "SP");
  EXPECT_EQ(r.Text(7, 11, 14), "Spare One\xFF\xFFRES");
  EXPECT_EQ(r.Text(8, 11, 14), "Spare Two\xFF\xFFRES");
  EXPECT_EQ(r.Text(10, 11, 13), "No Position\xFF\xFF");
  EXPECT_EQ(r.Text(9, 11, 24), std::string(24, '\xB0'));
  EXPECT_EQ(r.Text(19, 46, 24), std::string(24, '\xB0'));
  EXPECT_EQ(r.Text(3, 40, 1), "\xD1");
  EXPECT_EQ(r.Text(23, 40, 1), "\xCF");
  EXPECT_EQ(lines[30], std::string(24, '\xB0'));
}

TEST(AssignPosition, ReserveToStarterChargesTheFeeOnceAndMovesTheHolder) {
  RosterRun r;
  r.Configure([](LeagueConfig& c) { c.RosterMoveFee = 3; });  // a roster-move fee of 3 in this league
  r.Put(1, 1, Player{"Reserve Arm", 11});
  r.Put(1, 2, Player{"Starter Three", 3});
  EXPECT_EQ(Assign(r, 11, 3), 3);
  EXPECT_EQ(r.At(1, 2).Position, 11);
  EXPECT_EQ(r.At(1, 1).Position, 11);  // the caller writes the player's own row
  EXPECT_EQ(r.TeamAt(1).Funds, 347);
  EXPECT_EQ(Trimmed(r.TeamAt(1).AmountDue), " 3");
  EXPECT_EQ(r.HeaderNow().PrizeFund, 3);
}

TEST(AssignPosition, MovesThatCostNothing) {
  struct Case {
    int from, to, holderRow, holderBefore, holderAfter;
  };
  for (Case c : {Case{12, 25, 2, 25, 26}, Case{12, 26, 2, 26, 26}, Case{12, 12, 0, 0, 0}, Case{11, 26, 0, 0, 0},
                 Case{3, 14, 2, 14, 26}, Case{21, 3, 2, 3, 11}}) {
    RosterRun r;
    r.Put(1, 1, Player{"Mover", c.from});
    if (c.holderRow) r.Put(1, c.holderRow, Player{"Holder", c.holderBefore});
    EXPECT_EQ(Assign(r, c.from, c.to), c.to);
    if (c.holderRow) {
      EXPECT_EQ(r.At(1, c.holderRow).Position, c.holderAfter) << c.from << "->" << c.to;
    }
    EXPECT_EQ(r.TeamAt(1).Funds, 350);
    EXPECT_EQ(r.HeaderNow().PrizeFund, 0);
  }
}

TEST(AssignPosition, MenusStayUntilAChoice) {
  RosterRun r;
  r.WatchHelp();
  // Each menu opens on its first item: down once from there on the left.
  r.console.Type({kEsc, 'x', kRight, kDown, kDown, kF1, kEsc, kLeft, kDown, kF1, kEnter});
  int code = 0;
  Change change(r.league, "Free Agent");
  AssignPosition(r.ui, change, 1, code);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(r.helpShown, (std::vector<int>{topic::kPositionMenu, topic::kPositionMenu}));
}

TEST(ChooseClub, BothLeagues) {
  RosterRun r;
  r.console.Type({kDown, kDown, kEnter});
  EXPECT_EQ(ChooseClub(r.ui, r.league.clubs), 3);
  r.console.Type({kRight, kDown, kEnter});
  EXPECT_EQ(ChooseClub(r.ui, r.league.clubs), 16);
  r.console.Type({kRight, kLeft, kUp, kEnter});
  EXPECT_EQ(ChooseClub(r.ui, r.league.clubs), 14);
  r.console.Type({kDown, kEnter});  // a new chooser starts on the first club again
  EXPECT_EQ(ChooseClub(r.ui, r.league.clubs), 2);
  r.WatchHelp();
  r.console.Type({'x', kF1});
  EXPECT_THROW(ChooseClub(r.ui, r.league.clubs), KeysExhausted);
  EXPECT_EQ(r.Text(6, 11, 27), CenterText(std::string("\xB0\xB1\xB2 AMERICAN LEAGUE \xB2\xB1\xB0"), 27));
  EXPECT_EQ(r.Text(16, 47, 17), "Pittsburg Pirates");
  EXPECT_EQ(r.Text(17, 47, 18), "St Louis Cardinals");
  EXPECT_EQ(r.helpShown, std::vector<int>{topic::kClubMenu});
}

// Today's table: fifteen clubs a side, each list in code order (Houston and
// Tampa Bay at the end of the American League, Milwaukee first in the
// National), and the boxes one row longer so that the open menu's frame
// below the fifteenth club stays inside them.
TEST(ChooseClub, TodaysFifteenASide) {
  struct Case {
    std::vector<int> keys;
    int code;
  };
  std::vector<int> tampaBay(14, kDown), colorado(12, kDown);
  tampaBay.push_back(kEnter);
  colorado.insert(colorado.begin(), kRight), colorado.push_back(kEnter);
  const std::vector<int> washington = {kRight, kDown, kDown, kDown, kDown, kDown, kEnter};
  for (const Case& c :
       {Case{{kEnter}, 1}, Case{{kDown, kDown, kEnter}, 3}, Case{{kUp, kUp, kEnter}, 18}, Case{tampaBay, 30},
        Case{{kRight, kEnter}, 8}, Case{colorado, 27}, Case{{kRight, kUp, kEnter}, 29}, Case{washington, 20}}) {
    RosterRun r;
    r.UseTodaysClubs();
    for (int k : c.keys) r.console.Type(k);
    EXPECT_EQ(ChooseClub(r.ui, r.league.clubs), c.code) << c.code;
  }

  RosterRun r;
  r.UseTodaysClubs();
  r.console.Type({kDown, kDown});
  EXPECT_THROW(ChooseClub(r.ui, r.league.clubs), KeysExhausted);
  const char* american[] = {"Baltimore Orioles",   "Boston Red Sox", "Los Angeles Angels", "Chicago White Sox",
                            "Cleveland Guardians", "Detroit Tigers", "Kansas City Royals", "Minnesota Twins",
                            "New York Yankees",    "Athletics",      "Seattle Mariners",   "Texas Rangers",
                            "Toronto Blue Jays",   "Houston Astros", "Tampa Bay Rays"};
  const char* national[] = {"Milwaukee Brewers",   "Atlanta Braves",        "Chicago Cubs",
                            "Cincinnati Reds",     "Los Angeles Dodgers",   "Washington Nationals",
                            "New York Mets",       "Philadelphia Phillies", "Pittsburgh Pirates",
                            "St. Louis Cardinals", "San Diego Padres",      "San Francisco Giants",
                            "Colorado Rockies",    "Miami Marlins",         "Arizona Diamondbacks"};
  for (int k = 0; k < 15; ++k) {
    const std::string al = american[k], nl = national[k];
    // The open menu pads each name with two blanks and marks the highlighted one.
    if (k != 2) {
      EXPECT_EQ(r.Text(8 + k, 13, 2 + static_cast<int>(al.size())), "  " + al) << al;
    }
    EXPECT_EQ(r.Text(8 + k, 47, static_cast<int>(nl.size())), nl) << nl;
  }
  EXPECT_EQ(r.Text(10, 13, 20), "\xAF Los Angeles Angels");
  EXPECT_EQ(r.Text(5, 10, 1), "\xC9");
  EXPECT_EQ(r.Text(24, 10, 29), "\xC8" + std::string(27, '\xCD') + "\xBC");  // the American box, under the menu
  EXPECT_EQ(r.Text(24, 42, 31), "\xC8" + std::string(29, '\xCD') + "\xBC");
  EXPECT_EQ(r.Text(23, 38, 1), "\xBA");  // the menu's frame stays inside its box
  EXPECT_EQ(r.Text(23, 72, 1), "\xBA");
  EXPECT_EQ(r.Text(6, 43, 27), CenterText(std::string("\xB0\xB1\xB2 NATIONAL LEAGUE \xB2\xB1\xB0"), 27));
}

// The original table's screen stays as it was: the boxes end on row 23.
TEST(ChooseClub, TheOriginalBoxesEndOnRow23) {
  RosterRun r;
  EXPECT_THROW(ChooseClub(r.ui, r.league.clubs), KeysExhausted);
  EXPECT_EQ(r.Text(23, 10, 29), "\xC8" + std::string(27, '\xCD') + "\xBC");
  EXPECT_EQ(r.Text(24, 1), std::string(80, ' '));
  EXPECT_EQ(r.Text(21, 15, 17), "Toronto Blue Jays");
  EXPECT_EQ(r.Text(19, 47, 20), "San Francisco Giants");
  EXPECT_EQ(r.Text(20, 47, 20), std::string(20, ' '));
}

}  // namespace
