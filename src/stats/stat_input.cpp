#include "stats/stat_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/colors.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "rules/extra_stats.h"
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

// The order must match the slots of the totals: label k - 1 describes slot k.
const char* const kPitcherLabels[] = {"Games Won (W)       : ", "Games Saved (SV)    : ", "Innings Pitched (IP): ",
                                      "Hits Allowed (H)    : ", "Earned Runs (ER)    : ", "Base on Balls (BB)  : "};
const char* const kBatterLabels[] = {"At Bats (AB)        : ", "Hits (H)            : ", "Home Runs (HR)      : ",
                                     "Runs Batted In (RBI): ", "Stolen Bases (SB)   : "};

// One field of the screen: its label and the stats array's entry it edits.
struct StatField {
  const char* label;
  size_t entry;
};

// The six slots' fields of the player's side, then the extra statistics
// the scoring needs for it.
std::vector<StatField> FieldsOf(int position, const Scoring& scoring) {
  std::vector<StatField> fields;
  if (IsPitcher(position))
    for (size_t k = 1; k <= 6; ++k) fields.push_back({kPitcherLabels[k - 1], k});
  else
    for (size_t k = 1; k <= 5; ++k) fields.push_back({kBatterLabels[k - 1], k});
  for (const ExtraStatRule* rule : ExtraStatsNeeded(scoring, SideOf(position)))
    fields.push_back({rule->label, ExtraEntry(rule->slot)});
  return fields;
}

// The box holds six fields between rows 6 and 19; more fields grow it up
// to row 3 and then down, so that a pitcher's question stays where it was.
struct Layout {
  int top, bottom;
  int FirstField() const { return top + 4; }
  int LowerDivider() const { return bottom - 3; }
  // "Is Data Correct?" on the lower divider, right of the fields; its
  // seven rows end on the screen's last at the lowest.
  int QuestionRow() const { return std::min(LowerDivider(), kScreenRows - 6); }
};

Layout LayoutFor(size_t fields) {
  const int grow = std::max(0, static_cast<int>(fields) - 6);
  const int up = std::min(grow, 3);
  return {6 - up, 19 + grow - up};
}

std::string Divider() { return "\xC7" + std::string(39, '\xC4') + "\xB6"; }

struct Shown {
  const std::string& teamName;
  const std::string& name;
  int position;
  const std::string& clubName;
};

void DrawScreen(Ui& ui, const Shown& shown, const std::vector<StatField>& fields, const std::vector<std::string>& texts,
                const Layout& layout) {
  ClearScreen(ui);
  SetColor(ui, color::kGrey, color::kBlue);
  DrawBox(ui, layout.top, 20, layout.bottom, 60);
  PrintAt(ui, layout.top + 1, 21, CenterText(UpperCase(shown.clubName), 39));
  PrintAt(ui, layout.top + 2, 21, CenterText(shown.name, 39));
  PrintAt(ui, layout.bottom - 2, 21, CenterText(PositionLongName(shown.position), 39));
  PrintAt(ui, layout.bottom - 1, 21, CenterText(UpperCase(shown.teamName), 39));
  PrintAt(ui, layout.top + 3, 20, Divider());
  PrintAt(ui, layout.LowerDivider(), 20, Divider());
  for (size_t k = 0; k < fields.size(); ++k) {
    const int row = layout.FirstField() + static_cast<int>(k);
    PrintAt(ui, row, 22, fields[k].label);
    // The values stand in their fields from the start, as the editor leaves them.
    PrintAt(ui, row, 43, FieldAsLeft(texts[k], 5));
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
               StatsArray& stats, const Scoring& scoring) {
  const ModuleScope scope(ui, "Stat Input");
  ui.HelpForPitcher = IsPitcher(position);
  const std::vector<StatField> fields = FieldsOf(position, scoring);
  const Layout layout = LayoutFor(fields.size());
  const Shown shown{teamName, name, position, clubName};
  std::vector<std::string> texts;
  for (const StatField& f : fields) texts.push_back(BareNumberText(stats[f.entry]));
  const StatsArray opening = stats;
  std::vector<FormField> form;
  for (size_t k = 0; k < fields.size(); ++k)
    form.push_back({.row = layout.FirstField() + static_cast<int>(k),
                    .col = 43,
                    .width = 5,
                    .text = &texts[k],
                    .helpTopic = topic::kStatEntry,
                    .number = true});
  if (IsPitcher(position))
    form[2].check = [&](std::string& innings, int) {
      if (!InningsRefused(innings)) return true;
      ShowInningsRule(ui);
      // The opening value comes back without its leading blank: with it,
      // 162.1 would not fit the five columns and would lose its thirds.
      innings = BareNumberText(opening[3]);
      CloseWindow(ui);
      return false;
    };
  DrawScreen(ui, shown, fields, texts, layout);
  // NO shows the screen again with the values as typed.
  RunForm(ui, form, {.confirm = [&] {
            if (DataCorrect(ui, layout.QuestionRow(), 54, true)) return true;
            DrawScreen(ui, shown, fields, texts, layout);
            return false;
          }});
  // A batter's sixth slot and the extras the scoring does not need keep their values.
  for (size_t k = 0; k < fields.size(); ++k) stats[fields[k].entry] = TypedValue(texts[k]);
}
