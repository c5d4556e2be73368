/*
 * Passes the drawing and key calls of the other screens on to the host's screen and console. Text
 * appears in the colour set last, so a caller sets the colour before it prints. A wait for a key
 * also drops the remembered names of the drives, while a poll leaves them.
 */
#include "ui/screen_frame.h"

#include "platform/colors.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "ui/module_scope.h"
#include "ui/scrambled.h"

void SetColor(Ui& ui, int fg, int bg) { ui.host.screen.SetColor(fg, bg); }

void PrintAt(Ui& ui, int row, int col, const std::string& text) {
  ui.host.screen.Locate(row, col, false);
  ui.host.screen.Print(text);
}

void ClearScreen(Ui& ui) {
  const ModuleScope scope(ui, "ClearScreen");
  Screen& s = ui.host.screen;
  // Page 0 means that no window is open, as CloseWindow takes the depth of the stack from the
  // active page.
  s.SetActivePage(0);
  s.SetVisiblePage(0);
  s.SetColor(color::kGrey, color::kBlack);
  s.Clear();
  s.SetCursorVisible(false);
  s.SetColor(color::kWhite, color::kRed);
  PrintAt(ui, 1, 1, CenterText(ui.TitleLine, 80));
  PrintAt(ui, 2, 1, CenterText(ui.today.CurrentDateLong + std::string(32, ' ') + "F1=Help ", 80));
  s.SetColor(color::kWhite, color::kBlue);
}

void DrawBox(Ui& ui, int top, int left, int bottom, int right) {
  int inner = right - left - 1;
  // Columns 20 to 60 leave 60 - 20 - 1 = 39 inside; the floor keeps a negative count out of the
  // string constructor.
  if (inner < 0) inner = 0;
  PrintAt(ui, top, left, "\xC9" + std::string(inner, '\xCD') + "\xBB");
  for (int row = top + 1; row <= bottom - 1; ++row) PrintAt(ui, row, left, "\xBA" + std::string(inner, ' ') + "\xBA");
  PrintAt(ui, bottom, left, "\xC8" + std::string(inner, '\xCD') + "\xBC");
}

// What follows a key is an operation of its own: the folders may have
// changed while the program waited, so no name is taken from before.
int WaitKey(Ui& ui) {
  const int key = ui.host.console.ReadKey(ui.host.screen, true);
  ui.host.drives.ForgetNames();
  return key;
}

void ShowNow(Ui& ui) { ui.host.console.Show(ui.host.screen); }

int PollKey(Ui& ui) { return ui.host.console.ReadKey(ui.host.screen, false); }

void FlushKeyboard(Ui& ui) { ui.host.console.FlushInput(); }

std::string& Decode(Ui& ui, std::string& text) {
  const ModuleScope scope(ui, " DECODE");
  // 'H' (72) becomes 'A' (65). A second call would shift the text again, so decode a fresh copy
  // each time.
  for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) - kScrambleOffset);
  return text;
}

void CallHelp(Ui& ui, int topic) {
  if (ui.ShowHelp)
    ui.ShowHelp(ui, topic);
  else
    PlayTune(ui.host, 1);
}

int WaitKeyAfterHelp(Ui& ui, int topic) {
  for (;;) {
    const int k = WaitKey(ui);
    if (k != key::kF1) return k;
    CallHelp(ui, topic);
  }
}
