/*
 * Checks the two built-in club tables and the text format that a club table is written to and read
 * from. The built-in tables are asked for names and for the codes of each league. Today's table is
 * then turned into text by ClubFileText and must come back equal through ReadClubFile. The refusal
 * tests start from that same valid text, damage it in one place and compare the whole message of
 * the ClubFileError thrown, so a change of wording or line numbering in the reader shows up here.
 */
#include "store/club_table.h"

#include <gtest/gtest.h>

#include <tuple>

#include "case_names.h"

namespace {

TEST(ClubTable, TheOriginalTwentySix) {
  const ClubTable& t = ClubTable::Original();
  EXPECT_EQ(t.LastCode(), 26);
  EXPECT_EQ(t.FullName(1), "Baltimore Orioles");
  // The two tables spell some clubs differently: code 23 is "Pittsburg" here and "Pittsburgh" in
  // today's table, so correcting one spelling to match the other breaks a test.
  EXPECT_EQ(t.FullName(23), "Pittsburg Pirates");
  EXPECT_EQ(t.FullName(24), "St Louis Cardinals");
  EXPECT_EQ(t.Nickname(14), "Blue Jays");
  EXPECT_EQ(t.Nickname(26), "Giants");
  EXPECT_EQ(t.Codes(MajorLeague::kAmerican), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(t.Codes(MajorLeague::kNational), (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
  // A code outside the table gives an empty name, not an error. 27 is just past the end here,
  // though today's table has a club there.
  for (int code : {0, 27, -1}) EXPECT_EQ(t.FullName(code), "") << code;
  EXPECT_TRUE(t.IsOriginal());
}

TEST(ClubTable, TodaysThirtyKeepTheFranchiseCodes) {
  const ClubTable& t = ClubTable::Today();
  EXPECT_EQ(t.LastCode(), 30);
  EXPECT_EQ(t.FullName(3), "Los Angeles Angels");
  EXPECT_EQ(t.FullName(5), "Cleveland Guardians");
  // An empty city must leave no space before the nickname.
  EXPECT_EQ(t.FullName(11), "Athletics");  // no city
  EXPECT_EQ(t.FullName(20), "Washington Nationals");
  EXPECT_EQ(t.FullName(23), "Pittsburgh Pirates");
  EXPECT_EQ(t.FullName(24), "St. Louis Cardinals");
  EXPECT_EQ(t.FullName(27), "Colorado Rockies");
  EXPECT_EQ(t.FullName(28), "Miami Marlins");
  EXPECT_EQ(t.FullName(29), "Arizona Diamondbacks");
  EXPECT_EQ(t.FullName(30), "Tampa Bay Rays");
  // Milwaukee moved to the National League, Houston to the American.
  EXPECT_EQ(t.Codes(MajorLeague::kAmerican), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 18, 30}));
  EXPECT_EQ(t.Codes(MajorLeague::kNational),
            (std::vector<int>{8, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
  EXPECT_FALSE(t.IsOriginal());
}

// The original table is the absence of the file (a league's file holds all
// 30 codes); today's comes back from its file as it was.
TEST(ClubTable, TheFileGivesTheTableBack) {
  const std::string text = ClubFileText(ClubTable::Today());
  EXPECT_EQ(ReadClubFile(text, "CLUBS.DAT"), ClubTable::Today());
  // 31 characters are the 25 of the header, its two-character line end and the first four of club
  // 1's line.
  EXPECT_EQ(text.substr(0, 31), "code,city,nickname,league\r\n1,Ba");
  // The empty city still keeps its comma, so the nickname stays in the third column.
  EXPECT_NE(text.find("\r\n11,,Athletics,American\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n30,Tampa Bay,Rays,American\r\n"), std::string::npos);
}

struct BadFile {
  std::string name, change, message;
};

// Today's file with one piece of text replaced ("from|to") gives the
// message named.
class ClubFileRefusals : public testing::TestWithParam<BadFile> {};

// Replaces the first match only. A leading line break in the searched text ties a code to the
// start of its line.
std::string TodayWith(const std::string& change) {
  std::string text = ClubFileText(ClubTable::Today());
  const size_t bar = change.find('|');
  const std::string from = change.substr(0, bar), to = change.substr(bar + 1);
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST_P(ClubFileRefusals, NameTheLine) {
  try {
    ReadClubFile(TodayWith(GetParam().change), "CLUBS.DAT");
    // Reached only when the reader accepts the damaged file, which would otherwise pass unnoticed.
    ADD_FAILURE() << "taken";
  } catch (const ClubFileError& e) {
    EXPECT_EQ(e.message, GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ClubFileRefusals,
    testing::Values(BadFile{"missing_code", "\r\n12,Seattle,Mariners,American\r\n|\r\n",
                            "CLUBS.DAT:13: code 12 is missing before code 13"},
                    BadFile{"repeated_code", "\r\n13,Texas|\r\n12,Texas", "CLUBS.DAT:14: code 12 is given twice"},
                    BadFile{"above_thirty", "Rays,American\r\n|Rays,American\r\n31,Here,Nows,National\r\n",
                            "CLUBS.DAT:32: code 31 is above 30"},
                    BadFile{"no_nickname", ",Athletics,|,,", "CLUBS.DAT:12: club 11 has no nickname"},
                    BadFile{"other_league", "Rays,American|Rays,Federal",
                            "CLUBS.DAT:31: club 30's league is not American or National"},
                    BadFile{"not_a_code", "\r\n9,Minn|\r\nnine,Minn", "CLUBS.DAT:10: \"nine\" is no club code"},
                    BadFile{"long_nickname", "Diamondbacks|Diamondbackss",
                            "CLUBS.DAT:30: the nickname of club 29 is longer than 12 characters"},
                    BadFile{"sixteen_in_a_league", "Brewers,National|Brewers,American",
                            "CLUBS.DAT:31: club 30 is one too many for the American League (15 at most)"},
                    BadFile{"header", "code,city|number,city",
                            "CLUBS.DAT:1: the first line is not \"code,city,nickname,league\""}),
    CASE_NAMES(name, false));

// A table cut short (its last lines lost) would leave the players of the
// codes it lacks in no league: every code 1 to 30 is there.
TEST(ClubFileRefusals, EveryCodeToThirty) {
  // The last case cuts nothing: the original table's own text ends at 26, so it is refused for
  // lacking 27.
  for (const auto& [table, cut, missing] : {std::tuple{ClubTable::Today(), "\r\n28,", 28},
                                            {ClubTable::Today(), "\r\n30,", 30},
                                            {ClubTable::Original(), "\r\n26,", 26},
                                            {ClubTable::Original(), "no cut", 27}}) {
    std::string text = ClubFileText(table);
    // Adding 2 keeps the line break before the cut code, so the last remaining line is whole and
    // only the missing code can be at fault.
    if (text.find(cut) != std::string::npos) text = text.substr(0, text.find(cut) + 2);
    try {
      ReadClubFile(text, "CLUBS.DAT");
      ADD_FAILURE() << "taken: " << cut;
    } catch (const ClubFileError& e) {
      // A code missing at the end has no later line to blame, so this message carries no line
      // number.
      EXPECT_EQ(e.message,
                "CLUBS.DAT: code " + std::to_string(missing) + " is missing (the table holds every code 1 to 30)");
    }
  }
}

}  // namespace
