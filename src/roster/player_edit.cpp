#include "roster/player_edit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/colors.h"
#include "platform/text.h"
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

// Row and column of input field f (2..13).
void ValueField(int f, int& row, int& col) {
  bool active = f % 2 == 0;
  row = active ? f + 7 : f + 6;
  col = active ? 25 : 64;
}

void Save(League& league, int team, int row, const std::string& name, const std::string* values, bool pitcher,
          PlayerRecord& p) {
  p.PlayerName = name;
  // The value of each text by the number-from-text rule: "1 5" is 15.
  auto active = [&](int slot) { return NumberFromText(values[2 * slot - 1]); };
  auto bench = [&](int slot) { return NumberFromText(values[2 * slot]); };
  auto whole = [&](int16_t& total, int16_t& benchPart, int slot) {
    total = RoundedInt16(active(slot) + bench(slot));
    benchPart = RoundedInt16(bench(slot));
  };
  whole(p.Stat1Total, p.Stat1Bench, 1);
  whole(p.Stat2Total, p.Stat2Bench, 2);
  whole(p.Stat4Total, p.Stat4Bench, 4);
  whole(p.Stat5Total, p.Stat5Bench, 5);
  whole(p.Stat6Total, p.Stat6Bench, 6);
  // Slot 3 (innings, or a batter's home runs) is single precision in the record.
  const float active3 = static_cast<float>(active(3)), bench3 = static_cast<float>(bench(3));
  p.Stat3Bench = bench3;
  p.Stat3Total =
      pitcher ? (Innings::Of(active3) + Innings::Of(bench3)).Figure() : static_cast<float>(active(3) + bench(3));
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

// The twelve value texts of the record as it stands: slot k's active part
// (total less bench, innings in thirds) in value 2k - 1 and its bench part
// in value 2k. Saved as they open, they give back the record's statistics,
// so that a rename changes the name alone.
void StoredValues(const PlayerRecord& p, std::string* values) {
  const StatLine parts[2] = {Active(p), Bench(p)};
  for (int side = 0; side < 2; ++side) {
    const StatLine& s = parts[side];
    const float slots[6] = {static_cast<float>(s.s1), static_cast<float>(s.s2), s.s3,
                            static_cast<float>(s.s4), static_cast<float>(s.s5), static_cast<float>(s.s6)};
    for (int k = 1; k <= 6; ++k) values[2 * k - 1 + side] = BareNumberText(slots[k - 1]);
  }
}

bool ExitWithoutUpdate(Ui& ui) {
  int answer = 1;
  Verify(ui, 10, 30, "Exit Without Update?", "", answer, topic::kConfirm);
  return answer == 1;
}

}  // namespace

void PlayerEdit(Ui& ui, League& league, int team, int row, PlayerRecord& player) {
  const ModuleScope scope(ui, "Player Edit");
  const bool pitcher = IsPitcher(player.Position);
  const auto& labels = pitcher ? kPitcherLabels : kBatterLabels;
  const int confirmation = pitcher ? 14 : 12;
  ClearScreen(ui);
  SetColor(ui, color::kWhite, color::kBlue);
  DrawBox(ui, 4, 2, 24, 78);
  PrintAt(ui, 6, 4, "NAME: ");
  for (int k = 1; k <= 6; ++k) {
    PrintAt(ui, 2 * k + 7, 4, labels[k - 1][0]);
    PrintAt(ui, 2 * k + 7, 44, labels[k - 1][1]);
  }
  std::string name = Trimmed(player.PlayerName);
  std::string values[13];
  // A batter's sixth slot has no field: it is saved as it stands.
  StoredValues(player, values);
  // Every field stands on the screen from the start, as the editor leaves it.
  SetColor(ui, color::kGrey, color::kBlue);
  PrintAt(ui, 6, 11, FieldText(name, 20));
  std::vector<FormField> form = {{6, 11, 20, &name, topic::kEditName,
                                  [&ui](std::string& typed, int move) { return NameTaken(ui, typed, move); }, true}};
  for (int f = 2; f < confirmation; ++f) {
    int r, c;
    ValueField(f, r, c);
    PrintAt(ui, r, c, FieldAsLeft(values[f - 1], 5));
    // A pitcher's sixth active value (field 12) is reached from a bench
    // field only, and keeps that field's topic.
    const int help = f % 2 == 0 && f < 12 ? topic::kEditActive : topic::kEditBench;
    form.push_back({.row = r, .col = c, .width = 5, .text = &values[f - 1], .helpTopic = help, .number = true});
  }
  // NO to the question goes back to the name, and the move that reached the
  // question (Down) carries on to the first value.
  const FormEnd end = RunForm(ui, form,
                              {.confirm = [&ui] { return DataCorrect(ui, 18, 30, true); },
                               .again = 2,
                               .escape = [&ui] { return ExitWithoutUpdate(ui); }});
  // Left without an update, the record in hand stays as it was.
  if (end == FormEnd::kDone) Save(league, team, row, name, values, pitcher, player);
}
