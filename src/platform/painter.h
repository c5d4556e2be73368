// Turns the visible page into terminal output: only the cells that differ
// from what the terminal already shows, with the fewest cursor moves and
// colour changes. Pure: it returns bytes and remembers the terminal's state.
//
// It relies on the terminal as the console leaves it: autowrap off, and
// blanks erased in the current background (back-colour erase, as xterm and
// tmux do). A line feed goes out only after a carriage return, so that it
// means the same whether the terminal driver adds a return to it or not.
#pragma once
#include <string>

#include "platform/screen.h"

struct CursorState {
  int row = 1;
  int col = 1;
  bool visible = false;
  CursorShape shape = CursorShape::Block;
};

class Painter {
 public:
  // Bytes that bring the terminal from what it shows to `page` and `cursor`.
  std::string Paint(const Page& page, const CursorState& cursor);
  // The terminal's content is unknown: the next paint writes every cell.
  void Invalidate();

 private:
  // Clears the whole screen in the colour most of the page's blanks have.
  void ClearWhole(std::string& out, const Page& page);
  // Paints the changed cells of one row; false when none changed.
  bool PaintRow(std::string& out, const Page& page, int row);
  // Erases the changed blanks from `col` when that is cheaper than writing
  // them; returns the column after the cells it took care of, or `col`.
  int EraseRun(std::string& out, const Page& page, int row, int col);
  void MoveTo(std::string& out, int row, int col, const Page& page);
  std::string Across(int row, int from, int to, const Page& page) const;
  void SetAttr(std::string& out, uint8_t attr);

  Page shown_{};
  bool valid_ = false;
  int row_ = 0;  // terminal cursor, 0 = unknown
  int col_ = 0;
  uint8_t attr_ = 0;
  bool attrKnown_ = false;
  bool cursorShown_ = true;
  bool cursorKnown_ = false;
  CursorShape shape_ = CursorShape::Block;
  bool shapeKnown_ = false;
};

// SGR colour number of a PC colour: the PC palette has red and blue swapped.
int AnsiColor(int pcColor);
