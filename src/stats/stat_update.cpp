#include "stats/stat_update.h"

#include <array>
#include <vector>

#include "platform/colors.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "rules/reserve_rule.h"
#include "rules/scoring.h"
#include "stats/run_refusals.h"
#include "stats/stat_input.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

// The club of each roster row 1-30 of each team (0 for an empty row).
using RosterIndex = std::vector<std::array<int, 31>>;

// Builds the roster index and warns of empty active positions; false when
// the commissioner leaves with ESC.
bool CheckRosters(Ui& ui, League& league, RosterIndex& index) {
  ClearScreen(ui);
  DrawBox(ui, 10, 20, 13, 60);
  PrintAt(ui, 11, 21, CenterText("Checking Rosters", 39));
  index.assign(static_cast<size_t>(league.TeamCount) + 1, {});
  for (int t = 1; t <= league.TeamCount; ++t) {
    SetColor(ui, color::kWhite, color::kBlue);
    PrintAt(ui, 12, 21, CenterText(league.TeamNames[t], 39));
    std::array<bool, kBatterReserve + 1> held{};
    for (int r = 1; r <= kRosterRows; ++r) {
      PlayerRecord p = ReadPlayer(league, t, r);
      index[static_cast<size_t>(t)][static_cast<size_t>(r)] = ReadsAsEmpty(p.PlayerName) ? 0 : p.MlTeam;
      if (IsPositionCode(p.Position)) held[static_cast<size_t>(p.Position)] = true;
    }
    bool complete = true;
    for (int code = 1; code <= kBatterReserve; ++code)
      if (!IsReserve(code) && !held[static_cast<size_t>(code)]) complete = false;
    if (complete) continue;
    PlayTune(ui.host, 1);
    Windows(ui, MessageStyle().At(10, 10),
            {CenterText(league.TeamNames[t] + " roster incomplete", 60),
             CenterText("Press <ESC> to Return to Main Menu", 60),
             CenterText("Press Any Other Key To Continue Check", 60)});
    int k = WaitKey(ui);
    if (k == key::kEsc) return false;
    if (k == key::kF1) CallHelp(ui, topic::kRosterIncomplete);
    CloseWindow(ui);
  }
  return true;
}

// One player's new totals, written as soon as they are confirmed.
void UpdatePlayer(Ui& ui, League& league, const Scoring& scoring, int team, int row, int club) {
  PlayerRecord p = ReadPlayer(league, team, row);
  StatsArray totals = TotalsOf(p);
  StatInput(ui, league.TeamNames[team], Trimmed(p.PlayerName), p.Position, league.clubs.FullName(club), totals,
            scoring);
  TakeNewTotals(p, totals, ui.today.CurrentDayOfYear, league.Config.ExpansionDay);
  Change change(league, "Stat Update");
  WritePlayer(change, team, row, p);
  change.Commit();
}

// After a club: on to the next one of the walk? NO leaves the update
// stopped at the next one.
bool GoOn(Ui& ui, League& league, int club, int next) {
  int answer = 1;
  Verify(ui, 16, 10, league.clubs.Nickname(club) + " Finished", "Begin " + league.clubs.Nickname(next) + "?", answer,
         topic::kNextClubOrRound);
  if (answer == 1) return true;
  MarkLeagueState(league, LeagueState::UpdateStoppedBefore(next), "Stat Update");
  return false;
}

// The clubs of first's major league from first through last, in code order.
std::vector<int> Walk(const ClubTable& clubs, int first, int last) {
  std::vector<int> walk;
  if (!clubs.Has(first)) return walk;
  for (int club : clubs.Codes(clubs.At(first).league))
    if (club >= first && club <= last) walk.push_back(club);
  return walk;
}

}  // namespace

void StatUpdate(Ui& ui, League& league, int first, int last) {
  const ModuleScope scope(ui, "Stat Update");
  // Every player written on the way is one change in the history.
  const HistoryRun run(league);
  if (RefusedWhileDraftHeld(ui, league, "Before Beginning Statistical Update")) return;
  if (RefusedWhileRosterMissing(ui, league, "Is Missing: No Statistics Were Updated", topic::kRosterIncomplete)) return;
  const Scoring scoring = ReadScoring(league);
  MarkLeagueState(league, LeagueState::Idle(), "Stat Update");
  RosterIndex index;
  if (!CheckRosters(ui, league, index)) return;
  const std::vector<int> walk = Walk(league.clubs, first, last);
  for (size_t k = 0; k < walk.size(); ++k) {
    const int club = walk[k];
    // While a club's players are entered the update counts as stopped at it:
    // the standings refuse half-entered figures and a new start resumes here.
    MarkLeagueState(league, LeagueState::UpdateStoppedBefore(club), "Stat Update");
    for (int t = 1; t <= league.TeamCount; ++t)
      for (int r = 1; r <= kRosterRows; ++r)
        if (index[static_cast<size_t>(t)][static_cast<size_t>(r)] == club)
          UpdatePlayer(ui, league, scoring, t, r, club);
    if (k + 1 < walk.size() && !GoOn(ui, league, club, walk[k + 1])) return;
  }
  MarkLeagueState(league, LeagueState::Idle(), "Stat Update");
}
