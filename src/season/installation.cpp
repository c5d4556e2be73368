#include "season/installation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/colors.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "rules/categories.h"
#include "rules/expansion_day.h"
#include "rules/scoring.h"
#include "rules/standings_history.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/data_path.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/form.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/printer_check.h"
#include "ui/screen_frame.h"
#include "ui/split_line.h"
#include "ui/window.h"
#include "values/money.h"
#include "values/numbers.h"

namespace {

// The most lines of the instructions that go to the printer; a longer text is printed up to here
// and the rest dropped.
constexpr int kMaxInstructionLines = 5000;

// What the configuration form collects.
struct Answers {
  std::string leagueName, commissioner, teams, dataPath;
  std::string contract = "3", limit = "350", tradeFee = "5", agentFee = "10", moveFee = "0";
};

std::string Fill(int width) { return std::string(static_cast<size_t>(width), kFillChar); }

// The value is clamped before the cast because converting a double outside the range of int16_t is
// undefined. A text of 40000 therefore gives 32767.
int16_t RoundedNumber(const std::string& text) {
  double v = std::round(NumberFromText(text));
  return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// The two screens that ESC leaves: the light cyan lines at the bottom.
void PressKeyLines(Ui& ui, int row, const char* escLine, const char* goLine) {
  SetColor(ui, color::kLightCyan, color::kBlack);
  if (escLine) PrintAt(ui, row, 20, CenterText(escLine, 40));
  // Without an ESC line this one moves up into its row, so a notice that offers no way out shows
  // no gap.
  PrintAt(ui, row + (escLine ? 1 : 0), 20, CenterText(goLine, 40));
}

// A title in a notice window over a frame box.
void NoticeTitle(Ui& ui, const std::string& title) { Windows(ui, NoticeStyle().At(4, 20), {CenterText(title, 38)}); }

void PrintLines(Ui& ui, int row, int col, const std::vector<std::string>& lines) {
  for (const auto& line : lines) PrintAt(ui, row++, col, line);
}

void Welcome(Ui& ui) {
  ClearScreen(ui);
  SetColor(ui, color::kWhite, color::kBlue);
  DrawBox(ui, 3, 2, 24, 78);
  NoticeTitle(ui, "Brantor Installation");
  SetColor(ui, color::kWhite, color::kBlue);
  PrintLines(ui, 8, 6,
             {"Brantor Installation is a one time procedure that only takes",
              "takes a few minutes. Once Brantor is installed it will run for",
              "as many seasons as your league is in existence without needing", "to be installed again."});
  PrintLines(ui, 13, 6, {"Before you begin installation you should know the answers to the", "following questions"});
  PrintLines(ui, 15, 10,
             {"How many teams will be in your league?", "What are the owners names and the names of their teams?",
              "Will this be a draft or auction league? (press <F1> for explanation)",
              "If this is an auction league, what fees will your league charge for ",
              "player trades, free agent signings and roster moves?",
              "Will your league have a September Roster Expansion?"});
  PressKeyLines(ui, 22, "Press <ESC> to Exit Installation", "Press Any Key To Go On");
  SetColor(ui, color::kGrey, color::kBlue);
  // ESC leaves the whole installation by exception. The change is not open yet, so there is
  // nothing to undo.
  if (WaitKeyAfterHelp(ui, topic::kLeagueType) == key::kEsc) throw ProgramEnd{};
}

// When the instructions file is absent the question is not asked, and the printer is checked only
// after an answer of 1.
void OfferInstructions(Ui& ui, League& league) {
  if (!FileExists(league.drives, "BrNtr.Doc")) return;
  ClearScreen(ui);
  int answer = 1;
  Verify(ui, 8, 27, "Print Out Instructions", "For Brantor?", answer, topic::kInstructions);
  if (answer != 1) return;
  PrinterCheck(ui);
  std::vector<std::string> lines = ReadTextFile(league.drives, "brntr.doc");
  PrintJob job(ui.host.printer);
  for (size_t i = 0; i < lines.size() && i < kMaxInstructionLines; ++i) job.Line(lines[i]);
  job.Close();
}

void ChooseLeagueType(Ui& ui, LeagueConfig& config) {
  ClearScreen(ui);
  PrintAt(ui, 18, 20, "Press F1 for Explanation of League Types");
  // The choice starts at 2, Auction. The configuration keeps a draft league as 1 and an auction
  // league as 0, not as the numbers of the choices.
  int choice = 2;
  Choose(ui, "Choose League Type", "Draft", "Auction", choice, topic::kLeagueType);
  config.DraftLeague = choice == 1 ? 1 : 0;
  CloseAllWindows(ui);
}

// The clubs the league's players come from: today's 30 or the 26 of the
// seasons 1977 to 1992, which every league installed before had.
const ClubTable& ChooseClubTable(Ui& ui) {
  ClearScreen(ui);
  PrintAt(ui, 18, 10, "Today's  the 30 clubs of today's American and National Leagues");
  PrintAt(ui, 19, 10, "1977-92  the 26 clubs of the 1977 to 1992 seasons");
  PrintAt(ui, 21, 20, "Press F1 for Explanation of Major League Clubs");
  int choice = 1;
  Choose(ui, "Major League Clubs", "Today's", "1977-92", choice, topic::kClubTable);
  CloseAllWindows(ui);
  // The table is only picked here. Installation holds the reference and writes the table later,
  // inside the change.
  return choice == 1 ? ClubTable::Today() : ClubTable::Original();
}

// A question that a menu answers, drawn as the league editor's menu: its
// title in a box, the menu hanging from it, a line on each answer below it
// and how to get help.
struct MenuQuestion {
  const char* title;
  std::vector<std::string> items;
  std::vector<std::string> lines;  // a line on each answer, from row 17 (three at most)
  const char* helpLine;
  int helpTopic;
};

// The answer chosen, 1 to the number of items, or kMenuEscape.
int AskByMenu(Ui& ui, const MenuQuestion& q, int start) {
  ClearScreen(ui);
  DrawBox(ui, 8, 25, 10, 55);
  PrintAt(ui, 9, 26, CenterText(q.title, 29));
  PrintLines(ui, 17, 10, q.lines);
  PrintAt(ui, 21, 20, q.helpLine);
  size_t widest = 0;
  for (const std::string& item : q.items) widest = std::max(widest, item.size());
  // Each item with two blanks each side, a margin and the frame each side.
  const int width = static_cast<int>(widest) + 8;
  const int outcome = Menu(ui, MenuStyle().At(10, 25 + (31 - width) / 2).WithFrame(FrameType::DoubleTee), q.items,
                           {.start = start, .helpTopic = q.helpTopic})
                          .outcome;
  CloseAllWindows(ui);
  return outcome;
}

enum ScoringAnswer { kOriginal = 1, kFiveByFive, kOwnList };

const MenuQuestion& ScoringQuestion() {
  static const MenuQuestion q{
      "League Scoring",
      {"Original 4 x 4", "5 x 5", "Your Own List"},
      {"Original 4 x 4  W SV ERA ratio, AVG HR RBI SB: Brantor's first eight",
       "5 x 5           W SV K ERA WHIP, AVG HR R RBI SB: as most play today",
       "Your Own List   2 to 14 of the " + std::to_string(kCatalogueSize) + " categories Brantor knows"},
      "Press F1 for Explanation of League Scoring",
      topic::kScoring};
  return q;
}

const MenuQuestion& PointsQuestion() {
  static const MenuQuestion q{"Points For A Place",
                              {"16 - Place", "Teams - Place + 1"},
                              {"16 - Place         the first earns 15 points, the last of 12 teams 4",
                               "Teams - Place + 1  the first of 12 teams earns 12 points, the last 1"},
                              "Press F1 for Explanation of the Points",
                              topic::kPointsRule};
  return q;
}

// The short names of one side of the catalogue, in its order.
std::string CatalogueLine(StatSide side) {
  std::string names;
  for (const CategoryRule& rule : kCategoryCatalogue)
    if (rule.side == side) names += (names.empty() ? "" : " ") + std::string(rule.name);
  return names;
}

void DrawOwnList(Ui& ui) {
  ClearScreen(ui);
  DrawBox(ui, 3, 2, 24, 78);
  NoticeTitle(ui, "The League's Categories");
  SetColor(ui, color::kWhite, color::kBlue);
  PrintLines(ui, 7, 6,
             {"Type the categories your league scores, as short names with commas",
              "between them in the order the standings are to show them, for example",
              "R,HR,RBI,SB,OBP,W,SV,K,ERA,WHIP: 2 to 14 of them, batting and pitching."});
  PrintAt(ui, 11, 6, "Batting   " + CatalogueLine(StatSide::kBatting));
  PrintAt(ui, 12, 6, "Pitching  " + CatalogueLine(StatSide::kPitching));
  PrintAt(ui, 14, 6, "Press <F1> to see what each one counts.");
  PrintAt(ui, 17, 6, "Categories " + Fill(60));
  PressKeyLines(ui, 21, nullptr, "Press <ESC> To Go Back To The Choice");
  SetColor(ui, color::kGrey, color::kBlue);
}

// The categories of a list of the league's own, asked until the list can
// be scored; false when Esc goes back to the choice.
bool TypeOwnList(Ui& ui, std::string& list, Scoring& scoring) {
  DrawOwnList(ui);
  for (;;) {
    int exit = 0;
    const std::string typed = EditField(ui, list, 17, 17, 60, exit, topic::kOwnCategories);
    if (exit == kFieldEscape) return false;
    Scoring own;
    std::string why;
    try {
      own.categories = CategoriesOf(typed);
      why = ScoringRefusal(own);
    } catch (const ScoringError& e) {
      why = e.message;
    }
    if (why.empty()) {
      scoring.categories = own.categories;
      return true;
    }
    std::vector<std::string> lines = {"This List Cannot Be Scored:"};
    for (const std::string& line : LinesAtBlanks(why, 60, 4)) lines.push_back(line);
    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    // Centred: a window is its widest line with a blank and the frame each side.
    Refuse(ui, 18, 41 - static_cast<int>(widest + 4) / 2, lines, topic::kOwnCategories);
  }
}

// The league's scoring: the original 4 x 4 (chosen first for a league of
// the original clubs), 5 x 5 (for today's) or a list of its own, then the
// points a place earns, the original's or as many as the teams. Esc on the
// points goes back to the scoring. The minimums are the verb's to set.
Scoring ChooseScoring(Ui& ui, bool originalClubs) {
  int answer = originalClubs ? kOriginal : kFiveByFive;
  std::string list;
  for (;;) {
    const int chosen = AskByMenu(ui, ScoringQuestion(), answer);
    if (chosen == kMenuEscape) continue;  // a question of the installation is answered
    answer = chosen;
    Scoring scoring = answer == kOriginal ? OriginalScoring() : FiveByFive();
    if (answer == kOwnList && !TypeOwnList(ui, list, scoring)) continue;
    const int points = AskByMenu(ui, PointsQuestion(), answer == kOriginal ? 1 : 2);
    if (points == kMenuEscape) continue;
    scoring.points = points == 1 ? PointsRule::kOriginal : PointsRule::kTeams;
    return scoring;
  }
}

void ConfigurationNotice(Ui& ui) {
  ClearScreen(ui);
  DrawBox(ui, 3, 2, 24, 78);
  PrintLines(ui, 5, 8,
             {"The next step in Brantor installation is to create the configuration",
              "file BrNTR.CFG. You will be asked for the name of your league, the ",
              "name of your league's commissioner, the number of teams in your",
              "league, and the fees your league will charge for player trades, free",
              "agent signings and roster moves."});
  PrintLines(ui, 11, 8,
             {"When you make responses to these questions you may use WordStar",
              "style editing commands to edit or change. If you need help with",
              "editing or in moving around the screen press <F1>."});
  PrintLines(
      ui, 15, 8,
      {"Should you decide to re-configure your league just delete the file", "BrNTR.CFG from the startup directory."});
  PressKeyLines(ui, 20, "PRESS <ESC> TO EXIT INSTALLATION", "PRESS ANY KEY TO GO ON");
  if (WaitKey(ui) == key::kEsc) throw ProgramEnd{};
}

// Draws the labels and blanks that ConfigurationForm's fields are laid over, so the rows, columns
// and widths of the two must agree. "League Name :" is 13 characters from column 8, which puts its
// field at column 21. A label that changes length needs its field moved with it.
void DrawForm(Ui& ui, bool draft) {
  ClearScreen(ui);
  SetColor(ui, color::kGrey, color::kBlue);
  DrawBox(ui, 4, 2, 23, 78);
  PrintAt(ui, 5, 8, "League Name :" + Fill(30));
  PrintAt(ui, 7, 8, "Commissioner's Name :" + Fill(30));
  PrintAt(ui, 9, 8, "Number of Teams in League : " + Fill(2));
  PrintAt(ui, 11, 8, "Disk Drive & Directory for Team Data  " + Fill(30));
  PrintAt(ui, 13, 8, "Length of Standard Player Contract :" + Fill(1) + " years");
  PrintAt(ui, 15, 8, "Team Spending Limit :$" + Fill(4));
  PrintAt(ui, 17, 8, "Fee for Player Trades (per player) :$" + Fill(4));
  PrintAt(ui, 19, 8, "Fee for Free Agent Signings :$" + Fill(4));
  PrintAt(ui, 21, 8, "Fee for Roster Moves :$" + Fill(4));
  // The form of a draft league has no money fields. The words start on the dollar sign and cover
  // the blanks after it: "Team Spending Limit :$" has its sign at column 29.
  if (draft) {
    PrintAt(ui, 15, 29, "DRAFT LEAGUE");
    PrintAt(ui, 17, 44, "DRAFT LEAGUE");
    PrintAt(ui, 19, 37, "DRAFT LEAGUE");
    PrintAt(ui, 21, 30, "DRAFT LEAGUE");
  }
}

// The number of teams as typed, into `teams`; false (the field emptied and
// the user told) outside 2 to 15.
bool TakeTeamCount(Ui& ui, std::string& text, int& teams) {
  double n = NumberFromText(text);
  // The range is tested before the rounding: 1.6 is refused though it would round to 2, and a
  // number that passes cannot be rounded out of the range.
  if (n >= 2 && n <= 15) {
    teams = static_cast<int>(std::round(n));
    return true;
  }
  // A refused count leaves `teams` as it was; only the text is emptied.
  text.clear();
  MessageUntilKey(ui, 10, 32, {"From 2 to 15 Teams Please"}, topic::kTeamCount);
  return false;
}

// A money item as typed: empty (none), or an amount of 0 or more in digits
// and a point. A negative or garbled amount would upset every account.
bool AcceptableAmount(const std::string& text) {
  bool digit = false, point = false;
  for (char c : Stripped(text)) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == '.' && !point)
      point = true;
    else
      return false;
  }
  // "12.5", ".5" and "5." pass, while a lone "." is refused because it has no digit and is not
  // empty. A second point, a minus sign or a letter has already failed in the loop.
  return digit || Stripped(text).empty();
}

