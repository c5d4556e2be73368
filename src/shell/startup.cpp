#include "shell/startup.h"

#include "calendar/date_entry.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "run.h"
#include "season/installation.h"
#include "shell/help.h"
#include "shell/main_menu.h"
#include "store/league_files.h"
#include "shell/tables.h"
#include "ui/dialogs.h"
#include "ui/keys.h"
#include "ui/scrambled.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

const char* const kNoticeLine = "Copyright Vexlo - All Rights Reserved";

namespace {

constexpr ScrambledText kStoredTitle("Brantor Fantasy Baseball  -  The Commissioner's Program");

std::string WithBackslash(const std::string& directory) {
  return (!directory.empty() && directory.back() == '\\') ? directory : directory + "\\";
}

void ShowTitle(Run& run) {
  run.MessageStyle.top = 10;
  run.MessageStyle.left = 20;
  Windows(run, run.MessageStyle,
          {CenterText("Brantor Fantasy Baseball", 40), CenterText("Release 2.6", 40), "",
           CenterText(kNoticeLine, 40)});
  PrintAt(run, 24, 1, CenterText("Press Any Key", 79));
  WaitKey(run);
}

void ShowLoading(Run& run) {
  run.screen.SetActivePage(0);
  run.screen.SetVisiblePage(0);
  ClearScreen(run);
  DrawBox(run, 10, 20, 12, 60);
  PrintAt(run, 11, 21, CenterText("Loading Data...Please Stand By", 39));
}

void RequireHelpFile(Run& run) {
  if (FileExists(run.drives, "brntr.hlp")) {
    run.HelpAvailable = 1;
    return;
  }
  run.MessageStyle.top = 10;
  run.MessageStyle.left = 25;
  Windows(run, run.MessageStyle,
          {"File BRNTR.HLP not found", "BRNTR.HLP must be in the", "current drive/directory"});
  WaitKey(run);
  throw ProgramEnd{};
}

void ConfirmDate(Run& run) {
  ClearScreen(run);
  SetColor(run, 15, 2);
  DrawBox(run, 4, 4, 18, 76);
  run.HelpTopic = 25;
  PrintAt(run, 6, 5, CenterText("Many of Brantor's Functions Depend On A Correct Date.", 71));
  PrintAt(run, 8, 5, CenterText("Today's Date is " + run.CurrentDateLong, 71));
  int answer = 1;
  Verify(run, 10, 27, "IS DATE CORRECT?", "", answer);
  if (answer == 2) {
    ClearScreen(run);
    run.CurrentDate = AskNewDate(run);
    CheckDate(run, run.CurrentDate, run.CurrentDateLong);
  }
  SetTodayValues(run);
}

void ReadConfiguration(Run& run) {
  run.ConfigFile = RecordFile(run.drives, "brntr.cfg", LeagueConfig::kSize);
  if (run.ConfigFile.Length() == 52) {
    const std::vector<std::string> lines = {"Obsolete 'BRNTR.CFG' File Detected", "Please Run The Program UPGCFG",
                                            "Included On Your Distribution Disk", "Before Continuing"};
    run.screen.Clear();
    DrawBox(run, 10, 20, 15, 60);
    for (size_t i = 0; i < lines.size(); ++i) PrintAt(run, 11 + static_cast<int>(i), 21, CenterText(lines[i], 39));
    throw ProgramEnd{lines};
  }
  Unpack(run.ConfigFile.Read(1), run.Config);
  const LeagueConfig& c = run.Config;
  run.DataPath = UpperCase(Stripped(c.DataPath));
  run.DraftLeague = c.DraftLeague;
  run.RosterMoveFee = c.RosterMoveFee;
  run.TradeFee = c.TradeFee;
  run.FreeAgentFee = c.FreeAgentFee;
  run.SpendingLimit = c.SpendingLimit;
  run.ContractYears = c.ContractYears;
  run.ExpansionDay = c.ExpansionDay;
}

void EnterDataDirectory(Run& run) {
  if (!run.DataPath.empty() && UpperLetter(run.DataPath[0]) != UpperLetter(run.StartDrive[0]))
    SelectDrive(run, run.DataPath.substr(0, 1));
  ChangeDirectory(run, run.DataPath);  // a bad path shows as missing files next
}

void WaitForLeagueFiles(Run& run) {
  for (;;) {
    run.HelpTopic = 20;
    bool missing = false;
    if (!FileExists(run, "mgmt.dat")) {
      missing = true;
      InsertDiskPrompt(run, run.DataPath + " MGMT.DAT not found", run.StartDrive);
    }
    if (!FileExists(run, "TEAM1.DAT")) {
      missing = true;
      InsertDiskPrompt(run, run.DataPath + " TEAM1.DAT not found", run.StartDrive);
    }
    if (!missing) return;
  }
}

void LoadTeams(Run& run) {
  run.TeamCount = 0;
  run.MgmtFile = RecordFile(run.drives, "mgmt.dat", TeamRecord::kSize);
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    ReadTeam(run, slot);
    if (Trimmed(run.Team.TeamName) == "open") break;
    ++run.TeamCount;
    run.TeamNames[slot] = Trimmed(run.Team.TeamName);
    run.OwnerNames[slot] = Trimmed(run.Team.OwnerName);
  }
  ReadHeader(run);
  run.TitleLine = Trimmed(run.Header.LeagueName) + "    Commissioner: " + Trimmed(run.Header.CommissionerName);
}

