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

// A full paint clears the screen in the colour of most of its blanks and
// writes only the cells that differ from them.
TEST(Painter, FirstPaintClearsThenNothingUntilAChange) {
  Painter p;
  Page page = Blank();
  for (int col = 1; col <= 30; ++col) page[Screen::Index(2, col)] = Cell{' ', MakeAttr(15, 1)};
  EXPECT_EQ(p.Paint(page, {}), "\x1b[?25l\x1b[0;37;40m\x1b[2J\x1b[2H\x1b[97;44m\x1b[30X");
  EXPECT_EQ(p.Paint(page, {}), "");
  page[Screen::Index(5, 10)] = Cell{'A', MakeAttr(15, 1)};
  EXPECT_EQ(p.Paint(page, {}), "\x1b[5;10HA");  // the cursor is already hidden
}

TEST(Painter, InvalidateRepaintsWhole) {
  Painter p;
  Page page = Blank();
  p.Paint(page, CursorState{3, 3, true});
  page.fill(Cell{' ', MakeAttr(14, 4)});
  page[Screen::Index(1, 1)] = Cell{'x', MakeAttr(7, 0)};
  p.Invalidate();
  EXPECT_EQ(p.Paint(page, CursorState{3, 3, true}),
            "\x1b[?25l\x1b[0;93;41m\x1b[2J\x1b[H\x1b[37;40mx\x1b[2 q\x1b[3;3H\x1b[?25h");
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

// Each move is the shortest the terminal offers: a row or a column alone,
// a reverse index, a backspace, a carriage return (and line feeds after
// it), the cells between written again, or a full position.
TEST(Painter, CursorMovesAreShort) {
  Painter p;
  Page page = Blank();
  page[Screen::Index(10, 30)] = Cell{'a', MakeAttr(7, 0)};
  p.Paint(page, {});
  struct Case {
    int row, col;
    const char* move;
  } cases[] = {
      {10, 31, ""},        {11, 31, "\x1b[B"},  {10, 31, "\x1bM"},       {10, 30, "\b"},
      {10, 28, "\x1b[2D"}, {10, 1, "\r"},       {10, 3, "  "},           {10, 29, "\x1b[29G"},
      {10, 32, " a "},     {13, 32, "\x1b[3B"}, {14, 1, "\r\n"},         {16, 3, "\r\n\n  "},
      {20, 3, "\x1b[4B"},  {2, 3, "\x1b[2d"},   {25, 80, "\x1b[25;80H"}, {1, 1, "\x1b[H"},
  };
  CursorState cursor{10, 31, true};
  std::string shown = p.Paint(page, cursor);
  EXPECT_EQ(shown, "\x1b[2 q\x1b[?25h");
  for (const Case& c : cases) {
    // from where the last case left the cursor
    EXPECT_EQ(p.Paint(page, CursorState{c.row, c.col, true}), c.move) << c.row << ", " << c.col;
  }
}

// Blanks are erased where the erase colour is theirs: to the end of the
// row, or a count of them; a short run or a blinking one is written.
TEST(Painter, BlankRunsAreErased) {
  Page page = Blank();
  for (int col = 1; col <= kScreenCols; ++col) page[Screen::Index(4, col)] = Cell{'=', MakeAttr(7, 0)};
  // The bytes that take the fourth row from a row of '=' to blanks in
  // `attr` from `first` to `last`.
  auto blanked = [&page](int first, int last, uint8_t attr) {
    Painter p;
    p.Paint(page, {});
    Page next = page;
    for (int col = first; col <= last; ++col) next[Screen::Index(4, col)] = Cell{' ', attr};
    return p.Paint(next, {});
  };
  EXPECT_EQ(blanked(21, 80, MakeAttr(7, 0)), "\x1b[21G\x1b[K");
  EXPECT_EQ(blanked(11, 30, MakeAttr(15, 1)), "\x1b[11G\x1b[97;44m\x1b[20X");
  EXPECT_EQ(blanked(11, 15, MakeAttr(7, 0)), "\x1b[11G     ");
  EXPECT_EQ(blanked(11, 30, MakeAttr(23, 0)), "\x1b[11G\x1b[5m" + std::string(20, ' '));
}

TEST(Painter, GlyphsBlinkAndCursor) {
  Painter p;
  Page page = Blank();
  p.Paint(page, {});
  page[Screen::Index(1, 1)] = Cell{0xC9, MakeAttr(30, 1)};
  std::string out = p.Paint(page, CursorState{2, 5, true, CursorShape::Thin});
  EXPECT_EQ(out, "\x1b[H\x1b[93;44;5m\u2554\x1b[4 q\x1b[2;5H\x1b[?25h");
  // a change within one row is written with the cursor left shown
  page[Screen::Index(1, 2)] = Cell{'x', MakeAttr(30, 1)};
  EXPECT_EQ(p.Paint(page, CursorState{2, 5, true, CursorShape::Thin}), "\x1b[1;2Hx\x1b[2;5H");
  // a typed character at the cursor costs the character alone
  page[Screen::Index(2, 5)] = Cell{'y', MakeAttr(30, 1)};
  EXPECT_EQ(p.Paint(page, CursorState{2, 6, true, CursorShape::Thin}), "y");
  // the cursor alone moves: no hiding, no cells
  EXPECT_EQ(p.Paint(page, CursorState{2, 7, true, CursorShape::Thin}), "\x1b[C");
  // a change over rows hides it while it is written
  page[Screen::Index(1, 3)] = Cell{'z', MakeAttr(30, 1)};
  page[Screen::Index(3, 3)] = Cell{'z', MakeAttr(30, 1)};
  EXPECT_EQ(p.Paint(page, CursorState{2, 7, true, CursorShape::Thin}),
            "\x1b[?25l\x1b[1;3Hz\x1b[3d\bz\x1b[2;7H\x1b[?25h");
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
