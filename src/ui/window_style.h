// One window style: its kind, frame, place and colours. Styles are values:
// a caller takes a default style and says where and how it differs.
#pragma once
#include <cstdint>

enum class WindowKind : int16_t { Show = 0, WaitForKey = 1, Menu = 2 };

enum class FrameType : int16_t {
  Blank = 0,
  Single = 1,
  Double = 2,
  DoubleSingle = 3,  // double horizontal, single vertical lines
  DoubleTee = 4,     // double lines, T-junctions for the top corners
};

struct ColorPair {
  int16_t fg = 0, bg = 0;
};

struct WindowSpec {
  WindowKind kind = WindowKind::Show;
  FrameType frame = FrameType::Blank;
  int16_t top = 1;   // row of the top border
  int16_t left = 1;  // column of the left border
  ColorPair frameColors, text, highlight, topTitle, bottomTitle;

  WindowSpec At(int row, int col) const {
    WindowSpec s = *this;
    s.top = static_cast<int16_t>(row);
    s.left = static_cast<int16_t>(col);
    return s;
  }
  WindowSpec WithFrame(FrameType f) const {
    WindowSpec s = *this;
    s.frame = f;
    return s;
  }
  WindowSpec WithTextColors(int fg, int bg) const {
    WindowSpec s = *this;
    s.text = Pair(fg, bg);
    return s;
  }
  WindowSpec WithFrameColors(int fg, int bg) const {
    WindowSpec s = *this;
    s.frameColors = Pair(fg, bg);
    return s;
  }
  WindowSpec WithBottomTitleColors(int fg, int bg) const {
    WindowSpec s = *this;
    s.bottomTitle = Pair(fg, bg);
    return s;
  }

 private:
  static ColorPair Pair(int fg, int bg) { return {static_cast<int16_t>(fg), static_cast<int16_t>(bg)}; }
};

// The four shared styles as the program starts them.
WindowSpec MessageStyle();  // yellow and white on red
WindowSpec KeyStyle();      // black and white on green, waits for a key
WindowSpec MenuStyle();     // white and grey on blue, a menu
WindowSpec NoticeStyle();   // white on magenta
