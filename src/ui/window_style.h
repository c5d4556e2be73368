// One window style: its kind, frame, place and colours.
#pragma once
#include <cstdint>

struct WindowSpec {
  int16_t kind = 0;        // 0 show and return, 1 wait for one key, 2 menu
  int16_t frame = 0;       // 0 blanks, 1 single, 2 double, 3 double/single, 4 double with T top corners
  int16_t top = 1;         // row of the top border
  int16_t left = 1;        // column of the left border
  int16_t frameFg = 0, frameBg = 0;
  int16_t textFg = 0, textBg = 0;
  int16_t highlightFg = 0, highlightBg = 0;
  int16_t topTitleFg = 0, topTitleBg = 0;
  int16_t bottomTitleFg = 0, bottomTitleBg = 0;
  int16_t result = 0;      // 0, the key code, or the menu's outcome
};
