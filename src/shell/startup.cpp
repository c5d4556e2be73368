#include "shell/startup.h"

#include <algorithm>

#include "platform/colors.h"
#include "platform/cp437.h"
#include "platform/fault_words.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "rules/scoring.h"
#include "season/installation.h"
#include "shell/help.h"
#include "shell/insert_disk.h"
#include "shell/main_menu.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/data_path.h"
#include "store/league_files.h"
#include "store/recovery.h"
#include "ui/date_entry.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/scrambled.h"
#include "ui/screen_frame.h"
#include "ui/split_line.h"
#include "ui/window.h"

const char* const kNoticeLine = "Copyright Vexlo - All Rights Reserved";

namespace {

constexpr ScrambledText kStoredTitle("Brantor Fantasy Baseball  -  The Commissioner's Program");

std::string WithBackslash(const std::string& directory) {
  return (!directory.empty() && directory.back() == '\\') ? directory : directory + "\\";
}

void ShowTitle(Ui& ui) {
  Windows(ui, MessageStyle().At(10, 20),
          {CenterText("Brantor Fantasy Baseball", 40), CenterText("Release 2.6", 40), "", CenterText(kNoticeLine, 40)});
  PrintAt(ui, 24, 1, CenterText("Press Any Key", 79));
  WaitKey(ui);
}

void ShowLoading(Ui& ui) {
  ui.host.screen.SetActivePage(0);
  ui.host.screen.SetVisiblePage(0);
  ClearScreen(ui);
  DrawBox(ui, 10, 20, 12, 60);
  PrintAt(ui, 11, 21, CenterText("Loading Data...Please Stand By", 39));
  ShowNow(ui);
}

// The names of the operations as the commissioner knows them.
std::string OperationTitle(const std::string& operation) {
  if (operation == "Set up") return "League Installation";
  if (operation == "end season") return "Season Close-Out";
  return operation.empty() ? "A Change To The League" : operation;
}

// What stops a change from being finished now, and what to do about it.
std::vector<std::string> FailedLines(const Recovery& r) {
  std::vector<std::string> lines = {"It Cannot Be Finished Now: ERROR " + std::to_string(r.error)};
  if (r.error == fault::kDiskFull || r.error == fault::kPermissionDenied)
    lines.insert(lines.end(), {"Make The League Files Writable (Or Free", "Some Disk Space) And Start Brantor Again"});
  else
    lines.insert(lines.end(), {"Make The League's Data Folder Reachable", "And Start Brantor Again"});
  return lines;
}

// A record of a change that is not used: nothing is changed, and the
// program does not go on with the league as it stands.
std::vector<std::string> RefusedLines(const Recovery& r, const std::string& what) {
  const std::string record = UpperCase(r.record);
  if (r.refusal == Recovery::kNotAFile)
    return {"The Record Of An Unfinished Change", record + " Is Not A File: It Was Not Used", "Nothing Was Changed",
            "See \"A Refused Recovery\" In The README"};
  const std::vector<std::string> why =
      r.refusal == Recovery::kUnreadable
          ? std::vector<std::string>{"Its Record (" + record + ") Cannot Be Read:", "It Was Not Used"}
          : std::vector<std::string>{"Its Record (" + record + ") Names A File", "Outside The League: It Was Not Used"};
  std::vector<std::string> lines = {"The Program Was Stopped During", what};
  lines.insert(lines.end(), why.begin(), why.end());
  lines.insert(lines.end(), {"Nothing Was Changed", "See \"A Refused Recovery\" In The README"});
  return lines;
}

std::string RefusedFarewell(const Recovery& r, const std::string& what) {
  const std::string why = r.refusal == Recovery::kNotAFile ? r.record + " in the league home is not a plain file"
                          : r.refusal == Recovery::kUnreadable
                              ? "the record of " + what + " (" + r.record + ") cannot be read"
                              : "the record of " + what + " (" + r.record + ") names a file outside the league";
  return "brantor: " + why + "; it was not used and nothing was changed (see the README: a refused recovery)";
}

// Says once what became of a change that an earlier run left unfinished;
// a change that cannot be finished stops the program with nothing changed.
void ReportRecovery(Ui& ui, const Recovery& r) {
  if (r.outcome == Recovery::kNothing) return;
  ClearScreen(ui);
  const std::string what = OperationTitle(r.operation);
  std::vector<std::string> lines;
  if (r.outcome == Recovery::kFailed) {
    lines = {"The Program Was Stopped During", what};
    for (const std::string& line : FailedLines(r)) lines.push_back(line);
  } else if (r.outcome == Recovery::kRefused) {
    lines = RefusedLines(r, what);
  } else {
    lines = {"The Program Was Stopped During", what,
             r.outcome == Recovery::kFinished ? "The Change Has Now Been Completed"
                                              : "The Change Was Undone: Nothing Of It Was Kept"};
  }
  lines.insert(lines.end(), {"", "Press Any Key"});
  for (auto& line : lines) line = CenterText(line, 46);
  Windows(ui, MessageStyle().At(8, 15), lines);
  WaitKey(ui);
  CloseWindow(ui);
  if (r.outcome == Recovery::kFailed)
    throw ProgramEnd{
        {"brantor: " + what + " could not be finished (" + Utf8ToCp437(FaultText(r.fault)) + "); nothing was changed"},
        1};
  if (r.outcome == Recovery::kRefused) throw ProgramEnd{{RefusedFarewell(r, what)}, 1};
}

void RequireHelpFile(Ui& ui) {
  if (FileExists(ui.host.drives, "brntr.hlp")) {
    ui.HelpAvailable = true;
    return;
  }
  Windows(ui, MessageStyle().At(10, 25),
          {"File BRNTR.HLP not found", "BRNTR.HLP must be in the", "current drive/directory"});
  WaitKey(ui);
  throw ProgramEnd{};
}

void ConfirmDate(Ui& ui, Today& today) {
  ClearScreen(ui);
  SetColor(ui, color::kWhite, color::kGreen);
  DrawBox(ui, 4, 4, 18, 76);
  PrintAt(ui, 6, 5, CenterText("Many of Brantor's Functions Depend On A Correct Date.", 71));
  PrintAt(ui, 8, 5, CenterText("Today's Date is " + today.CurrentDateLong, 71));
  int answer = 1;
  Verify(ui, 10, 27, "IS DATE CORRECT?", "", answer, topic::kConfirm);
  if (answer == 2) {
    ClearScreen(ui);
    SetToday(today, CheckDate(ui, AskNewDate(ui)));
  }
}

void ReadConfiguration(Ui& ui, League& league) {
  if (ObsoleteConfiguration(league)) {
    const std::vector<std::string> lines = {"Obsolete 'BRNTR.CFG' File Detected", "Please Run The Program UPGCFG",
                                            "Included On Your Distribution Disk", "Before Continuing"};
    ui.host.screen.Clear();
    DrawBox(ui, 10, 20, 15, 60);
    for (size_t i = 0; i < lines.size(); ++i) PrintAt(ui, 11 + static_cast<int>(i), 21, CenterText(lines[i], 39));
    throw ProgramEnd{lines};
  }
  LoadConfiguration(league);
}

// The insert-disk box until the league's files are found; a data path
// that is a link (never followed) is named as such, not as a missing disk.
void WaitForLeagueFiles(Ui& ui, League& league) {
  for (bool first = true;; first = false) {
    if (!first) EnterDataDirectory(league);  // the disk or the folder may be there now
    if (league.drives.MeetsLink(league.DataPath)) {
      InsertDiskPrompt(ui, league, league.DataPath + " Is A Link, Not A Folder", league.StartDrive);
      continue;
    }
    bool missing = false;
    if (!FileExists(league.drives, "mgmt.dat")) {
      missing = true;
      InsertDiskPrompt(ui, league, league.DataPath + " MGMT.DAT not found", league.StartDrive);
    }
    if (!FileExists(league.drives, "TEAM1.DAT")) {
      missing = true;
      InsertDiskPrompt(ui, league, league.DataPath + " TEAM1.DAT not found", league.StartDrive);
    }
    if (!missing) return;
  }
}

void LoadTeams(Ui& ui, League& league) {
  LoadTeamList(league);
  LeagueHeader header = ReadHeader(league);
  ui.TitleLine = Trimmed(header.LeagueName) + "    Commissioner: " + Trimmed(header.CommissionerName);
}

// Every installed team's roster must be there, not just the first: a
// missing one is asked for by name, like the first.
void WaitForRosters(Ui& ui, League& league) {
  for (int t = 2; t <= league.TeamCount; ++t) {
    while (!TeamFileExists(league, t)) {
      InsertDiskPrompt(ui, league, league.DataPath + " " + UpperCase(TeamFileName(t)) + " not found",
                       league.StartDrive);
    }
  }
}

// A box of lines on a cleared screen, which end the program as a failure.
[[noreturn]] void StopInBox(Ui& ui, const std::vector<std::string>& lines) {
  ClearScreen(ui);
  DrawBox(ui, 10, 10, 11 + static_cast<int>(lines.size()), 70);
  for (size_t i = 0; i < lines.size(); ++i) PrintAt(ui, 11 + static_cast<int>(i), 11, CenterText(lines[i], 59));
  throw ProgramEnd{lines, 1};
}

// The reason a league file was refused, in lines of the box's width: two at
// most for a club table, which every reason its rules give fits, four for a
// scoring, whose may quote its catalogue.
std::vector<std::string> ReasonLines(const std::string& reason, size_t most = 2) {
  return LinesAtBlanks(reason, 57, most);
}

// A club table that breaks the rules is never half-read: the program names
// the file and its line and ends, with nothing written, as a failure. The
// table is mended, never removed: without it a league of today's clubs
// would fall back to the original 26 and lose the four later clubs.
void LoadClubs(Ui& ui, League& league) {
  try {
    LoadClubTable(league);
  } catch (const ClubFileError& e) {
    std::vector<std::string> lines = {"The League's Club Table Cannot Be Read"};
    for (const std::string& line : ReasonLines(Utf8ToCp437(e.message))) lines.push_back(line);
    lines.push_back("Mend " + WithBackslash(league.DataPath) + "CLUBS.DAT");
    lines.push_back("Or Restore It From Its Copy In ARCHIVE\\<Year>");
    StopInBox(ui, lines);
  }
}

// A scoring that breaks a rule, or extra statistics that are not the
// rosters', would rank the teams by nothing the league keeps: the program
// names the file and its line and ends, with nothing written, as a failure.
void CheckScoring(Ui& ui, const League& league) {
  try {
    CheckedScoring(league);
  } catch (const ScoringError& e) {
    StopForScoring(ui, league, e);
  }
}

// Something else in the place of the history of changes (a link, a pipe) is
// never written through, and every change would fail on it: the start names
// it and ends, as a failure, before any change is made.
void RequireHistoryFolder(Ui& ui, const League& league) {
  bool folder = false;
  std::string name = MisplacedHistory(league, folder);
  if (name.empty()) return;
  std::replace(name.begin(), name.end(), '/', '\\');
  StopInBox(ui, {"The History Of Changes Cannot Be Kept:",
                 UpperCase(WithBackslash(league.DataPath) + name) + " Is Not A " + (folder ? "Folder" : "File"),
                 "Move It Out Of The League's Folder", "And Start Brantor Again"});
}

// Start-up's own writes, named in an error report and in the next start's
// word on a change it left unfinished.
constexpr const char* kStartUp = "Start Up";

void PrepareDataDirectory(League& league) {
  try {
    // Proves the data directory can be written; removed at the program's exit.
    WriteTextFile(league.drives, "temp.tmp", {"xxx"});
    if (LeagueFileExists(league, "transact.dat")) return;
    // A link or a pipe of that name is no log, and is never followed: the
    // new log takes its place.
    std::string host;
    bool parentExists = false;
    if (league.drives.Resolve("transact.dat", host, parentExists) && hostfile::Exists(host) &&
        !hostfile::IsFolder(host))
      DeleteFile(league.drives, "transact.dat");
  } catch (RuntimeFault& f) {
    f.module = kStartUp;
    throw;
  }
  // A new log whole or none: never an empty one that loses the next transaction.
  Change change(league, kStartUp);
  WriteLeagueLines(change, "transact.dat", {TransactionsHeading()});
  change.Commit();
}

// The configuration prompt; returns when the user asks for the installation.
void AskForInstallation(Ui& ui, const League& league) {
  ClearScreen(ui);
  SetColor(ui, color::kWhite, color::kGreen);
  DrawBox(ui, 10, 10, 15, 70);
  PrintAt(ui, 11, 11, CenterText(WithBackslash(league.StartDirectory) + "BrNTR.CFG not found", 59));
  PrintAt(ui, 12, 11, CenterText("This File is Created by the Installation Procedure", 59));
  PrintAt(ui, 13, 11, CenterText("Press Any Key To Begin Installation", 59));
  PrintAt(ui, 14, 11, CenterText("Or Press <ESC> to Quit", 59));
  if (WaitKeyAfterHelp(ui, topic::kConfigurationMissing) == key::kEsc) throw ProgramEnd{};
}

}  // namespace

