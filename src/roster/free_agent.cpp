/*
 * Takes a signing from the first question to the stored record. The team needs an open row before
 * anything is asked; then come the name, the fee check outside draft leagues, a confirmation and
 * the club. Only after these is a Change opened, and the position, the player's row, the fee and
 * the log entry go through it until Commit. Leaving before that point therefore writes nothing.
 */
#include "roster/free_agent.h"

#include "platform/colors.h"
#include "platform/text.h"
#include "roster/positions.h"
#include "rules/scoring.h"
#include "stats/stat_input.h"
#include "store/change.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "values/date_text.h"
#include "values/numbers.h"

void ProposedSalaryExceedsFunds(Ui& ui) {
  MessageUntilKey(
      ui, 12, 28,
      {"          Insufficient Funds ", " Proposed Salary Exceeds Funds Remaining ", "            Press Any Key "});
}

void FreeAgent(Ui& ui, League& league, int teamNumber) {
  const ModuleScope scope(ui, "Free Agent");
  const std::string team = league.TeamNames[teamNumber];
  const Scoring scoring = ReadScoring(league);
  int row = FirstOpenRow(league, teamNumber);
  if (row == 0) {
    MessageUntilKey(ui, 10, 45, {team, "Roster Full", "Press Any Key"});
    return;
  }
  ClearScreen(ui);
  SetColor(ui, color::kGrey, color::kBlue);
  DrawBox(ui, 7, 18, 12, 62);
  PrintAt(ui, 8, 21, CenterText(team, 39));
  PrintAt(ui, 10, 21, "Player's Name: ");
  std::string typed, name;
  for (;;) {
    int move = 1;
    name = EditField(ui, typed, 10, 36, 20, move, topic::kPlayerName);
    if (move == kFieldEscape) return;  // nobody signed
    // A name that reads as empty would make the stored row count as an open one, so it is refused
    // like a blank name and asked for again.
    if (!Stripped(name).empty() && !ReadsAsEmpty(name)) break;
    RefuseName(ui, 13, 24, Stripped(name).empty());
  }
  Cents price;
  if (!league.IsDraftLeague()) {
    price = ToCents(league.Config.FreeAgentFee);
    PrintAt(ui, 11, 21, "Purchase Price: " + MoneyText(price));
    // Only a fee above the funds is refused: with 10.00 left, a fee of 10.00 still passes.
    if (price > ToCents(ReadTeam(league, teamNumber).Funds)) {
      ProposedSalaryExceedsFunds(ui);
      return;
    }
  }
  int answer = 1;
  Verify(ui, 14, 27, "", "Is Data Correct", answer, topic::kConfirm);
  if (answer != 1) return;
  int club = ChooseClub(ui, league.clubs);
  int position = 0;
  // The signing and the move of a displaced starter are one change.
  Change change(league, "Free Agent");
  // Sets `position` by reference, so it runs before the record and StatInput use it.
  AssignPosition(ui, change, teamNumber, position);

  PlayerRecord p = EmptyRow();
  // The star stays in the stored name, where ExtendContract in Player Options looks for it to
  // refuse a new contract.
  p.PlayerName = FieldText(name + " *", 20);
  p.MlTeam = static_cast<int16_t>(club);
  p.Position = static_cast<int16_t>(position);
  p.Salary = static_cast<float>(ToDollars(price));
  p.Guaranteed = 1;
  p.ContractThrough = ui.today.CurrentYear;
  StatsArray stats{};
  StatInput(ui, team, name, position, league.clubs.FullName(club), stats, scoring);
  // The totals go in first because the bench part is copied from them: 12 home runs entered give
  // total 12, bench 12 and active 0.
  StoreTotals(p, stats);
  // What he did before he came counts for nobody here.
  SetBench(p, Totals(p));
  p.Acquired = "Signed as Free Agent " + DateText(ui.today.CurrentDate);
  WritePlayer(change, teamNumber, row, p);
  ChargeFee(change, teamNumber, price);
  LogTransaction(change,
                 Trimmed(p.PlayerName) + " signed as free agent by " + team + " " + DateText(ui.today.CurrentDate));
  change.Commit();
}
