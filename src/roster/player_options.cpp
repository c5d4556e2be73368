#include "roster/player_options.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/colors.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "roster/player_edit.h"
#include "roster/positions.h"
#include "roster/roster_views.h"
#include "rules/extra_stats.h"
#include "rules/reserve_rule.h"
#include "rules/scoring.h"
#include "stats/stat_input.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/position_table.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/two_menus.h"
#include "ui/window.h"
#include "values/date_text.h"
#include "values/numbers.h"

namespace {

// The values are the menu positions counted from 1, so their order must match the list of texts in
// OptionsMenu.
enum Option { kViewStats = 1, kChangePosition, kUpdateStats, kExtend, kRelease, kChangeClub, kEdit, kReturn };

// What one run of Player Options remembers between its entries.
struct Session {
  int team = 0;
  int row = 0;
  PlayerRecord player;    // his record as it now stands
  std::string name;       // as stored now, trailing blanks cut
  std::string yearsText;  // the extension field, as typed last
  int signAnswer = 1;     // "Sign This Contract?", the answer given last
  Scoring scoring;        // the league's: the extra statistics shown, entered and edited
};

std::string Team(const League& league, const Session& s) { return league.TeamNames[s.team]; }

// The player chooser over View Roster; 0 when left with Escape. Both sides
// open on the row highlighted last.
int ChoosePlayer(Ui& ui, const RosterLines& roster) {
  const WindowSpec menu = MenuStyle().WithFrame(FrameType::Blank).WithTextColors(color::kWhite, color::kBlue);
  const TwoMenuChoice choice = ChooseFromTwoMenus(
      ui, {.helpTopic = topic::kPlayerChooser, .remember = true, .escapes = true}, [&](int side, const MenuOptions& o) {
        return Menu(ui, menu.At(4, side == 0 ? 7 : 42), RosterColumn(roster, side), o);
      });
  // Item 0 means that no row was chosen and is passed on as 0, without being turned into a roster
  // row.
  return choice.item == 0 ? 0 : RosterRow(choice.side, choice.item);
}

// A row of the statistics' table: its label and each column's figure in a
// print template that stands `lead` columns left of the counts' own.
struct StatRow {
  std::string label;
  const char* pattern;
  int lead;
  std::function<double(const StatLine&)> value;
};

std::vector<StatRow> BatterRows() {
  return {{"AT BATS     :", "###", 0, [](const StatLine& v) { return v.AtBats(); }},
          {"HITS        :", "###", 0, [](const StatLine& v) { return v.Hits(); }},
          {"BATTING AVG :", ".###", 1, [](const StatLine& v) { return BattingAverage(v.AtBats(), v.Hits()); }},
          {"HOME RUNS   :", "###", 0, [](const StatLine& v) { return v.HomeRuns(); }},
          {"RBI's       :", "###", 0, [](const StatLine& v) { return v.RunsBattedIn(); }},
          {"STEALS      :", "###", 0, [](const StatLine& v) { return v.StolenBases(); }}};
}

std::vector<StatRow> PitcherRows() {
  return {{"WINS         :  ", "###", 0, [](const StatLine& v) { return v.Wins(); }},
          {"SAVES        :  ", "###", 0, [](const StatLine& v) { return v.Saves(); }},
          {"INNINGS      :  ", "###.#", 2, [](const StatLine& v) { return v.InningsPitched().Figure(); }},
          {"EARNED RUNS  :  ", "###", 0, [](const StatLine& v) { return v.EarnedRuns(); }},
          {"E.R.A.       :  ", "###.##", 3,
           [](const StatLine& v) { return EarnedRunAverage(v.InningsPitched(), v.EarnedRuns()); }},
          {"HITS ALLOWED :  ", "###", 0, [](const StatLine& v) { return v.HitsAllowed(); }},
          {"BASE ON BALLS: ", "###", 0, [](const StatLine& v) { return v.Walks(); }},
          {"RATIO        :", "###.###", 4, [](const StatLine& v) {
             return PitchingRatio(v.InningsPitched(), static_cast<int16_t>(v.HitsAllowed() + v.Walks()));
           }}};
}

// The width of the six's labels before their colon.
size_t LabelWidth(StatSide side) { return side == StatSide::kPitching ? 13 : 12; }

// An extra statistic's row, its label in the style of its side's, padded
// to `width` before the colon.
StatRow ExtraRow(const ExtraStatRule& rule, size_t width) {
  std::string label = rule.editLabel;
  if (label.size() < width) label.resize(width, ' ');
  label += rule.side == StatSide::kPitching ? ":  " : ":";
  const int slot = rule.slot;
  return {label, "###", 0, [slot](const StatLine& v) { return v.Extra(slot); }};
}

// The table's rows stand from row 14 and the box grows down to the
// screen's last row for them.
constexpr int kFirstStatRow = 14;
constexpr int kStatRowsShown = kScreenRows - kFirstStatRow;

void StatsPage(Ui& ui, League& league, const Session& s, const std::vector<StatRow>& rows) {
  const PlayerRecord& p = s.player;
  ClearScreen(ui);
  DrawBox(ui, 4, 10, std::max(22, kFirstStatRow + static_cast<int>(rows.size())), 70);
  PrintAt(ui, 5, 11, CenterText(Team(league, s), 59));
  PrintAt(ui, 6, 11, "PLAYER : " + s.name);
  PrintAt(ui, 7, 11, "POSITION : " + PositionLongName(p.Position));
  PrintAt(ui, 8, 11, "MAJOR LEAGUE TEAM : " + league.clubs.FullName(p.MlTeam));
  PrintAt(ui, 9, 11, "ACQUIRED : " + Stripped(p.Acquired));
  PrintAt(ui, 10, 11, "SALARY : ");
  PrintAt(ui, 10, 20, league.IsDraftLeague() ? "Draft League" : "$" + BareNumberText(p.Salary));
  PrintAt(ui, 11, 11, "CONTRACT :");
  PrintAt(ui, 11, 22,
          std::string(p.Guaranteed == 1 ? "Guaranteed Through" : "Through") +
              NumberText(static_cast<float>(p.ContractThrough)));
  PrintAt(ui, 12, 10, "\xC7" + std::string(59, '\xC4') + "\xB6");
  PrintAt(ui, 13, 33, " ACTIVE      INACTIVE    TOTAL");
  // Active, inactive (bench) and total of each slot.
  const StatLine columns[3] = {Active(p), Bench(p), Totals(p)};
  const int batterCols[3] = {35, 48, 59}, pitcherCols[3] = {35, 48, 58};
  const int* cols = IsPitcher(p.Position) ? pitcherCols : batterCols;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = kFirstStatRow + static_cast<int>(i);
    PrintAt(ui, row, 14, rows[i].label);
    for (int c = 0; c < 3; ++c)
      PrintAt(ui, row, cols[c] - rows[i].lead, FormatNumber(rows[i].pattern, rows[i].value(columns[c])));
  }
  WaitKey(ui);
}

