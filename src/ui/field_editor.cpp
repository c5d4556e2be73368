#include "ui/field_editor.h"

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

}  // namespace

std::string EditField(Ui& ui, std::string& text, int row, int col, int width, int& exitCode, int helpTopic) {
  if (width < 1) width = 1;
  const size_t size = static_cast<size_t>(width);
  const std::string initial = text;
  Field f;
  f.width = width;
  // A text longer than the field is cut to it.
  f.text = text.substr(0, std::min(text.size(), size));
  f.text.resize(size, kFillChar);
  Screen& screen = ui.host.screen;

  for (bool done = false; !done;) {
    screen.SetColor(color::kYellow, color::kBlue);
    PrintAt(ui, row, col, std::string(size, kFillChar));
    PrintAt(ui, row, col, f.text);
    // p may stand just after the field; the terminal shows it on the last column.
    screen.Locate(row, std::min(col + f.p, kScreenCols), true);
    if (f.insert)
      screen.SetCursorLines(6, 7);
    else
      screen.SetCursorLines(1, 7);
    int k = WaitKey(ui);
    switch (k) {
      case key::kInsert: f.insert = !f.insert; break;
      case key::kBackspace:
        if (f.p > 0) {
          Remove(f, f.p - 1);
          --f.p;
        }
        break;
      case key::kDelete:
        if (f.p < width) Remove(f, f.p);
        break;
      case key::kUp:
        exitCode = kFieldUp;
        done = true;
        break;
      case key::kDown:
      case key::kEnter:
        exitCode = kFieldDown;
        done = true;
        break;
      case key::kLeft:
        if (f.p > 0) --f.p;
        break;
      case key::kRight:
        if (f.p < width - 1) ++f.p;
        break;
      case key::kHome: f.p = 0; break;
      case key::kEnd: {
        size_t fill = f.text.find(kFillChar);
        // A full field has no shade mark: the cursor goes to its last position.
        f.p = fill == std::string::npos ? width - 1 : static_cast<int>(fill);
        break;
      }
      case key::kCtrlRight:
        if (f.p < width) WordRight(f);
        break;
      case key::kCtrlLeft:
        if (f.p < width)
          WordLeft(f);
        else {
          f.p = width - 1;
          WordLeft(f);
        }
        break;
      case key::kCtrlY:
        f.text.assign(size, kFillChar);
        f.p = 0;
        break;
      case key::kCtrlQ: f.ctrlQ = true; break;
      case key::kEsc:
        f.text = initial;
        exitCode = kFieldEscape;
        done = true;
        break;
      case key::kF1: CallHelp(ui, helpTopic); break;
      default:
        if (k >= 32 && k <= 255)
          Type(ui, f, static_cast<char>(k));
        else
          PlayTune(ui.host, 1);
    }
  }
  screen.SetCursorVisible(false);
  screen.SetColor(color::kGrey, color::kBlue);
  std::string shown = f.text.substr(0, std::min(f.text.size(), size));
  shown.resize(size, kFillChar);
  PrintAt(ui, row, col, shown);
  for (char& c : f.text)
    if (c == kFillChar) c = ' ';
  text = f.text;
  return Trimmed(text);
}
