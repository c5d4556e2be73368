/*
 * Runs the prize money menu and its three screens. Two of them only read the league and wait for a
 * key; the third lists what each team owes and books payments against it. Amounts are compared and
 * subtracted as Cents and turned into dollars only for display. The one write to the league is a
 * payment, made inside a Change once the user has confirmed it.
 */
#include "stats/prize_fund.h"

#include <array>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "rules/prize_shares.h"
#include "store/change.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"
#include "values/money.h"
#include "values/numbers.h"

namespace {

constexpr const char* kModule = "Prize Money";

// The values follow the order of the menu items in PrizeMoney, counted from 1, so an item moved
// there must move here too.
enum Option { kTeamFunds = 1, kDistribution, kReceivable, kReturn };

void ShowTeamFunds(Ui& ui, League& league) {
  DrawBox(ui, 3, 10, 24, 70);
  PrintAt(ui, 4, 12, "TEAM");
  PrintAt(ui, 4, 40, "FUNDS REMAINING");
  for (int t = 1; t <= league.TeamCount; ++t) {
    TeamRecord team = ReadTeam(league, t);
    // Team 1 goes on row 5, just under the headings. The box's bottom edge is row 24, so 19 teams
    // fit inside it.
    PrintAt(ui, t + 4, 12, team.TeamName);
    PrintAt(ui, t + 4, 42, FormatNumber("$###.##", ToDollars(ToCents(team.Funds))));
  }
  WaitKey(ui);
}

void ShowDistribution(Ui& ui, League& league) {
  DrawBox(ui, 6, 10, 15, 70);
  PrintAt(ui, 7, 11, CenterText("PRIZE FUND DISTRIBUTION", 59));
  const Cents fund = ToCents(ReadHeader(league).PrizeFund);
  PrintAt(ui, 8, 20, "Total Prize Fund to Date " + FormatNumber("$#####.##", ToDollars(fund)));
  const char* places[] = {"1st Place     ", "2nd Place     ", "3rd Place     ", "4th Place     "};
  const std::array<Cents, 4> shares = PrizeShares(fund);
  for (int i = 0; i < 4; ++i) PrintAt(ui, 10 + i, 20, places[i] + FormatNumber("$####.##", ToDollars(shares[i])));
  WaitKey(ui);
}

// Asks what `team` paid until the amount is confirmed, and books it.
// `answer` is the last answer to "Correct?". False when ESC leaves.
bool TakePayment(Ui& ui, League& league, int team, int& answer) {
  for (;;) {
    ClearScreen(ui);
    DrawBox(ui, 10, 20, 14, 60);
    PrintAt(ui, 11, 21, CenterText(league.TeamNames[team], 39));
    const Cents due = AmountDueOf(ReadTeam(league, team));
    PrintAt(ui, 12, 24, "Amount Due & Payable :" + FormatNumber("$####.##", ToDollars(due)));
    PrintAt(ui, 13, 24, "Amount Paid :");
    std::string typed;
    Cents paid;
    for (;;) {
      int exit = 1;
      // After a negative amount the editor opens again on the same text; after a "Correct?" that
      // was not confirmed, the outer loop starts with an empty one.
      typed = EditField(ui, typed, 13, 38, 6, exit, topic::kAmountPaid, {.number = true});
      if (exit == kFieldEscape) return false;
      paid = CentsFromText(typed);
      // A payment below 0 would raise the debt without a fee behind it.
      if (paid >= Cents{}) break;
      PlayTune(ui.host, 1);
    }
    Verify(ui, 16, 27, "Correct?", "", answer, topic::kConfirm);
    if (answer != 1) continue;
    Change change(league, kModule);
    // The debt is worked out from a fresh read of the record, not from the figure on the screen:
    // 30.00 owed less 12.50 paid stores 17.50. Nothing is written before this point, so ESC or an
    // unconfirmed amount leaves the record as it was.
    TeamRecord record = ReadTeam(league, team);
    SetAmountDue(record, AmountDueOf(record) - paid);
    WriteTeam(change, team, record);
    change.Commit();
    return true;
  }
}

void AccountsReceivable(Ui& ui, League& league) {
  int answer = 1;
  for (;;) {
    // The list is built again on each round so that a payment just booked shows in it. Teams are
    // added in number order with none skipped, which lets the menu's outcome serve directly as the
    // team number.
    std::vector<std::string> items;
    for (int t = 1; t <= league.TeamCount; ++t) {
      TeamRecord team = ReadTeam(league, t);
      items.push_back(team.TeamName + "$" + TrimmedLeft(team.AmountDue));
    }
    // A payment screen leaves the field editor's colours behind.
    SetColor(ui, color::kWhite, color::kBlue);
    DrawBox(ui, 3, 2, 24, 78);
    PrintAt(ui, 4, 20, "TEAM                           Amount Due");
    PrintAt(ui, 23, 3, CenterText("Press <ESC> When Finished", 75));
    const int team =
        Menu(ui, MenuStyle().At(5, 18).WithFrame(FrameType::Blank), items, {.helpTopic = topic::kAccountsReceivable})
            .outcome;
    if (team < 1) return;
    // ESC on the payment screen leaves accounts receivable altogether; only a booked payment comes
    // back to the list.
    if (!TakePayment(ui, league, team, answer)) return;
  }
}

}  // namespace

void PrizeMoney(Ui& ui, League& league) {
  const ModuleScope scope(ui, kModule);
  ClearScreen(ui);
  DrawBox(ui, 10, 20, 12, 60);
  PrintAt(ui, 11, 21, CenterText("PRIZE FUND OPTIONS", 39));
  // The menu hangs from the title box; its items give topics 61-64.
  const int choice =
      Menu(ui, MenuStyle().At(12, 22).WithFrame(FrameType::DoubleTee),
           {"View Team Funds Remaining", "View Prize Fund Distribution", "Accounts Receivable", "Return To Main Menu"},
           {.helpBase = topic::kPrizeFundBase})
          .outcome;
  ClearScreen(ui);
  switch (choice) {
    case kTeamFunds: ShowTeamFunds(ui, league); break;
    case kDistribution: ShowDistribution(ui, league); break;
    case kReceivable: AccountsReceivable(ui, league); break;
    // The return item, and an outcome that matches no option, end here with the screen already
    // cleared.
    default: break;
  }
}