void Startup(Program& program) {
  Ui& ui = program.ui;
  const ModuleScope scope(ui, kStartUp);
  League& league = program.league;
  Today& today = program.today;
  ui.ShowHelp = [&league](Ui& u, int topic) { ShowHelp(u, topic, SelectedTeamName(league)); };
  ui.host.screen.SetActivePage(0);
  ui.host.screen.SetVisiblePage(0);

  SetToday(today, CheckDate(ui, ui.host.systemDate));

  Drives& drives = league.drives;
  league.StartDirectory = drives.CurrentDirectory(drives.Current());
  ui.HelpFilePath = WithBackslash(league.StartDirectory) + "brntr.hlp";
  league.StartDrive = CurrentDrive(drives);
  // An unfinished change of an earlier run is finished or undone before
  // anything of the league is read.
  const Recovery recovery = RecoverLeague(drives, league.StartDirectory);

  ShowTitle(ui);
  ReportRecovery(ui, recovery);
  ShowLoading(ui);

  std::string title = kStoredTitle.Stored();
  ui.TitleLine = Decode(ui, title);

  RequireHelpFile(ui);
  ConfirmDate(ui, today);

  if (!FileExists(drives, "brntr.cfg")) {
    AskForInstallation(ui, league);
    Installation(ui, league);
  }
  ReadConfiguration(ui, league);
  EnterDataDirectory(league);
  WaitForLeagueFiles(ui, league);
  LoadClubs(ui, league);
  RequireHistoryFolder(ui, league);
  LoadTeams(ui, league);
  WaitForRosters(ui, league);
  CheckScoring(ui, league);
  PrepareDataDirectory(league);
  MainMenu(program);
}

void StopForScoring(Ui& ui, const League& league, const ScoringError& e) {
  std::vector<std::string> lines = {"The League's Scoring Cannot Be Read"};
  for (const std::string& line : ReasonLines(e.message, 4)) lines.push_back(line);
  const std::string file = WithBackslash(league.DataPath) + UpperCase(e.file);
  lines.push_back(std::string(e.file) == kScoringFile ? "Mend Or Restore " + file : "Restore " + file + " From A Copy");
  lines.push_back("See \"A League's Scoring\" In The README");
  StopInBox(ui, lines);
}
