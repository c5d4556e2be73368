#include "platform/screen.h"

#include <algorithm>

Screen::Screen() = default;

void Screen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kScreenRows);
  col_ = std::clamp(col, 1, kScreenCols);
}

void Screen::Locate(int row, int col, bool visible) {
  Locate(row, col);
  cursorVisible_ = visible;
}

void Screen::SetCursorLines(int start, int stop) {
  shape_ = (stop - start) >= 3 ? CursorShape::Block : CursorShape::Thin;
}

void Screen::SetColor(int fg, int bg) {
  fg_ = fg;
  bg_ = bg;
}

void Screen::PutChar(uint8_t ch) {
  // Past the last column printing goes on at the start of the next row; the
  // bottom row never scrolls the screen.
  if (col_ > kScreenCols) {
    col_ = 1;
    if (row_ < kScreenRows) ++row_;
  }
  pages_[active_][Index(row_, col_)] = Cell{ch, MakeAttr(fg_, bg_)};
  ++col_;
}

void Screen::Print(std::string_view text) {
  for (unsigned char c : text) PutChar(c);
}

void Screen::PrintAt(int row, int col, std::string_view text) {
  Locate(row, col);
  Print(text);
}

void Screen::Clear() {
  pages_[active_].fill(Cell{' ', MakeAttr(fg_, bg_)});
  row_ = 1;
  col_ = 1;
}
