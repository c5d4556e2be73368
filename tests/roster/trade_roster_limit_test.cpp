// The 30-player limit at its edge: a trade that brings a roster to exactly
// 30 goes through, one that would bring it to 31 is refused, for either side.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roster/trades.h"
#include "roster_fixture.h"

namespace {

using namespace key;

// Team A holds two players and team B two, each roster then filled to
// the size the case wants.
struct LimitRun : RosterRun {
  LimitRun(int sizeA, int sizeB) {
    Put(1, 1, Player("Arm A", 3));
    Put(1, 2, Player("Bat A", 21));
    Put(2, 1, Player("Arm B", 11));
    Put(2, 2, Player("Bat B", 14));
    Fill(1, 3, sizeA);
    Fill(2, 3, sizeB);
  }
  // Team A gives its first `gives` rows, team B its first `takes`; team A pays the fees.
  void Trade(int gives, int takes) {
    MarkFirst(gives);
    console.Type({kDown, kEnter});  // team B
    MarkFirst(takes);
    console.Type({kCtrlY, '0', kEnter, kEnter});
    console.Type('k');  // the refusal's key, when there is one
    Select(PlayerTrades(ui, league, league.CurrentTeam));
  }
  void MarkFirst(int rows) {
    for (int r = 1; r <= rows; ++r) {
      if (r > 1) console.Type(kDown);
      console.Type(kEnter);
    }
    console.Type({kEsc, kEnter});
  }
  int Players(int team) const {
    int n = 0;
    for (int row = 1; row <= kRosterRows; ++row) n += Trimmed(At(team, row).PlayerName) != "open";
    return n;
  }
  // The team named in the refusal, under its first line; empty when none is shown.
  std::string Refused() const {
    for (int row = 1; row < kScreenRows; ++row)
      if (Text(row).find("Proposed Trade Would Bring") != std::string::npos) return Trimmed(Text(row + 1, 29, 40));
    return "";
  }
};

TEST(TradeRosterLimit, ExactlyThirtyGoesThroughAndThirtyOneIsRefused) {
  const struct {
    const char* name;
    int sizeA, sizeB, gives, takes;
    const char* refused;  // the team named in the refusal, "" for a trade made
  } cases[] = {
      {"team B brought to 30", 2, 29, 2, 1, ""},
      {"team B brought to 31", 2, 30, 2, 1, "Team B"},
      {"team A brought to 30", 29, 2, 1, 2, ""},
      {"team A brought to 31", 30, 2, 1, 2, "Team A"},
  };
  for (const auto& c : cases) {
    LimitRun t(c.sizeA, c.sizeB);
    const auto before = t.Files();
    t.Trade(c.gives, c.takes);
    EXPECT_EQ(t.Refused(), c.refused) << c.name;
    if (*c.refused) {
      EXPECT_EQ(t.Files(), before) << c.name;
      EXPECT_EQ(t.league.CurrentTeam, std::string(c.refused) == "Team A" ? 1 : 2) << c.name;
      continue;
    }
    EXPECT_EQ(t.Players(1), c.sizeA - c.gives + c.takes) << c.name;
    EXPECT_EQ(t.Players(2), c.sizeB - c.takes + c.gives) << c.name;
    EXPECT_EQ(std::max(t.Players(1), t.Players(2)), kRosterRows) << c.name;
    EXPECT_EQ(t.Log().size(), static_cast<size_t>(1 + c.gives + c.takes)) << c.name;
    EXPECT_EQ(t.league.CurrentTeam, 1) << c.name;
  }
}

}  // namespace
