// Stacked windows and vertical menus. Each window is drawn out of sight on
// a copy of the current page one page higher, then shown in one switch;
// closing it shows the page below again.
#pragma once
#include <string>
#include <vector>

#include "ui/ui.h"
#include "ui/window_style.h"

// Opens a window of `lines` with `style` and returns its result: 0 for a
// window that shows and returns, the key for one that waits for a key, the
// outcome of a menu (an item 1..n, or one of the outcomes below). A menu
// pads each line with two blanks on each side.
int Windows(Ui& ui, const WindowSpec& style, std::vector<std::string> lines, const std::string& topTitle = "",
            const std::string& bottomTitle = "");

void CloseWindow(Ui& ui);
void CloseAllWindows(Ui& ui);

struct VideoInfo {
  int mode;
  int columns;
  int activePage;
};
VideoInfo VideoState(const Screen& screen);

// The help topic that F1 gives in a menu with help base `base` on item `item`.
int MenuHelpTopic(int base, int item, int current);

// Menu outcomes besides an item number.
constexpr int kMenuEscape = -1;
constexpr int kMenuLeft = -2;
constexpr int kMenuRight = -3;
