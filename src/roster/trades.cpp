#include "roster/trades.h"

#include <cmath>

#include "calendar/numbers.h"
#include "platform/sound.h"
#include "roster/marking.h"
#include "roster/player_options.h"
#include "roster/team_selection.h"
#include "run.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

using TradeList = std::vector<TradeEntry>;

TradeEntry EntryOf(const PlayerRecord& p, int row) {
  TradeEntry e;
  e.name = p.PlayerName.substr(std::min(p.PlayerName.size(), p.PlayerName.find_first_not_of(' ')));
  e.row = row;
  e.salary = p.Salary;
  e.contractThrough = p.ContractThrough;
  e.guaranteed = p.Guaranteed;
  e.mlTeam = p.MlTeam;
  e.arrivalPosition = static_cast<int16_t>(p.Position < 12 ? 11 : 26);
  e.totals[0] = p.Stat1Total, e.totals[1] = p.Stat2Total, e.totals[3] = p.Stat4Total;
  e.totals[4] = p.Stat5Total, e.totals[5] = p.Stat6Total;
  e.innings = p.Stat3Total;
  return e;
}

void MakeCurrent(Run& run, int team) {
  run.CurrentTeam = static_cast<int16_t>(team);
  OpenTeamFile(run, team);
}

// Marks the side's players until the list is confirmed; false when side 1 marked nobody.
bool MarkSide(Run& run, TradeList& list, bool firstSide) {
  int answer = 1;
  for (;;) {
    list.clear();
    run.HelpBase = 5;
    TagPlayer(run, " Mark/Unmark Players To Trade With <ENTER>");
    ClearScreen(run);
    DrawBox(run, 3, 2, 22, 78);
    PrintAt(run, 4, 3, CenterText("SELECTED PLAYERS", 75));
    PlayerRecord p;
    for (int r = 1; r <= kRosterRows; ++r) {
      if (run.Marks[r] != 1) continue;
      Unpack(run.RosterFile.Read(r), p);
      list.push_back(EntryOf(p, r));
      int n = static_cast<int>(list.size());
      PrintAt(run, n <= 15 ? n + 4 : n - 11, n <= 15 ? 4 : 44, list.back().name);
    }
    if (firstSide && list.empty()) return false;
    run.HelpTopic = 25;
    Verify(run, 14, 50, "", "Correct?", answer);
    if (answer == 1) return true;
  }
}

int ChooseTradingPartner(Run& run, int teamA) {
  for (;;) {
    ClearScreen(run);
    PrintAt(run, 3, 1, CenterText("SELECT TEAM TO TRADE WITH", 80));
    SelectTeam(run);
    if (run.CurrentTeam != teamA) return run.CurrentTeam;
    PlayTune(run, 1);
  }
}

// The fee split; returns false when a team cannot pay its share.
bool AgreeFees(Run& run, int teamA, int teamB, double total, double& feeA, double& feeB) {
  std::string typed;
  for (;;) {
    ClearScreen(run);
    DrawBox(run, 10, 10, 16, 70);
    PrintAt(run, 11, 11, CenterText("Total Fees Involved in This Trade $" + NumberText(total).substr(1), 59));
    std::string label = "Amount to be paid by " + run.TeamNames[teamB];
    PrintAt(run, 13, 11, label);
    for (;;) {
      int move = 1;
      EditField(run, typed, 13, static_cast<int>(label.size()) + 13, 7, move);
      feeB = NumberFromText(typed);
      if (feeB >= 0 && feeB <= total) break;
      PlayTune(run, 1);
    }
    feeA = total - feeB;
    ClearScreen(run);
    DrawBox(run, 10, 20, 14, 60);
    PrintAt(run, 11, 21, CenterText("FEE DISTRIBUTION", 39));
    PrintAt(run, 12, 22, run.TeamNames[teamA] + " :" + NumberText(feeA));
    PrintAt(run, 13, 22, run.TeamNames[teamB] + " :" + NumberText(feeB));
    run.HelpTopic = 25;
    int answer = 1;
    Verify(run, 16, 27, "", "Correct?", answer);
    if (answer == 1) break;
  }
  for (auto [team, fee] : {std::pair{teamA, feeA}, std::pair{teamB, feeB}}) {
    ReadTeam(run, team);
    if (fee > run.Team.Funds) {
      run.MessageStyle.top = 10;
      run.MessageStyle.left = 27;
      Windows(run, run.MessageStyle,
              {CenterText(run.TeamNames[team], 35), CenterText("Insufficient Funds", 35),
               CenterText("Trade Aborted", 35)},
              "", " Press Any Key ");
      WaitKey(run);
      MakeCurrent(run, teamA);
      return false;
    }
  }
  return true;
}

