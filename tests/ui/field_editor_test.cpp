/*
 * Runs EditField on scripted keys and checks what the caller gets back and what the screen shows.
 * Rows of EditCase pass through one parameterised body, which queues a row's keys, calls the
 * editor once and compares the returned text, the caller's variable, the exit code and the number
 * of bells. The tests after the tables cover what a row can't express: colours, shade marks,
 * cursor shape, help and pasted input. Each test builds its own TestRun, so no keys, bells or
 * screen contents carry over between cases.
 */
#include "ui/field_editor.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "fixture.h"
#include "platform/keys.h"
#include "ui/help_topics.h"

namespace {

// The keys of a row must end with one that leaves the field (Enter, Up, Down or Esc); otherwise
// the editor asks for a key that isn't there and KeysExhausted ends the case.
struct EditCase {
  const char* name;
  std::string initial;
  int width;
  std::vector<int> keys;
  // Without the trailing blanks, though blanks inside stay: a, Right, Right, b in width 5 returns
  // "a  b".
  std::string result;    // returned text
  // Padded with blanks to the field's width, so "ab" in width 5 becomes "ab   ". After Esc it is
  // the initial text as it was, unpadded: "abc" stays three characters in width 5.
  std::string variable;  // the caller's variable afterwards
  // 1 for Enter or Down, -1 for Up, -27 for Esc.
  int exitCode;
  // Typing into a full field, Tab and an unknown extended key ring once each; Backspace or Left at
  // the first position stays silent.
  int bells;
  bool number = false;  // a number field
};

class EditFieldCases : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditFieldCases, KeysGiveText) {
  const EditCase& c = GetParam();
  TestRun t;
  for (int k : c.keys) t.console.Type(k);
  std::string text = c.initial;
  // No row expects 99, so an exit code the editor failed to set would show up.
  int exitCode = 99;
  std::string result = EditField(t.ui, text, 5, 10, c.width, exitCode, topic::kNames, {.number = c.number});
  EXPECT_EQ(result, c.result) << c.name;
  EXPECT_EQ(text, c.variable) << c.name;
  EXPECT_EQ(exitCode, c.exitCode) << c.name;
  EXPECT_EQ(t.console.bells, c.bells) << c.name;
}

using K = std::vector<int>;
constexpr int E = key::kEnter;

