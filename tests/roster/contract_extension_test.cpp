// The longest contract extension the screen allows, five years: its salary,
// its years and its log line; six years is refused with the tune.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster/player_options.h"
#include "roster_fixture.h"

namespace {

using namespace key;

// Team A's row 1 holds a player of salary 12.50 through 1995, in a league
// of limit 260 (a raise of 9 a year); Player Options goes to "Extend
// Contract" and the keys typed after it follow.
struct ExtensionRun : RosterRun {
  explicit ExtensionRun(std::initializer_list<int> keys) {
    Configure([](LeagueConfig& c) { c.SpendingLimit = 260; });
    Player p{"Long Arm", 3};
    p.salary = 12.5f;
    p.contractThrough = 1995;
    Put(1, 1, p);
    console.Type({kEnter, kDown, kDown, kDown, kEnter});
    console.Type(keys);
  }
};

TEST(ContractExtension, FiveYearsIsTheLongestAndSixIsAskedAgain) {
  ExtensionRun six({'6', kEnter});
  const auto before = six.Files();
  EXPECT_THROW(PlayerOptions(six.ui, six.league, 1), KeysExhausted);
  EXPECT_EQ(six.console.bells, 1);
  EXPECT_FALSE(six.Shows("Proposed Contract"));
  EXPECT_EQ(six.Files(), before);

  ExtensionRun five({'6', kEnter, kCtrlY, '5', kEnter});
  EXPECT_THROW(PlayerOptions(five.ui, five.league, 1), KeysExhausted);
  EXPECT_EQ(five.console.bells, 1);
  EXPECT_TRUE(five.Shows("Proposed Contract: $57.5 Per Year"));  // 12.50 + 5 x 9
  EXPECT_TRUE(five.Shows("Guaranteed through:  2000"));

  ExtensionRun signing({'6', kEnter, kCtrlY, '5', kEnter, kEnter, kEsc});  // YES, then out of the options
  PlayerOptions(signing.ui, signing.league, 1);
  EXPECT_EQ(signing.console.bells, 1);
  const PlayerRecord r = signing.At(1, 1);
  EXPECT_FLOAT_EQ(r.Salary, 57.5f);
  EXPECT_EQ(r.ContractThrough, 2000);
  EXPECT_EQ(r.Guaranteed, 1);
  EXPECT_EQ(signing.Log().back(), "Long Arm signed to guaranteed 5 year contract by Team A 03-03");
}

}  // namespace
