// A terminal model (libvterm) that the painter's output is fed into, to see
// the screen a terminal would show rather than the bytes written: each
// cell's glyph, foreground, background and blink, and the cursor.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/painter.h"
#include "platform/screen.h"

// One cell as the terminal shows it. Colours are PC colour numbers
// (foreground 0-15, background 0-7); -1 is the terminal's default colour
// and -2 one no PC colour names.
struct TermCell {
  std::string glyph;  // UTF-8; a blank for a cell erased or never written
  int fg = -1;
  int bg = -1;
  bool blink = false;
  bool operator==(const TermCell&) const = default;
};

struct TermCursor {
  int row = 1, col = 1;
  bool visible = true;
  CursorShape shape = CursorShape::Block;
  bool operator==(const TermCursor&) const = default;
};

// What the terminal shows after one paint, and the bytes of that paint.
struct TermView {
  std::vector<TermCell> cells;  // 25 x 80, row by row
  TermCursor cursor;
  std::string bytes;
};

// One paint of a sequence: the page and the cursor to paint. `resized`
// paints after a resize: the terminal went smaller and back (what it held
// lost or garbled) and the painter was told to write everything again.
struct PaintStep {
  Page page;
  CursorState cursor{};
  bool resized = false;
};

// Paints each step in turn through one painter into one 80 x 25 terminal
// model, set up as the console leaves the terminal on entry (autowrap
// off), and returns what the terminal shows after each.
std::vector<TermView> PaintThrough(const std::vector<PaintStep>& steps);
std::vector<TermView> PaintThrough(const std::vector<Page>& pages);

// The cells a terminal must show for `page`.
std::vector<TermCell> CellsOf(const Page& page);

// True when the terminal shows `page` cell for cell (and, when given, the
// cursor); otherwise the first cells that differ, by row and column.
::testing::AssertionResult ShowsPage(const TermView& view, const Page& page);
::testing::AssertionResult ShowsPage(const TermView& view, const Page& page, const CursorState& cursor);