// The bytes a new league of `teams` takes on a disk of `block`-byte
// allocation blocks: every file takes whole blocks, and the record of the
// change holds all of them once more while they are written.
uint64_t RoomOnTheDisk(int teams, uint64_t block) {
  // Rounds up to whole blocks; `block` must not be 0. For 10 teams and 1024-byte blocks a roster
  // of 3520 bytes takes 4096, so the files come to 40960 + 2048 + 3072 = 46080. The record's 43576
  // bytes take 44032, and the sum is 90112.
  auto blocks = [block](uint64_t bytes) { return (bytes + block - 1) / block * block; };
  const uint64_t roster = 32 * 110, mgmt = 16 * 80, small = 200;
  uint64_t files = static_cast<uint64_t>(teams) * blocks(roster) + blocks(mgmt) + 3 * blocks(small);
  uint64_t record = blocks(static_cast<uint64_t>(teams) * (roster + 300) + mgmt + 4096);
  return files + record;
}

// Completes a bare diskette letter: "A" and "A:" become "A:\".
std::string CompletedPath(std::string path) {
  // The caller has already put the path in upper case, so a typed "a" is completed too. Other
  // drive letters are left as typed.
  if (path == "A" || path == "B") return path + ":\\";
  if (path == "A:" || path == "B:") return path + "\\";
  return path;
}