// The six slots and the extra statistics the league's scoring needs, on
// one page when they fit and on a page of their own after it when not.
void ViewStats(Ui& ui, League& league, const Session& s) {
  std::vector<StatRow> rows = IsPitcher(s.player.Position) ? PitcherRows() : BatterRows();
  const StatSide side = SideOf(s.player.Position);
  const std::vector<const ExtraStatRule*> needed = ExtraStatsNeeded(s.scoring, side);
  // A label longer than the six's takes the extras to a page of their own,
  // their colons in a line there.
  size_t width = LabelWidth(side);
  for (const ExtraStatRule* rule : needed) width = std::max(width, std::string(rule->editLabel).size());
  std::vector<StatRow> extras;
  for (const ExtraStatRule* rule : needed) extras.push_back(ExtraRow(*rule, width));
  if (width == LabelWidth(side) && rows.size() + extras.size() <= static_cast<size_t>(kStatRowsShown)) {
    rows.insert(rows.end(), extras.begin(), extras.end());
    extras.clear();
  }
  StatsPage(ui, league, s, rows);
  if (!extras.empty()) StatsPage(ui, league, s, extras);
  ClearScreen(ui);
}

void ChangePosition(Ui& ui, League& league, Session& s) {
  int old = s.player.Position;
  int code = old;
  // The fee and the move of the former holder go with the player's own move.
  Change change(league, "Player Options");
  AssignPosition(ui, change, s.team, code);
  if (code != old) {
    LogTransaction(change, s.name + " moved from " + PositionShortName(old) + " to " + PositionShortName(code) +
                               " by " + Team(league, s) + " " + ShortDate(ui.today.CurrentDate));
    s.player = ReadPlayer(league, s.team, s.row);
    s.player.Position = static_cast<int16_t>(code);
    WritePlayer(change, s.team, s.row, s.player);
  }
  change.Commit();
}

