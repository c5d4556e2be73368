// Stacked windows and vertical menus. Each window is drawn out of sight on
// a copy of the current page one page higher, then shown in one switch;
// closing it shows the page below again.
#pragma once
#include <string>
#include <vector>

#include "ui/window_style.h"

struct Run;

// Opens a window of `lines` (lines 1..n are elements 0..n-1) with `style`;
// kind 1 waits for a key, kind 2 runs a menu (and pads the caller's lines
// with two blanks each side). The result is left in style.result.
void Windows(Run& run, WindowSpec& style, std::vector<std::string>& lines,
             const std::string& topTitle = "", const std::string& bottomTitle = "");
void Windows(Run& run, WindowSpec& style, std::vector<std::string>&& lines,
             const std::string& topTitle = "", const std::string& bottomTitle = "");

void CloseWindow(Run& run);
void CloseAllWindows(Run& run);
void ResetWindowStyles(Run& run);

struct VideoInfo {
  int mode;
  int columns;
  int activePage;
};
VideoInfo VideoState(Run& run);

// The help topic that F1 gives in a menu with help base `base` on item `item`.
int MenuHelpTopic(int base, int item, int current);

// Menu outcomes besides an item number.
constexpr int kMenuEscape = -1;
constexpr int kMenuLeft = -2;
constexpr int kMenuRight = -3;
