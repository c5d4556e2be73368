#include "ui/date_entry.h"

#include "calendar/dates.h"
#include "platform/colors.h"
#include "platform/keys.h"
#include "ui/help_topics.h"
#include "ui/screen_frame.h"

namespace {

constexpr int kCellColumns[] = {36, 37, 39, 40, 42, 43};
constexpr int kEntryRow = 13;

void Mark(Ui& ui, int position, int fg) {
  int col = kCellColumns[position - 1];
  uint8_t shown = ui.host.screen.At(kEntryRow, col).ch;
  ui.host.screen.SetColor(fg, color::kBlue);
  PrintAt(ui, kEntryRow, col, std::string(1, static_cast<char>(shown)));
}

}  // namespace

std::string DateFromCells(const std::string& cells) {
  auto slot = [&](int i) { return cells[i] == ' ' ? std::string() : std::string(1, cells[i]); };
  // Two-digit years: 87-99 are the 1900s, 00-86 the 2000s. With a digit
  // missing the year stays incomplete and the date is refused.
  std::string century = "19";
  if (cells[4] != ' ' && cells[5] != ' ' && (cells[4] - '0') * 10 + (cells[5] - '0') < 87) century = "20";
  return slot(0) + slot(1) + "-" + slot(2) + slot(3) + "-" + century + slot(4) + slot(5);
}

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
    if (k == key::kEnter) return DateFromCells(cells);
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
      if (position < 6) ++position;
    }
    Mark(ui, position, color::kBlinkingYellow);
  }
}

void CheckDate(Ui& ui, std::string& date, std::string& longForm) {
  while (!IsAcceptableDate(date)) {
    DrawBox(ui, 6, 8, 17, 72);
    PrintAt(ui, 7, 9, CenterText("Brantor Fantasy Baseball", 63));
    PrintAt(ui, 9, 9, CenterText(date + " Is NOT a Valid Date ", 63));
    date = AskNewDate(ui);
  }
  longForm = LongDate(date);
}