void UpdateStats(Ui& ui, League& league, Session& s) {
  PlayerRecord& p = s.player;
  StatsArray totals = TotalsOf(p);
  StatInput(ui, Team(league, s), s.name, p.Position, league.clubs.FullName(p.MlTeam), totals, s.scoring);
  TakeNewTotals(p, totals, ui.today.CurrentDayOfYear, league.Config.ExpansionDay);
  Change change(league, "Player Options");
  WritePlayer(change, s.team, s.row, p);
  change.Commit();
}

void RefusalScreen(Ui& ui, const std::vector<std::string>& lines) {
  ClearScreen(ui);
  DrawBox(ui, 8, 20, 13, 60);
  // The first line goes on row 9 and the bottom border is row 13, so the box has room for four
  // lines.
  for (size_t i = 0; i < lines.size(); ++i) PrintAt(ui, 9 + static_cast<int>(i), 21, CenterText(lines[i], 39));
  WaitKey(ui);
}

// Returns false when Player Options ends (an extension of no years).
bool ExtendContract(Ui& ui, League& league, Session& s) {
  PlayerRecord& p = s.player;
  if (league.IsDraftLeague()) {
    ClearScreen(ui);
    DrawBox(ui, 8, 20, 13, 60);
    PlayTune(ui.host, 1);
    PrintAt(ui, 9, 21, CenterText("Players Cannot Be Re-Signed", 39));
    PrintAt(ui, 10, 21, CenterText("In A Draft League", 39));
    WaitKey(ui);
    return true;
  }
  if (p.Guaranteed != 0) {
    RefusalScreen(ui, {s.name, "This Player Has Previously Been Signed", "To A Guaranteed Long Term Contract And",
                       "May Not Be Re-Signed"});
    return true;
  }
  if (s.name.find('*') != std::string::npos) {
    RefusalScreen(ui, {s.name, "This Player Is Playing Out His Option", "And May Not Be Re-Signed"});
    return true;
  }
  const double raise = RoundTo(league.Config.SpendingLimit / 30.0, 0);
  ClearScreen(ui);
  DrawBox(ui, 8, 15, 14, 65);
  PrintAt(ui, 9, 21, CenterText(s.name, 39));
  PrintAt(ui, 10, 21, "Current Salary: $" + BareNumberText(p.Salary));
  PrintAt(ui, 11, 21, "How Many Years To Extend Contract (1-5): ");
  int years = 0;
  for (;;) {
    int move = 1;
    EditField(ui, s.yearsText, 11, 62, 1, move, topic::kExtensionYears, {.number = true});
    years = static_cast<int>(std::lround(NumberFromText(s.yearsText)));
    if (years > 5) {
      PlayTune(ui.host, 1);
      continue;
    }
    if (years < 1) return false;
    break;
  }
  const Cents proposed = ToCents(p.Salary) + years * ToCents(raise);
  PrintAt(ui, 12, 21, "Proposed Contract: $" + BareMoneyText(proposed) + " Per Year");
  PrintAt(ui, 13, 21, "Guaranteed through: " + NumberText(static_cast<float>(p.ContractThrough + years)));
  Verify(ui, 16, 27, "", "Sign This Contract?", s.signAnswer, topic::kYesNoQuestion);
  if (s.signAnswer != 1) return true;
  p.Salary = static_cast<float>(ToDollars(proposed));
  p.ContractThrough = static_cast<int16_t>(p.ContractThrough + years);
  p.Guaranteed = 1;
  Change change(league, "Player Options");
  WritePlayer(change, s.team, s.row, p);
  LogTransaction(change, s.name + " signed to guaranteed" + NumberText(static_cast<float>(years)) +
                             " year contract by " + Team(league, s) + " " + ShortDate(ui.today.CurrentDate));
  change.Commit();
  return true;
}

