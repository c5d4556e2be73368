#include "ui/form.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "fixture.h"
#include "platform/keys.h"
#include "ui/field_editor.h"

namespace {

using namespace key;

// A form of three fields of width 5 on rows 5 to 7, whose values start as
// "a", "b" and "c"; the fields the user was in, in order, are recorded.
struct FormRun : TestRun {
  std::string texts[3] = {"a", "b", "c"};
  std::vector<int> visits;
  std::vector<FormField> Fields() {
    std::vector<FormField> fields;
    for (int i = 0; i < 3; ++i)
      fields.push_back({5 + i, 10, 5, &texts[i], 40 + i, [this, i](std::string&, int) {
                          visits.push_back(i + 1);
                          return true;
                        }});
    return fields;
  }
};

struct MoveCase {
  const char* name;
  std::vector<int> keys;
  std::vector<int> visits;
  std::vector<std::string> texts;  // afterwards
};

class FormMoves : public testing::TestWithParam<MoveCase> {};

// Down and Enter go on, Up goes back but never above the first field, Esc
// puts the field back and goes to the first; moving on from the last ends.
TEST_P(FormMoves, FollowTheFieldEditor) {
  const MoveCase& c = GetParam();
  FormRun f;
  for (int k : c.keys) f.console.Type(k);
  EXPECT_EQ(RunForm(f.ui, f.Fields()), FormEnd::kDone);
  EXPECT_EQ(f.visits, c.visits);
  EXPECT_EQ(std::vector<std::string>(f.texts, f.texts + 3), c.texts);
  EXPECT_EQ(f.console.KeysLeft(), 0u);
}

// A field keeps its whole width, blanks and all, unless it is trimmed.
const std::string kA = "a    ", kB = "b    ", kC = "c    ";

INSTANTIATE_TEST_SUITE_P(
    Moves, FormMoves,
    testing::Values(
        MoveCase{"down and enter go on", {kDown, kEnter, kDown}, {1, 2, 3}, {kA, kB, kC}},
        MoveCase{
            "up on the first field stays there", {kUp, kUp, kEnter, kEnter, kEnter}, {1, 1, 1, 2, 3}, {kA, kB, kC}},
        MoveCase{
            "up goes back", {kEnter, kEnter, kUp, kUp, kEnter, kEnter, kEnter}, {1, 2, 3, 2, 1, 2, 3}, {kA, kB, kC}},
        MoveCase{"esc restores the field and goes to the first",
                 {kEnter, kEnter, 'x', kEsc, 'y', kEnter, kEnter, kEnter},
                 {1, 2, 3, 1, 2, 3},
                 {"y    ", kB, kC}}),
    CASE_NAMES(name, false));

TEST(Form, FieldsStandAtTheirPlacesWithTheirHelp) {
  FormRun f;
  f.WatchHelp();
  f.console.Type({kF1, kEnter, kF1, kEnter, kF1, 'z', kEnter});
  RunForm(f.ui, f.Fields());
  EXPECT_EQ(f.helpShown, (std::vector<int>{40, 41, 42}));
  EXPECT_EQ(f.Text(7, 10, 5), "z\xB0\xB0\xB0\xB0");
  EXPECT_EQ(f.texts[2], "z    ");
}

// A trimmed value is the text as the field editor returns it: typed into
// again, it stands with shade marks behind it, not blanks.
TEST(Form, ATrimmedValueLosesItsTrailingBlanks) {
  FormRun f;
  std::vector<FormField> fields = f.Fields();
  fields[0].trimmed = true;
  f.console.Type({kEnter, kEnter, kEnter});
  RunForm(f.ui, fields);
  EXPECT_EQ(f.texts[0], "a");
  EXPECT_EQ(f.texts[1], kB);
}

// A check that refuses sends the user back into the same field, with the
// text as the check left it; it sees how the field was left.
TEST(Form, ARefusedValueIsTypedAgain) {
  FormRun f;
  std::vector<FormField> fields = f.Fields();
  std::vector<int> moves;
  fields[1].check = [&](std::string& text, int move) {
    moves.push_back(move);
    if (text[0] == 'b' || move == kFieldEscape) return true;
    text = "no";
    return false;
  };
  f.console.Type({kEnter, kCtrlY, 'x', kUp, kEnter, kCtrlY, 'q', kEsc, kEnter, 'b', kEnter, kEnter});
  RunForm(f.ui, fields);
  EXPECT_EQ(moves, (std::vector<int>{kFieldUp, kFieldDown, kFieldEscape, kFieldDown}));
  // Refused twice: the second time the check's "no" stood in the field; Esc
  // put it back and went to the first field.
  EXPECT_EQ(f.visits, (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(f.texts[1], "bo   ");
}

TEST(Form, TheConfirmationEndsItOrGoesBack) {
  FormRun f;
  int asked = 0;
  f.console.Type({kEnter, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});
  const FormEnd end = RunForm(f.ui, f.Fields(), {.confirm = [&] { return ++asked == 2; }, .again = 2});
  EXPECT_EQ(end, FormEnd::kDone);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(f.visits, (std::vector<int>{1, 2, 3, 2, 3}));
  EXPECT_EQ(f.console.KeysLeft(), 2u);
}

TEST(Form, EscapeAsksWhetherToLeave) {
  FormRun f;
  bool leave = false;
  f.console.Type({kEnter, kEsc, kEnter, kEsc});
  const FormEnd end = RunForm(f.ui, f.Fields(), {.escape = [&] { return std::exchange(leave, true); }});
  EXPECT_EQ(end, FormEnd::kEscaped);
  EXPECT_EQ(f.visits, (std::vector<int>{1, 2, 1, 2}));
}

// A form over two pages draws a page before a field of it is edited when
// another is shown: on the way there and back, after Esc and after a NO.
TEST(Form, APageIsDrawnWhenAFieldOfItComesUp) {
  FormRun f;
  std::vector<FormField> fields = f.Fields();
  fields[2].page = 1;
  std::vector<int> drawn;
  int asked = 0;
  f.console.Type({kEnter, kEnter, kUp, kEnter, kEsc, kEnter, kEnter, kEnter, kEnter, kEnter, kEnter});
  RunForm(f.ui, fields,
          {.confirm = [&] { return ++asked == 2; },
           .escape = [] { return false; },
           .showPage = [&](int page) { drawn.push_back(page); }});
  EXPECT_EQ(f.visits, (std::vector<int>{1, 2, 3, 2, 3, 1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(drawn, (std::vector<int>{1, 0, 1, 0, 1, 0, 1}));
}

TEST(Form, DataCorrectAsksOnEitherLine) {
  for (bool second : {false, true}) {
    FormRun f;
    f.console.Type({kRight, kEnter});
    EXPECT_FALSE(DataCorrect(f.ui, 10, 30, second));
    f.console.Type({kF1});
    f.WatchHelp();
    EXPECT_THROW(DataCorrect(f.ui, 10, 30, second), KeysExhausted);
    EXPECT_EQ(f.Text(second ? 12 : 11, 32, 21), CenterText(std::string("Is Data Correct?"), 21));
    EXPECT_EQ(f.Text(second ? 11 : 12, 32, 21), std::string(21, ' '));
    EXPECT_EQ(f.Text(14, 36, 5), " YES ");
    EXPECT_EQ(f.helpShown, std::vector<int>{25});
  }
}

}  // namespace
