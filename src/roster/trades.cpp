/*
 * Carries out a trade in two phases: first all questions and checks, then all writes. PlayerTrades
 * has both sides marked, the fees split and the roster sizes checked, and a refusal in this phase
 * returns before any Change is opened. The TradeList of each side is the link between the phases:
 * it holds copies of the players' values, so they outlive the emptying of the old rows. In the
 * second phase both teams give up their players before either receives any.
 */
#include "roster/trades.h"

#include <cmath>

#include "platform/sound.h"
#include "platform/text.h"
#include "roster/marking.h"
#include "roster/player_options.h"
#include "roster/team_selection.h"
#include "store/change.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"
#include "values/date_text.h"
#include "values/numbers.h"

namespace {

using TradeList = std::vector<TradeEntry>;

// Takes the copy of a player that Receive later writes into his new row. His position is turned
// into the reserve of his kind, so he arrives without claiming a lineup position that someone in
// the new team may hold. The totals are those at marking time.
TradeEntry EntryOf(const PlayerRecord& p, int row) {
  TradeEntry e;
  e.name = TrimmedLeft(p.PlayerName);
  e.row = row;
  e.salary = p.Salary;
  e.contractThrough = p.ContractThrough;
  e.guaranteed = p.Guaranteed;
  e.mlTeam = p.MlTeam;
  e.arrivalPosition = static_cast<int16_t>(ReserveOf(p.Position));
  e.totals = Totals(p);
  return e;
}

// The two sides of a trade: the first must give someone.
enum class Side { kFirst, kSecond };

// Marks `team`'s players until the list is confirmed; false when the first side marked nobody.
bool MarkSide(Ui& ui, League& league, int team, TradeList& list, Side side) {
  int answer = 1;
  for (;;) {
    // Each round starts from nothing; entries of a rejected round would otherwise be traded twice.
    list.clear();
    Marks marks = TagPlayer(ui, league, team, " Mark/Unmark Players To Trade With <ENTER>", topic::kTradeMarking);
    ClearScreen(ui);
    DrawBox(ui, 3, 2, 22, 78);
    PrintAt(ui, 4, 3, CenterText("SELECTED PLAYERS", 75));
    for (int r = 1; r <= kRosterRows; ++r) {
      // The list follows roster order, whatever the order of marking.
      if (marks[r] != 1) continue;
      list.push_back(EntryOf(ReadPlayer(league, team, r), r));
      int n = static_cast<int>(list.size());
      PrintAt(ui, n <= 15 ? n + 4 : n - 11, n <= 15 ? 4 : 44, list.back().name);
    }
    // An empty first side is the way to call the trade off. An empty second side goes on to the
    // confirmation, so a team may give players for nothing but the fees.
    if (side == Side::kFirst && list.empty()) return false;
    Verify(ui, 14, 50, "", "Correct?", answer, topic::kConfirm);
    if (answer == 1) return true;
  }
}

int ChooseTradingPartner(Ui& ui, League& league, int teamA) {
  for (;;) {
    ClearScreen(ui);
    PrintAt(ui, 3, 1, CenterText("SELECT TEAM TO TRADE WITH", 80));
    const int team = SelectTeam(ui, league);
    // A team cannot trade with itself: the choice is refused with a tune and the menu comes up
    // again.
    if (team != teamA) return team;
    PlayTune(ui.host, 1);
  }
}

// The fee split; returns false when a team cannot pay its share.
bool AgreeFees(Ui& ui, League& league, int teamA, int teamB, Cents total, Cents& feeA, Cents& feeB) {
  // Declared outside the loop, so that the field opens with the last entry when the split is
  // refused and asked again.
  std::string typed;
  for (;;) {
    ClearScreen(ui);
    DrawBox(ui, 10, 10, 16, 70);
    PrintAt(ui, 11, 11, CenterText("Total Fees Involved in This Trade $" + BareMoneyText(total), 59));
    std::string label = "Amount to be paid by " + league.TeamNames[teamB];
    PrintAt(ui, 13, 11, label);
    for (;;) {
      int move = 1;
      // The fee field shows the topic the marking's confirmation gave it.
      typed = EditField(ui, typed, 13, static_cast<int>(label.size()) + 13, 7, move, topic::kConfirm, {.number = true});
      feeB = CentsFromText(typed);
      // The share must lie between 0 and the total, which also keeps the other team's remainder
      // from going negative.
      if (feeB >= Cents{} && feeB <= total) break;
      PlayTune(ui.host, 1);
    }
    // Taken as the remainder, so that the two shares add up to the total exactly: of $30.00,
    // $12.00 from one team leaves $18.00 for the other.
    feeA = total - feeB;
    ClearScreen(ui);
    DrawBox(ui, 10, 20, 14, 60);
    PrintAt(ui, 11, 21, CenterText("FEE DISTRIBUTION", 39));
    PrintAt(ui, 12, 22, league.TeamNames[teamA] + " :" + MoneyText(feeA));
    PrintAt(ui, 13, 22, league.TeamNames[teamB] + " :" + MoneyText(feeB));
    int answer = 1;
    Verify(ui, 16, 27, "", "Correct?", answer, topic::kConfirm);
    if (answer == 1) break;
  }
  for (auto [team, fee] : {std::pair{teamA, feeA}, std::pair{teamB, feeB}}) {
    // A fee equal to the funds is still accepted. The first team found short ends the trade, so at
    // most one message appears.
    if (fee > ToCents(ReadTeam(league, team).Funds)) {
      Windows(ui, MessageStyle().At(10, 27),
              {CenterText(league.TeamNames[team], 35), CenterText("Insufficient Funds", 35),
               CenterText("Trade Aborted", 35)},
              "", " Press Any Key ");
      WaitKey(ui);
      return false;
    }
  }
  return true;
}

// The 30-player limit after the trade: the team whose roster would go over
// it, or 0.
int OverTheLimit(Ui& ui, League& league, int teamA, int teamB, const TradeList& sideA, const TradeList& sideB) {
  // An even swap leaves both sizes unchanged, so there is nothing to check.
  if (sideA.size() == sideB.size()) return 0;
  // What a team gives is taken off before what it gets is added: 29 players, giving 1 and getting
  // 3, makes 31 and is refused, while 30 giving 2 and getting 2 never comes here.
  int sizeA = CountRosterPlayers(league, teamA) - static_cast<int>(sideA.size()) + static_cast<int>(sideB.size());
  int sizeB = CountRosterPlayers(league, teamB) - static_cast<int>(sideB.size()) + static_cast<int>(sideA.size());
  for (auto [team, size] : {std::pair{teamA, sizeA}, std::pair{teamB, sizeB}}) {
    if (size <= kRosterRows) continue;
    Windows(ui, MessageStyle().At(10, 27),
            {CenterText("Proposed Trade Would Bring", 40), league.TeamNames[team],
             CenterText("Over The 30 Player Limit", 40), CenterText("Reduce Roster Before Making Trade", 40)},
            " ERROR ", "");
    WaitKey(ui);
    return team;
  }
  return 0;
}

// RetirePlayer leaves the player's counting statistics with the team that gives him up and empties
// his row. The rows noted at marking must still be right, so this has to run before Receive fills
// any row of the team.
void GiveUp(Ui& ui, Change& change, int team, const TradeList& list) {
  for (const TradeEntry& e : list) RetirePlayer(ui, change, team, e.row, ReadPlayer(change.league(), team, e.row));
}

// Writes the listed players into open rows of the team and logs one transaction for each. GiveUp
// must have run for this team first, or a full roster would have no row for an arrival.
void Receive(Ui& ui, Change& change, int team, int giver, const TradeList& list) {
  League& league = change.league();
  for (const TradeEntry& e : list) {
    // Looked up anew for each player, since the one before him has filled the row found last.
    int row = FirstOpenRow(league, team);  // the roster limit check leaves room
    // Starts from an empty row, so that fields not set below hold nothing of a former player.
    PlayerRecord p = EmptyRow();
    p.PlayerName = e.name;
    p.Salary = e.salary;
    p.ContractThrough = e.contractThrough;
    p.Guaranteed = e.guaranteed;
    p.MlTeam = e.mlTeam;
    p.Position = e.arrivalPosition;
    // Nothing he did before the trade counts for his new team.
    SetTotals(p, e.totals);
    SetBench(p, e.totals);
    p.Acquired = "Trade with " + league.TeamNames[giver] + " " + DateText(ui.today.CurrentDate);
    WritePlayer(change, team, row, p);
    LogTransaction(change, league.TeamNames[giver] + " traded " + Trimmed(e.name) + " to " + league.TeamNames[team] +
                               " " + ShortDate(ui.today.CurrentDate));
  }
}

}  // namespace

