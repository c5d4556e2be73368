#include "shell/main_menu.h"

#include "calendar/date_entry.h"
#include "calendar/dates.h"
#include "calendar/numbers.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "roster/free_agent.h"
#include "roster/player_options.h"
#include "roster/player_search.h"
#include "roster/roster_views.h"
#include "roster/team_selection.h"
#include "roster/trades.h"
#include "run.h"
#include "season/league_editor.h"
#include "ui/dialogs.h"
#include "store/league_files.h"
#include "ui/keys.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

enum Choice {
  kAmericanLeague = 1, kNationalLeague, kSelectTeam, kViewStarters, kViewRoster, kPlayerOptions,
  kPrintRoster, kSignFreeAgent, kTradePlayers, kStandings, kNewsletter, kPlayerSearch, kResetDate,
  kDraft, kPrizeFund, kCloseOut, kLeagueEditor, kExit
};

constexpr int kColumns[] = {0, 7, 20, 34, 48};
constexpr int kFirstChoice[] = {0, 1, 3, 10, 17};

// What happens to the selected team after an operation.
bool KeepsTeam(int choice) {
  switch (choice) {
    case kSelectTeam: case kViewStarters: case kViewRoster: case kPlayerOptions: case kPrintRoster:
    case kSignFreeAgent: case kTradePlayers: case kPlayerSearch: case kResetDate: case kLeagueEditor:
      return true;
    default:
      return false;
  }
}

void DrawMenuBar(Run& run) {
  // The screens before may have left a style changed (white menu text,
  // blank frames): the pull-downs always look the same.
  ResetWindowStyles(run);
  ClearScreen(run);
  SetColor(run, 15, 1);
  DrawBox(run, 7, 6, 10, 74);
  PrintAt(run, 8, 8, " Update       Manager's     Commissioner's        End    ");
  PrintAt(run, 9, 8, " Stats        Options       Options               Program  ");
  run.MenuSideExit = 1;
}

// Runs the pull-downs until an item is chosen; returns the choice 1-18.
int ChooseOperation(Run& run) {
  for (;;) {
    int p = run.CurrentPullDown;
    run.HelpBase = static_cast<int16_t>(1000 * p);
    run.MenuMemory = 0;
    std::vector<std::string> items = PullDownItems(run, p);
    bool teamShown = p == 2 && run.CurrentTeam > 0;
    if (teamShown) {
      run.NoticeStyle.top = 20;
      run.NoticeStyle.left = 20;
      Windows(run, run.NoticeStyle, {"Selected Team : " + run.TeamNames[run.CurrentTeam]});
    }
    // Every pull-down hangs from the bar; set again each time because the
    // help window resets the styles.
    run.MenuStyle.top = 10;
    run.MenuStyle.frame = 4;
    run.MenuStyle.left = static_cast<int16_t>(kColumns[p]);
    Windows(run, run.MenuStyle, items);
    CloseWindow(run);
    if (teamShown) CloseWindow(run);
    int outcome = run.MenuStyle.result;
    if (outcome >= 1) return kFirstChoice[p] + outcome - 1;
    if (outcome == kMenuLeft) run.CurrentPullDown = static_cast<int16_t>(p == 1 ? 4 : p - 1);
    if (outcome == kMenuRight) run.CurrentPullDown = static_cast<int16_t>(p == 4 ? 1 : p + 1);
  }
}

// The operations that later releases bring: a window says so.
void NotAvailable(Run& run, const std::string& name) {
  std::string line = " " + name + " Is Not Available In This Release - Press Any Key ";
  MessageUntilKey(run, 11, std::max<int>(1, (80 - static_cast<int>(line.size()) - 4) / 2 + 1), {line});
}

bool TeamRequired(Run& run) {
  if (run.CurrentTeam > 0) return true;
  MessageUntilKey(run, 10, 26, {"    Must Choose Team First", "Press Any Key to Return to Menu"}, 75);
  return false;
}

// The stat-update interlock. Returns the club to start at, or 0 when the
// other league's update is unfinished.
int FirstClub(Run& run, int choice) {
  ReadHeader(run);
  const std::string& state = run.Header.LeagueState;
  if (state.compare(0, 2, "03") != 0) return choice == kAmericanLeague ? 1 : 15;
  int club = NumericReading(state.size() > 3 ? state.substr(3, 2) : "");
  if ((choice == kAmericanLeague && club <= 14) || (choice == kNationalLeague && club >= 15)) return club;
  PlayTune(run, 1);
  if (choice == kAmericanLeague)
    MessageUntilKey(run, 10, 10,
                  {"   National League Stats In Progress ", " Please Complete National League Stats ",
                   "   Before Beginning American League "},
                  17);
  else
    MessageUntilKey(run, 10, 10,
                  {"   American League Stats In Progress ", " Please Complete American League Stats ",
                   "   Before Beginning National League "},
                  17);
  return 0;
}

