#include "season/player_draft.h"

#include <vector>

#include "platform/colors.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "roster/free_agent.h"
#include "roster/player_search.h"
#include "roster/positions.h"
#include "roster/roster_views.h"
#include "roster/team_selection.h"
#include "roster/trades.h"
#include "rules/draft_order.h"
#include "rules/draft_pick.h"
#include "rules/draft_session.h"
#include "rules/expansion_day.h"
#include "rules/kept_salaries.h"
#include "rules/scoring.h"
#include "stats/stat_input.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "store/position_table.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"
#include "values/money.h"
#include "values/numbers.h"

namespace {

constexpr const char* kModule = "Player Draft";

const std::string kSeparator = "\xC7" + std::string(43, '\xC4') + "\xB6";

enum TeamChoice { kSelectPlayer = 1, kViewStarters, kViewRoster, kTradePlayers, kSearch, kAnotherTeam, kQuitDrafting };
enum QuitChoice { kContinue = 1, kQuitForToday, kCloseOut };

std::string Text(int value) { return NumberText(static_cast<float>(value)); }

struct Draft {
  Draft(Ui& u, League& l) : ui(u), league(l), draftLeague(l.IsDraftLeague()), scoring(ReadScoring(l)) {}
  Ui& ui;
  League& league;
  bool draftLeague;
  Scoring scoring;  // the statistics to date that a pick is asked for
  int round = 0;
  int pick = 0;
  DraftMode mode = DraftMode::kNoStats;
  // "Begin Another Round?" and the close-out question start on NO after a
  // confirmation answered NO or a price refused.
  int lastAnswer = 1;
  // A draft that was not held when this session began is held as soon as
  // it has changed anything, so that a new draft never runs twice.
  bool wasHeld = false;
  bool changedAnything = false;
  std::vector<int> order;  // draft league: the team of each pick