// The data path as typed, checked for a folder with room for a league of
// `teams` and kept in the league's DataPath; false (the user told) when it
// is not one. The field goes back to the start-up directory either way.
bool TakeDataPath(Ui& ui, League& league, std::string& text, int teams) {
  std::string path = CompletedPath(UpperCase(Stripped(text)));
  // Shows the completed path and blanks the rest of the field. The min keeps the count from going
  // below 0 for a path over 30 characters, which Fill would turn into an enormous size.
  PrintAt(ui, 11, 46, path + Fill(30 - std::min<int>(30, static_cast<int>(path.size()))));
  if (!path.empty() && (path[0] == 'A' || path[0] == 'B') && path[0] != CurrentDrive(league.drives)[0]) {
    Windows(ui, NoticeStyle().At(12, 32), {"Insert Data Disk in Drive " + path, "    and Press Any Key"});
    WaitKey(ui);
    CloseWindow(ui);
  }
  Windows(ui, NoticeStyle().At(12, 32), {"Checking Drive...Please Stand By"});
  // Changing into the folder is itself the test that it exists. An empty path counts as not found
  // without a try.
  int failed = path.empty() ? fault::kPathNotFound : ChangeDirectory(league.drives, path);
  // A path without its drive and root is the folder just found, written out whole.
  std::string drive = path.size() >= 2 && path[1] == ':' ? path.substr(0, 1) : "";
  // "C:LEAGUE" has no backslash in third place and is replaced by the full path, while "C:\LEAGUE"
  // stays as typed. This has to happen while the folder just entered is still the current one.
  if (!failed && (drive.empty() || path.size() < 3 || path[2] != '\\'))
    path = UpperCase(CurrentDirectory(league.drives, drive));
  CloseWindow(ui);
  text = league.StartDirectory;
  if (failed) {
    MessageUntilKey(ui, 12, 24, {"ERROR - Not A Valid Path"}, topic::kPathNotValid);
    return false;
  }
  // The larger of two estimates is asked for: a flat figure per team, and one that knows the
  // disk's block size. For 10 teams and 1024-byte blocks they are 39700 and 90112, so 90112 bytes
  // must be free.
  uint64_t room = std::max<uint64_t>(static_cast<uint64_t>(InstallationRoom(teams)),
                                     RoomOnTheDisk(teams, BlockSize(league.drives, path)));
  if (DiskFreeSpace(league.drives, path).freeBytes < room) {
    MessageUntilKey(ui, 12, 24,
                    {"Insufficient disk space on drive " + path.substr(0, 1) + ":", "      Press <F1> for help "},
                    topic::kDiskSpace);
    return false;
  }
  // The rest of the form and the writing of the configuration run from the start-up directory;
  // Installation enters the data directory later.
  ChangeDirectory(league.drives, league.StartDirectory);
  league.DataPath = path;
  return true;
}

