// The text screen: eight pages of 25 x 80 cells, an active page that takes
// the drawing and a visible page that the terminal shows, one cursor and
// the current colour pair.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;
constexpr int kScreenPages = 8;

// Attribute byte in the PC layout: bits 0-3 foreground, 4-6 background, 7 blink.
inline uint8_t MakeAttr(int fg, int bg) {
  return static_cast<uint8_t>((fg & 15) | ((bg & 7) << 4) | (fg >= 16 ? 0x80 : 0));
}
inline int AttrFg(uint8_t attr) { return attr & 15; }
inline int AttrBg(uint8_t attr) { return (attr >> 4) & 7; }
inline bool AttrBlink(uint8_t attr) { return (attr & 0x80) != 0; }

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

using Page = std::array<Cell, kScreenRows * kScreenCols>;

enum class CursorShape { Block, Thin };

class Screen {
 public:
  Screen();

  // Cursor position, 1-based; the cursor's visibility is left unchanged.
  void Locate(int row, int col);
  void Locate(int row, int col, bool visible);
  void SetCursorVisible(bool on) { cursorVisible_ = on; }
  // Cursor shape by its first and last scan line (0-7): lines 6-7 are thin.
  void SetCursorLines(int start, int stop);

  // Foreground 0-31 (16 and up blinks), background 0-7.
  void SetColor(int fg, int bg);

  // Writes at the cursor on the active page in the current colour and moves on.
  void Print(std::string_view text);
  void PrintAt(int row, int col, std::string_view text);
  void PutChar(uint8_t ch);

  // Blanks the active page in the current colour; the cursor goes home.
  void Clear();

  Cell At(int row, int col) const { return pages_[active_][Index(row, col)]; }
  const Page& VisiblePage() const { return pages_[visible_]; }
  const Page& PageAt(int page) const { return pages_[page]; }

  void CopyPage(int from, int to) { pages_[to] = pages_[from]; }
  void SetActivePage(int page) { active_ = page; }
  void SetVisiblePage(int page) { visible_ = page; }
  int ActivePage() const { return active_; }
  int VisiblePageNumber() const { return visible_; }

  int Row() const { return row_; }
  int Col() const { return col_ > kScreenCols ? kScreenCols : col_; }
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }
  bool CursorVisible() const { return cursorVisible_; }
  CursorShape Shape() const { return shape_; }

  // The offset of a cell in a page; row and col are 1-based and on the screen.
  static size_t Index(int row, int col) { return static_cast<size_t>((row - 1) * kScreenCols + (col - 1)); }

 private:
  std::array<Page, kScreenPages> pages_{};
  int active_ = 0;
  int visible_ = 0;
  int row_ = 1;
  int col_ = 1;
  bool cursorVisible_ = false;
  CursorShape shape_ = CursorShape::Block;
  int fg_ = 7;
  int bg_ = 0;
};
