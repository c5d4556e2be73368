/*
 * Asks the user for today's date until an acceptable one is given, and sets the run's values that
 * follow from it. CheckDate loops over AskNewDate, which collects six digit cells and has
 * DateFromCells join them into a text; the validity test is left to CheckDate. Esc gives an empty
 * text, which that test refuses, so the question comes up again.
 */
#include "calendar/date_entry.h"

#include "calendar/dates.h"
#include "run.h"
#include "ui/keys.h"
#include "ui/screen_frame.h"

namespace {

// Screen columns of the six digits; 38 and 41 are skipped because the slashes stand there.
constexpr int kCellColumns[] = {36, 37, 39, 40, 42, 43};
constexpr int kEntryRow = 13;

// Repaints a cell in another colour with the character already on the screen, so an untyped cell
// keeps its filler. `position` counts from 1.
void Mark(Run& run, int position, int fg) {
  int col = kCellColumns[position - 1];
  uint8_t shown = run.screen.At(kEntryRow, col).ch;
  run.screen.SetColor(fg, 1);
  PrintAt(run, kEntryRow, col, std::string(1, static_cast<char>(shown)));
}

}  // namespace

// Needs six cells. "070495" becomes "07-04-1995"; with the first cell blank it becomes
// "7-04-1995", which is refused.
std::string DateFromCells(const std::string& cells) {
  auto slot = [&](int i) { return cells[i] == ' ' ? std::string() : std::string(1, cells[i]); };
  // Two-digit years: 87-99 are the 1900s, 00-86 the 2000s. With a digit
  // missing the year stays incomplete and the date is refused.
  std::string century = "19";
  if (cells[4] != ' ' && cells[5] != ' ' && (cells[4] - '0') * 10 + (cells[5] - '0') < 87) century = "20";
  return slot(0) + slot(1) + "-" + slot(2) + slot(3) + "-" + century + slot(4) + slot(5);
}

std::string AskNewDate(Run& run) {
  run.HelpTopic = 14;
  DrawBox(run, 10, 10, 15, 70);
  PrintAt(run, 11, 11, CenterText("Current Date: " + run.systemDate, 59));
  PrintAt(run, 12, 11, CenterText("Input New Date Using Format MM/DD/YY", 59));
  PrintAt(run, 13, 11, CenterText("\xB2\xB2/\xB2\xB2/\xB2\xB2", 59));
  std::string cells(6, ' ');
  int position = 1;
  for (;;) {
    int k = WaitKey(run);
    SetColor(run, 7, 1);
    if (k == key::kEnter) return DateFromCells(cells);
    if (k == key::kEsc) return "";
    if (k == key::kLeft) {
      if (position > 1) {
        // The cell being left goes back to the plain colour here, since the end of the loop
        // highlights just the new position.
        Mark(run, position, 7);
        --position;
      }
    } else if (k == key::kRight) {
      if (position < 6) {
        Mark(run, position, 7);
        ++position;
      }
    } else if (k == key::kF1) {
      CallHelp(run);
    } else if (k >= '0' && k <= '9') {
      PrintAt(run, kEntryRow, kCellColumns[position - 1], std::string(1, static_cast<char>(k)));
      cells[position - 1] = static_cast<char>(k);
      if (position < 6) ++position;
    }
    Mark(run, position, 30);
  }
}

void CheckDate(Run& run, std::string& date, std::string& longForm) {
  while (!IsAcceptableDate(date)) {
    DrawBox(run, 6, 8, 17, 72);
    PrintAt(run, 7, 9, CenterText("Brantor Fantasy Baseball", 63));
    PrintAt(run, 9, 9, CenterText(date + " Is NOT a Valid Date ", 63));
    date = AskNewDate(run);
  }
  longForm = LongDate(date);
}

void SetTodayValues(Run& run) {
  run.CurrentYear = DateYear(run.CurrentDate);
  run.CurrentDayOfYear = DayOfYear(run, run.CurrentDate);
  run.CurrentMonth = DateMonth(run.CurrentDate);
}
