#include "roster/free_agent.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"
#include "store/change.h"
#include "store/recovery.h"
#include "undo_check.h"

namespace {

using namespace key;

// Keys of a whole signing: name, YES, club 1, position code 21, the totals.
void Sign(RosterRun& r, const std::string& name, bool confirm = true) {
  // This only queues keys, so it has to come before the FreeAgent call that reads them.
  r.console.TypeText(name.c_str());
  r.console.Type(kEnter);
  // Without confirmation the queue ends after the name, and the caller adds its own answer or lets
  // the keys run out.
  if (!confirm) return;
  r.console.Type({kEnter, kEnter});  // Is Data Correct, Baltimore Orioles
  r.console.Type({kRight, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter});  // Outfield
  r.console.Type({kCtrlY, '4', '0', kEnter, kCtrlY, '1', '2', kEnter, kEnter, kEnter, kEnter, kEnter});
}

TEST(FreeAgent, SignsIntoTheFirstEmptyRow) {
  RosterRun r;
  r.Fill(1, 1, 4);
  Sign(r, "Kirby Puckett");
  FreeAgent(r.ui, r.league, 1);
  PlayerRecord p = r.At(1, 5);
  // Names are stored 20 characters wide: 13 for the name, 2 for the blank and star, 5 of padding.
  EXPECT_EQ(p.PlayerName, "Kirby Puckett *     ");
  EXPECT_EQ(p.Position, 21);
  EXPECT_EQ(p.MlTeam, 1);
  EXPECT_EQ(p.Stat1Total, 40);
  EXPECT_EQ(p.Stat1Bench, 40);  // nothing so far counts for the team
  EXPECT_EQ(p.Stat2Bench, 12);
  EXPECT_EQ(p.Salary, 10);
  EXPECT_EQ(p.Guaranteed, 1);
  EXPECT_EQ(p.ContractThrough, 1995);
  EXPECT_EQ(Trimmed(p.Acquired), "Signed as Free Agent 03-03-1995");
  EXPECT_EQ(Trimmed(r.At(1, 6).PlayerName), "open");
  // The price of 10 shows in four places that must agree: the player's salary, the team's funds,
  // its amount due and the league's prize fund.
  EXPECT_EQ(r.TeamAt(1).Funds, 340);
  EXPECT_EQ(Trimmed(r.TeamAt(1).AmountDue), " 10");
  EXPECT_EQ(r.HeaderNow().PrizeFund, 10);
  EXPECT_EQ(r.Log().back(), "Kirby Puckett * signed as free agent by Team A 03-03-1995");
}

// In 5 x 5 a batter signed is asked his runs after his five, and they
// count for nobody here, as his five do not.
TEST(FreeAgent, AFiveByFiveSigningAsksTheRunsAndBooksThemOnTheBench) {
  RosterRun r;
  r.Score(FiveByFive());
  r.console.TypeText("Kirby Puckett");
  r.console.Type({kEnter, kEnter, kEnter});  // the name, Is Data Correct, Baltimore Orioles
  r.console.Type({kRight, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter});  // Outfield
  r.console.Type({kCtrlY, '4', '0', kEnter, kEnter, kEnter, kEnter, kEnter, kCtrlY, '9', kEnter});
  r.console.Type(kEnter);  // Is Data Correct? YES
  FreeAgent(r.ui, r.league, 1);
  EXPECT_EQ(r.console.KeysLeft(), 0u);
  const PlayerRecord p = ReadPlayer(r.league, 1, 1);
  EXPECT_EQ(p.Stat1Total, 40);
  EXPECT_EQ(p.ExtraTotal[extra::kRuns], 9);
  EXPECT_EQ(p.ExtraBench[extra::kRuns], 9);
  EXPECT_EQ(ExtraStatsMismatch(r.league), "");
}

TEST(FreeAgent, NameLengthAndTheOptionMark) {
  struct Case {
    std::string typed, stored;
  };
  // The mark needs two places of the 20. A name of 18 just leaves them, one of 19 leaves a single
  // place and is padded instead, and one of 20 fills the field.
  for (Case c :
       {Case{std::string(18, 'n'), std::string(18, 'n') + " *"}, Case{std::string(19, 'n'), std::string(19, 'n') + " "},
        Case{std::string(20, 'n'), std::string(20, 'n')}}) {
    RosterRun r;
    Sign(r, c.typed);
    FreeAgent(r.ui, r.league, 1);
    EXPECT_EQ(r.At(1, 1).PlayerName, c.stored) << c.typed.size();
  }
}

TEST(FreeAgent, RefusalsWriteNothing) {
  RosterRun full;
  full.Fill(1, 1, 30);
  auto before = full.Files();
  EXPECT_THROW(FreeAgent(full.ui, full.league, 1), KeysExhausted);
  EXPECT_TRUE(full.Shows("Roster Full"));
  EXPECT_EQ(full.Text(10, 45, 1), "\xD5");
  EXPECT_EQ(full.Files(), before);

  RosterRun poor;
  // One cent under the price of 10; a balance of exactly 10 is accepted in
  // FundsEqualToThePriceAreEnough.
  poor.SetFunds(1, 9.99);
  before = poor.Files();
  Sign(poor, "Too Dear", false);
  EXPECT_THROW(FreeAgent(poor.ui, poor.league, 1), KeysExhausted);
  EXPECT_TRUE(poor.Shows(" Proposed Salary Exceeds Funds Remaining "));
  EXPECT_TRUE(poor.Shows("Purchase Price:  10"));
  EXPECT_EQ(poor.Files(), before);

  RosterRun no;
  before = no.Files();
  Sign(no, "Changed Mind", false);
  // Moves from YES to NO at the data question. That is a normal way out, so FreeAgent returns and
  // no exception is expected.
  no.console.Type({kRight, kEnter});
  FreeAgent(no.ui, no.league, 1);
  EXPECT_EQ(no.Files(), before);
}

TEST(FreeAgent, FundsEqualToThePriceAreEnough) {
  RosterRun r;
  r.SetFunds(1, 10);
  Sign(r, "Exactly");
  FreeAgent(r.ui, r.league, 1);
  EXPECT_EQ(r.TeamAt(1).Funds, 0);
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Exactly *");
}

TEST(FreeAgent, DraftLeagueSignsForNothing) {
  // The second argument makes this a draft league. The keys are the same as in a paid signing, but
  // salary and prize fund stay at 0.
  RosterRun r(4, true);
  Sign(r, "Free Man");
  FreeAgent(r.ui, r.league, 1);
  EXPECT_EQ(r.At(1, 1).Salary, 0);
  EXPECT_EQ(r.HeaderNow().PrizeFund, 0);
  EXPECT_FALSE(r.Shows("Purchase Price"));
}

TEST(FreeAgent, NamesThatReadAsAnEmptyRowAreRefusedAndEscLeaves) {
  RosterRun r;
  auto before = r.Files();
  // Empty rows are stored under the name "open", so a player called that could not be told from a
  // vacancy.
  r.console.TypeText("open");
  r.console.Type(kEnter);
  EXPECT_THROW(FreeAgent(r.ui, r.league, 1), KeysExhausted);
  EXPECT_TRUE(r.Shows("\"open\" Marks An Empty Place"));
  RosterRun none;
  none.console.Type(kEnter);
  EXPECT_THROW(FreeAgent(none.ui, none.league, 1), KeysExhausted);
  EXPECT_TRUE(none.Shows("A Name Is Needed Here"));
  RosterRun leave;
  leave.console.Type({'k', kEsc});
  FreeAgent(leave.ui, leave.league, 1);  // Esc in the name: nobody signed
  EXPECT_EQ(leave.Files(), before);
}

TEST(FreeAgent, StoppedAtTheStatScreenTheDisplacedStarterStays) {
  RosterRun r;
  // The starter holds code 21, the very position the new player is given, so the signing has to
  // displace him.
  r.Put(1, 1, Player("Starter Out", 21));
  auto before = r.Files();
  r.console.TypeText("Kirby Puckett");
  r.console.Type({kEnter, kEnter, kEnter});  // the name, Is Data Correct, Baltimore Orioles
  r.console.Type({kRight, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter});  // Outfield 1
  EXPECT_THROW(FreeAgent(r.ui, r.league, 1), KeysExhausted);  // the program stops at the stat screen
  EXPECT_TRUE(r.Shows("At Bats (AB)"));
  // Running out of keys plays the part of a program that died halfway. Recovery then runs as it
  // would at the next start, and the files are compared only after it has undone the operation.
  Recovery next = RecoverLeague(r.host.drives, "C:\\");
  EXPECT_EQ(next.outcome, Recovery::kUndone);
  EXPECT_EQ(next.operation, "Free Agent");
  EXPECT_EQ(r.Files(), before);  // nobody signed, nobody moved to the reserve
}

// In a league of today's clubs a Tampa Bay player can be signed: the
// fifteenth club of the American League list is code 30, and the entry of
// his totals names his club.
TEST(FreeAgent, ATampaBayPlayerInALeagueOfTodaysClubs) {
  // The first pass stops at the stat screen to read the club's name in its title; the second types
  // the totals and checks the stored record.
  for (bool whole : {false, true}) {
    RosterRun r;
    r.UseTodaysClubs();
    r.console.TypeText("Wander Franco");
    // The highlight starts on the first club, so one step up wraps round to the last.
    r.console.Type({kEnter, kEnter, kUp, kEnter});  // the name, Is Data Correct, the last American League club
    r.console.Type({kRight, kDown, kDown, kDown, kDown, kEnter});  // 3rd Base
    if (whole) r.console.Type({kCtrlY, '4', '0', kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});
    if (!whole) {
      EXPECT_THROW(FreeAgent(r.ui, r.league, 1), KeysExhausted);
      EXPECT_EQ(r.Text(7, 21, 39), CenterText(std::string("TAMPA BAY RAYS"), 39));
      continue;
    }
    FreeAgent(r.ui, r.league, 1);
    PlayerRecord p = r.At(1, 1);
    EXPECT_EQ(Trimmed(p.PlayerName), "Wander Franco *");
    EXPECT_EQ(p.MlTeam, 30);
    EXPECT_EQ(p.Position, 16);
    EXPECT_EQ(p.Stat1Bench, 40);
  }
}

TEST(FreeAgent, UndoneFromTheHistory) {
  RosterRun r;
  r.Fill(1, 1, 4);
  Sign(r, "Kirby Puckett");
  // The signing is passed as a function for the helper to run. With rows 1 to 4 filled, the
  // history line must name row 5.
  ExpectUndoneAndRedone(
      r, [&] { FreeAgent(r.ui, r.league, 1); }, "Team A: row 5 Kirby Puckett * added");
}

}  // namespace
