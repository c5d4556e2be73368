#include "stats/stat_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/colors.h"
#include "platform/text.h"
#include "rules/stat_totals.h"
#include "store/position_table.h"
#include "ui/field_editor.h"
#include "ui/form.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"
#include "values/numbers.h"

namespace {

const char* const kPitcherLabels[] = {"Games Won (W)       : ", "Games Saved (SV)    : ", "Innings Pitched (IP): ",
                                      "Hits Allowed (H)    : ", "Earned Runs (ER)    : ", "Base on Balls (BB)  : "};
const char* const kBatterLabels[] = {"At Bats (AB)        : ", "Hits (H)            : ", "Home Runs (HR)      : ",
                                     "Runs Batted In (RBI): ", "Stolen Bases (SB)   : "};

std::string Divider() { return "\xC7" + std::string(39, '\xC4') + "\xB6"; }

void DrawScreen(Ui& ui, const std::string& teamName, const std::string& name, int position, const std::string& clubName,
                const std::string* texts, int fields) {
  ClearScreen(ui);
  SetColor(ui, color::kGrey, color::kBlue);
  DrawBox(ui, 6, 20, 19, 60);
  PrintAt(ui, 7, 21, CenterText(UpperCase(clubName), 39));
  PrintAt(ui, 8, 21, CenterText(name, 39));
  PrintAt(ui, 17, 21, CenterText(PositionLongName(position), 39));
  PrintAt(ui, 18, 21, CenterText(UpperCase(teamName), 39));
  PrintAt(ui, 9, 20, Divider());
  PrintAt(ui, 16, 20, Divider());
  for (int k = 1; k <= fields; ++k) {
    PrintAt(ui, 9 + k, 22, IsPitcher(position) ? kPitcherLabels[k - 1] : kBatterLabels[k - 1]);
    // The values stand in their fields from the start, as the editor leaves them.
    PrintAt(ui, 9 + k, 43, FieldAsLeft(texts[k], 5));
  }
}

void ShowInningsRule(Ui& ui) {
  Windows(ui, MessageStyle().At(14, 40),
          {"Partial innings pitched are separated", "from full innings by a decimal point",
           "for example 162 1/3 innings pitched ", "would be entered as 162.1 and 141 2/3",
           "innings would be entered as 141.2"},
          "", " Press Any Key ");
  WaitKey(ui);
}

}  // namespace

void StatInput(Ui& ui, const std::string& teamName, const std::string& name, int position, const std::string& clubName,
               StatsArray& stats) {
  const ModuleScope scope(ui, "Stat Input");
  ui.HelpForPitcher = IsPitcher(position);
  const bool pitcher = IsPitcher(position);
  const int fields = pitcher ? 6 : 5;
  std::string texts[7];
  for (int k = 1; k <= 6; ++k) texts[k] = BareNumberText(stats[k]);
  const StatsArray opening = stats;
  std::vector<FormField> form;
  for (int k = 1; k <= fields; ++k)
    form.push_back(
        {.row = 9 + k, .col = 43, .width = 5, .text = &texts[k], .helpTopic = topic::kStatEntry, .number = true});
  if (pitcher)
    form[2].check = [&](std::string& innings, int) {
      if (!InningsRefused(innings)) return true;
      ShowInningsRule(ui);
      // The opening value comes back without its leading blank: with it,
      // 162.1 would not fit the five columns and would lose its thirds.
      innings = BareNumberText(opening[3]);
      CloseWindow(ui);
      return false;
    };
  DrawScreen(ui, teamName, name, position, clubName, texts, fields);
  // NO shows the screen again with the values as typed.
  RunForm(ui, form, {.confirm = [&] {
            if (DataCorrect(ui, 16, 54, true)) return true;
            DrawScreen(ui, teamName, name, position, clubName, texts, fields);
            return false;
          }});
  for (int k = 1; k <= fields; ++k) stats[k] = TypedValue(texts[k]);
}