// A money item of the form, its amount checked as it is left (Esc keeps
// the amount it had).
FormField AmountField(Ui& ui, int row, int col, std::string& text, int helpTopic) {
  return {.row = row,
          .col = col,
          .width = 4,
          .text = &text,
          .helpTopic = helpTopic,
          .check =
              [&ui, helpTopic](std::string& typed, int move) {
                if (move == kFieldEscape || AcceptableAmount(typed)) return true;
                PlayTune(ui.host, 1);
                MessageUntilKey(ui, 12, 22, {"Please Type An Amount Of 0 Or More"}, helpTopic);
                return false;
              },
          .number = true};
}

// Returns the number of teams.
int ConfigurationForm(Ui& ui, League& league, Answers& a) {
  const bool draft = league.Config.DraftLeague == 1;
  DrawForm(ui, draft);
  if (draft) a.limit = a.tradeFee = a.agentFee = a.moveFee = "0";
  a.dataPath = league.StartDirectory;
  int teams = 0;
  std::vector<FormField> fields = {
      {5, 21, 30, &a.leagueName, topic::kNames},
      {7, 29, 30, &a.commissioner, topic::kNames},
      {.row = 9,
       .col = 36,
       .width = 2,
       .text = &a.teams,
       .helpTopic = topic::kTeamCount,
       .check = [&](std::string& text, int) { return TakeTeamCount(ui, text, teams); },
       .number = true},
      {11, 46, 30, &a.dataPath, topic::kDataPath,
       [&](std::string& text, int) { return TakeDataPath(ui, league, text, teams); }},
      {.row = 13, .col = 44, .width = 1, .text = &a.contract, .helpTopic = topic::kContractLength, .number = true}};
  if (!draft) {  // no money in a draft league
    fields.push_back(AmountField(ui, 15, 30, a.limit, topic::kSpendingLimit));
    fields.push_back(AmountField(ui, 17, 45, a.tradeFee, topic::kTradeFee));
    fields.push_back(AmountField(ui, 19, 38, a.agentFee, topic::kFreeAgentFee));
    fields.push_back(AmountField(ui, 21, 31, a.moveFee, topic::kRosterMoveFee));
  }
  RunForm(ui, fields, {.confirm = [&ui] { return DataCorrect(ui, 14, 50, false); }});
  return teams;
}

