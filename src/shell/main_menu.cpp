/*
 * Runs the menu bar: the user picks an item from one of four pull-downs, the pick becomes a choice
 * from 1 to 18, and the matching operation is called, over and over until Exit to DOS.
 * ChooseOperation does the picking, Dispatch the calling, and MainMenu loops over the two. They
 * share the selected team in the league, which the manager's options need and most other
 * operations clear, and the current pull-down in the program, so the menu reopens where the user
 * left it.
 */
#include "shell/main_menu.h"

#include "platform/colors.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "roster/free_agent.h"
#include "roster/player_options.h"
#include "roster/player_search.h"
#include "roster/roster_views.h"
#include "roster/team_selection.h"
#include "roster/trades.h"
#include "season/league_editor.h"
#include "season/player_draft.h"
#include "season/season_closeout.h"
#include "stats/newsletter.h"
#include "stats/prize_fund.h"
#include "stats/roster_printout.h"
#include "stats/standings_screens.h"
#include "stats/stat_update.h"
#include "store/data_path.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "ui/date_entry.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"
#include "values/numbers.h"
#include "values/today.h"

namespace {

// The order matters: a choice is worked out from an item's place in its pull-down, so these values
// must follow PullDownItems and kFirstChoice. OnSelectedTeam also relies on kViewStarters to
// kTradePlayers being consecutive.
enum Choice {
  kAmericanLeague = 1,
  kNationalLeague,
  kSelectTeam,
  kViewStarters,
  kViewRoster,
  kPlayerOptions,
  kPrintRoster,
  kSignFreeAgent,
  kTradePlayers,
  kStandings,
  kNewsletter,
  kPlayerSearch,
  kResetDate,
  kDraft,
  kPrizeFund,
  kCloseOut,
  kLeagueEditor,
  kExit
};

// The screen column of each pull-down; entry 0 is a filler, as pull-downs count from 1.
constexpr int kColumns[] = {0, 7, 20, 34, 48};
// The choice that the first item of each pull-down stands for. Item 4 of pull-down 3 is 10 + 4 - 1
// = 13, kResetDate.
constexpr int kFirstChoice[] = {0, 1, 3, 10, 17};

// The team the user selected (League::CurrentTeam) is the main menu's: it
// passes it to the operations that work on it and takes back the ones that
// change it.
void Select(League& league, int team) { league.CurrentTeam = static_cast<int16_t>(team); }

// The manager's options after "Select Team", which work on the selected team.
bool OnSelectedTeam(int choice) { return choice >= kViewStarters && choice <= kTradePlayers; }

// What happens to the selected team after an operation.
bool KeepsTeam(int choice) {
  // The selection outlives these four and the manager's options. Select Team and the league editor
  // store a selection of their own, which clearing would undo.
  switch (choice) {
    case kSelectTeam:
    case kPlayerSearch:
    case kResetDate:
    case kLeagueEditor: return true;
    default: return OnSelectedTeam(choice);
  }
}

void DrawMenuBar(Ui& ui) {
  ClearScreen(ui);
  SetColor(ui, color::kWhite, color::kBlue);
  DrawBox(ui, 7, 6, 10, 74);
  PrintAt(ui, 8, 8, " Update       Manager's     Commissioner's        End    ");
  PrintAt(ui, 9, 8, " Stats        Options       Options               Program  ");
}

// Runs the pull-downs until an item is chosen; returns the choice 1-18.
int ChooseOperation(Program& program) {
  Ui& ui = program.ui;
  League& league = program.league;
  for (;;) {
    int p = program.CurrentPullDown;
    std::vector<std::string> items = PullDownItems(program, p);
    // The notice is opened before the menu, so it is closed after it, and only if it was shown:
    // CloseWindow isn't told which window to close.
    bool teamShown = p == 2 && league.CurrentTeam > 0;
    if (teamShown) Windows(ui, NoticeStyle().At(20, 20), {"Selected Team : " + league.TeamNames[league.CurrentTeam]});
    // Every pull-down hangs from the bar.
    // The arrows beside the bar move to the next pull-down, which starts on its first item.
    const int outcome = Menu(ui, MenuStyle().At(10, kColumns[p]).WithFrame(FrameType::DoubleTee), items,
                             {.sideExits = true, .helpBase = topic::kPullDownBase * p})
                            .outcome;
    CloseWindow(ui);
    if (teamShown) CloseWindow(ui);
    // A positive outcome is the number of the item chosen. The arrows wrap round, from 1 left to 4
    // and from 4 right to 1; any other outcome opens the same pull-down again.
    if (outcome >= 1) return kFirstChoice[p] + outcome - 1;
    if (outcome == kMenuLeft) program.CurrentPullDown = static_cast<int16_t>(p == 1 ? 4 : p - 1);
    if (outcome == kMenuRight) program.CurrentPullDown = static_cast<int16_t>(p == 4 ? 1 : p + 1);
  }
}

bool TeamRequired(Ui& ui, const League& league) {
  // Team numbers start at 1; 0 means that none is selected.
  if (league.CurrentTeam > 0) return true;
  MessageUntilKey(ui, 10, 26, {"    Must Choose Team First", "Press Any Key to Return to Menu"}, topic::kTeamRequired);
  return false;
}

// Anything but kAmericanLeague gives the National League, so call it only with the two stat-update
// choices.
MajorLeague LeagueOf(int choice) { return choice == kAmericanLeague ? MajorLeague::kAmerican : MajorLeague::kNational; }

// The stat-update interlock. Returns the club to start at, or 0 when the
// other league's update is unfinished: a stopped update belongs to the
// league of the club it resumes at, as the league's table has it.
int FirstClub(Ui& ui, League& league, int choice) {
  const int club = LeagueStateOf(ReadHeader(league)).StoppedBeforeClub(league.clubs);
  // No update was stopped, so start at the league's first club; the league must have at least one.
  if (club == 0) return league.clubs.Codes(LeagueOf(choice)).front();
  // A stopped update resumes only under its own league. If it stopped before club 20 and the table
  // has club 20 in the National League, choosing National returns 20, while choosing American
  // shows the message and returns 0.
  if (league.clubs.At(club).league == LeagueOf(choice)) return club;
  PlayTune(ui.host, 1);
  if (choice == kAmericanLeague)
    MessageUntilKey(ui, 10, 10,
                    {"   National League Stats In Progress ", " Please Complete National League Stats ",
                     "   Before Beginning American League "},
                    topic::kStatsInProgress);
  else
    MessageUntilKey(ui, 10, 10,
                    {"   American League Stats In Progress ", " Please Complete American League Stats ",
                     "   Before Beginning National League "},
                    topic::kStatsInProgress);
  return 0;
}

void ResetDate(Ui& ui, Today& today) {
  ClearScreen(ui);
  SetToday(today, CheckDate(ui, AskNewDate(ui)));
}

void ExitToDos(Program& program) {
  League& league = program.league;
  // The order counts: the readers are closed before files are deleted, and the .tmp files,
  // start-up's temp.tmp among them, are deleted before the drive and directory change, because the
  // suffix names no folder.
  league.reader.Close();
  league.extraReader.Close();
  DeleteFilesEndingIn(league.drives, ".tmp");
  SelectDrive(league.drives, league.StartDrive);
  if (CurrentDirectory(league.drives, league.StartDrive) != league.StartDirectory)
    ChangeDirectory(league.drives, league.StartDirectory);
  // Only raises the flag; MainMenu ends the program once Dispatch has returned.
  program.QuitRequested = true;
}

// The manager's options, once a team is selected.
void ManagersOption(Ui& ui, League& league, int choice) {
  const int team = league.CurrentTeam;
  switch (choice) {
    case kViewStarters: ViewStartersUntilKey(ui, league, team); break;
    case kViewRoster: ViewRosterUntilKey(ui, league, team); break;
    case kPlayerOptions: PlayerOptions(ui, league, team); break;
    case kPrintRoster: PrintRoster(ui, league, team); break;
    case kSignFreeAgent: FreeAgent(ui, league, team); break;
    // A trade may end with another team selected, so its result replaces the selection.
    case kTradePlayers: Select(league, PlayerTrades(ui, league, team)); break;
    default: break;
  }
}

// Returns false when the main menu is to be entered as start-up enters it.
bool Dispatch(Program& program, int choice) {
  Ui& ui = program.ui;
  League& league = program.league;
  ClearScreen(ui);
  switch (choice) {
    case kAmericanLeague:
    case kNationalLeague: {
      const int first = FirstClub(ui, league, choice);
      // False makes MainMenu discard waiting keys and go back to the first pull-down.
      if (first == 0) return false;
      // The update runs to the last club of the chosen league, whether it starts at the first club
      // or resumes in the middle.
      StatUpdate(ui, league, first, league.clubs.Codes(LeagueOf(choice)).back());
      break;
    }
    case kStandings: CalculateStandings(ui, league); break;
    case kNewsletter: PrintNewsletter(ui, league); break;
    case kSelectTeam:
      SetColor(ui, color::kWhite, color::kBlack);
      PrintAt(ui, 5, 1, CenterText("Select Team", 80));
      Select(league, SelectTeam(ui, league));
      break;
    case kPlayerSearch: PlayerSearch(ui, league); break;
    case kResetDate: ResetDate(ui, program.today); break;
    case kPrizeFund:
      // A draft league gets a tune instead of the prize fund screens.
      if (league.IsDraftLeague())
        PlayTune(ui.host, 2);
      else
        PrizeMoney(ui, league);
      break;
    case kDraft: PlayerDraft(ui, league); break;
    case kCloseOut: CloseOutSeason(ui, league); break;
    case kLeagueEditor: Select(league, LeagueEditor(ui, league, league.CurrentTeam)); break;
    case kExit: ExitToDos(program); break;
    default:
      // Choices 4 to 9 arrive here. Without a team the user sees the message, nothing is run and
      // the menu comes back.
      if (OnSelectedTeam(choice) && TeamRequired(ui, league)) ManagersOption(ui, league, choice);
      break;
  }
  // After Calculate Standings, for instance, the team is 0 again and View Entire Roster asks for
  // one; after Print Out Roster it stays selected.
  if (!KeepsTeam(choice) && choice != kExit) Select(league, 0);
  return true;
}

}  // namespace

