#include "store/league_state.h"

#include <gtest/gtest.h>

#include "league_fixture.h"
#include "store/change.h"
#include "store/league_files.h"

namespace {

// The named states as the header holds them, byte for byte, and back.
TEST(LeagueState, NamedStatesAsTheHeaderHoldsThem) {
  EXPECT_EQ(LeagueState::Idle().Text(), "00 00 00");
  EXPECT_EQ(LeagueState::Installed().Text(), "00");
  EXPECT_EQ(LeagueState::UpdateStoppedBefore(5).Text(), "03 05 00");
  EXPECT_EQ(LeagueState::UpdateStoppedBefore(30).Text(), "03 30 00");
  EXPECT_EQ(LeagueState::DraftHeldAt({123, 7, DraftMode::kStatsToDate}).Text(), "23  7 01");
  for (const LeagueState& s : {LeagueState::Idle(), LeagueState::Installed(), LeagueState::UpdateStoppedBefore(16)}) {
    LeagueHeader h;
    SetLeagueState(h, s);
    EXPECT_EQ(h.LeagueState, s.Text());
    EXPECT_EQ(LeagueStateOf(h).Text(), s.Text());
  }
  const DraftPlace held = LeagueState::DraftHeldAt({12, 3, DraftMode::kNoStats}).HeldDraftPlace();
  EXPECT_EQ(held.round, 12);
  EXPECT_EQ(held.pick, 3);
  EXPECT_EQ(held.mode, DraftMode::kNoStats);
}

// Every text a header may hold reads as it always has.
TEST(LeagueState, EveryTextReadsAsItAlwaysHas) {
  struct Case {
    const char* text;
    bool stopped;
    int club;  // in the original table
    int round, pick, mode;
  };
  const Case cases[] = {
      {"00 00 00", false, 0, 0, 0, 0},  {"00      ", false, 0, 0, 0, 0},  // as installation leaves it
      {"", false, 0, 0, 0, 0},          {"03 16 00", true, 16, 3, 16, 0},
      {"02 16 00", true, 0, 2, 16, 0},  // written by nothing, refused like "03", resumed nowhere
      {"03 xx 00", true, 0, 3, 0, 0},   // damaged: the standings still wait, the update starts afresh
      {"03 29 00", true, 0, 3, 29, 0},  // a club the original table lacks
      {" 3  4 01", false, 0, 3, 4, 1},  // a held draft
      {"12 -1 02", false, 0, 12, 0, 2},
  };
  for (const Case& c : cases) {
    const LeagueState s = LeagueState::Read(c.text);
    EXPECT_EQ(s.UpdateStopped(), c.stopped) << c.text;
    EXPECT_EQ(s.StoppedBeforeClub(ClubTable::Original()), c.club) << c.text;
    const DraftPlace place = s.HeldDraftPlace();
    EXPECT_EQ(place.round, c.round) << c.text;
    EXPECT_EQ(place.pick, c.pick) << c.text;
    EXPECT_EQ(static_cast<int>(place.mode), c.mode) << c.text;
  }
}

// A stop is its own change: on the disk at once, the rest of the header kept.
TEST(LeagueState, MarkedAsItsOwnChange) {
  LeagueRun l;
  LeagueHeader h = ReadHeader(l.league);
  h.PrizeFund = 12.5;
  {
    Change change(l.league, "Test");
    WriteHeader(change, h);
    change.Commit();
  }
  MarkLeagueState(l.league, LeagueState::UpdateStoppedBefore(7), "Stat Update");
  EXPECT_TRUE(StatUpdateStopped(l.league));
  const LeagueHeader after = Unpacked<LeagueHeader>(l.Bytes("mgmt.dat").substr(15 * 80, 80));
  EXPECT_EQ(after.LeagueState, "03 07 00");
  EXPECT_EQ(after.PrizeFund, 12.5);
  MarkLeagueState(l.league, LeagueState::Idle(), "Stat Update");
  EXPECT_FALSE(StatUpdateStopped(l.league));
}

}  // namespace
