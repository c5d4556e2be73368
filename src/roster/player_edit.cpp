#include "roster/player_edit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/colors.h"
#include "platform/text.h"
#include "rules/extra_stats.h"
#include "store/change.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/form.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "values/numbers.h"

namespace {

const char* const kPitcherLabels[6][2] = {{"WINS (ACTIVE):", "WINS (BENCH):"},
                                          {"SAVES (ACTIVE):", "SAVES (BENCH):"},
                                          {"INNINGS (ACTIVE):", "INNINGS (BENCH):"},
                                          {"HITS (ACTIVE):", "HITS (BENCH):"},
                                          {"EARNED RUNS (ACTIVE):", "EARNED RUNS (BENCH):"},
                                          {"WALKS (ACTIVE):", "WALKS (BENCH):"}};
const char* const kBatterLabels[6][2] = {
    {"AT BATS (ACTIVE):", "AT BATS (BENCH):"},   {"HITS (ACTIVE):", "HITS (BENCH):"},
    {"HOMERUNS (ACTIVE):", "HOMERUNS (BENCH):"}, {"RBI's (ACTIVE):", "RBI's (BENCH):"},
    {"STEALS (ACTIVE):", "STEALS (BENCH):"},     {"", ""}};

constexpr int kSlotsPage = 0, kExtrasPage = 1;
constexpr int kActiveLabelCol = 4, kBenchLabelCol = 44;

// What the screen edits: the name; the six slots' values, slot k's active
// part in value 2k - 1 and its bench part in value 2k; and each extra
// statistic's two parts the same way, extra i in 2i and 2i + 1.
struct EditValues {
  std::string name;
  std::string slots[13];
  std::vector<std::string> extras;
};

// Row and column of input field f (2..13).
void ValueField(int f, int& row, int& col) {
  bool active = f % 2 == 0;
  row = active ? f + 7 : f + 6;
  col = active ? 25 : 64;
}

std::string ActiveLabel(const ExtraStatRule& rule) { return std::string(rule.editLabel) + " (ACTIVE):"; }
std::string BenchLabel(const ExtraStatRule& rule) { return std::string(rule.editLabel) + " (BENCH):"; }

// Where the extra statistics stand: a row each below the six slots' on the
// first page when they all fit there in its columns, else on a page of
// their own, its fields where the first page's stand unless a label reaches
// them and its questions to the right of the active fields.
struct ExtrasLayout {
  std::vector<const ExtraStatRule*> rules;
  int page = kSlotsPage;
  int firstRow = 9;
  int activeCol = 25, benchCol = 64;

