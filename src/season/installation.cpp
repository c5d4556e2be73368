#include "season/installation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calendar/dates.h"
#include "calendar/numbers.h"
#include "platform/faults.h"
#include "platform/printer.h"
#include "run.h"
#include "ui/printer_check.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

constexpr int kMaxInstructionLines = 5000;

// What the configuration form collects.
struct Answers {
  std::string leagueName, commissioner, teams, dataPath;
  std::string contract = "3", limit = "350", tradeFee = "5", agentFee = "10", moveFee = "0";
};

std::string Fill(int width) { return std::string(static_cast<size_t>(width), kFillChar); }

int16_t RoundedNumber(const std::string& text) {
  double v = std::round(NumberFromText(text));
  return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// The two screens that ESC leaves: the light cyan lines at the bottom.
void PressKeyLines(Run& run, int row, const char* escLine, const char* goLine) {
  SetColor(run, 11, 0);
  if (escLine) PrintAt(run, row, 20, CenterText(escLine, 40));
  PrintAt(run, row + (escLine ? 1 : 0), 20, CenterText(goLine, 40));
}

// A title in a notice window over a frame box.
void NoticeTitle(Run& run, const std::string& title) {
  run.NoticeStyle.top = 4;
  run.NoticeStyle.left = 20;
  Windows(run, run.NoticeStyle, {CenterText(title, 38)});
}

void PrintLines(Run& run, int row, int col, const std::vector<std::string>& lines) {
  for (const auto& line : lines) PrintAt(run, row++, col, line);
}

void Welcome(Run& run) {
  ClearScreen(run);
  SetColor(run, 15, 1);
  DrawBox(run, 3, 2, 24, 78);
  NoticeTitle(run, "Brantor Installation");
  SetColor(run, 15, 1);
  PrintLines(run, 8, 6,
             {"Brantor Installation is a one time procedure that only takes",
              "takes a few minutes. Once Brantor is installed it will run for",
              "as many seasons as your league is in existence without needing", "to be installed again."});
  PrintLines(run, 13, 6, {"Before you begin installation you should know the answers to the", "following questions"});
  PrintLines(run, 15, 10,
             {"How many teams will be in your league?", "What are the owners names and the names of their teams?",
              "Will this be a draft or auction league? (press <F1> for explanation)",
              "If this is an auction league, what fees will your league charge for ",
              "player trades, free agent signings and roster moves?",
              "Will your league have a September Roster Expansion?"});
  PressKeyLines(run, 22, "Press <ESC> to Exit Installation", "Press Any Key To Go On");
  SetColor(run, 7, 1);
  run.HelpTopic = 21;
  for (;;) {
    int k = WaitKey(run);
    if (k == key::kF1) CallHelp(run);
    else if (k == key::kEsc) throw ProgramEnd{};
    else return;
  }
}

void OfferInstructions(Run& run) {
  if (!FileExists(run, "BrNtr.Doc")) return;
  ClearScreen(run);
  run.HelpTopic = 85;
  int answer = 1;
  Verify(run, 8, 27, "Print Out Instructions", "For Brantor?", answer);
  if (answer != 1) return;
  PrinterCheck(run);
  run.ModuleName = "Set up";
  std::vector<std::string> lines = ReadTextFile(run.drives, "brntr.doc");
  PrintJob job(run.printer);
  for (size_t i = 0; i < lines.size() && i < kMaxInstructionLines; ++i) job.Line(lines[i]);
  job.Close();
}

void ChooseLeagueType(Run& run) {
  ClearScreen(run);
  PrintAt(run, 18, 20, "Press F1 for Explanation of League Types");
  run.HelpTopic = 21;
  int choice = 2;
  Choose(run, "Choose League Type", "Draft", "Auction", choice);
  run.DraftLeague = choice == 1 ? 1 : 0;
  CloseAllWindows(run);
}

void ConfigurationNotice(Run& run) {
  ClearScreen(run);
  DrawBox(run, 3, 2, 24, 78);
  PrintLines(run, 5, 8,
             {"The next step in Brantor installation is to create the configuration",
              "file BrNTR.CFG. You will be asked for the name of your league, the ",
              "name of your league's commissioner, the number of teams in your",
              "league, and the fees your league will charge for player trades, free",
              "agent signings and roster moves."});
  PrintLines(run, 11, 8,
             {"When you make responses to these questions you may use WordStar",
              "style editing commands to edit or change. If you need help with",
              "editing or in moving around the screen press <F1>."});
  PrintLines(run, 15, 8,
             {"Should you decide to re-configure your league just delete the file",
              "BrNTR.CFG from the startup directory."});
  PressKeyLines(run, 20, "PRESS <ESC> TO EXIT INSTALLATION", "PRESS ANY KEY TO GO ON");
  if (WaitKey(run) == key::kEsc) throw ProgramEnd{};
}

void DrawForm(Run& run) {
  ClearScreen(run);
  ResetWindowStyles(run);
  SetColor(run, 7, 1);
  DrawBox(run, 4, 2, 23, 78);
  PrintAt(run, 5, 8, "League Name :" + Fill(30));
  PrintAt(run, 7, 8, "Commissioner's Name :" + Fill(30));
  PrintAt(run, 9, 8, "Number of Teams in League : " + Fill(2));
  PrintAt(run, 11, 8, "Disk Drive & Directory for Team Data  " + Fill(30));
  PrintAt(run, 13, 8, "Length of Standard Player Contract :" + Fill(1) + " years");
  PrintAt(run, 15, 8, "Team Spending Limit :$" + Fill(4));
  PrintAt(run, 17, 8, "Fee for Player Trades (per player) :$" + Fill(4));
  PrintAt(run, 19, 8, "Fee for Free Agent Signings :$" + Fill(4));
  PrintAt(run, 21, 8, "Fee for Roster Moves :$" + Fill(4));
  if (run.DraftLeague == 1) {
    PrintAt(run, 15, 29, "DRAFT LEAGUE");
    PrintAt(run, 17, 44, "DRAFT LEAGUE");
    PrintAt(run, 19, 37, "DRAFT LEAGUE");
    PrintAt(run, 21, 30, "DRAFT LEAGUE");
  }
}

int AskTeamCount(Run& run, Answers& a, int& move) {
  run.HelpTopic = 3;
  for (;;) {
    EditField(run, a.teams, 9, 36, 2, move);
    double n = NumberFromText(a.teams);
    if (n >= 2 && n <= 15) return static_cast<int>(std::round(n));
    a.teams.clear();
    MessageUntilKey(run, 10, 32, {"From 2 to 15 Teams Please"}, 3);
    run.HelpTopic = 3;
  }
}

// Completes a bare diskette letter: "A" and "A:" become "A:\".
std::string CompletedPath(std::string path) {
  if (path == "A" || path == "B") return path + ":\\";
  if (path == "A:" || path == "B:") return path + "\\";
  return path;
}

void AskDataPath(Run& run, Answers& a, int teams, int& move) {
  a.dataPath = run.StartDirectory;
  for (;;) {
    run.HelpTopic = 6;
    EditField(run, a.dataPath, 11, 46, 30, move);
    std::string path = CompletedPath(UpperCase(Stripped(a.dataPath)));
    PrintAt(run, 11, 46, path);
    if (!path.empty() && (path[0] == 'A' || path[0] == 'B') && path[0] != CurrentDrive(run)[0]) {
      ResetWindowStyles(run);
      run.NoticeStyle.top = 12;
      run.NoticeStyle.left = 32;
      Windows(run, run.NoticeStyle, {"Insert Data Disk in Drive " + path, "    and Press Any Key"});
      WaitKey(run);
      CloseWindow(run);
    }
    run.NoticeStyle.top = 12;
    run.NoticeStyle.left = 32;
    Windows(run, run.NoticeStyle, {"Checking Drive...Please Stand By"});
    int failed = path.empty() ? fault::kPathNotFound : ChangeDirectory(run, path);
    CloseWindow(run);
    a.dataPath = run.StartDirectory;
    if (failed) {
      MessageUntilKey(run, 12, 24, {"ERROR - Not A Valid Path"}, 7);
      continue;
    }
    if (DiskFreeSpace(run, path).freeBytes < static_cast<uint64_t>(InstallationRoom(teams))) {
      MessageUntilKey(run, 12, 24,
                 {"Insufficient disk space on drive " + path.substr(0, 1) + ":", "      Press <F1> for help "}, 8);
      continue;
    }
    run.DataPath = path;
    ChangeDirectory(run, run.StartDirectory);
    return;
  }
}

void ConfigurationForm(Run& run, Answers& a) {
  DrawForm(run);
  if (run.DraftLeague == 1) a.limit = a.tradeFee = a.agentFee = a.moveFee = "0";
  int item = 1;
  int teams = 0;
  for (;;) {
    int move = 1;
    switch (item) {
      case 1: run.HelpTopic = 1; EditField(run, a.leagueName, 5, 21, 30, move); break;
      case 2: run.HelpTopic = 1; EditField(run, a.commissioner, 7, 29, 30, move); break;
      case 3: teams = AskTeamCount(run, a, move); break;
      case 4: AskDataPath(run, a, teams, move); break;
      case 5: run.HelpTopic = 9; EditField(run, a.contract, 13, 44, 1, move); break;
      case 6:
        if (run.DraftLeague == 1) {
          item = 10;  // no money in a draft league
          continue;
        }
        run.HelpTopic = 10;
        EditField(run, a.limit, 15, 30, 4, move);
        break;
      case 7: run.HelpTopic = 11; EditField(run, a.tradeFee, 17, 45, 4, move); break;
      case 8: run.HelpTopic = 12; EditField(run, a.agentFee, 19, 38, 4, move); break;
      case 9: run.HelpTopic = 13; EditField(run, a.moveFee, 21, 31, 4, move); break;
      case 10: {
        run.HelpTopic = 25;
        int answer = 1;
        Verify(run, 14, 50, "Is Data Correct?", "", answer);
        if (answer == 1) {
          run.TeamCount = static_cast<int16_t>(teams);
          return;
        }
        item = 1;
        continue;
      }
    }
    item += move;
    if (item < 1 || item > 10) item = 1;
  }
}

void AskExpansion(Run& run) {
  ClearScreen(run);
  SetColor(run, 15, 1);
  DrawBox(run, 3, 2, 24, 78);
  PrintLines(run, 6, 10,
             {"During the regular season Brantor rosters consist of",
              "24  'active' and 6 'reserve' players. Some leagues like to",
              "expand their rosters so that all 30 players become 'active'",
              "begining September 1st simulating the September Roster ",
              "Expansion in the Major Leagues. If you choose this option",
              "Brantor will automatically 'activate' all 30 of your ",
              "roster spots on September 1st and they will remain active", "until the season ends."});
  run.HelpTopic = 94;
  int answer = 2;
  Verify(run, 15, 27, "Do You Want a September", "Roster Expansion?", answer);
  run.ExpansionDay = answer == 1
                         ? static_cast<int16_t>(DayOfYear(run, "09/01/" + std::to_string(run.CurrentYear)) - 1)
                         : static_cast<int16_t>(400);
}

void WriteConfiguration(Run& run, const Answers& a) {
  SetColor(run, 7, 1);
  LeagueConfig& c = run.Config;
  c.DraftLeague = run.DraftLeague;
  c.DataPath = run.DataPath;
  c.SpendingLimit = run.SpendingLimit = static_cast<float>(NumberFromText(a.limit));
  c.TradeFee = run.TradeFee = static_cast<float>(NumberFromText(a.tradeFee));
  c.FreeAgentFee = run.FreeAgentFee = static_cast<float>(NumberFromText(a.agentFee));
  c.RosterMoveFee = run.RosterMoveFee = static_cast<float>(NumberFromText(a.moveFee));
  c.ContractYears = run.ContractYears = RoundedNumber(a.contract);
  c.Reserved = 0;
  c.ExpansionDay = run.ExpansionDay;
  run.ConfigFile = RecordFile(run.drives, "brntr.cfg", LeagueConfig::kSize);
  run.ConfigFile.Write(1, Pack(c));
  run.TitleLine = Trimmed(a.leagueName) + "    Commissioner: " + Trimmed(a.commissioner);
}

void TeamInstallationNotice(Run& run) {
  ClearScreen(run);
  DrawBox(run, 3, 2, 24, 78);
  NoticeTitle(run, "Team Installation");
  SetColor(run, 15, 1);
  PrintLines(run, 8, 14,
             {"The final step in Brantor Installation is to", "input the name of the owners in your league and",
              "the names of their teams. As in previous screens", "the editing keys apply. If you need help with ",
              "editing, press <F1>."});
  PressKeyLines(run, 20, nullptr, "PRESS ANY KEY TO GO ON");
  WaitKey(run);
}

void CreateManagementFile(Run& run, const Answers& a) {
  run.MgmtFile = RecordFile(run.drives, "mgmt.dat", TeamRecord::kSize);
  MakeFreeSlot(run);
  for (int slot = 1; slot <= kTeamSlots; ++slot) WriteTeam(run, slot);
  run.Header = LeagueHeader{};
  run.Header.LeagueName = a.leagueName;
  run.Header.CommissionerName = a.commissioner;
  run.Header.PrizeFund = 0;
  run.Header.DraftHeld = 0;
  run.Header.LeagueState = "00";
  WriteHeader(run);
}

void InstallTeams(Run& run) {
  for (int t = 1; t <= run.TeamCount; ++t) {
    run.TeamNames[t].clear();
    run.OwnerNames[t].clear();
    ClearScreen(run);
    TeamNameEntry(run, t);
    WriteNewRoster(run, t);
    ReadTeam(run, t);
    run.Team.AmountDue = NumberText(0.0f);
    WriteTeam(run, t);
  }
}

void Completion(Run& run) {
  CloseTeamFile(run);
  run.MgmtFile.Close();
  run.ConfigFile.Close();
  ClearScreen(run);
  run.KeyStyle.top = 10;
  run.KeyStyle.left = 20;
  Windows(run, run.KeyStyle,
          {CenterText("INSTALLATION COMPLETE", 39),
           CenterText(run.DraftLeague == 1 ? "Select PLAYER DRAFT from Commissioner's"
                                           : "Select PLAYER AUCTION from Commissioner's",
                      39),
           CenterText("Options to choose your league's players", 39)},
          "", " Press Any Key ");
  CloseWindow(run);
  EnterDirectory(run, run.StartDirectory, run.DataPath);
}

}  // namespace