int PlayerTrades(Ui& ui, League& league, int teamA) {
  const ModuleScope scope(ui, "Player Trades");
  if (league.TeamCount < 2) {
    // With no other team the partner could never be chosen.
    MessageUntilKey(ui, 10, 25, {CenterText("A Trade Needs Two Teams", 31), CenterText("Press Any Key", 31)});
    return teamA;
  }
  TradeList sideA, sideB;
  if (!MarkSide(ui, league, teamA, sideA, Side::kFirst)) return teamA;
  const int teamB = ChooseTradingPartner(ui, league, teamA);
  // The result needs no test: the second side returns only when its list is confirmed.
  MarkSide(ui, league, teamB, sideB, Side::kSecond);

  // Filled by AgreeFees and used by ChargeFee under the same condition; a draft league does
  // neither.
  Cents feeA, feeB;
  if (!league.IsDraftLeague()) {
    // The fee is due for each player moved in either direction: 2 for 1 costs three fees.
    Cents total = ToCents(league.Config.TradeFee) * static_cast<int64_t>(sideA.size() + sideB.size());
    if (!AgreeFees(ui, league, teamA, teamB, total, feeA, feeB)) return teamA;
  }
  // The team refused is selected, so that its roster can be reduced.
  if (const int over = OverTheLimit(ui, league, teamA, teamB, sideA, sideB)) return over;
  // From here on nothing more is asked: the trade is written whole.
  Change change(league, "Player Trades");
  if (!league.IsDraftLeague()) {
    ChargeFee(change, teamA, feeA);
    ChargeFee(change, teamB, feeB);
  }
  // Both teams are emptied before either is filled, because the limit check counted departures and
  // arrivals together. A team of 30 trading one for one has its only open row from this step.
  GiveUp(ui, change, teamA, sideA);
  GiveUp(ui, change, teamB, sideB);
  Receive(ui, change, teamB, teamA, sideA);
  Receive(ui, change, teamA, teamB, sideB);
  // There is no return between opening the change and this call, so fees, rows and log entries are
  // committed together.
  change.Commit();
  return teamA;
}
