// Stacked windows and vertical menus. Each window is drawn out of sight on
// a copy of the current page one page higher, then shown in one switch;
// closing it shows the page below again.
#pragma once
#include <string>
#include <vector>

#include "ui/ui.h"
#include "ui/window_style.h"

// Opens a window of `lines` with `style` and returns its result: 0 for a
// window that shows and returns, the key for one that waits for a key. A
// menu style runs the menu with the default options.
int Windows(Ui& ui, const WindowSpec& style, std::vector<std::string> lines, const std::string& topTitle = "",
            const std::string& bottomTitle = "");

// A menu's settings, given at the call.
struct MenuOptions {
  int start = 1;           // the item highlighted first (1 for one outside the menu)
  bool sideExits = false;  // Left and Right end the menu (kMenuLeft, kMenuRight)
  int helpBase = 0;        // F1 shows the highlighted item's topic by MenuHelpTopic, or
  int helpTopic = 0;       // without a base this topic on every item (0: none)
};

// How a menu ended: an item 1..n or one of the outcomes below, and the item
// highlighted then, where a caller that reopens the menu starts it.
struct MenuChoice {
  int outcome;
  int item;
};

// Opens a menu window of `items` (each padded with two blanks on each side)
// and runs it until an item is chosen or the menu is left.
MenuChoice Menu(Ui& ui, const WindowSpec& style, std::vector<std::string> items, const MenuOptions& options);

void CloseWindow(Ui& ui);
void CloseAllWindows(Ui& ui);

struct VideoInfo {
  int mode;
  int columns;
  int activePage;
};
VideoInfo VideoState(const Screen& screen);

// The help topic that F1 gives in a menu with help base `base` on item `item`;
// a base outside the table gives `current`.
int MenuHelpTopic(int base, int item, int current);

// Menu outcomes besides an item number.
constexpr int kMenuEscape = -1;
constexpr int kMenuLeft = -2;
constexpr int kMenuRight = -3;