  ExtrasLayout(std::vector<const ExtraStatRule*> needed, bool pitcher) : rules(std::move(needed)) {
    int labelsActive = activeCol, labelsBench = benchCol;
    for (const ExtraStatRule* r : rules) {
      labelsActive = std::max(labelsActive, kActiveLabelCol + static_cast<int>(ActiveLabel(*r).size()) + 1);
      labelsBench = std::max(labelsBench, kBenchLabelCol + static_cast<int>(BenchLabel(*r).size()) + 1);
    }
    const int below = pitcher ? 21 : 19;  // the row after the last slot's
    const bool fit = labelsActive == activeCol && labelsBench == benchCol &&
                     below + 2 * (static_cast<int>(rules.size()) - 1) <= kLastRow;
    if (fit) {
      firstRow = below;
      return;
    }
    page = kExtrasPage;
    activeCol = labelsActive, benchCol = labelsBench;
  }
  int Row(size_t extra) const { return firstRow + 2 * static_cast<int>(extra); }
  int QuestionCol(int shown) const { return shown == kExtrasPage ? std::max(30, activeCol + 5) : 30; }
  static constexpr int kLastRow = 23;  // the box's last inside
};

// A field drawn as the editor leaves it, when a page is drawn again too.
std::string AsLeft(const std::string& text, int width) { return FieldAsLeft(Trimmed(text), width); }

void DrawFrame(Ui& ui) {
  ClearScreen(ui);
  SetColor(ui, color::kWhite, color::kBlue);
  DrawBox(ui, 4, 2, 24, 78);
  PrintAt(ui, 6, 4, "NAME: ");
}

void DrawExtras(Ui& ui, const EditValues& v, const ExtrasLayout& layout) {
  SetColor(ui, color::kWhite, color::kBlue);
  for (size_t i = 0; i < layout.rules.size(); ++i) {
    PrintAt(ui, layout.Row(i), kActiveLabelCol, ActiveLabel(*layout.rules[i]));
    PrintAt(ui, layout.Row(i), kBenchLabelCol, BenchLabel(*layout.rules[i]));
  }
  SetColor(ui, color::kGrey, color::kBlue);
  for (size_t i = 0; i < layout.rules.size(); ++i) {
    PrintAt(ui, layout.Row(i), layout.activeCol, AsLeft(v.extras[2 * i], 5));
    PrintAt(ui, layout.Row(i), layout.benchCol, AsLeft(v.extras[2 * i + 1], 5));
  }
}

void DrawSlotsPage(Ui& ui, const EditValues& v, bool pitcher, int confirmation, const ExtrasLayout& extras) {
  const auto& labels = pitcher ? kPitcherLabels : kBatterLabels;
  DrawFrame(ui);
  for (int k = 1; k <= 6; ++k) {
    PrintAt(ui, 2 * k + 7, kActiveLabelCol, labels[k - 1][0]);
    PrintAt(ui, 2 * k + 7, kBenchLabelCol, labels[k - 1][1]);
  }
  // Every field stands on the screen from the start, as the editor leaves it.
  SetColor(ui, color::kGrey, color::kBlue);
  PrintAt(ui, 6, 11, AsLeft(v.name, 20));
  for (int f = 2; f < confirmation; ++f) {
    int r, c;
    ValueField(f, r, c);
    PrintAt(ui, r, c, AsLeft(v.slots[f - 1], 5));
  }
  if (extras.page == kSlotsPage) DrawExtras(ui, v, extras);
}

// The name stands on the extras' page as a reminder: it is edited on the first.
void DrawExtrasPage(Ui& ui, const EditValues& v, const ExtrasLayout& layout) {
  DrawFrame(ui);
  PrintAt(ui, 6, 11, v.name);
  DrawExtras(ui, v, layout);
}

// Each total rebuilt from its two parts, read by the number-from-text rule
// ("1 5" is 15).
void StoreValues(const EditValues& v, bool pitcher, const ExtrasLayout& layout, PlayerRecord& p) {
  p.PlayerName = v.name;
  auto active = [&](int slot) { return NumberFromText(v.slots[2 * slot - 1]); };
  auto bench = [&](int slot) { return NumberFromText(v.slots[2 * slot]); };
  auto whole = [](int16_t& total, int16_t& benchPart, double activeValue, double benchValue) {
    total = RoundedInt16(activeValue + benchValue);
    benchPart = RoundedInt16(benchValue);
  };
  whole(p.Stat1Total, p.Stat1Bench, active(1), bench(1));
  whole(p.Stat2Total, p.Stat2Bench, active(2), bench(2));
  whole(p.Stat4Total, p.Stat4Bench, active(4), bench(4));
  whole(p.Stat5Total, p.Stat5Bench, active(5), bench(5));
  whole(p.Stat6Total, p.Stat6Bench, active(6), bench(6));
  // Slot 3 (innings, or a batter's home runs) is single precision in the record.
  const float active3 = static_cast<float>(active(3)), bench3 = static_cast<float>(bench(3));
  p.Stat3Bench = bench3;
  p.Stat3Total =
      pitcher ? (Innings::Of(active3) + Innings::Of(bench3)).Figure() : static_cast<float>(active(3) + bench(3));
  for (size_t i = 0; i < layout.rules.size(); ++i) {
    const auto slot = static_cast<size_t>(layout.rules[i]->slot);
    whole(p.ExtraTotal[slot], p.ExtraBench[slot], NumberFromText(v.extras[2 * i]), NumberFromText(v.extras[2 * i + 1]));
  }
}

void Save(League& league, int team, int row, const PlayerRecord& p) {
  Change change(league, "Player Edit");
  WritePlayer(change, team, row, p);
  change.Commit();
}

// A name is taken unless there is none or the league files would read it
// as an empty row; Esc takes the name as it was.
bool NameTaken(Ui& ui, const std::string& name, int move) {
  const bool none = Stripped(name).empty();
  if (move == kFieldEscape || !(none || ReadsAsEmpty(name))) return true;
  RefuseName(ui, 7, 28, none);
  return false;
}

// The value texts of the record as it stands: each slot's active part
// (total less bench, innings in thirds) and its bench part. Saved as they
// open, they give back the record's statistics, so that a rename changes
// the name alone.
EditValues StoredValues(const PlayerRecord& p, const ExtrasLayout& layout) {
  EditValues v;
  v.name = Trimmed(p.PlayerName);
  const StatLine parts[2] = {Active(p), Bench(p)};
  for (int side = 0; side < 2; ++side) {
    const StatLine& s = parts[side];
    const float slots[6] = {static_cast<float>(s.s1), static_cast<float>(s.s2), s.s3,
                            static_cast<float>(s.s4), static_cast<float>(s.s5), static_cast<float>(s.s6)};
    for (int k = 1; k <= 6; ++k) v.slots[2 * k - 1 + side] = BareNumberText(slots[k - 1]);
  }
  for (const ExtraStatRule* rule : layout.rules)
    for (const StatLine& s : parts) v.extras.push_back(BareNumberText(static_cast<float>(s.Extra(rule->slot))));
  return v;
}

bool ExitWithoutUpdate(Ui& ui, int col) {
  int answer = 1;
  Verify(ui, 10, col, "Exit Without Update?", "", answer, topic::kConfirm);
  return answer == 1;
}

}  // namespace

