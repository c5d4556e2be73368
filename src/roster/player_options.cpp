#include "roster/player_options.h"

#include <cmath>
#include <vector>

#include "calendar/numbers.h"
#include "platform/sound.h"
#include "roster/player_edit.h"
#include "roster/positions.h"
#include "roster/roster_views.h"
#include "run.h"
#include "stats/stat_input.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

enum Option { kViewStats = 1, kChangePosition, kUpdateStats, kExtend, kRelease, kChangeClub, kEdit, kReturn };

// What one run of Player Options remembers between its entries.
struct Session {
  int row = 0;
  std::string name;       // as chosen, trailing blanks cut
  std::string yearsText;  // the extension field, as typed last
  int signAnswer = 1;     // "Sign This Contract?", the answer given last
};

std::string Team(Run& run) { return run.TeamNames[run.CurrentTeam]; }

// The player chooser over View Roster; 0 when left with Escape.
int ChoosePlayer(Run& run) {
  int side = 0;
  for (;;) {
    std::vector<std::string> lines(run.RosterLines.begin() + (side == 0 ? 1 : 16),
                                   run.RosterLines.begin() + (side == 0 ? 16 : 31));
    run.MenuStyle.top = 4;
    run.MenuStyle.left = static_cast<int16_t>(side == 0 ? 7 : 42);
    run.MenuStyle.frame = 0;
    run.MenuStyle.textFg = 15;
    Windows(run, run.MenuStyle, lines);
    CloseWindow(run);
    int outcome = run.MenuStyle.result;
    if (outcome >= 1) return side == 0 ? outcome : outcome + 15;
    if (outcome == kMenuEscape) return 0;
    if (outcome == kMenuLeft) side = 0;
    if (outcome == kMenuRight) side = 1;
  }
}

void PrintValue(Run& run, int row, int col, const std::string& pattern, double value) {
  PrintAt(run, row, col, FormatNumber(pattern, value));
}

