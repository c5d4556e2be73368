// Fees reach the funds, the amounts due and the prize fund to the cent.
#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "store/change.h"

namespace {

// Commits each fee as a change of its own, so the next charge starts from the amounts the last one
// left in the files and a rounding error would add up from call to call.
void Charge(RosterRun& r, int team, Cents fee, FeeFunds funds = FeeFunds::kLowered) {
  Change change(r.league, "Player Options");
  ChargeFee(change, team, fee, funds);
  change.Commit();
}

TEST(Money, ALongRunOfChargesStaysExact) {
  RosterRun r;
  {
    TeamRecord t = r.TeamAt(1);
    t.AmountDue = " 1000";
    RecordFile(r.host.drives, "mgmt.dat", 80).Write(1, Pack(t));
  }
  // Five fees of 210 cents make 10.50: 1000 due becomes 1010.5, and the funds end at 339.5, down
  // from 350.
  for (int i = 0; i < 5; ++i) Charge(r, 1, ToCents(2.10f));
  EXPECT_EQ(Trimmed(r.TeamAt(1).AmountDue), " 1010.5");
  EXPECT_DOUBLE_EQ(r.TeamAt(1).Funds, 339.5);
  for (int i = 0; i < 100; ++i) Charge(r, 2, ToCents(0.1f));
  EXPECT_EQ(Trimmed(r.TeamAt(2).AmountDue), " 10");
  EXPECT_DOUBLE_EQ(r.TeamAt(2).Funds, 340);
  // Both runs together, 10.50 and 10.00; the 1000 written by hand was never charged, so it isn't
  // in here.
  EXPECT_DOUBLE_EQ(r.HeaderNow().PrizeFund, 20.5);
}

TEST(Money, TheBooksBalanceOverAMixedSequence) {
  RosterRun r;
  struct Step {
    int team;
    double fee;
    FeeFunds funds;
  };
  Cents charged;
  // These come to 4322 cents. A fee that leaves the funds kept still counts in full below.
  for (Step s : {Step{1, 2.1, FeeFunds::kLowered}, Step{2, 0.35, FeeFunds::kLowered}, Step{3, 19.99, FeeFunds::kKept},
                 Step{1, 0.01, FeeFunds::kLowered}, Step{4, 7.77, FeeFunds::kLowered}, Step{2, 12.3, FeeFunds::kKept},
                 Step{3, 0.7, FeeFunds::kLowered}}) {
    Charge(r, s.team, ToCents(s.fee), s.funds);
    charged += ToCents(s.fee);
  }
  Cents due;
  for (int t = 1; t <= 4; ++t) due += AmountDueOf(r.TeamAt(t));
  EXPECT_EQ(due, charged);
  EXPECT_EQ(ToCents(r.HeaderNow().PrizeFund), charged);
  // Comparing in cents alone would let a drift of less than half a cent pass.
  EXPECT_DOUBLE_EQ(r.HeaderNow().PrizeFund, ToDollars(charged));
}

}  // namespace
