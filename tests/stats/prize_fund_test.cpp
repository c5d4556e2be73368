/*
 * Plays the prize money screens with keys queued ahead of the call, then checks the screen's cells
 * and the amounts stored in mgmt.dat. A test sets its records first, queues keys from the options
 * menu inwards, and then runs PrizeMoney. To look at a screen halfway, a test lets the keys run
 * out there: KeysExhausted ends the call and the screen stays as it was. A test of a whole visit
 * must queue the way out as well, or the call throws.
 */
#include "stats/prize_fund.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster_fixture.h"

namespace {

using namespace key;

const std::string kShade(6, '\xB0');

// Teams 1 to 3 start out owing 0, 25 and 20, and later results are counted from these: team 2
// paying 8 is left with 17.
struct PrizeRun : RosterRun {
  PrizeRun() {
    SetDue(1, " 0");
    SetDue(2, " 25");
    SetDue(3, " 20");
  }
  // Reads the whole record and changes one field, so the team's other data stay. The text is
  // stored as given, with or without its leading blank, because some cases depend on that.
  void SetDue(int slot, const std::string& due) {
    TeamRecord t = TeamAt(slot);
    t.AmountDue = due;
    RecordFile(host.drives, "mgmt.dat", TeamRecord::kSize).Write(slot, Pack(t));
  }
  void SetPrizeFund(double fund) {
    LeagueHeader h = HeaderNow();
    h.PrizeFund = fund;
    RecordFile(host.drives, "mgmt.dat", LeagueHeader::kSize).Write(kHeaderRecord, Pack(h));
  }
  // The trim leaves the leading blank, which belongs to the number text: 15 is stored as " 15" but
  // minus 5 as "-5".
  std::string Due(int slot) const { return Trimmed(TeamAt(slot).AmountDue); }
  // Item `n` of a menu that starts on item 1.
  void Item(int n) {
    // Item 1 is Enter alone and item 3 is two Downs and Enter, so this picks the wrong item if the
    // menu does not start at its top.
    for (int i = 1; i < n; ++i) console.Type(kDown);
    console.Type(kEnter);
  }
  // From the options menu to team `team`'s payment screen.
  void PayingTeam(int team) {
    Item(3);
    Item(team);
  }
  // An amount typed and answered: 1 YES, 2 NO (from YES), 0 no answer.
  void Pay(const char* amount, int answer = 1) {
    // The answer keys count from where the question's cursor starts. After an earlier NO it starts
    // on NO, and then the default answer of 1 gives NO again.
    console.TypeText(amount);
    console.Type(kEnter);
    if (answer == 2) console.Type(kRight);
    if (answer != 0) console.Type(kEnter);
  }
};

TEST(PrizeFund, OptionsMenuHangsFromItsTitle) {
  PrizeRun r;
  r.WatchHelp();
  r.console.Type({kDown, kDown, kF1});
  EXPECT_THROW(PrizeMoney(r.ui, r.league), KeysExhausted);
  EXPECT_EQ(r.Text(10, 20, 41), "\xC9" + std::string(39, '\xCD') + "\xBB");
  EXPECT_EQ(r.Text(11, 21, 39), CenterText("PRIZE FUND OPTIONS", 39));
  EXPECT_EQ(r.Text(12, 22, 1), "\xCB");
  EXPECT_EQ(r.Text(13, 24, 29), "  View Team Funds Remaining  ");
  EXPECT_EQ(r.Text(14, 24, 32), "  View Prize Fund Distribution  ");
  // The marks of the chosen item replace the outer blank on each side, so the item keeps its 23
  // columns.
  EXPECT_EQ(r.Text(15, 24, 23), "\xAF Accounts Receivable \xAE");
  EXPECT_EQ(r.Text(16, 24, 23), "  Return To Main Menu  ");
  EXPECT_EQ(r.helpShown, std::vector<int>{63});
}

TEST(PrizeFund, TeamFundsWithAValueTooLargeForItsTemplate) {
  PrizeRun r;
  r.SetFunds(2, 2.5);
  r.SetFunds(3, 1000);
  // Enter opens the first option and one key closes it. That key also ends PrizeMoney: a return to
  // the menu would want more keys and throw.
  r.console.Type({kEnter, 'k'});
  PrizeMoney(r.ui, r.league);
  EXPECT_EQ(r.Text(3, 10, 1), "\xC9");
  EXPECT_EQ(r.Text(24, 70, 1), "\xBC");
  EXPECT_EQ(r.Text(4, 12, 4), "TEAM");
  EXPECT_EQ(r.Text(4, 40, 15), "FUNDS REMAINING");
  EXPECT_EQ(r.Text(5, 12, 37), "Team A" + std::string(24, ' ') + "$350.00");
  EXPECT_EQ(r.Text(6, 42, 7), "$  2.50");
  // 1000.00 needs seven places where the template has six, so it prints in full behind a "%" and
  // runs wider than the other rows.
  EXPECT_EQ(r.Text(7, 42, 9), "$%1000.00");
  EXPECT_EQ(r.Text(8, 12, 6), "Team D");
  EXPECT_EQ(r.Text(9, 10, 61), "\xBA" + std::string(59, ' ') + "\xBA");
}

struct DistributionCase {
  double fund;
  const char* total;
  std::array<const char*, 4> shares;
};

// The places get 40, 30, 20 and 10 percent, rounded to the cent. The .01 case tells how the last
// one is found: a tenth of a cent would print as 0.00, but fourth place gets the cent the others
// leave, so the shares still add up to the fund.
TEST(PrizeFund, DistributionOfTheFund) {
  for (DistributionCase c : {DistributionCase{1000, "$ 1000.00", {"$ 400.00", "$ 300.00", "$ 200.00", "$ 100.00"}},
                             DistributionCase{0, "$    0.00", {"$   0.00", "$   0.00", "$   0.00", "$   0.00"}},
                             DistributionCase{333.33, "$  333.33", {"$ 133.33", "$ 100.00", "$  66.67", "$  33.33"}},
                             DistributionCase{.01, "$    0.01", {"$   0.00", "$   0.00", "$   0.00", "$   0.01"}}}) {
    PrizeRun r;
    r.SetPrizeFund(c.fund);
    r.console.Type({kDown, kEnter, 'k'});
    PrizeMoney(r.ui, r.league);
    EXPECT_EQ(r.Text(6, 10, 1), "\xC9") << c.fund;
    EXPECT_EQ(r.Text(15, 70, 1), "\xBC") << c.fund;
    EXPECT_EQ(r.Text(7, 11, 59), CenterText("PRIZE FUND DISTRIBUTION", 59)) << c.fund;
    EXPECT_EQ(r.Text(8, 20, 34), std::string("Total Prize Fund to Date ") + c.total) << c.fund;
    const char* places[] = {"1st Place     ", "2nd Place     ", "3rd Place     ", "4th Place     "};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(r.Text(10 + i, 20, 22), std::string(places[i]) + c.shares[i]) << c.fund << " place " << i + 1;
  }
}

TEST(PrizeFund, TeamListAndPaymentScreen) {
  PrizeRun r;
  r.SetDue(3, "12.5");
  r.Item(3);
  r.WatchHelp();
  r.console.Type({kDown, kF1});
  EXPECT_THROW(PrizeMoney(r.ui, r.league), KeysExhausted);
  EXPECT_EQ(r.Text(3, 2, 1), "\xC9");
  EXPECT_EQ(r.Text(24, 78, 1), "\xBC");
  EXPECT_EQ(r.Text(4, 20, 41), "TEAM                           Amount Due");
  EXPECT_EQ(r.Text(23, 3, 75), CenterText("Press <ESC> When Finished", 75));
  EXPECT_EQ(r.Text(6, 20, 35), "  Team A" + std::string(24, ' ') + "$0 ");
  // the engine's marks take the first two blanks behind the name
  EXPECT_EQ(r.Text(7, 20, 36), "\xAF Team B \xAE" + std::string(22, ' ') + "$25 ");
  // This amount is stored without the leading blank, and its first digit must still follow the
  // dollar sign.
  EXPECT_EQ(r.Text(8, 22, 35), "Team C" + std::string(24, ' ') + "$12.5");
  EXPECT_EQ(r.helpShown, std::vector<int>{63});  // F1 on team 2: the list's own topic

  PrizeRun p;
  p.PayingTeam(2);
  p.WatchHelp();
  p.console.Type(kF1);
  EXPECT_THROW(PrizeMoney(p.ui, p.league), KeysExhausted);
  EXPECT_EQ(p.Text(10, 20, 41), "\xC9" + std::string(39, '\xCD') + "\xBB");
  EXPECT_EQ(p.Text(14, 20, 1), "\xC8");
  EXPECT_EQ(p.Text(11, 21, 39), CenterText("Team B", 39));
  EXPECT_EQ(p.Text(12, 24, 30), "Amount Due & Payable :$  25.00");
  EXPECT_EQ(p.Text(13, 24, 20), "Amount Paid : " + kShade);
  EXPECT_EQ(p.helpShown, std::vector<int>{23});

  // With answer 0 the keys end at the open question, so F1 is pressed there and brings the
  // question's own topic.
  PrizeRun v;
  v.PayingTeam(2);
  v.Pay("10", 0);
  v.WatchHelp();
  v.console.Type(kF1);
  EXPECT_THROW(PrizeMoney(v.ui, v.league), KeysExhausted);
  EXPECT_EQ(v.Text(17, 29, 21), CenterText("Correct?", 21));
  EXPECT_EQ(v.Text(20, 34, 3), "YES");
  EXPECT_EQ(v.helpShown, std::vector<int>{25});
}

struct PaymentCase {
  const char* due;
  const char* paid;
  const char* after;  // the stored amount due
  const char* shown;  // in the team list
};

// A confirmed payment rewrites the amount due as the number text of the
// exact amount, and the list shows it at once.
TEST(PrizeFund, PaymentsLowerTheAmountDueToTheCent) {
  // The .3 less .1 case needs exact cents: in binary doubles the difference is
  // 0.19999999999999998, not .2. Paying 30 on 25 is accepted and leaves -5.
  for (PaymentCase c : {PaymentCase{" 25", "10", " 15", "$15 "}, PaymentCase{" 25", "25", " 0", "$0 "},
                        PaymentCase{"25", "abc", " 25", "$25 "},  // no number: 0 paid, the text made right
                        PaymentCase{" 25", "30", "-5", "$-5 "}, PaymentCase{" 12.5", ".25", " 12.25", "$12.25 "},
                        PaymentCase{" .3", ".1", " .2", "$.2 "}, PaymentCase{" 0", "0", " 0", "$0 "}}) {
    PrizeRun r;
    r.SetDue(2, c.due);
    r.PayingTeam(2);
    r.Pay(c.paid);
    // One ESC in the team list ends the whole visit; it does not stop at the options menu.
    r.console.Type(kEsc);
    PrizeMoney(r.ui, r.league);
    EXPECT_EQ(r.Due(2), c.after) << c.due << " - " << c.paid;
    // Column 52 is the dollar sign. The blank at the end of the expected text would catch a digit
    // left from a longer amount, as when $25 becomes $0.
    EXPECT_EQ(r.Text(7, 52, static_cast<int>(std::string(c.shown).size())), c.shown) << c.due << " - " << c.paid;
    // A payment changes only what is owed: neither the team's funds nor the prize fund moves.
    EXPECT_EQ(r.TeamAt(2).Funds, 350);
    EXPECT_EQ(r.HeaderNow().PrizeFund, 0);
  }
}

// NO asks again with nothing changed and is offered first the next time;
// the answer carries over to the next team.
TEST(PrizeFund, CorrectOffersTheLastAnswer) {
  PrizeRun r;
  r.PayingTeam(2);
  r.Pay("10", 2);
  EXPECT_THROW(PrizeMoney(r.ui, r.league), KeysExhausted);
  EXPECT_EQ(r.Text(13, 38, 6), kShade);  // asked again, with an empty field
  EXPECT_EQ(r.Text(12, 24, 30), "Amount Due & Payable :$  25.00");
  EXPECT_EQ(r.Due(2), " 25");

  PrizeRun s;
  s.PayingTeam(2);
  s.Pay("10", 2);
  s.Pay("9");  // Enter alone: NO again
  s.console.TypeText("8");
  s.console.Type({kEnter, kLeft, kEnter});  // YES
  s.Item(3);
  s.Pay("5");  // Enter alone: YES
  s.console.Type(kEsc);
  PrizeMoney(s.ui, s.league);
  // Only the 8 was confirmed, so 25 becomes 17; the 10 and the 9 answered with NO leave no trace.
  EXPECT_EQ(s.Due(2), " 17");
  EXPECT_EQ(s.Due(3), " 15");
}

TEST(PrizeFund, APaymentBelowZeroIsRefused) {
  PrizeRun r;
  r.PayingTeam(2);
  // No answer is queued because the question never comes: the bell rings and the same field waits.
  r.Pay("-5", 0);
  // Empties the field, which still holds "-5", before the 5 is typed.
  r.console.Type(kCtrlY);
  r.Pay("5");
  r.console.Type(kEsc);
  PrizeMoney(r.ui, r.league);
  EXPECT_EQ(r.console.bells, 1);
  EXPECT_EQ(r.Due(2), " 20");
  PrizeRun shown;  // the refused amount stays in the field, which shows as a field again
  shown.PayingTeam(2);
  shown.Pay("-5", 0);
  EXPECT_THROW(PrizeMoney(shown.ui, shown.league), KeysExhausted);
  EXPECT_EQ(shown.Text(13, 38, 6), "-5" + kShade.substr(0, 4));
}

struct LeavingCase {
  const char* name;
  std::vector<int> keys;
};

// Every way out before a payment is confirmed leaves the league files as they were.
TEST(PrizeFund, LeavingWithoutAConfirmedPaymentWritesNothing) {
  for (const LeavingCase& c :
       {LeavingCase{"ESC in the options", {kEsc}}, LeavingCase{"Return To Main Menu", {kUp, kEnter}},
        LeavingCase{"ESC in the team list", {kDown, kDown, kEnter, kEsc}},
        LeavingCase{"ESC in the amount", {kDown, kDown, kEnter, kDown, kEnter, '9', kEsc}},
        LeavingCase{"NO, then ESC", {kDown, kDown, kEnter, kEnter, '9', kEnter, kRight, kEnter, kEsc}}}) {
    PrizeRun r;
    auto before = r.Files();
    for (int k : c.keys) r.console.Type(k);
    PrizeMoney(r.ui, r.league);
    EXPECT_EQ(r.Files(), before) << c.name;
    // No key may be left over, which shows that the visit ended at the last key and not at an
    // earlier one.
    EXPECT_EQ(r.console.KeysLeft(), 0u) << c.name;
  }
}

}  // namespace