void ViewStats(Run& run, const Session& s) {
  const PlayerRecord& p = run.Player;
  ClearScreen(run);
  DrawBox(run, 4, 10, 22, 70);
  PrintAt(run, 5, 11, CenterText(Team(run), 59));
  PrintAt(run, 6, 11, "PLAYER : " + s.name);
  PrintAt(run, 7, 11, "POSITION : " + (p.Position >= 1 && p.Position <= 26 ? run.PositionLongName[p.Position] : ""));
  PrintAt(run, 8, 11, "MAJOR LEAGUE TEAM : " + (p.MlTeam >= 1 && p.MlTeam <= 26 ? run.ClubFullName[p.MlTeam] : ""));
  PrintAt(run, 9, 11, "ACQUIRED : " + Stripped(p.Acquired));
  PrintAt(run, 10, 11, "SALARY : ");
  PrintAt(run, 10, 20, run.DraftLeague == 1 ? "Draft League" : "$" + WithoutLeadingBlank(NumberText(p.Salary)));
  PrintAt(run, 11, 11, "CONTRACT :");
  PrintAt(run, 11, 22, std::string(p.Guaranteed == 1 ? "Guaranteed Through" : "Through") +
                           NumberText(static_cast<float>(p.ContractThrough)));
  PrintAt(run, 12, 10, "\xC7" + std::string(59, '\xC4') + "\xB6");
  PrintAt(run, 13, 33, " ACTIVE      INACTIVE    TOTAL");
  // Active, inactive (bench) and total of each slot.
  struct Column { double s1, s2, s3, s4, s5, s6; };
  Column bench{static_cast<double>(p.Stat1Bench), static_cast<double>(p.Stat2Bench), p.Stat3Bench,
               static_cast<double>(p.Stat4Bench), static_cast<double>(p.Stat5Bench), static_cast<double>(p.Stat6Bench)};
  Column total{static_cast<double>(p.Stat1Total), static_cast<double>(p.Stat2Total), p.Stat3Total,
               static_cast<double>(p.Stat4Total), static_cast<double>(p.Stat5Total), static_cast<double>(p.Stat6Total)};
  bool pitcher = IsPitcher(p.Position);
  Column active{total.s1 - bench.s1, total.s2 - bench.s2,
                pitcher ? SubtractInnings(p.Stat3Total, p.Stat3Bench) : total.s3 - bench.s3,
                total.s4 - bench.s4, total.s5 - bench.s5, total.s6 - bench.s6};
  const Column columns[3] = {active, bench, total};
  auto i16 = [](double v) { return static_cast<int16_t>(std::lround(v)); };
  if (!pitcher) {
    const char* labels[] = {"AT BATS     :", "HITS        :", "BATTING AVG :", "HOME RUNS   :", "RBI's       :",
                            "STEALS      :"};
    for (int i = 0; i < 6; ++i) PrintAt(run, 14 + i, 14, labels[i]);
    const int cols[3] = {35, 48, 59};
    for (int c = 0; c < 3; ++c) {
      const Column& v = columns[c];
      PrintValue(run, 14, cols[c], "###", v.s1);
      PrintValue(run, 15, cols[c], "###", v.s2);
      PrintValue(run, 16, cols[c] - 1, ".###", BattingAverage(i16(v.s1), i16(v.s2)));
      PrintValue(run, 17, cols[c], "###", v.s3);
      PrintValue(run, 18, cols[c], "###", v.s4);
      PrintValue(run, 19, cols[c], "###", v.s5);
    }
  } else {
    const char* labels[] = {"WINS         :  ", "SAVES        :  ", "INNINGS      :  ", "EARNED RUNS  :  ",
                            "E.R.A.       :  ", "HITS ALLOWED :  ", "BASE ON BALLS: ",  "RATIO        :"};
    for (int i = 0; i < 8; ++i) PrintAt(run, 14 + i, 14, labels[i]);
    const int cols[3] = {35, 48, 58};
    for (int c = 0; c < 3; ++c) {
      const Column& v = columns[c];
      float innings = static_cast<float>(v.s3);
      PrintValue(run, 14, cols[c], "###", v.s1);
      PrintValue(run, 15, cols[c], "###", v.s2);
      PrintValue(run, 16, cols[c] - 2, "###.#", innings);
      PrintValue(run, 17, cols[c], "###", v.s5);
      PrintValue(run, 18, cols[c] - 3, "###.##", EarnedRunAverage(innings, i16(v.s5)));
      PrintValue(run, 19, cols[c], "###", v.s4);
      PrintValue(run, 20, cols[c], "###", v.s6);
      PrintValue(run, 21, cols[c] - 4, "###.###", PitchingRatio(innings, i16(v.s4 + v.s6)));
    }
  }
  WaitKey(run);
  ClearScreen(run);
}

void ChangePosition(Run& run, const Session& s) {
  int old = run.Player.Position;
  int code = old;
  AssignPosition(run, code);
  if (code == old) return;
  LogTransaction(run, s.name + " moved from " + run.PositionShortName[old >= 0 && old <= 26 ? old : 0] + " to " +
                          run.PositionShortName[code] + " by " + Team(run) + " " + ShortDate(run));
  ReadPlayer(run, s.row);
  run.Player.Position = static_cast<int16_t>(code);
  WritePlayer(run, s.row);
}

void UpdateStats(Run& run, const Session& s) {
  StatsArray totals = TotalsOf(run);
  const StatsArray old = totals;
  StatInput(run, s.name, run.Player.Position, run.Player.MlTeam, totals);
  AccumulateReserveStats(run, run.Player.Position, old, totals);
  WritePlayer(run, s.row);
}

void RefusalScreen(Run& run, const std::vector<std::string>& lines) {
  ClearScreen(run);
  DrawBox(run, 8, 20, 13, 60);
  for (size_t i = 0; i < lines.size(); ++i) PrintAt(run, 9 + static_cast<int>(i), 21, CenterText(lines[i], 39));
  WaitKey(run);
}