void TeamNameEntry(Run& run, int n) {
  SetColor(run, 7, 1);
  DrawBox(run, 8, 17, 14, 63);
  DrawBox(run, 13, 30, 15, 50);
  PrintAt(run, 14, 31, CenterText("Team" + NumberText(static_cast<float>(n)) + " of" +
                                      NumberText(static_cast<float>(run.TeamCount)),
                                  19));
  PrintAt(run, 9, 19, "Team Name    " + Fill(30));
  PrintAt(run, 11, 19, "Owner's Name " + Fill(30));
  int item = 1;
  for (;;) {
    int move = 1;
    if (item == 1) {
      run.HelpTopic = 1;
      run.TeamNames[n] = EditField(run, run.TeamNames[n], 9, 32, 30, move);
    } else if (item == 2) {
      run.HelpTopic = 1;
      run.OwnerNames[n] = EditField(run, run.OwnerNames[n], 11, 32, 30, move);
    } else {
      run.HelpTopic = 25;
      int answer = 1;
      Verify(run, 16, 28, "Is Data Correct?", "", answer);
      if (answer == 1) break;
      item = 1;
      continue;
    }
    item += move;
    if (item < 1 || item > 3) item = 1;
  }
  ReadTeam(run, n);
  run.Team.TeamName = run.TeamNames[n];
  run.Team.OwnerName = run.OwnerNames[n];
  WriteTeam(run, n);
}

void Installation(Run& run) {
  run.ModuleName = "Set up";
  Welcome(run);
  OfferInstructions(run);
  ChooseLeagueType(run);
  ResetWindowStyles(run);
  ConfigurationNotice(run);
  Answers answers;
  ConfigurationForm(run, answers);
  AskExpansion(run);
  WriteConfiguration(run, answers);
  ClearScreen(run);
  EnterDirectory(run, run.DataPath, run.StartDirectory);
  TeamInstallationNotice(run);
  CreateManagementFile(run, answers);
  InstallTeams(run);
  Completion(run);
}
