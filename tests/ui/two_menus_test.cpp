#include "ui/two_menus.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/keys.h"

namespace {

using namespace key;

// Two menus of three items each; every menu shown is recorded as the side
// and the item it opened on.
struct TwoRun : TestRun {
  std::vector<std::pair<int, int>> opened;
  TwoMenuChoice Choose(const TwoMenuOptions& options, const std::function<bool(TwoMenuChoice)>& take = {}) {
    return ChooseFromTwoMenus(
        ui, options,
        [this](int side, const MenuOptions& o) {
          opened.emplace_back(side, o.start);
          EXPECT_TRUE(o.sideExits);
          return Menu(ui, MenuStyle().At(5, side == 0 ? 5 : 40), {"one", "two", "three"}, o);
        },
        take);
  }
};

using Opened = std::vector<std::pair<int, int>>;

TEST(TwoMenus, SideArrowsSwitchAndAChoiceEnds) {
  TwoRun t;
  t.console.Type({kLeft, kRight, kDown, kRight, kLeft, kUp, kEnter});
  const TwoMenuChoice choice = t.Choose({});
  EXPECT_EQ(choice.side, 0);
  EXPECT_EQ(choice.item, 3);
  // Without memory each menu opens on its first item; Left on the left side
  // and Right on the right show the same menu again.
  EXPECT_EQ(t.opened, (Opened{{0, 1}, {0, 1}, {1, 1}, {1, 1}, {0, 1}}));
  EXPECT_EQ(t.ui.host.screen.ActivePage(), 0);  // every menu window closed
}

TEST(TwoMenus, EscapeLeavesOnlyWhereItMay) {
  TwoRun stays;
  stays.console.Type({kRight, kEsc, kDown, kEnter});
  const TwoMenuChoice chosen = stays.Choose({});
  EXPECT_EQ(chosen.side, 1);
  EXPECT_EQ(chosen.item, 2);
  EXPECT_EQ(stays.opened, (Opened{{0, 1}, {1, 1}, {1, 1}}));

  TwoRun leaves;
  leaves.console.Type({kRight, kDown, kEsc});
  const TwoMenuChoice left = leaves.Choose({.escapes = true});
  EXPECT_EQ(left.item, 0);
  EXPECT_EQ(leaves.console.KeysLeft(), 0u);
}

// With memory, a menu opens on the item highlighted last, on either side
// and after a choice that did not end the chooser.
TEST(TwoMenus, RememberedItemsCarryAcrossSidesAndChoices) {
  TwoRun t;
  std::vector<int> taken;
  t.console.Type({kDown, kRight, kDown, kEnter, kLeft, kUp, kEnter});
  const TwoMenuChoice choice = t.Choose({.remember = true}, [&](TwoMenuChoice c) {
    taken.push_back(c.side * 10 + c.item);
    return taken.size() == 2;
  });
  EXPECT_EQ(taken, (std::vector<int>{13, 2}));
  EXPECT_EQ(choice.side, 0);
  EXPECT_EQ(choice.item, 2);
  EXPECT_EQ(t.opened, (Opened{{0, 1}, {1, 2}, {1, 3}, {0, 3}}));
}

TEST(TwoMenus, HelpOnEitherSide) {
  TwoRun t;
  t.WatchHelp();
  t.console.Type({kF1, kRight, kDown, kF1, kEnter});
  t.Choose({.helpTopic = 72});
  EXPECT_EQ(t.helpShown, (std::vector<int>{72, 72}));
}

}  // namespace