int16_t AskExpansion(Ui& ui) {
  ClearScreen(ui);
  SetColor(ui, color::kWhite, color::kBlue);
  DrawBox(ui, 3, 2, 24, 78);
  PrintLines(ui, 6, 10,
             {"During the regular season Brantor rosters consist of",
              "24  'active' and 6 'reserve' players. Some leagues like to",
              "expand their rosters so that all 30 players become 'active'",
              "begining September 1st simulating the September Roster ",
              "Expansion in the Major Leagues. If you choose this option",
              "Brantor will automatically 'activate' all 30 of your ",
              "roster spots on September 1st and they will remain active", "until the season ends."});
  // The answer starts at 2, which means no expansion; only 1 stores a day, worked out for the
  // current year.
  int answer = 2;
  Verify(ui, 15, 27, "Do You Want a September", "Roster Expansion?", answer, topic::kYesNoQuestion);
  return answer == 1 ? ExpansionDayOf(ui.today.CurrentYear) : kNoExpansion;
}

void WriteConfiguration(Ui& ui, Change& change, const Answers& a) {
  League& league = change.league();
  SetColor(ui, color::kGrey, color::kBlue);
  LeagueConfig& c = league.Config;
  c.DataPath = league.DataPath;
  c.SpendingLimit = static_cast<float>(NumberFromText(a.limit));
  c.TradeFee = static_cast<float>(NumberFromText(a.tradeFee));
  c.FreeAgentFee = static_cast<float>(NumberFromText(a.agentFee));
  c.RosterMoveFee = static_cast<float>(NumberFromText(a.moveFee));
  c.ContractYears = RoundedNumber(a.contract);
  c.KeptSalariesSeason = 0;
  WriteConfig(change, c);
  ui.TitleLine = Trimmed(a.leagueName) + "    Commissioner: " + Trimmed(a.commissioner);
}