// Ctrl+Q waits for a small y: Home in between leaves it waiting, while a letter cancels it and is
// typed. Word left goes to the word before the one the cursor is in, not to the start of its own:
// in "ab cd ef", End stands at offset 7, and Ctrl+Left from there lands at 3, on the c.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditFieldCases,
    ::testing::Values(
        EditCase{"typing", "", 5, K{'a', 'b', E}, "ab", "ab   ", 1, 0},
        EditCase{"up leaves", "xy", 4, K{key::kUp}, "xy", "xy  ", -1, 0},
        EditCase{"down leaves", "xy", 4, K{key::kDown}, "xy", "xy  ", 1, 0},
        EditCase{"overwrite", "abc", 5, K{'X', E}, "Xbc", "Xbc  ", 1, 0},
        EditCase{"full field beeps", "", 3, K{'a', 'b', 'c', 'd', E}, "abc", "abc", 1, 1},
        EditCase{"insert pushes the last out", "abcd", 4, K{key::kInsert, 'X', E}, "Xabc", "Xabc", 1, 0},
        EditCase{"backspace", "abc", 5, K{key::kEnd, key::kBackspace, E}, "ab", "ab   ", 1, 0},
        EditCase{"backspace at 0", "abc", 5, K{key::kBackspace, key::kLeft, 'Z', E}, "Zbc", "Zbc  ", 1, 0},
        EditCase{"delete", "abc", 5, K{key::kDelete, E}, "bc", "bc   ", 1, 0},
        EditCase{"right stops at the last position", "", 3, K{key::kRight, key::kRight, key::kRight, 'z', E}, "  z",
                 "  z", 1, 0},
        EditCase{"home and end", "ab", 5, K{key::kEnd, 'c', key::kHome, 'X', E}, "Xbc", "Xbc  ", 1, 0},
        EditCase{"ctrl+y clears", "abc", 5, K{key::kCtrlY, 'q', E}, "q", "q    ", 1, 0},
        EditCase{"ctrl+q y deletes to the end", "abcdef", 6, K{key::kRight, key::kRight, key::kCtrlQ, 'y', E}, "ab",
                 "ab    ", 1, 0},
        EditCase{"ctrl+q survives home", "abcdef", 6, K{key::kCtrlQ, key::kHome, 'y', E}, "", "      ", 1, 0},
        EditCase{"ctrl+q then Y types Y", "abc", 4, K{key::kCtrlQ, 'Y', E}, "Ybc", "Ybc ", 1, 0},
        EditCase{"ctrl+q cleared by a letter", "abc", 4, K{key::kCtrlQ, 'x', 'y', E}, "xyc", "xyc ", 1, 0},
        EditCase{"esc restores", "abc", 5, K{'X', 'Y', key::kEsc}, "abc", "abc", -27, 0},
        EditCase{"blanks inside", "", 5, K{'a', key::kRight, key::kRight, 'b', E}, "a  b", "a  b ", 1, 0},
        EditCase{"tab beeps", "", 4, K{key::kTab, 'a', E}, "a", "a   ", 1, 1},
        EditCase{"unknown extended key beeps", "", 4, K{73 * 256, E}, "", "    ", 1, 1},
        EditCase{"word right", "ab cd ef", 8, K{key::kCtrlRight, 'X', E}, "ab Xd ef", "ab Xd ef", 1, 0},
        EditCase{"word left from inside a word", "ab cd ef", 8, K{key::kEnd, key::kCtrlLeft, 'X', E}, "ab Xd ef",
                 "ab Xd ef", 1, 0},
        EditCase{"word left from a word's start", "ab cd ef", 8,
                 K{key::kCtrlRight, key::kCtrlRight, key::kCtrlLeft, 'X', E}, "ab Xd ef", "ab Xd ef", 1, 0},
        EditCase{"word left from a word", "ab cd ef", 8,
                 K{key::kCtrlRight, key::kCtrlRight, key::kRight, key::kCtrlLeft, 'X', E}, "ab Xd ef", "ab Xd ef", 1,
                 0},
        EditCase{"end of a full field stays inside", "abc", 3, K{key::kEnd, 'X', E}, "abX", "abX", 1, 0},
        EditCase{"longer initial text is cut", "abcdefgh", 4, K{E}, "abcd", "abcd", 1, 0},
        EditCase{"characters above 127", "", 3, K{130, 255, E}, "\x82\xFF", "\x82\xFF ", 1, 0}),
    CASE_NAMES(name, false));

// A number shown filled is replaced by what is typed, until a key moves the
// cursor or changes the value; a text (above) is typed over.
INSTANTIATE_TEST_SUITE_P(
    Numbers, EditFieldCases,
    ::testing::Values(EditCase{"typing replaces", "325", 5, K{'4', E}, "4", "4    ", 1, 0, true},
                      EditCase{"backspace at 0 keeps it so", "12", 2, K{key::kBackspace, key::kBackspace, '1', E}, "1",
                               "1 ", 1, 0, true},
                      EditCase{"in insert mode too", "12", 2, K{key::kInsert, '7', E}, "7", "7 ", 1, 0, true},
                      EditCase{"the whole number typed", "12", 2, K{'1', '0', E}, "10", "10", 1, 0, true},
                      EditCase{"a move first edits", "12", 2, K{key::kRight, '5', E}, "15", "15", 1, 0, true},
                      EditCase{"a move there and back edits", "12", 2, K{key::kRight, key::kLeft, '5', E}, "52", "52",
                               1, 0, true},
                      EditCase{"a delete first edits", "123", 3, K{key::kDelete, '9', E}, "93", "93 ", 1, 0, true},
                      EditCase{"an empty field types", "", 3, K{'8', E}, "8", "8  ", 1, 0, true},
                      EditCase{"Enter keeps it", "12", 2, K{E}, "12", "12", 1, 0, true},
                      EditCase{"Esc gives it back", "12", 2, K{'9', key::kEsc}, "12", "12", -27, 0, true}),
    CASE_NAMES(name, false));