// Returns false when Player Options ends (an extension of no years).
bool ExtendContract(Run& run, Session& s) {
  PlayerRecord& p = run.Player;
  if (run.DraftLeague == 1) {
    ClearScreen(run);
    DrawBox(run, 8, 20, 13, 60);
    PlayTune(run, 1);
    PrintAt(run, 9, 21, CenterText("Players Cannot Be Re-Signed", 39));
    PrintAt(run, 10, 21, CenterText("In A Draft League", 39));
    WaitKey(run);
    return true;
  }
  if (p.Guaranteed != 0) {
    RefusalScreen(run, {s.name, "This Player Has Previously Been Signed", "To A Guaranteed Long Term Contract And",
                        "May Not Be Re-Signed"});
    return true;
  }
  if (s.name.find('*') != std::string::npos) {
    RefusalScreen(run, {s.name, "This Player Is Playing Out His Option", "And May Not Be Re-Signed"});
    return true;
  }
  Unpack(run.ConfigFile.Read(1), run.Config);
  const double raise = RoundTo(run.Config.SpendingLimit / 30.0, 0);
  ClearScreen(run);
  DrawBox(run, 8, 15, 14, 65);
  PrintAt(run, 9, 21, CenterText(s.name, 39));
  PrintAt(run, 10, 21, "Current Salary: $" + WithoutLeadingBlank(NumberText(p.Salary)));
  PrintAt(run, 11, 21, "How Many Years To Extend Contract (1-5): ");
  int years = 0;
  for (;;) {
    run.HelpTopic = 78;
    int move = 1;
    EditField(run, s.yearsText, 11, 62, 1, move);
    years = static_cast<int>(std::lround(NumberFromText(s.yearsText)));
    if (years > 5) {
      PlayTune(run, 1);
      continue;
    }
    if (years < 1) return false;
    break;
  }
  float proposed = static_cast<float>(p.Salary + years * raise);
  PrintAt(run, 12, 21, "Proposed Contract: $" + WithoutLeadingBlank(NumberText(proposed)) + " Per Year");
  PrintAt(run, 13, 21, "Guaranteed through: " + NumberText(static_cast<float>(p.ContractThrough + years)));
  run.HelpTopic = 94;
  Verify(run, 16, 27, "", "Sign This Contract?", s.signAnswer);
  if (s.signAnswer != 1) return true;
  p.Salary = proposed;
  p.ContractThrough = static_cast<int16_t>(p.ContractThrough + years);
  p.Guaranteed = 1;
  WritePlayer(run, s.row);
  LogTransaction(run, s.name + " signed to guaranteed" + NumberText(static_cast<float>(years)) + " year contract by " +
                          Team(run) + " " + ShortDate(run));
  return true;
}

// Returns false when Player Options ends.
bool ReleasePlayer(Run& run, const Session& s) {
  ClearScreen(run);
  run.HelpTopic = 84;
  int answer = 2;
  Verify(run, 8, 27, s.name, "Release This Player?", answer);
  if (answer != 1) return true;
  const PlayerRecord& p = run.Player;
  if (p.Guaranteed == 1) {
    // A contract that ran out in an earlier year costs nothing, never a refund.
    double fee = std::max(0.0, static_cast<double>(p.ContractThrough - run.CurrentYear) * p.Salary);
    ClearScreen(run);
    DrawBox(run, 10, 10, 14, 70);
    PrintAt(run, 11, 11, CenterText(UpperCase(s.name) + " is under a guaranteed contract", 59));
    PrintAt(run, 12, 21, CenterText("Before Releasing This Player", 39));
    PrintAt(run, 13, 21, CenterText("a fee of $" + WithoutLeadingBlank(NumberText(static_cast<float>(fee))) +
                                        " must be paid>",
                                    39));
    run.HelpTopic = 95;
    int pay = 2;
    Verify(run, 16, 27, "Release This Player?", "", pay);
    if (pay != 1) return false;
    ChargeFee(run, run.CurrentTeam, fee, false);
  }
  LogTransaction(run, s.name + " released by " + Team(run) + " " + ShortDate(run));
  ReadPlayer(run, s.row);
  RetirePlayer(run, s.row);
  return false;
}

