#include "platform/painter.h"

#include <gtest/gtest.h>

namespace {

Page Blank() {
  Page p;
  p.fill(Cell{' ', MakeAttr(7, 0)});
  return p;
}

TEST(Painter, ColoursSwapRedAndBlue) {
  EXPECT_EQ(AnsiColor(1), 4);  // PC blue is ANSI 4
  EXPECT_EQ(AnsiColor(4), 1);  // PC red is ANSI 1
  EXPECT_EQ(AnsiColor(2), 2);
  EXPECT_EQ(AnsiColor(6), 3);  // brown is ANSI yellow
  EXPECT_EQ(AnsiColor(14), 3);
}

TEST(Painter, FirstPaintWritesEverythingThenNothingUntilAChange) {
  Painter p;
  Page page = Blank();
  std::string first = p.Paint(page, {});
  EXPECT_GE(first.size(), 2000u);
  EXPECT_EQ(p.Paint(page, {}), "");
  page[Screen::Index(5, 10)] = Cell{'A', MakeAttr(15, 1)};
  EXPECT_EQ(p.Paint(page, {}), "\x1b[5;10H\x1b[97;44mA");  // the cursor is already hidden
}

TEST(Painter, NearbyChangesShareOneMove) {
  Painter p;
  Page page = Blank();
  p.Paint(page, {});
  page[Screen::Index(3, 1)] = Cell{'a', MakeAttr(7, 0)};
  page[Screen::Index(3, 3)] = Cell{'b', MakeAttr(7, 0)};
  page[Screen::Index(4, 1)] = Cell{'c', MakeAttr(7, 0)};
  std::string out = p.Paint(page, {});
  EXPECT_EQ(out, "\x1b[3Ha b\r\nc");
}

TEST(Painter, GlyphsBlinkAndCursor) {
  Painter p;
  Page page = Blank();
  p.Paint(page, {});
  page[Screen::Index(1, 1)] = Cell{0xC9, MakeAttr(30, 1)};
  std::string out = p.Paint(page, CursorState{2, 5, true, CursorShape::Thin});
  EXPECT_EQ(out, "\x1b[H\x1b[93;44;5m\u2554\x1b[4 q\x1b[2;5H\x1b[?25h");
  // with the cursor shown, cells are written with it hidden
  page[Screen::Index(1, 2)] = Cell{'x', MakeAttr(30, 1)};
  EXPECT_EQ(p.Paint(page, CursorState{2, 5, true, CursorShape::Thin}), "\x1b[?25l\x1b[1;2Hx\x1b[2;5H\x1b[?25h");
  // the cursor alone moves: no hiding, no cells
  EXPECT_EQ(p.Paint(page, CursorState{2, 6, true, CursorShape::Thin}), "\x1b[C");
}

TEST(Painter, BottomRightCellIsWrittenWithoutScrolling) {
  Painter p;
  Page page = Blank();
  p.Paint(page, {});
  page[Screen::Index(1, 1)] = Cell{'A', MakeAttr(7, 0)};
  page[Screen::Index(25, 79)] = Cell{'Y', MakeAttr(7, 0)};
  page[Screen::Index(25, 80)] = Cell{'Z', MakeAttr(7, 0)};
  EXPECT_EQ(p.Paint(page, {}), "\x1b[HA\x1b[25;79HYZ");
  // autowrap is off: the cursor stays on the last column
  page[Screen::Index(25, 80)] = Cell{'W', MakeAttr(7, 0)};
  EXPECT_EQ(p.Paint(page, {}), "W");
}

TEST(Painter, InvalidateRepaintsWhole) {
  Painter p;
  Page page = Blank();
  p.Paint(page, {});
  p.Invalidate();
  EXPECT_GE(p.Paint(page, {}).size(), 2000u);
}

TEST(Screen, PagesCursorAndColours) {
  Screen s;
  s.SetColor(30, 4);
  s.PrintAt(2, 79, "abc");
  EXPECT_EQ(s.At(2, 79).ch, 'a');
  EXPECT_EQ(s.At(2, 80).ch, 'b');
  EXPECT_EQ(s.At(3, 1).ch, 'c');  // goes on at the next row
  EXPECT_TRUE(AttrBlink(s.At(2, 79).attr));
  EXPECT_EQ(AttrFg(s.At(2, 79).attr), 14);
  EXPECT_EQ(AttrBg(s.At(2, 79).attr), 4);
  s.CopyPage(0, 1);
  s.SetActivePage(1);
  s.PrintAt(1, 1, "x");
  EXPECT_EQ(s.VisiblePage()[0].ch, ' ');  // page 0 still shown
  s.SetVisiblePage(1);
  EXPECT_EQ(s.VisiblePage()[0].ch, 'x');
  s.PrintAt(25, 80, "yz");  // the last cell never scrolls the screen
  EXPECT_EQ(s.At(25, 80).ch, 'y');
  EXPECT_EQ(s.At(25, 1).ch, 'z');
}

}  // namespace
