#include "roster/free_agent.h"

#include "calendar/numbers.h"
#include "roster/positions.h"
#include "run.h"
#include "stats/stat_input.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/screen_frame.h"

void FreeAgent(Run& run) {
  run.ModuleName = "Free Agent";
  const std::string team = run.TeamNames[run.CurrentTeam];
  int row = FirstOpenRow(run);
  if (row == 0) {
    MessageUntilKey(run, 10, 45, {team, "Roster Full", "Press Any Key"});
    return;
  }
  ClearScreen(run);
  SetColor(run, 7, 1);
  DrawBox(run, 7, 18, 12, 62);
  PrintAt(run, 8, 21, CenterText(team, 39));
  PrintAt(run, 10, 21, "Player's Name: ");
  run.HelpTopic = 2;
  std::string typed;
  int move = 1;
  std::string name = EditField(run, typed, 10, 36, 20, move);
  float price = 0;
  if (run.DraftLeague != 1) {
    Unpack(run.ConfigFile.Read(1), run.Config);
    price = run.Config.FreeAgentFee;
    ReadTeam(run, run.CurrentTeam);
    PrintAt(run, 11, 21, "Purchase Price: " + NumberText(price));
    if (price > run.Team.Funds) {
      MessageUntilKey(run, 12, 28,
                      {"          Insufficient Funds ", " Proposed Salary Exceeds Funds Remaining ",
                       "            Press Any Key "});
      return;
    }
  }
  run.HelpTopic = 25;
  int answer = 1;
  Verify(run, 14, 27, "", "Is Data Correct", answer);
  if (answer != 1) return;
  int club = ChooseClub(run);
  int position = 0;
  AssignPosition(run, position);

  PlayerRecord& p = run.Player;
  ClearPlayerHeader(run);
  ClearPlayerStats(run);
  p.PlayerName = FieldText(name + " *", 20);
  p.MlTeam = static_cast<int16_t>(club);
  p.Position = static_cast<int16_t>(position);
  p.Salary = price;
  p.Guaranteed = 1;
  p.ContractThrough = run.CurrentYear;
  StatsArray stats{};
  StatInput(run, name, position, club, stats);
  // What he did before he came counts for nobody here.
  p.Stat1Bench = p.Stat1Total, p.Stat2Bench = p.Stat2Total, p.Stat3Bench = p.Stat3Total;
  p.Stat4Bench = p.Stat4Total, p.Stat5Bench = p.Stat5Total, p.Stat6Bench = p.Stat6Total;
  p.Acquired = "Signed as Free Agent " + run.CurrentDate;
  WritePlayer(run, row);
  ChargeFee(run, run.CurrentTeam, price);
  LogTransaction(run, Trimmed(p.PlayerName) + " signed as free agent by " + team + " " + run.CurrentDate);
}