// Returns false when Player Options ends.
bool ReleasePlayer(Ui& ui, League& league, Session& s) {
  ClearScreen(ui);
  int answer = 2;
  Verify(ui, 8, 27, s.name, "Release This Player?", answer, topic::kRelease);
  if (answer != 1) return true;
  const PlayerRecord& p = s.player;
  Change change(league, "Player Options");
  if (p.Guaranteed == 1) {
    const Cents fee = ReleaseFee(p, ui.today.CurrentYear);
    ClearScreen(ui);
    DrawBox(ui, 10, 10, 14, 70);
    PrintAt(ui, 11, 11, CenterText(UpperCase(s.name) + " is under a guaranteed contract", 59));
    PrintAt(ui, 12, 21, CenterText("Before Releasing This Player", 39));
    PrintAt(ui, 13, 21, CenterText("a fee of $" + BareMoneyText(fee) + " must be paid>", 39));
    int pay = 2;
    Verify(ui, 16, 27, "Release This Player?", "", pay, topic::kReleaseFee);
    if (pay != 1) return false;
    ChargeFee(change, s.team, fee, FeeFunds::kKept);
  }
  LogTransaction(change, s.name + " released by " + Team(league, s) + " " + ShortDate(ui.today.CurrentDate));
  RetirePlayer(ui, change, s.team, s.row, ReadPlayer(league, s.team, s.row));
  change.Commit();
  return false;
}

void ChangeClub(Ui& ui, League& league, Session& s) {
  ClearScreen(ui);
  s.player.MlTeam = static_cast<int16_t>(ChooseClub(ui, league.clubs));
  Change change(league, "Player Options");
  WritePlayer(change, s.team, s.row, s.player);
  change.Commit();
}

// Returns the chosen option, or kReturn.
int OptionsMenu(Ui& ui, League& league, const Session& s) {
  ClearScreen(ui);
  DrawBox(ui, 6, 20, 9, 60);
  PrintAt(ui, 7, 21, CenterText(Team(league, s), 39));
  PrintAt(ui, 8, 21, CenterText(Stripped(s.name), 39));
  for (;;) {
    const int outcome = Menu(ui, MenuStyle().At(9, 27).WithFrame(FrameType::DoubleTee),
                             {"View Stats", "Change Position", "Update Stats", "Extend Contract", "Release Player",
                              "Change Major League Team", "Edit Player", "Return to Main Menu"},
                             {.sideExits = true, .helpBase = topic::kPlayerOptionsBase})
                            .outcome;
    // An outcome of 1 or more is the position in the list and serves directly as the option's
    // number.
    if (outcome >= 1) return outcome;
    if (outcome == kMenuEscape) return kReturn;
    CloseWindow(ui);  // a side arrow: the menu again
  }
}

}  // namespace

void RetirePlayer(Ui& ui, Change& change, int team, int row, const PlayerRecord& p) {
  League& league = change.league();
  const ModuleScope scope(ui, "Release Player");
  const int target = IsPitcher(p.Position) ? kReleasedPitchersRow : kReleasedBattersRow;
  PlayerRecord released = ReadPlayer(league, team, target);
  // Add the counting parts to the released row's totals; the innings in thirds.
  SetTotals(released, Sum(Totals(released), Active(p), IsPitcher(p.Position)));
  WritePlayer(change, team, target, released);
  WritePlayer(change, team, row, EmptyRow());
}

void PlayerOptions(Ui& ui, League& league, int team) {
  const ModuleScope scope(ui, "Player Options");
  ClearScreen(ui);
  RosterLines roster = ViewRoster(ui, league, team);
  Session s;
  s.team = team;
  s.row = ChoosePlayer(ui, roster);
  if (s.row == 0) return;
  s.player = ReadPlayer(league, s.team, s.row);
  s.name = Trimmed(s.player.PlayerName);
  if (ReadsAsEmpty(s.name)) return;
  s.scoring = ReadScoring(league);
  for (;;) {
    switch (OptionsMenu(ui, league, s)) {
      case kViewStats: ViewStats(ui, league, s); break;
      case kChangePosition: ChangePosition(ui, league, s); break;
      case kUpdateStats: UpdateStats(ui, league, s); break;
      case kExtend:
        if (!ExtendContract(ui, league, s)) return;
        break;
      case kRelease:
        if (!ReleasePlayer(ui, league, s)) return;
        break;
      case kChangeClub: ChangeClub(ui, league, s); break;
      case kEdit:
        PlayerEdit(ui, league, s.team, s.row, s.player, s.scoring);
        // A rename counts from the moment it is stored: the header, the log and the history use it.
        s.name = Trimmed(s.player.PlayerName);
        break;
      default: return;
    }
  }
}
