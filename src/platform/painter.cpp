#include "platform/painter.h"

#include <array>
#include <utility>

#include "platform/cp437.h"

int AnsiColor(int pcColor) {
  int c = pcColor & 7;
  return ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2);
}

namespace {

// A cell that an erase leaves right: a blank (codes 0, 32 and 255 all show
// as one) in a colour that does not blink, for terminals differ on whether
// an erased cell keeps the blink.
bool Erasable(const Cell& cell) { return Cp437Glyph(cell.ch) == U' ' && !AttrBlink(cell.attr); }

// CSI n final, n left out where it is the default of 1.
std::string Csi(int n, char final) {
  std::string s = "\x1b[";
  if (n != 1) s += std::to_string(n);
  s += final;
  return s;
}

void KeepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

// The cursor straight to `row`, `col`.
std::string Position(int row, int col) {
  std::string s = "\x1b[";
  if (row != 1 || col != 1) s += std::to_string(row);
  if (col != 1) s += ';' + std::to_string(col);
  s += 'H';
  return s;
}

// Up or down from row `from` to row `to`, keeping the column.
std::string Vertical(int from, int to) {
  if (from == to) return "";
  std::string best = Csi(to, 'd');
  if (to > from) {
    KeepShorter(best, Csi(to - from, 'B'));
  } else {
    KeepShorter(best, Csi(from - to, 'A'));
    if (from - to == 1) KeepShorter(best, "\x1bM");  // reverse index: it scrolls only from the top row
  }
  return best;
}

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

// Along row `row` from column `from` to column `to`: the shortest of the
// column moves, a carriage return, and writing again cells the terminal
// already shows right in the current colour.
std::string Painter::Across(int row, int from, int to, const Page& page) const {
  if (from == to) return "";
  std::string best = Csi(to, 'G');
  if (to > from) {
    KeepShorter(best, Csi(to - from, 'C'));
  } else {
    KeepShorter(best, Csi(from - to, 'D'));
    if (from - to == 1) KeepShorter(best, "\b");
  }
  KeepShorter(best, to == 1 ? "\r" : "\r" + Csi(to - 1, 'C'));
  auto rewrite = [&](std::string lead, int start) {
    for (int col = start; col < to; ++col) {
      const size_t i = Screen::Index(row, col);
      if (!(shown_[i] == page[i]) || !attrKnown_ || page[i].attr != attr_) return;
      lead += Cp437Utf8(page[i].ch);
      if (lead.size() >= best.size()) return;
    }
    best = std::move(lead);
  };
  if (to > from) rewrite("", from);
  if (to > 1) rewrite("\r", 1);
  return best;
}

void Painter::MoveTo(std::string& out, int row, int col, const Page& page) {
  if (row_ == row && col_ == col) return;
  std::string best = Position(row, col);
  if (row_ > 0 && col_ > 0) {
    KeepShorter(best, Vertical(row_, row) + Across(row, col_, col, page));
    // A few rows down by line feeds, from the first column.
    if (row > row_ && row - row_ <= 3)
      KeepShorter(best, "\r" + std::string(static_cast<size_t>(row - row_), '\n') + Across(row, 1, col, page));
  }
  out += best;
  row_ = row;
  col_ = col;
}

void Painter::ClearWhole(std::string& out, const Page& page) {
  std::array<int, 256> blanks{};
  for (const Cell& cell : page)
    if (Erasable(cell)) ++blanks[cell.attr];
  uint8_t attr = MakeAttr(7, 0);
  for (int a = 0; a < 256; ++a)
    if (blanks[static_cast<size_t>(a)] > blanks[attr]) attr = static_cast<uint8_t>(a);
  SetAttr(out, attr);
  out += "\x1b[2J";
  shown_.fill(Cell{' ', attr});
}

int Painter::EraseRun(std::string& out, const Page& page, int row, int col) {
  const Cell first = page[Screen::Index(row, col)];
  if (!Erasable(first)) return col;
  // The blanks of this colour from here on, and the last of them that changed.
  int end = col, lastChanged = col;
  while (end < kScreenCols) {
    const size_t next = Screen::Index(row, end + 1);
    if (!Erasable(page[next]) || page[next].attr != first.attr) break;
    ++end;
    if (!(page[next] == shown_[next])) lastChanged = end;
  }
  const bool toEnd = end == kScreenCols;
  const int count = lastChanged - col + 1;
  const std::string erase = toEnd ? "\x1b[K" : Csi(count, 'X');
  // An erase leaves the cursor where it starts, and a change after it
  // costs a move that writing the blanks would not need.
  const size_t moveAfter = toEnd ? 0 : 4;
  if (erase.size() + moveAfter >= static_cast<size_t>(count)) return col;
  MoveTo(out, row, col, page);
  SetAttr(out, first.attr);
  out += erase;
  const int last = toEnd ? kScreenCols : lastChanged;
  for (int c = col; c <= last; ++c) shown_[Screen::Index(row, c)] = page[Screen::Index(row, c)];
  return last + 1;
}

bool Painter::PaintRow(std::string& out, const Page& page, int row) {
  bool wrote = false;
  for (int col = 1; col <= kScreenCols;) {
    const size_t i = Screen::Index(row, col);
    if (page[i] == shown_[i]) {
      ++col;
      continue;
    }
    wrote = true;
    const int after = EraseRun(out, page, row, col);
    if (after != col) {
      col = after;
      continue;
    }
    MoveTo(out, row, col, page);
    SetAttr(out, page[i].attr);
    out += Cp437Utf8(page[i].ch);
    shown_[i] = page[i];
    // With autowrap off the cursor stays on the last column.
    col_ = col < kScreenCols ? col + 1 : kScreenCols;
    ++col;
  }
  return wrote;
}

std::string Painter::Paint(const Page& page, const CursorState& cursor) {
  std::string body;
  const bool full = !valid_;
  if (full) ClearWhole(body, page);
  valid_ = true;
  int rows = 0;
  for (int row = 1; row <= kScreenRows; ++row) rows += PaintRow(body, page, row) ? 1 : 0;

  std::string out;
  // A change within one row is written too fast to see the cursor go over
  // it; a larger paint would show it running across the screen.
  if ((full || rows > 1) && (!cursorKnown_ || cursorShown_)) {
    out += "\x1b[?25l";
    cursorShown_ = false;
    cursorKnown_ = true;
  }
  out += body;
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
