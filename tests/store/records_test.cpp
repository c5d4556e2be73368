/*
 * Pins the byte layout of the stored records. Expected bytes are put together by hand from
 * little-endian numbers and blank-padded text, then compared with what Pack makes; most layouts
 * are also read back through Unpack. A field moved, widened or reordered fails here before it can
 * misread a league's files.
 */
#include "store/records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/text.h"

namespace {

std::string Le16(int16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
// The float's bits are copied into an integer and shifted out low byte first, so the result does
// not depend on the host's byte order.
std::string Le32f(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
  return s;
}
std::string Le64d(double d) {
  uint64_t u;
  std::memcpy(&u, &d, 8);
  std::string s;
  for (int i = 0; i < 8; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
  return s;
}
// The text must fit the width: a longer one would wrap the unsigned subtraction and make the
// string constructor throw.
std::string Pad(const std::string& s, size_t w) { return s + std::string(w - s.size(), ' '); }

TEST(Records, ConfigurationIsByteExact) {
  LeagueConfig c;
  c.DraftLeague = 1;
  c.DataPath = "C:\\SEASON";
  c.SpendingLimit = 350, c.TradeFee = 5, c.FreeAgentFee = 10.5f, c.RosterMoveFee = 0;
  c.ContractYears = 3;
  c.KeptSalariesSeason = 1995;
  c.ExpansionDay = 244;
  std::string expected = Le16(1) + Pad("C:\\SEASON", 30) + Le32f(350) + Le32f(5) + Le32f(10.5f) + Le32f(0) + Le16(3) +
                         Le16(1995) + Le16(244);
  ASSERT_EQ(expected.size(), 54u);
  EXPECT_EQ(Pack(c), expected);
  LeagueConfig back;
  Unpack(expected, back);
  EXPECT_EQ(back.DraftLeague, 1);
  EXPECT_EQ(Trimmed(back.DataPath), "C:\\SEASON");
  EXPECT_FLOAT_EQ(back.FreeAgentFee, 10.5f);
  EXPECT_EQ(back.KeptSalariesSeason, 1995);
  EXPECT_EQ(back.ExpansionDay, 244);
}

TEST(Records, TeamAndHeaderAreByteExact) {
  TeamRecord t;
  t.TeamName = "Mudville Nine";
  t.OwnerName = "Casey";
  t.Funds = 342.25;
  t.Place = 2;
  t.AmountDue = " 12.5";
  std::string expected = Pad("Mudville Nine", 30) + Pad("Casey", 30) + Le64d(342.25) + Le32f(2) + Pad(" 12.5", 8);
  ASSERT_EQ(expected.size(), 80u);
  EXPECT_EQ(Pack(t), expected);
  LeagueHeader h;
  h.LeagueName = "L";
  h.CommissionerName = "C";
  h.PrizeFund = 1000;
  h.DraftHeld = 1;
  h.LeagueState = "03 16 00";
  // The header fills the same 80 bytes as a team record, with the state's eight characters last.
  EXPECT_EQ(Pack(h), Pad("L", 30) + Pad("C", 30) + Le64d(1000) + Le32f(1) + "03 16 00");
  // A name longer than its field is cut to it.
  t.TeamName = std::string(40, 'x');
  // Byte 31 is the C of Casey, so the cut name does not run into the owner's field.
  EXPECT_EQ(Pack(t).substr(0, 31), std::string(30, 'x').append("C"));
}

TEST(Records, PlayerIsByteExact) {
  PlayerRecord p;
  p.PlayerName = "Abbott, J *";
  p.Stat1Total = 12, p.Stat2Total = 3, p.Stat3Total = 162.1f, p.Stat4Total = 150, p.Stat5Total = 60;
  p.Stat6Total = 45;
  p.Stat1Bench = 1, p.Stat2Bench = 0, p.Stat3Bench = 10.2f, p.Stat4Bench = 9, p.Stat5Bench = 4, p.Stat6Bench = -2;
  p.ContractThrough = 1996, p.Guaranteed = 1, p.Salary = 27.5f, p.Position = 3, p.MlTeam = 3;
  p.Acquired = " 1995 Player Auction";
  std::string expected = Pad("Abbott, J *", 20) + Le16(12) + Le16(3) + Le32f(162.1f) + Le16(150) + Le16(60) + Le16(45) +
                         Le16(1) + Le16(0) + Le32f(10.2f) + Le16(9) + Le16(4) + Le16(-2) + Le16(1996) + Le16(1) +
                         Le32f(27.5f) + Le16(3) + Le16(3) + Pad(" 1995 Player Auction", 50);
  ASSERT_EQ(expected.size(), 110u);
  EXPECT_EQ(Pack(p), expected);
  PlayerRecord back;
  Unpack(expected, back);
  // Packing the record again checks all its fields at once.
  EXPECT_EQ(Pack(back), expected);
  EXPECT_EQ(back.Stat6Bench, -2);
}

TEST(Records, StandingIsByteExact) {
  StandingRecord s;
  s.Team = 7;
  s.Score = 45.5f;
  // Six bytes, with no alignment gap between the 16-bit team and the float.
  EXPECT_EQ(Pack(s), Le16(7) + Le32f(45.5f));
  StandingRecord back;
  Unpack(Le16(7) + Le32f(45.5f), back);
  EXPECT_EQ(back.Team, 7);
}

TEST(Records, ShortOrGarbageBytesNeverFail) {
  PlayerRecord p;
  Unpack("abc", p);
  EXPECT_EQ(p.PlayerName.size(), 20u);
  EXPECT_EQ(p.PlayerName.substr(0, 3), "abc");
  EXPECT_EQ(p.Position, 0);
  TeamRecord t;
  // All bits set make Funds a NaN; the text bytes are kept as they are.
  Unpack(std::string(80, '\xFF'), t);
  EXPECT_EQ(t.TeamName, std::string(30, '\xFF'));
  // The record still holds the values just read, so the zero shows that missing bytes reset a
  // field.
  Unpack("", t);
  EXPECT_EQ(t.Funds, 0);
}

}  // namespace
