#include "stats/stat_input.h"

#include <algorithm>
#include <cmath>

#include "calendar/numbers.h"
#include "run.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

const char* const kPitcherLabels[] = {"Games Won (W)       : ", "Games Saved (SV)    : ", "Innings Pitched (IP): ",
                                      "Hits Allowed (H)    : ", "Earned Runs (ER)    : ", "Base on Balls (BB)  : "};
const char* const kBatterLabels[] = {"At Bats (AB)        : ", "Hits (H)            : ", "Home Runs (HR)      : ",
                                     "Runs Batted In (RBI): ", "Stolen Bases (SB)   : "};

std::string Divider() { return "\xC7" + std::string(39, '\xC4') + "\xB6"; }

void DrawScreen(Run& run, const std::string& name, int position, int club, const std::string* texts, int fields) {
  ClearScreen(run);
  SetColor(run, 7, 1);
  DrawBox(run, 6, 20, 19, 60);
  std::string clubName = club >= 1 && club <= 26 ? run.ClubFullName[club] : "";
  PrintAt(run, 7, 21, CenterText(UpperCase(clubName), 39));
  PrintAt(run, 8, 21, CenterText(name, 39));
  PrintAt(run, 17, 21, CenterText(position >= 1 && position <= 26 ? run.PositionLongName[position] : "", 39));
  PrintAt(run, 18, 21, CenterText(UpperCase(run.TeamNames[run.CurrentTeam]), 39));
  PrintAt(run, 9, 20, Divider());
  PrintAt(run, 16, 20, Divider());
  for (int k = 1; k <= fields; ++k) {
    PrintAt(run, 9 + k, 22, IsPitcher(position) ? kPitcherLabels[k - 1] : kBatterLabels[k - 1]);
    // The values stand in their fields from the start, as the editor leaves them.
    std::string shown = texts[k].substr(0, std::min<size_t>(texts[k].size(), 5));
    shown.resize(5, kFillChar);
    PrintAt(run, 9 + k, 43, shown);
  }
}

// The thirds test of the innings field: a slash or a thirds digit above 2 is refused.
bool InningsRefused(std::string text) {
  size_t end = text.find_last_not_of(' ');
  text = end == std::string::npos ? "" : text.substr(0, end + 1);
  size_t slash = text.find('/');
  if (slash != std::string::npos) {
    text[slash] = '.';
    text.back() = '3';
  }
  if (text.find('.') == std::string::npos || text.empty()) return false;
  return TypedValue(text.substr(text.size() - 1)) > 2;
}

void ShowInningsRule(Run& run) {
  run.MessageStyle.top = 14;
  run.MessageStyle.left = 40;
  Windows(run, run.MessageStyle,
          {"Partial innings pitched are separated", "from full innings by a decimal point",
           "for example 162 1/3 innings pitched ", "would be entered as 162.1 and 141 2/3",
           "innings would be entered as 141.2"},
          "", " Press Any Key ");
  WaitKey(run);
}

}  // namespace

StatsArray TotalsOf(Run& run) {
  const PlayerRecord& p = run.Player;
  return StatsArray{0, static_cast<float>(p.Stat1Total), static_cast<float>(p.Stat2Total), p.Stat3Total,
                    static_cast<float>(p.Stat4Total), static_cast<float>(p.Stat5Total),
                    static_cast<float>(p.Stat6Total), 0};
}

void StatInput(Run& run, const std::string& name, int position, int club, StatsArray& stats) {
  run.ModuleName = "Stat Input";
  const bool pitcher = IsPitcher(position);
  const int fields = pitcher ? 6 : 5;
  std::string texts[7];
  for (int k = 1; k <= 6; ++k) texts[k] = WithoutLeadingBlank(NumberText(stats[k]));
  const StatsArray opening = stats;
  for (;;) {
    DrawScreen(run, name, position, club, texts, fields);
    int field = 1;
    while (field <= fields) {
      run.HelpTopic = 16;
      int move = 1;
      EditField(run, texts[field], 9 + field, 43, 5, move);
      if (pitcher && field == 3 && InningsRefused(texts[3])) {
        ShowInningsRule(run);
        // The opening value comes back without its leading blank: with it,
        // 162.1 would not fit the five columns and would lose its thirds.
        texts[3] = WithoutLeadingBlank(NumberText(opening[3]));
        CloseWindow(run);
        continue;
      }
      field += move;
      if (field <= 0 || field > fields + 1) field = 1;
    }
    run.HelpTopic = 25;
    int answer = 1;
    Verify(run, 16, 54, "", "Is Data Correct?", answer);
    if (answer == 1) break;
  }
  for (int k = 1; k <= fields; ++k) stats[k] = TypedValue(texts[k]);
  PlayerRecord& p = run.Player;
  p.Stat1Total = RoundedInt16(stats[1]);
  p.Stat2Total = RoundedInt16(stats[2]);
  p.Stat3Total = stats[3];
  p.Stat4Total = RoundedInt16(stats[4]);
  p.Stat5Total = RoundedInt16(stats[5]);
  p.Stat6Total = RoundedInt16(stats[6]);
}

void AccumulateReserveStats(Run& run, int position, const StatsArray& old, const StatsArray& now) {
  if (run.CurrentDayOfYear >= run.ExpansionDay || !IsReserve(position)) return;
  PlayerRecord& p = run.Player;
  auto grow = [&](int16_t& bench, int slot) { bench = static_cast<int16_t>(bench + RoundedInt16(now[slot] - old[slot])); };
  grow(p.Stat1Bench, 1);
  grow(p.Stat2Bench, 2);
  grow(p.Stat4Bench, 4);
  grow(p.Stat5Bench, 5);
  grow(p.Stat6Bench, 6);
  if (IsPitcher(position)) p.Stat3Bench = AddInnings(p.Stat3Bench, SubtractInnings(now[3], old[3]));
  else p.Stat3Bench += now[3] - old[3];
}
