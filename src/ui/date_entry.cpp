/*
 * Runs a small key loop over six digit cells, keeping the typed digits apart from the screen and
 * turning them into date text on Enter. The checking function calls that loop again until the text
 * converts to a date.
 */
#include "ui/date_entry.h"

#include "platform/colors.h"
#include "platform/keys.h"
#include "ui/help_topics.h"
#include "ui/screen_frame.h"
#include "values/date_text.h"

namespace {

constexpr int kCellColumns[] = {36, 37, 39, 40, 42, 43};
constexpr int kEntryRow = 13;

// Recolours a cell by reading its character back from the screen and printing it again, so fill
// marks and digits both survive. Positions run from 1 to 6.
void Mark(Ui& ui, int position, int fg) {
  int col = kCellColumns[position - 1];
  uint8_t shown = ui.host.screen.At(kEntryRow, col).ch;
  ui.host.screen.SetColor(fg, color::kBlue);
  PrintAt(ui, kEntryRow, col, std::string(1, static_cast<char>(shown)));
}

}  // namespace

std::string AskNewDate(Ui& ui) {
  DrawBox(ui, 10, 10, 15, 70);
  PrintAt(ui, 11, 11, CenterText("Current Date: " + ui.host.systemDate, 59));
  PrintAt(ui, 12, 11, CenterText("Input New Date Using Format MM/DD/YY", 59));
  PrintAt(ui, 13, 11, CenterText("\xB2\xB2/\xB2\xB2/\xB2\xB2", 59));
  std::string cells(6, ' ');
  int position = 1;
  for (;;) {
    int k = WaitKey(ui);
    SetColor(ui, color::kGrey, color::kBlue);
    if (k == key::kEnter) return EnteredDateText(cells);
    if (k == key::kEsc) return "";
    if (k == key::kLeft) {
      if (position > 1) {
        Mark(ui, position, color::kGrey);
        --position;
      }
    } else if (k == key::kRight) {
      if (position < 6) {
        Mark(ui, position, color::kGrey);
        ++position;
      }
    } else if (k == key::kF1) {
      CallHelp(ui, topic::kDateEntry);
    } else if (k >= '0' && k <= '9') {
      PrintAt(ui, kEntryRow, kCellColumns[position - 1], std::string(1, static_cast<char>(k)));
      cells[position - 1] = static_cast<char>(k);
      // The sixth cell keeps the selector, so a further digit overwrites it.
      if (position < 6) ++position;
    }
    Mark(ui, position, color::kBlinkingYellow);
  }
}

Date CheckDate(Ui& ui, std::string text) {
  for (;;) {
    if (const std::optional<Date> date = AcceptableDate(text)) return *date;
    DrawBox(ui, 6, 8, 17, 72);
    PrintAt(ui, 7, 9, CenterText("Brantor Fantasy Baseball", 63));
    PrintAt(ui, 9, 9, CenterText(text + " Is NOT a Valid Date ", 63));
    // The empty text from ESC is checked like any other, so leaving the entry screen doesn't by
    // itself end this loop.
    text = AskNewDate(ui);
  }
}
