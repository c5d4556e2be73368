#include "shell/startup.h"

#include "calendar/date_entry.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "run.h"
#include "shell/help.h"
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
    // The installation is not part of this release yet: the program ends
    // cleanly instead of going on without a league.
    throw ProgramEnd{{"The league installation is not available in this release."}};
  }
  throw ProgramEnd{{"A league is installed here; this release cannot open league files yet."}};
}