void TeamInstallationNotice(Ui& ui) {
  ClearScreen(ui);
  DrawBox(ui, 3, 2, 24, 78);
  NoticeTitle(ui, "Team Installation");
  SetColor(ui, color::kWhite, color::kBlue);
  PrintLines(ui, 8, 14,
             {"The final step in Brantor Installation is to", "input the name of the owners in your league and",
              "the names of their teams. As in previous screens", "the editing keys apply. If you need help with ",
              "editing, press <F1>."});
  PressKeyLines(ui, 20, nullptr, "PRESS ANY KEY TO GO ON");
  WaitKey(ui);
}

// An earlier league in the data directory leaves nothing behind: its log,
// report, standings and their history, draft, scoring, extra statistics and
// spare rosters go.
void ClearEarlierLeague(Change& change) {
  League& league = change.league();
  for (const char* name : {"transact.dat", "news.dat", "standing.tmp", "standing.dat", "Draft.Dat", "FreeAgnt.tmp",
                           kHistoryFile, kScoringFile, kExtraStatsFile, kPlayerIdsFile})
    if (LeagueFileExists(league, name)) RemoveLeagueFile(change, name);
  for (int t = league.TeamCount + 1; t <= kTeamSlots; ++t)
    if (TeamFileExists(league, t)) RemoveLeagueFile(change, TeamFileName(t));
}

void CreateManagementFile(Change& change, const Answers& a) {
  League& league = change.league();
  TouchFile(change, "mgmt.dat").content.clear();  // a new file, whatever stood there
  for (int slot = 1; slot <= kTeamSlots; ++slot) WriteTeam(change, slot, FreeSlot(league.Config.SpendingLimit));
  LeagueHeader h;
  h.LeagueName = a.leagueName;
  h.CommissionerName = a.commissioner;
  h.PrizeFund = 0;
  h.DraftHeld = 0;
  SetLeagueState(h, LeagueState::Installed());
  WriteHeader(change, h);
}