void ChangeClub(Run& run, const Session& s) {
  ClearScreen(run);
  run.Player.MlTeam = static_cast<int16_t>(ChooseClub(run));
  WritePlayer(run, s.row);
}

// Returns the chosen option, or kReturn.
int OptionsMenu(Run& run, const Session& s) {
  ResetWindowStyles(run);
  ClearScreen(run);
  DrawBox(run, 6, 20, 9, 60);
  PrintAt(run, 7, 21, CenterText(Team(run), 39));
  PrintAt(run, 8, 21, CenterText(Stripped(s.name), 39));
  run.MenuStyle.top = 9;
  run.MenuStyle.left = 27;
  run.MenuStyle.frame = 4;
  run.HelpBase = 5000;
  for (;;) {
    Windows(run, run.MenuStyle,
            {"View Stats", "Change Position", "Update Stats", "Extend Contract", "Release Player",
             "Change Major League Team", "Edit Player", "Return to Main Menu"});
    int outcome = run.MenuStyle.result;
    if (outcome >= 1) return outcome;
    if (outcome == kMenuEscape) return kReturn;
    CloseWindow(run);  // a side arrow: the menu again
  }
}

}  // namespace

void RetirePlayer(Run& run, int row) {
  run.ModuleName = "Release Player";
  const PlayerRecord& p = run.Player;
  const bool pitcher = IsPitcher(p.Position);
  PlayerRecord released;
  int target = pitcher ? kReleasedPitchersRow : kReleasedBattersRow;
  Unpack(run.RosterFile.Read(target), released);
  auto add = [](int16_t& total, int16_t t, int16_t b) { total = static_cast<int16_t>(total + (t - b)); };
  add(released.Stat1Total, p.Stat1Total, p.Stat1Bench);
  add(released.Stat2Total, p.Stat2Total, p.Stat2Bench);
  add(released.Stat4Total, p.Stat4Total, p.Stat4Bench);
  add(released.Stat5Total, p.Stat5Total, p.Stat5Bench);
  add(released.Stat6Total, p.Stat6Total, p.Stat6Bench);
  if (pitcher) released.Stat3Total = AddInnings(released.Stat3Total, SubtractInnings(p.Stat3Total, p.Stat3Bench));
  else released.Stat3Total += p.Stat3Total - p.Stat3Bench;
  run.RosterFile.Write(target, Pack(released));
  ClearPlayerHeader(run);
  ClearPlayerStats(run);
  WritePlayer(run, row);
}

void PlayerOptions(Run& run) {
  run.ModuleName = "Player Options";
  for (auto& line : run.RosterLines) line.clear();
  ClearScreen(run);
  run.MenuSideExit = 1;
  run.MenuMemory = 1;
  run.HelpBase = 3;
  ViewRoster(run);
  Session s;
  s.row = ChoosePlayer(run);
  run.MenuMemory = 0;
  if (s.row == 0) return;
  ReadPlayer(run, s.row);
  s.name = Trimmed(run.Player.PlayerName);
  if (s.name == "open") return;
  for (;;) {
    switch (OptionsMenu(run, s)) {
      case kViewStats: ViewStats(run, s); break;
      case kChangePosition: ChangePosition(run, s); break;
      case kUpdateStats: UpdateStats(run, s); break;
      case kExtend:
        if (!ExtendContract(run, s)) return;
        break;
      case kRelease:
        if (!ReleasePlayer(run, s)) return;
        break;
      case kChangeClub: ChangeClub(run, s); break;
      case kEdit: PlayerEdit(run, s.row); break;
      default: return;
    }
  }
}