// The first two runs have no leaving key on purpose: KeysExhausted breaks off the edit, so the
// screen is seen as it stands during editing.
TEST(EditField, ShowsShadeMarksInYellowThenGreyOnLeaving) {
  TestRun t;
  std::string text;
  int exitCode = 0;
  t.console.Type('a');
  EXPECT_THROW(EditField(t.ui, text, 5, 10, 5, exitCode, topic::kNames), KeysExhausted);
  EXPECT_EQ(t.Text(5, 10, 5), "a\xB0\xB0\xB0\xB0");
  EXPECT_EQ(t.Fg(5, 10), 14);
  EXPECT_EQ(t.Bg(5, 10), 1);
  EXPECT_TRUE(t.host.screen.CursorVisible());
  // The field starts in column 10, and one typed character moves the cursor on to 11.
  EXPECT_EQ(t.host.screen.Col(), 11);
  EXPECT_EQ(t.host.screen.Shape(), CursorShape::Block);

  // Insert mode is told by the thin cursor; the block seen above means overwriting.
  TestRun u;
  u.console.Type({key::kInsert});
  EXPECT_THROW(EditField(u.ui, text, 5, 10, 5, exitCode, topic::kNames), KeysExhausted);
  EXPECT_EQ(u.host.screen.Shape(), CursorShape::Thin);

  // Here Enter leaves the field: the text turns grey and the cursor is hidden, but the shade marks
  // behind the value stay.
  TestRun v;
  std::string value = "ab";
  v.console.Type(key::kEnter);
  EditField(v.ui, value, 5, 10, 4, exitCode, topic::kNames);
  EXPECT_EQ(v.Text(5, 10, 4), "ab\xB0\xB0");
  EXPECT_EQ(v.Fg(5, 10), 7);
  EXPECT_FALSE(v.host.screen.CursorVisible());
}

// The table checks that Esc gives the text back; this checks that the screen follows, with three
// marks filling "old" up to width 6.
TEST(EditField, EscRedrawsTheInitialText) {
  TestRun t;
  std::string text = "old";
  int exitCode = 0;
  t.console.Type({key::kCtrlY, 'n', 'e', 'w', key::kEsc});
  EditField(t.ui, text, 3, 3, 6, exitCode, topic::kNames);
  EXPECT_EQ(t.Text(3, 3, 6), "old\xB0\xB0\xB0");
}

// F1 neither ends the edit nor puts anything in the field, so the b lands right behind the a.
TEST(EditField, F1ShowsHelpAndGoesOn) {
  TestRun t;
  t.WatchHelp();
  std::string text;
  int exitCode = 0;
  t.console.Type({'a', key::kF1, 'b', key::kEnter});
  EXPECT_EQ(EditField(t.ui, text, 3, 3, 6, exitCode, topic::kTeamCount), "ab");
  EXPECT_EQ(t.helpShown, std::vector<int>{topic::kTeamCount});  // the topic given at the call
}

TEST(EditField, APasteRingsOnceAndEscStillCountsAtOnce) {
  TestRun t;
  // The first 20 fill the field and the other 980 are refused.
  for (int i = 0; i < 1000; ++i) t.console.TypeAhead('p');  // arrived all at once
  t.console.TypeAhead(key::kEsc);
  std::string text;
  int exitCode = 0;
  EditField(t.ui, text, 5, 10, 20, exitCode, topic::kNames);
  EXPECT_EQ(exitCode, -27);
  EXPECT_EQ(t.console.bells, 1);
  EXPECT_EQ(t.console.pausedMs, 250);  // one tune's wait, not 980
}

// The refused key takes no position: a and b stand side by side, and the edit goes on to Enter.
TEST(EditField, ACharacterTheCodePageLacksIsRefusedWithTheTune) {
  TestRun t;
  t.console.Type({'a', key::kUntypable, 'b', key::kEnter});
  std::string text;
  int exitCode = 0;
  EXPECT_EQ(EditField(t.ui, text, 5, 10, 5, exitCode, topic::kNames), "ab");
  EXPECT_EQ(t.console.bells, 1);
}

}  // namespace