void InstallTeams(Ui& ui, Change& change) {
  League& league = change.league();
  for (int t = 1; t <= league.TeamCount; ++t) {
    league.TeamNames[t].clear();
    league.OwnerNames[t].clear();
    ClearScreen(ui);
    TeamNameEntry(ui, change, t);
    WriteNewRoster(change, t);
    TeamRecord team = ReadTeam(league, t);
    SetAmountDue(team, Cents{});
    WriteTeam(change, t, team);
  }
}

void Completion(Ui& ui, League& league) {
  ClearScreen(ui);
  Windows(ui, KeyStyle().At(10, 20),
          {CenterText("INSTALLATION COMPLETE", 39),
           CenterText(league.IsDraftLeague() ? "Select PLAYER DRAFT from Commissioner's"
                                             : "Select PLAYER AUCTION from Commissioner's",
                      39),
           CenterText("Options to choose your league's players", 39)},
          "", " Press Any Key ");
  CloseWindow(ui);
  // Goes back from the data directory to the start-up directory, the reverse of the move
  // Installation made before the team screens.
  EnterDirectory(league.drives, league.StartDirectory, league.DataPath);
}

}  // namespace

bool TeamNameEntry(Ui& ui, Change& change, int n, const char* leave) {
  League& league = change.league();
  SetColor(ui, color::kGrey, color::kBlue);
  DrawBox(ui, 8, 17, 14, 63);
  DrawBox(ui, 13, 30, 15, 50);
  PrintAt(
      ui, 14, 31,
      CenterText("Team" + NumberText(static_cast<float>(n)) + " of" + NumberText(static_cast<float>(league.TeamCount)),
                 19));
  PrintAt(ui, 9, 19, "Team Name    " + Fill(30));
  PrintAt(ui, 11, 19, "Owner's Name " + Fill(30));
  // A team named "open" would end the team list at the next start.
  auto named = [&ui](std::string& name, int) {
    if (!ReadsAsEmpty(name)) return true;
    RefuseName(ui, 16, 22, false);
    return false;
  };
  FormOptions options{.confirm = [&ui] { return DataCorrect(ui, 16, 28, false); }};
  if (leave)
    options.escape = [&ui, leave] {
      int answer = 1;
      Verify(ui, 16, 28, leave, "", answer, topic::kConfirm);
      return answer == 1;
    };
  const std::string name = league.TeamNames[n], owner = league.OwnerNames[n];
  if (RunForm(ui,
              {{9, 32, 30, &league.TeamNames[n], topic::kNames, named, true},
               {11, 32, 30, &league.OwnerNames[n], topic::kNames, {}, true}},
              options) == FormEnd::kEscaped) {
    league.TeamNames[n] = name;
    league.OwnerNames[n] = owner;
    return false;
  }
  TeamRecord team = ReadTeam(league, n);
  team.TeamName = league.TeamNames[n];
  team.OwnerName = league.OwnerNames[n];
  WriteTeam(change, n, team);
  return true;
}

void Installation(Ui& ui, League& league) {
  const ModuleScope scope(ui, "Set up");
  Welcome(ui);
  OfferInstructions(ui, league);
  league.Config = LeagueConfig{};
  ChooseLeagueType(ui, league.Config);
  const ClubTable& clubs = ChooseClubTable(ui);
  const Scoring scoring = ChooseScoring(ui, clubs.IsOriginal());
  ConfigurationNotice(ui);
  Answers answers;
  league.TeamCount = static_cast<int16_t>(ConfigurationForm(ui, league, answers));
  league.Config.ExpansionDay = AskExpansion(ui);
  // From here to the last team the installation is one change: stopped on
  // the way, it leaves no half-made league.
  Change change(league, kInstallation);
  // A new league's history begins with its first change after this one.
  StartHistoryAnew(change, ItsEntry::kNone);
  WriteConfiguration(ui, change, answers);
  ClearScreen(ui);
  EnterDirectory(league.drives, league.DataPath, league.StartDirectory);
  TeamInstallationNotice(ui);
  ClearEarlierLeague(change);
  WriteClubTable(change, clubs);  // the original table removes an earlier league's club file
  CreateManagementFile(change, answers);
  InstallTeams(ui, change);
  // After the rosters, so that the extra statistics are made for them.
  WriteScoring(change, scoring);
  change.Commit();
  Completion(ui, league);
}