  std::string YearText() const { return Text(ui.today.CurrentYear); }
  // Every change the draft makes says that this season's kept salaries are
  // charged; a draft begun and left untouched writes nothing.
  void Noted(Change& change) { SetKeptSalariesSeason(change, ui.today.CurrentYear); }
  void Hold(Change& change, int resumePick) {
    HoldDraft(change, DraftPlace{round, resumePick, mode}, ui.today.CurrentYear);
  }
};

// The box of a waiting screen; F1 there shows the draft's help.
void WaitWithHelp(Ui& ui, int topic) {
  if (WaitKey(ui) == key::kF1) CallHelp(ui, topic);
}

bool RostersWithinLimit(Ui& ui, League& league) {
  DrawBox(ui, 10, 20, 13, 60);
  PrintAt(ui, 11, 21, CenterText("Checking Roster Limits", 39));
  bool over = false;
  for (int t = 1; t <= league.TeamCount; ++t) {
    PrintAt(ui, 12, 21, CenterText(league.TeamNames[t], 39));
    if (!OverDraftLimit(league, t)) continue;
    over = true;
    PlayTune(ui.host, 1);
    Windows(ui, MessageStyle().At(10, 10),
            {CenterText(Trimmed(league.TeamNames[t]) + " exceeding 20 player limit", 60),
             CenterText("Press <ESC> to Return to Main Menu", 60),
             CenterText("Press Any Other Key To Continue Check", 60)});
    const int k = WaitKey(ui);
    CloseWindow(ui);
    if (k == key::kEsc) break;
  }
  if (!over) return true;
  DrawBox(ui, 10, 20, 13, 60);
  PrintAt(ui, 11, 21, CenterText("Rosters Must Be Reduced to 20 Players", 39));
  PrintAt(ui, 12, 21, CenterText("Or Less Before Beginning Player Draft", 39));
  WaitWithHelp(ui, topic::kSeasonInProgress);
  return false;
}

// The option years marked and the kept salaries charged, team by team on
// the screen: a kept player his team's funds cannot pay is shown and stays.
// Nothing shows once the season's kept salaries are charged.
void ShowKeptPlayers(Draft& d, const KeptPlayers& kept) {
  Ui& ui = d.ui;
  League& league = d.league;
  for (int t = 1; t <= league.TeamCount; ++t) {
    DrawBox(ui, 10, 20, 14, 60);
    PrintAt(ui, 11, 21, CenterText("Checking For Option Year Players", 39));
    if (!d.draftLeague) PrintAt(ui, 12, 21, CenterText("And Setting Salary Limits", 39));
    PrintAt(ui, 13, 21, CenterText(league.TeamNames[t], 39));
    for (const UnpaidSalary& unpaid : kept.unpaid) {
      if (unpaid.team != t) continue;
      Windows(ui, MessageStyle().At(12, 20), {CenterText(unpaid.name, 40), CenterText("Insufficient Funds", 40)}, "",
              " Press Any Key ");
      WaitKey(ui);
      CloseWindow(ui);
    }
  }
}

bool StartNewDraft(Draft& d, int month) {
  Ui& ui = d.ui;
  if (SeasonInProgress(d.league)) {
    MessageUntilKey(ui, 10, 20,
                    {CenterText("Season In Progress", 40), CenterText("Close Out Current Season", 40),
                     CenterText("Before Beginning New Draft", 40)},
                    topic::kSeasonInProgress);
    return false;
  }
  d.mode = DraftModeIn(month);
  if (!RostersWithinLimit(ui, d.league)) return false;
  Change change(d.league, kModule);
  const bool charged = KeptSalariesCharged(d.league, ui.today.CurrentYear);
  const NewDraft begun = BeginNewDraft(change, ui.today.CurrentYear, d.mode);
  if (!charged) ShowKeptPlayers(d, begun.kept);
  d.order = begun.order;
  d.round = begun.round;
  d.pick = 0;
  d.changedAnything = begun.kept.changed;
  change.Commit();
  return true;
}

void Resume(Draft& d, const DraftPlace& place) {
  d.round = place.round;
  d.pick = place.pick;
  d.mode = place.mode;
  if (d.draftLeague) d.order = StoredDraftOrder(d.league);
}

bool EveryRosterFull(League& league) {
  for (int t = 1; t <= league.TeamCount; ++t)
    if (FirstOpenRow(league, t) != 0) return false;
  return true;
}

// The quit menu; false when the draft is left.
bool QuitMenu(Draft& d) {
  Ui& ui = d.ui;
  ClearScreen(ui);
  SetColor(ui, color::kWhite, color::kBlue);
  DrawBox(ui, 6, 25, 8, 55);
  PrintAt(ui, 7, 26, CenterText("Quit Draft?", 29));
  const int choice = Menu(ui, MenuStyle().At(8, 27).WithFrame(FrameType::DoubleTee),
                          {"Continue Draft", "Quit for Today", "Close Out" + d.YearText() + " Draft"},
                          {.helpBase = topic::kDraftQuitMenuBase})
                         .outcome;
  CloseWindow(ui);
  switch (choice) {
    case kContinue: --d.pick; return true;
    case kQuitForToday: {
      Change change(d.league, kModule);
      d.Hold(change, d.pick - 1);
      change.Commit();
      return false;
    }
    case kCloseOut: {
      ClearScreen(ui);
      int answer = d.lastAnswer;
      Verify(ui, 10, 27, "Close Out", d.YearText() + (d.draftLeague ? " Player Draft?" : " Player Auction?"), answer,
             topic::kCloseOutDraft);
      if (answer != 1) {
        --d.pick;
        return true;
      }
      Change change(d.league, kModule);
      CloseDraft(change, ui.today.CurrentYear);
      change.Commit();
      return false;
    }
    default:
      // Escape keeps the header as it was, but a draft begun today that has
      // charged or taken anything stays held where it stands.
      if (!d.wasHeld && d.changedAnything) {
        Change change(d.league, kModule);
        d.Hold(change, d.pick - 1);
        change.Commit();
      }
      return false;
  }
}

// The team menu of the purchasing team; returns the row to fill, or 0
// when "Quit Drafting" was chosen. `team` follows "Select Another Team".
int TeamMenu(Draft& d, int& team) {
  Ui& ui = d.ui;
  League& league = d.league;
  for (;;) {
    const int freeRow = FirstOpenRow(league, team);
    ClearScreen(ui);
    DrawBox(ui, 8, 20, 13, 60);
    PrintAt(ui, 9, 21, CenterText(UpperCase(league.TeamNames[team]), 39));
    PrintAt(ui, 10, 21, CenterText("OWNER: " + Trimmed(league.OwnerNames[team]), 39));
    const std::string standing =
        d.draftLeague ? d.YearText() + " Player Draft   Round" + Text(d.round)
                      : "Total Funds Remaining: $" + BareMoneyText(ToCents(ReadTeam(league, team).Funds));
    PrintAt(ui, 12, 21, CenterText(standing, 39));
    const int choice = Menu(ui, MenuStyle().At(13, 27).WithFrame(FrameType::DoubleTee),
                            {"Select Player", "View Starters", "View Roster", "Trade Players", "Search for a Player",
                             "Select Another Team", "Quit Drafting"},
                            {.helpBase = topic::kDraftTeamMenuBase})
                           .outcome;
    CloseWindow(ui);
    switch (choice) {
      case kSelectPlayer:
        if (freeRow != 0) return freeRow;
        MessageUntilKey(ui, 14, 8, {"Roster Full", "Press Any Key"});
        break;
      case kViewStarters: ViewStartersUntilKey(ui, league, team); break;
      case kViewRoster: ViewRosterUntilKey(ui, league, team); break;
      case kTradePlayers: PlayerTrades(ui, league, team); break;
      case kSearch: PlayerSearch(ui, league); break;
      case kAnotherTeam:
        if (const int chosen = SelectTeam(ui, league)) team = chosen;
        break;
      case kQuitDrafting: return 0;
      default: break;
    }
  }
}

// The pick as its screens gather it, for the rule that records it.
using Pick = DraftPick;

// The frame of the pick's screens: the team's name over the separator.
void PickBox(Draft& d, int team, int top, int bottom) {
  ClearScreen(d.ui);
  SetColor(d.ui, color::kGrey, color::kBlue);
  DrawBox(d.ui, top, 18, bottom, 62);
  PrintAt(d.ui, top + 1, 21, CenterText(d.league.TeamNames[team], 39));
  PrintAt(d.ui, top + 2, 18, kSeparator);
}

enum class Named { kTaken, kGivenUp, kPriceRefused };

// The name and, at an auction, the price: taken, given up (Escape), or
// refused for a price above the team's funds.
Named NameAndPrice(Draft& d, int team, Pick& pick) {
  Ui& ui = d.ui;
  PickBox(d, team, 7, 12);
  PrintAt(ui, 10, 21, "Player's Name: ");
  if (!d.draftLeague) PrintAt(ui, 11, 21, "Purchase Price: $");
  std::string typedName;
  for (;;) {
    int move = 1;
    pick.name = EditField(ui, typedName, 10, 36, 20, move, topic::kPlayerName);
    if (move == kFieldEscape) return Named::kGivenUp;
    if (Stripped(pick.name).empty() || ReadsAsEmpty(pick.name)) {
      RefuseName(ui, 13, 24, Stripped(pick.name).empty());
      continue;
    }
    if (d.draftLeague) return Named::kTaken;
    std::string typedPrice;
    for (;;) {
      typedPrice = EditField(ui, typedPrice, 11, 38, 4, move, topic::kPurchasePrice, {.number = true});
      if (move == kFieldEscape) return Named::kGivenUp;
      if (move == kFieldUp) break;
      pick.price = CentsFromText(typedPrice);
      // A price below 0 would pay the team for its player.
      if (pick.price >= Cents{}) break;
      PlayTune(ui.host, 1);
    }
    if (move == kFieldUp) continue;
    if (pick.price <= ToCents(ReadTeam(d.league, team).Funds)) return Named::kTaken;
    ProposedSalaryExceedsFunds(ui);
    d.lastAnswer = 2;
    return Named::kPriceRefused;
  }
}

bool Confirmed(Draft& d, int team, const Pick& pick) {
  Ui& ui = d.ui;
  PickBox(d, team, 8, 15);
  PrintAt(ui, 11, 21, "Player's Name: " + pick.name);
  PrintAt(ui, 12, 21, "Position: " + PositionLongName(pick.position));
  PrintAt(ui, 13, 21, "Major League Team: " + d.league.clubs.FullName(pick.club));
  if (!d.draftLeague) PrintAt(ui, 14, 21, "Salary: $" + BareMoneyText(pick.price));
  int answer = 1;
  Verify(ui, 15, 45, "Is Data Correct?", "", answer, topic::kConfirm);
  d.lastAnswer = answer;
  return answer == 1;
}

// One pick, from the name to the row written: all of it or none of it.
void TakePlayer(Draft& d, int team, int row) {
  Ui& ui = d.ui;
  League& league = d.league;
  Pick pick;
  const Named named = NameAndPrice(d, team, pick);
  // A refused purchase starts the loop again as it stands; a pick given up
  // comes up again.
  if (named == Named::kPriceRefused) return;
  if (named == Named::kGivenUp) {
    --d.pick;
    return;
  }
  ClearScreen(ui);
  pick.position = ChoosePosition(ui, league, team, "Select a Position for " + pick.name);
  pick.club = ChooseClub(ui, league.clubs, "Select " + Possessive(pick.name) + " Major League Team");
  if (!Confirmed(d, team, pick)) {
    --d.pick;
    return;  // nothing is written: the position's former holder keeps it
  }
  if (d.mode == DraftMode::kStatsToDate) {
    StatsArray stats{};
    StatInput(ui, league.TeamNames[team], pick.name, pick.position, league.clubs.FullName(pick.club), stats, d.scoring);
    pick.statsToDate = stats;
  }
  pick.team = team;
  pick.row = row;
  Change change(league, kModule);
  RecordPick(change, pick, d.round, ui.today.CurrentYear);
  if (!d.wasHeld) d.Hold(change, d.pick);
  d.Noted(change);
  d.changedAnything = true;
  change.Commit();
}

// The team that makes the next pick, or 0 when the draft is left.
int NextTeam(Draft& d) {
  Ui& ui = d.ui;
  League& league = d.league;
  for (;;) {
    ClearScreen(ui);
    if (!d.draftLeague) {
      PrintAt(ui, 4, 1, CenterText("Select Purchasing Team", 80));
      return SelectTeam(ui, league);
    }
    ++d.pick;
    if (d.pick > league.TeamCount) {
      d.pick = 1;
      ClearScreen(ui);
      if (EveryRosterFull(league)) {
        // Another round could add nobody.
        MessageUntilKey(ui, 10, 24, {"  Every Roster Is Full  ", "     Press Any Key      "});
        ++d.round;
        if (!QuitMenu(d)) return 0;
        continue;
      }
      int answer = d.lastAnswer;
      Verify(ui, 10, 27, "End of Round" + Text(d.round), "Begin Another Round?", answer, topic::kNextClubOrRound);
      ++d.round;
      if (answer != 1) {
        if (!QuitMenu(d)) return 0;
        continue;
      }
    }
    if (d.order.empty()) return 0;
    return d.order[static_cast<size_t>(d.pick - 1) % d.order.size()];
  }
}

}  // namespace

std::string Possessive(const std::string& name) {
  const std::string trimmed = Trimmed(name);
  return !trimmed.empty() && trimmed.back() == 's' ? trimmed + "'" : trimmed + "'s";
}

void PlayerDraft(Ui& ui, League& league) {
  const ModuleScope scope(ui, kModule);
  // The session's picks, holds and trades are one change in the history.
  const HistoryRun run(league);
  {
    Change change(league, kModule);
    KeepExpansionDayFor(change, ui.today.CurrentYear);
    change.Commit();
  }
  const int month = ui.today.CurrentDate.Month();
  ClearScreen(ui);
  Draft d(ui, league);
  const LeagueHeader header = ReadHeader(league);
  d.wasHeld = DraftIsHeld(header);
  if (d.wasHeld)
    Resume(d, LeagueStateOf(header).HeldDraftPlace());
  else if (!StartNewDraft(d, month))
    return;
  for (;;) {
    int team = NextTeam(d);
    if (team == 0) break;
    const int row = TeamMenu(d, team);
    if (row == 0) {
      if (!QuitMenu(d)) break;
      continue;
    }
    TakePlayer(d, team, row);
  }
}