std::vector<std::string> PullDownItems(Program& program, int p) {
  switch (p) {
    case 1: return {"American League", "National League"};
    case 2:
      return {"Select Team",      "View Starting Lineup", "View Entire Roster", "Individual Player Options",
              "Print Out Roster", "Sign Free Agent",      "Trade Players"};
    case 3: {
      // The header is read each time the items are built, so the wording follows the draft's state
      // as soon as the menu reopens.
      bool held = DraftIsHeld(ReadHeader(program.league));
      std::string kind = program.league.IsDraftLeague() ? "Draft" : "Auction";
      return {"Calculate Standings",
              "Print NewsLetter",
              "Player Search",
              "Reset Date",
              (held ? "Resume Player " : "Hold Player ") + kind,
              "Prize Fund Options",
              "Close Out" + NumberText(static_cast<float>(program.today.CurrentYear)) + " Season"};
    }
    default: return {"League Editor", "Exit to DOS"};
  }
}

void MainMenu(Program& program) {
  const ModuleScope scope(program.ui, "Main Menu");
  Select(program.league, 0);
  // True for the first pass, so keys typed while the program was loading cannot pick an item.
  bool startupEntry = true;
  for (;;) {
    if (startupEntry) {
      FlushKeyboard(program.ui);
      program.CurrentPullDown = 1;
    }
    DrawMenuBar(program.ui);
    int choice = ChooseOperation(program);
    startupEntry = !Dispatch(program, choice);
    if (program.QuitRequested) {
      ClearScreen(program.ui);
      program.host.screen.Locate(1, 1);
      // The loop has no normal exit. The exception unwinds through Startup to RunProgram, which
      // takes this empty ProgramEnd as an end with status 0 and no farewell lines.
      throw ProgramEnd{};
    }
  }
}
