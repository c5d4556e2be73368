#include "ui/field_editor.h"

#include <algorithm>

#include "platform/colors.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "ui/screen_frame.h"

namespace {

struct Field {
  std::string text;  // always exactly `width` characters
  int width;
  int p = 0;
  bool insert = false;
  bool ctrlQ = false;
};

void Type(Ui& ui, Field& f, char ch) {
  if (f.insert) {
    f.text = (f.text.substr(0, f.p) + ch + f.text.substr(f.p)).substr(0, f.width);
  } else if (f.p < f.width) {
    f.text[f.p] = ch;
  }
  if (f.p < f.width)
    ++f.p;
  else
    PlayTune(ui.host, 1);  // the field is full
  if (ch == 'y' && f.ctrlQ) {
    // Ctrl+Q then y: delete to the end of the line, the y included.
    for (int i = f.p - 1; i < f.width; ++i) f.text[i] = kFillChar;
    --f.p;
  }
  f.ctrlQ = false;
}

// True when typing `ch` would lose a character: past the end of the field,
// or, inserting, the last one pushed out. Ctrl+Q then y deletes instead.
bool NoRoomFor(const Field& f, char ch) {
  if (ch == 'y' && f.ctrlQ) return false;
  if (f.insert) return f.text[static_cast<size_t>(f.width - 1)] != kFillChar;
  return f.p >= f.width;
}

void WordRight(Field& f) {
  while (f.text[f.p] != ' ' && f.p != f.width - 1) ++f.p;
  while (f.text[f.p] == ' ' && f.p != f.width - 1) ++f.p;
}

void WordLeft(Field& f) {
  while (f.text[f.p] != ' ' && f.p > 0) --f.p;
  while (f.text[f.p] == ' ' && f.p > 0) --f.p;
  while (f.text[f.p] != ' ' && f.p > 0) --f.p;
  if (f.p > 0) ++f.p;
}

void Remove(Field& f, int at) {
  f.text.erase(static_cast<size_t>(at), 1);
  f.text += kFillChar;
}

// A cursor move; false for a key that moves nothing.
bool Moved(Field& f, int k) {
  switch (k) {
    case key::kLeft:
      if (f.p > 0) --f.p;
      return true;
    case key::kRight:
      if (f.p < f.width - 1) ++f.p;
      return true;
    case key::kHome: f.p = 0; return true;
    case key::kEnd: {
      const size_t fill = f.text.find(kFillChar);
      // A full field has no shade mark: the cursor goes to its last position.
      f.p = fill == std::string::npos ? f.width - 1 : static_cast<int>(fill);
      return true;
    }
    case key::kCtrlRight:
      if (f.p < f.width) WordRight(f);
      return true;
    case key::kCtrlLeft:
      // From just after the field, the word move starts on its last position.
      if (f.p >= f.width) f.p = f.width - 1;
      WordLeft(f);
      return true;
    default: return false;
  }
}

// A change of the text in place, or of the typing mode; false for a key
// that is none.
bool Edited(Field& f, int k) {
  switch (k) {
    case key::kInsert: f.insert = !f.insert; return true;
    case key::kBackspace:
      if (f.p > 0) {
        Remove(f, f.p - 1);
        --f.p;
      }
      return true;
    case key::kDelete:
      if (f.p < f.width) Remove(f, f.p);
      return true;
    case key::kCtrlY:
      f.text.assign(static_cast<size_t>(f.width), kFillChar);
      f.p = 0;
      return true;
    case key::kCtrlQ: f.ctrlQ = true; return true;
    default: return false;
  }
}

// The exit code of a key that leaves the field; 0 for one that does not.
int ExitCodeOf(int k) {
  switch (k) {
    case key::kUp: return kFieldUp;
    case key::kDown:
    case key::kEnter: return kFieldDown;
    case key::kEsc: return kFieldEscape;
    default: return 0;
  }
}

void Show(Ui& ui, const Field& f, int row, int col) {
  Screen& screen = ui.host.screen;
  screen.SetColor(color::kYellow, color::kBlue);
  PrintAt(ui, row, col, std::string(static_cast<size_t>(f.width), kFillChar));
  PrintAt(ui, row, col, f.text);
  // p may stand just after the field; the terminal shows it on the last column.
  screen.Locate(row, std::min(col + f.p, kScreenCols), true);
  if (f.insert)
    screen.SetCursorLines(6, 7);
  else
    screen.SetCursorLines(1, 7);
}

// The field as it was left, in the colours of a field not being edited.
void ShowLeft(Ui& ui, const Field& f, int row, int col) {
  ui.host.screen.SetCursorVisible(false);
  ui.host.screen.SetColor(color::kGrey, color::kBlue);
  PrintAt(ui, row, col, FieldAsLeft(f.text, f.width));
}

}  // namespace

std::string FieldAsLeft(const std::string& text, int width) {
  const size_t size = static_cast<size_t>(std::max(width, 0));
  std::string shown = text.substr(0, std::min(text.size(), size));
  shown.resize(size, kFillChar);
  return shown;
}

std::string EditField(Ui& ui, std::string& text, int row, int col, int width, int& exitCode, int helpTopic,
                      const FieldOptions& options) {
  Field f;
  f.width = std::max(width, 1);
  // A text longer than the field is cut to it.
  f.text = text.substr(0, std::min(text.size(), static_cast<size_t>(f.width)));
  f.text.resize(static_cast<size_t>(f.width), kFillChar);
  f.p = std::clamp(options.cursor, 0, f.width);
  // A number is replaced by what is typed until a key moves the cursor or changes it.
  const std::string opened = f.text;
  const int start = f.p;
  bool replaces = options.number;
  for (;;) {
    replaces = replaces && f.text == opened && f.p == start;
    Show(ui, f, row, col);
    const int k = WaitKey(ui);
    if ((exitCode = ExitCodeOf(k)) != 0) break;
    if (k == key::kF1) {
      CallHelp(ui, helpTopic);
    } else if (Moved(f, k) || Edited(f, k)) {
      continue;
    } else if (k >= 32 && k <= 255) {
      const char ch = static_cast<char>(k);
      if (replaces) {
        f.text.assign(static_cast<size_t>(f.width), kFillChar);
        f.p = 0;
      }
      if (options.overflow != nullptr && NoRoomFor(f, ch)) {
        *options.overflow = ch;
        if (options.overflowAt != nullptr) *options.overflowAt = f.p;
        exitCode = kFieldFull;
        break;
      }
      Type(ui, f, ch);
    } else {
      PlayTune(ui.host, 1);
    }
  }
  if (exitCode == kFieldEscape) f.text = text;  // the field as it was
  ShowLeft(ui, f, row, col);
  for (char& c : f.text)
    if (c == kFillChar) c = ' ';
  text = f.text;
  return Trimmed(text);
}