void PrepareDataDirectory(Run& run) {
  // Proves the data directory can be written; removed at the program's exit.
  WriteTextFile(run.drives, "temp.tmp", {"xxx"});
  if (!FileExists(run, "transact.dat")) WriteTextFile(run.drives, "transact.dat", {CenterText("*** TRANSACTIONS ***", 80)});
}

// The configuration prompt; returns when the user asks for the installation.
void AskForInstallation(Run& run) {
  ClearScreen(run);
  SetColor(run, 15, 2);
  DrawBox(run, 10, 10, 15, 70);
  PrintAt(run, 11, 11, CenterText(WithBackslash(run.StartDirectory) + "BrNTR.CFG not found", 59));
  PrintAt(run, 12, 11, CenterText("This File is Created by the Installation Procedure", 59));
  PrintAt(run, 13, 11, CenterText("Press Any Key To Begin Installation", 59));
  PrintAt(run, 14, 11, CenterText("Or Press <ESC> to Quit", 59));
  for (;;) {
    int k = WaitKey(run);
    if (k == key::kF1) {
      run.HelpTopic = 19;
      CallHelp(run);
    } else if (k == key::kEsc) {
      throw ProgramEnd{};
    } else {
      return;
    }
  }
}

}  // namespace

void Startup(Run& run) {
  run.ShowHelp = ShowHelp;
  run.screen.SetActivePage(0);
  run.screen.SetVisiblePage(0);

  run.CurrentDate = run.systemDate;
  CheckDate(run, run.CurrentDate, run.CurrentDateLong);
  SetTodayValues(run);

  run.StartDirectory = run.drives.CurrentDirectory(run.drives.Current());
  run.HelpFilePath = WithBackslash(run.StartDirectory) + "brntr.hlp";
  run.StartDrive = std::string(1, run.drives.Current()) + ":";

  ResetWindowStyles(run);
  ShowTitle(run);
  ShowLoading(run);

  std::string title = kStoredTitle.Stored();
  run.TitleLine = Decode(run, title);
  LoadClubTable(run);
  LoadPositionTable(run);

  RequireHelpFile(run);
  ConfirmDate(run);

  if (!FileExists(run.drives, "brntr.cfg")) {
    AskForInstallation(run);
    Installation(run);
  }
  ReadConfiguration(run);
  EnterDataDirectory(run);
  WaitForLeagueFiles(run);
  LoadTeams(run);
  PrepareDataDirectory(run);
  run.CurrentTeam = 0;
  MainMenu(run);
}