// The 30-player limit after the trade; false (with the team refused made
// current) when a roster would go over it.
bool WithinRosterLimit(Run& run, int teamA, int teamB, const TradeList& sideA, const TradeList& sideB) {
  if (sideA.size() == sideB.size()) return true;
  int sizeA = CountRosterPlayers(run, teamA) - static_cast<int>(sideA.size()) + static_cast<int>(sideB.size());
  int sizeB = CountRosterPlayers(run, teamB) - static_cast<int>(sideB.size()) + static_cast<int>(sideA.size());
  for (auto [team, size] : {std::pair{teamA, sizeA}, std::pair{teamB, sizeB}}) {
    if (size <= kRosterRows) continue;
    run.MessageStyle.top = 10;
    run.MessageStyle.left = 27;
    Windows(run, run.MessageStyle,
            {CenterText("Proposed Trade Would Bring", 40), run.TeamNames[team], CenterText("Over The 30 Player Limit", 40),
             CenterText("Reduce Roster Before Making Trade", 40)},
            " ERROR ", "");
    WaitKey(run);
    MakeCurrent(run, team);
    return false;
  }
  return true;
}

void GiveUp(Run& run, int team, const TradeList& list) {
  MakeCurrent(run, team);
  for (const TradeEntry& e : list) {
    ReadPlayer(run, e.row);
    RetirePlayer(run, e.row);
  }
}

void Receive(Run& run, int team, int giver, const TradeList& list) {
  MakeCurrent(run, team);
  for (const TradeEntry& e : list) {
    int row = FirstOpenRow(run);  // the roster limit check leaves room
    PlayerRecord& p = run.Player;
    p.PlayerName = e.name;
    p.Salary = e.salary;
    p.ContractThrough = e.contractThrough;
    p.Guaranteed = e.guaranteed;
    p.MlTeam = e.mlTeam;
    p.Position = e.arrivalPosition;
    // Nothing he did before the trade counts for his new team.
    p.Stat1Total = p.Stat1Bench = e.totals[0];
    p.Stat2Total = p.Stat2Bench = e.totals[1];
    p.Stat3Total = p.Stat3Bench = e.innings;
    p.Stat4Total = p.Stat4Bench = e.totals[3];
    p.Stat5Total = p.Stat5Bench = e.totals[4];
    p.Stat6Total = p.Stat6Bench = e.totals[5];
    p.Acquired = "Trade with " + run.TeamNames[giver] + " " + run.CurrentDate;
    WritePlayer(run, row);
    LogTransaction(run, run.TeamNames[giver] + " traded " + Trimmed(e.name) + " to " + run.TeamNames[team] + " " +
                            ShortDate(run));
  }
}

}  // namespace

void PlayerTrades(Run& run) {
  run.ModuleName = "Player Trades";
  Unpack(run.ConfigFile.Read(1), run.Config);
  const int teamA = run.CurrentTeam;
  TradeList sideA, sideB;
  if (!MarkSide(run, sideA, true)) return;
  const int teamB = ChooseTradingPartner(run, teamA);
  MarkSide(run, sideB, false);

  double feeA = 0, feeB = 0;
  if (run.DraftLeague != 1) {
    double total = static_cast<double>(sideA.size() + sideB.size()) * run.Config.TradeFee;
    if (!AgreeFees(run, teamA, teamB, total, feeA, feeB)) return;
  }
  if (!WithinRosterLimit(run, teamA, teamB, sideA, sideB)) return;
  // From here on nothing more is asked: the trade is written whole.
  if (run.DraftLeague != 1) {
    ChargeFee(run, teamA, feeA);
    ChargeFee(run, teamB, feeB);
  }
  GiveUp(run, teamA, sideA);
  GiveUp(run, teamB, sideB);
  Receive(run, teamB, teamA, sideA);
  Receive(run, teamA, teamB, sideB);
  MakeCurrent(run, teamA);
}