void PlayerEdit(Ui& ui, League& league, int team, int row, PlayerRecord& player, const Scoring& scoring) {
  const ModuleScope scope(ui, "Player Edit");
  const bool pitcher = IsPitcher(player.Position);
  const int confirmation = pitcher ? 14 : 12;
  const ExtrasLayout extras(ExtraStatsNeeded(scoring, SideOf(player.Position)), pitcher);
  // A batter's sixth slot has no field: it is saved as it stands.
  EditValues values = StoredValues(player, extras);
  DrawSlotsPage(ui, values, pitcher, confirmation, extras);
  std::vector<FormField> form = {{6, 11, 20, &values.name, topic::kEditName,
                                  [&ui](std::string& typed, int move) { return NameTaken(ui, typed, move); }, true}};
  for (int f = 2; f < confirmation; ++f) {
    int r, c;
    ValueField(f, r, c);
    // A pitcher's sixth active value (field 12) is reached from a bench
    // field only, and keeps that field's topic.
    const int help = f % 2 == 0 && f < 12 ? topic::kEditActive : topic::kEditBench;
    form.push_back({.row = r, .col = c, .width = 5, .text = &values.slots[f - 1], .helpTopic = help, .number = true});
  }
  for (size_t i = 0; i < extras.rules.size(); ++i)
    for (int part = 0; part < 2; ++part)
      form.push_back({.row = extras.Row(i),
                      .col = part == 0 ? extras.activeCol : extras.benchCol,
                      .width = 5,
                      .text = &values.extras[2 * i + static_cast<size_t>(part)],
                      .helpTopic = part == 0 ? topic::kEditActive : topic::kEditBench,
                      .number = true,
                      .page = extras.page});
  // The questions stand on the page shown, clear of its fields.
  int shown = kSlotsPage;
  // NO to the question goes back to the name, and the move that reached the
  // question (Down) carries on to the first value.
  const FormEnd end = RunForm(ui, form,
                              {.confirm = [&] { return DataCorrect(ui, 18, extras.QuestionCol(shown), true); },
                               .again = 2,
                               .escape = [&] { return ExitWithoutUpdate(ui, extras.QuestionCol(shown)); },
                               .showPage =
                                   [&](int page) {
                                     shown = page;
                                     if (page == kExtrasPage)
                                       DrawExtrasPage(ui, values, extras);
                                     else
                                       DrawSlotsPage(ui, values, pitcher, confirmation, extras);
                                   }});
  // Left without an update, the record in hand stays as it was.
  if (end != FormEnd::kDone) return;
  StoreValues(values, pitcher, extras, player);
  Save(league, team, row, player);
}