void ResetDate(Run& run) {
  ClearScreen(run);
  run.CurrentDate = AskNewDate(run);
  CheckDate(run, run.CurrentDate, run.CurrentDateLong);
  SetTodayValues(run);
}

void ExitToDos(Run& run) {
  CloseTeamFile(run);
  run.MgmtFile.Close();
  run.ConfigFile.Close();
  DeleteFilesEndingIn(run.drives, ".tmp");
  SelectDrive(run, run.StartDrive);
  if (CurrentDirectory(run, run.StartDrive) != run.StartDirectory) ChangeDirectory(run, run.StartDirectory);
  run.QuitRequested = true;
}

// The manager's options, once a team is selected.
void ManagersOption(Run& run, int choice, const std::string& name) {
  switch (choice) {
    case kViewStarters:
      ViewStarters(run);
      WaitKey(run);
      break;
    case kViewRoster:
      ViewRoster(run);
      WaitKey(run);
      break;
    case kPlayerOptions: PlayerOptions(run); break;
    case kSignFreeAgent: FreeAgent(run); break;
    case kTradePlayers: PlayerTrades(run); break;
    default: NotAvailable(run, name); break;
  }
}

// Returns false when the main menu is to be entered as start-up enters it.
bool Dispatch(Run& run, int choice, const std::string& name) {
  ClearScreen(run);
  run.MenuSideExit = 0;
  switch (choice) {
    case kAmericanLeague:
    case kNationalLeague:
      if (FirstClub(run, choice) == 0) return false;
      NotAvailable(run, name);
      break;
    case kSelectTeam:
      SetColor(run, 15, 0);
      PrintAt(run, 5, 1, CenterText("Select Team", 80));
      SelectTeam(run);
      break;
    case kViewStarters: case kViewRoster: case kPlayerOptions: case kPrintRoster: case kSignFreeAgent:
    case kTradePlayers:
      if (TeamRequired(run)) ManagersOption(run, choice, name);
      break;
    case kPlayerSearch: PlayerSearch(run); break;
    case kResetDate: ResetDate(run); break;
    case kPrizeFund:
      if (run.DraftLeague == 1) PlayTune(run, 2);
      else NotAvailable(run, name);
      break;
    case kLeagueEditor: LeagueEditor(run); break;
    case kExit: ExitToDos(run); break;
    default: NotAvailable(run, name); break;
  }
  if (!KeepsTeam(choice) && choice != kExit) {
    run.CurrentTeam = 0;
  }
  return true;
}

}  // namespace

std::vector<std::string> PullDownItems(Run& run, int p) {
  switch (p) {
    case 1: return {"American League", "National League"};
    case 2:
      return {"Select Team", "View Starting Lineup", "View Entire Roster", "Individual Player Options",
              "Print Out Roster", "Sign Free Agent", "Trade Players"};
    case 3: {
      ReadHeader(run);
      bool held = run.Header.DraftHeld == 1;
      std::string kind = run.DraftLeague == 1 ? "Draft" : "Auction";
      return {"Calculate Standings", "Print NewsLetter", "Player Search", "Reset Date",
              (held ? "Resume Player " : "Hold Player ") + kind, "Prize Fund Options",
              "Close Out" + NumberText(static_cast<float>(run.CurrentYear)) + " Season"};
    }
    default: return {"League Editor", "Exit to DOS"};
  }
}

void MainMenu(Run& run) {
  bool startupEntry = true;
  for (;;) {
    if (startupEntry) {
      FlushKeyboard(run);
      run.CurrentPullDown = 1;
    }
    DrawMenuBar(run);
    int choice = ChooseOperation(run);
    std::vector<std::string> items = PullDownItems(run, run.CurrentPullDown);
    std::string name = items[static_cast<size_t>(choice - kFirstChoice[run.CurrentPullDown])];
    startupEntry = !Dispatch(run, choice, name);
    if (run.QuitRequested) {
      ClearScreen(run);
      run.screen.Locate(1, 1);
      throw ProgramEnd{};
    }
  }
}
