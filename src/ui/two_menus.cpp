/*
 * Reopens one of two menus until a choice is taken or Escape may end it, closing the menu's window
 * before acting on the result.
 */
#include "ui/two_menus.h"

TwoMenuChoice ChooseFromTwoMenus(Ui& ui, const TwoMenuOptions& options,
                                 const std::function<MenuChoice(int side, const MenuOptions& menu)>& open,
                                 const std::function<bool(TwoMenuChoice choice)>& take) {
  int side = 0;
  MenuOptions menu{.sideExits = true, .helpTopic = options.helpTopic};
  for (;;) {
    const MenuChoice choice = open(side, menu);
    CloseWindow(ui);
    // One start row serves both sides: leaving the left menu on item 3 hands 3 to the right one.
    if (options.remember) menu.start = choice.item;
    if (choice.outcome >= 1) {
      const TwoMenuChoice chosen{side, choice.outcome};
      if (!take || take(chosen)) return chosen;
    } else if (choice.outcome == kMenuEscape && options.escapes) {
      return {side, 0};
    } else if (choice.outcome == kMenuLeft) {
      side = 0;
    } else if (choice.outcome == kMenuRight) {
      side = 1;
    }
  }
}
