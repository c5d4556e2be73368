// Two menus side by side, the left one first: Left and Right switch sides,
// and the chooser ends with a choice (or, where it may, with Escape).
#pragma once
#include <functional>

#include "ui/ui.h"
#include "ui/window.h"

struct TwoMenuChoice {
  int side;  // 0 the left menu, 1 the right
  int item;  // 1..n; 0 when the chooser was left with Escape
};

struct TwoMenuOptions {
  int helpTopic = 0;      // F1 on either side
  bool remember = false;  // each menu opens on the row highlighted last in either
  bool escapes = false;   // Escape leaves the chooser; otherwise the menu shows again
};

// `open(side, options)` shows that side's menu with those options, with
// whatever goes with it on the screen, and says how it ended; its window is
// closed after each. `take(choice)` says whether a choice ends the chooser
// (without it, every choice does; a marking list goes on).
TwoMenuChoice ChooseFromTwoMenus(Ui& ui, const TwoMenuOptions& options,
                                 const std::function<MenuChoice(int side, const MenuOptions& menu)>& open,
                                 const std::function<bool(TwoMenuChoice choice)>& take = {});
