#include "store/player_ids.h"

#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "store/league_names.h"

namespace {

TEST(PlayerIdFile, ReadsWhatItWritesInTheOrderOfTeamsAndRows) {
  const std::vector<IdPair> pairs = {{3, 12, "griffke02", "Ken Griffey Jr"},
                                     {1, 4, "rodriiv01", "Iv\xA0n Rodr\xA1guez"}};  // CP437 accents
  const std::string text = IdPairsText(pairs);
  EXPECT_EQ(text, "team,row,id,name\r\n1,4,rodriiv01,Iván Rodríguez\r\n3,12,griffke02,Ken Griffey Jr\r\n");
  EXPECT_EQ(IdPairsOf(text, kPlayerIdsFile), (std::vector<IdPair>{pairs[1], pairs[0]}));
}

TEST(PlayerIdFile, EachBrokenRuleIsRefusedNamingTheLine) {
  struct Case {
    const char* text;
    const char* said;
  };
  for (const Case& c : std::vector<Case>{
           {"team,row,id\r\n", "ids.dat: the column \"name\" is missing"},
           {"team,row,id,name\r\n16,1,x,A\r\n", "ids.dat, line 2: the team \"16\" is no team number from 1 to 15"},
           {"team,row,id,name\r\n1,31,x,A\r\n", "ids.dat, line 2: the row \"31\" is no roster row from 1 to 30"},
           {"team,row,id,name\r\n1,1,,A\r\n", "ids.dat, line 2: an id is 1 to 40 letters"},
           {"team,row,id,name\r\n1,1,a b,A\r\n", "ids.dat, line 2: an id is 1 to 40 letters"},
           {"team,row,id,name\r\n1,1,x,A\r\n2,5,x,B\r\n", "ids.dat, line 3: the id x is given twice"},
           {"team,row,id,name\r\n1,1,x,A\r\n1,1,y,B\r\n", "ids.dat, line 3: row 1 of team 1 is given twice"},
       }) {
    try {
      IdPairsOf(c.text, kPlayerIdsFile);
      ADD_FAILURE() << "taken: " << c.text;
    } catch (const PlayerIdError& e) {
      EXPECT_EQ(e.message.rfind(c.said, 0), 0u) << e.message;
    }
  }
}

// The pairs follow the rows as the records are written: a row's record
// carries its player's id, a record written without one drops the pair,
// and an id written at another row leaves the row it was at.
TEST(PlayerIds, ThePairFollowsTheRecordWhereverItIsWritten) {
  RosterRun r;
  r.Put(1, 4, Player("Ken Griffey Jr", 21));
  r.Put(2, 7, Player("Tony Gwynn", 20));
  auto write = [&r](int team, int row, const PlayerRecord& p) {
    Change change(r.league, "Test");
    WritePlayer(change, team, row, p);
    change.Commit();
  };
  // No id, no file: a league that never met one writes none.
  write(1, 4, ReadPlayer(r.league, 1, 4));
  EXPECT_FALSE(std::filesystem::exists(r.dir / kPlayerIdsFile));
  PlayerRecord junior = ReadPlayer(r.league, 1, 4);
  junior.Id = "griffke02";
  write(1, 4, junior);
  EXPECT_EQ(ReadPlayer(r.league, 1, 4).Id, "griffke02");
  EXPECT_EQ(ReadPlayer(r.league, 1, 5).Id, "");
  // Renamed, the pair keeps the id under his new name.
  junior.PlayerName = "Ken Griffey";
  write(1, 4, junior);
  EXPECT_EQ(r.Bytes(kPlayerIdsFile), "team,row,id,name\r\n1,4,griffke02,Ken Griffey\r\n");
  // Moved: the id leaves the row he left.
  write(3, 9, ReadPlayer(r.league, 1, 4));
  EXPECT_EQ(r.Bytes(kPlayerIdsFile), "team,row,id,name\r\n3,9,griffke02,Ken Griffey\r\n");
  // Another's id beside it, then an empty row where he was: his pair goes, the file with the last.
  PlayerRecord tony = ReadPlayer(r.league, 2, 7);
  tony.Id = "gwynnto01";
  write(2, 7, tony);
  write(3, 9, EmptyRow());
  EXPECT_EQ(r.Bytes(kPlayerIdsFile), "team,row,id,name\r\n2,7,gwynnto01,Tony Gwynn\r\n");
  write(2, 7, EmptyRow());
  EXPECT_FALSE(std::filesystem::exists(r.dir / kPlayerIdsFile));
}

// A team deleted in the League Editor renumbers the teams after it: their
// pairs go with their rosters.
TEST(PlayerIds, ATeamsRostersMovedOrRemovedTakeTheirPairs) {
  RosterRun r;
  std::string text = IdPairsText({{1, 1, "a1", "A"}, {2, 1, "b1", "B"}, {3, 2, "c2", "C"}, {4, 3, "d3", "D"}});
  std::ofstream(r.dir / kPlayerIdsFile, std::ios::binary) << text;
  r.host.drives.ForgetNames();
  Change change(r.league, "League Editor");
  RemoveRoster(change, 2);
  CopyRoster(change, 3, 2);
  CopyRoster(change, 4, 3);
  RemoveRoster(change, 4);
  change.Commit();
  EXPECT_EQ(r.Bytes(kPlayerIdsFile), IdPairsText({{1, 1, "a1", "A"}, {2, 2, "c2", "C"}, {3, 3, "d3", "D"}}));
}

}  // namespace
