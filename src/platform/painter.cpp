#include "platform/painter.h"

#include "platform/cp437.h"

int AnsiColor(int pcColor) {
  int c = pcColor & 7;
  return ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2);
}

namespace {

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

bool SingleByteGlyph(uint8_t ch) { return Cp437Utf8(ch).size() == 1; }

}  // namespace

void Painter::Invalidate() {
  valid_ = false;
  attrKnown_ = false;
  cursorKnown_ = false;
  shapeKnown_ = false;
  row_ = col_ = 0;
}

void Painter::SetAttr(std::string& out, uint8_t attr) {
  if (attrKnown_ && attr == attr_) return;
  std::string params;
  auto add = [&params](int n) {
    if (!params.empty()) params += ';';
    params += std::to_string(n);
  };
  if (!attrKnown_) add(0);
  int fg = AttrFg(attr), bg = AttrBg(attr);
  bool blink = AttrBlink(attr);
  if (!attrKnown_ || AttrFg(attr_) != fg) add(fg < 8 ? 30 + AnsiColor(fg) : 90 + AnsiColor(fg));
  if (!attrKnown_ || AttrBg(attr_) != bg) add(40 + AnsiColor(bg));
  if (!attrKnown_ ? blink : AttrBlink(attr_) != blink) add(blink ? 5 : 25);
  out += "\x1b[";
  out += params;
  out += 'm';
  attr_ = attr;
  attrKnown_ = true;
}

void Painter::MoveTo(std::string& out, int row, int col, const Page& page) {
  if (row_ == row && col_ == col) return;
  if (row_ == row && col_ > 0 && col > col_) {
    int gap = col - col_;
    // Writing a few unchanged cells again is cheaper than a cursor move.
    if (gap <= 3) {
      bool cheap = true;
      for (int c = col_; c < col && cheap; ++c) {
        const Cell& cell = page[Screen::Index(row, c)];
        cheap = attrKnown_ && cell.attr == attr_ && SingleByteGlyph(cell.ch);
      }
      if (cheap) {
        for (int c = col_; c < col; ++c) out += Cp437Utf8(page[Screen::Index(row, c)].ch);
        col_ = col;
        return;
      }
    }
    out += "\x1b[";
    if (gap > 1) AppendNumber(out, gap);
    out += 'C';
  } else if (row_ > 0 && col == 1 && row == row_) {
    out += '\r';
  } else if (row_ > 0 && col == 1 && row == row_ + 1) {
    out += "\r\n";
  } else {
    out += "\x1b[";
    if (row != 1 || col != 1) AppendNumber(out, row);
    if (col != 1) {
      out += ';';
      AppendNumber(out, col);
    }
    out += 'H';
  }
  row_ = row;
  col_ = col;
}

std::string Painter::Paint(const Page& page, const CursorState& cursor) {
  std::string out;
  bool full = !valid_;
  bool wroteCells = false;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const size_t i = Screen::Index(row, col);
      if (!full && page[i] == shown_[i]) continue;
      if (!wroteCells) {
        if (!cursorKnown_ || cursorShown_) out += "\x1b[?25l";
        cursorShown_ = false;
        cursorKnown_ = true;
        wroteCells = true;
      }
      MoveTo(out, row, col, page);
      SetAttr(out, page[i].attr);
      out += Cp437Utf8(page[i].ch);
      shown_[i] = page[i];
      // With autowrap off the cursor stays on the last column.
      col_ = col < kScreenCols ? col + 1 : kScreenCols;
    }
  }
  valid_ = true;

  if (cursor.visible) {
    if (!shapeKnown_ || shape_ != cursor.shape) {
      out += cursor.shape == CursorShape::Block ? "\x1b[2 q" : "\x1b[4 q";
      shape_ = cursor.shape;
      shapeKnown_ = true;
    }
    MoveTo(out, cursor.row, cursor.col, page);
    if (!cursorKnown_ || !cursorShown_) out += "\x1b[?25h";
    cursorShown_ = true;
    cursorKnown_ = true;
  } else if (!cursorKnown_ || cursorShown_) {
    out += "\x1b[?25l";
    cursorShown_ = false;
    cursorKnown_ = true;
  }
  return out;
}
