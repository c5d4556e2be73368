#include "cli/club_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "case_names.h"
#include "store/tables.h"

namespace {

TEST(MatchClub, EveryTableNameNicknameAndNumber) {
  for (int code = 1; code <= kLastClub; ++code) {
    for (const std::string& text : {ClubFullName(code), ClubNickname(code), std::to_string(code)}) {
      ClubMatch m = MatchClub(text);
      EXPECT_EQ(m.code, code) << text;
      EXPECT_TRUE(m.knownClub) << text;
    }
  }
}

struct AbbreviationCase {
  int code;
  const char* abbreviations;
};

TEST(MatchClub, EveryAbbreviation) {
  const AbbreviationCase cases[] = {
      {1, "BAL"},
      {2, "BOS"},
      {3, "CAL LAA ANA"},
      {4, "CHW CWS CHA"},
      {5, "CLE"},
      {6, "DET"},
      {7, "KC KCR KCA"},
      {8, "MIL ML4"},
      {9, "MIN"},
      {10, "NYY NYA"},
      {11, "OAK ATH"},
      {12, "SEA"},
      {13, "TEX"},
      {14, "TOR"},
      {15, "ATL"},
      {16, "CHC CHN"},
      {17, "CIN"},
      {18, "HOU"},
      {19, "LAD LA LAN"},
      {20, "MON WSH WSN WAS"},
      {21, "NYM NYN"},
      {22, "PHI"},
      {23, "PIT"},
      {24, "STL SLN"},
      {25, "SD SDP SDN"},
      {26, "SF SFG SFN"},
      {0, "TB TBR TBD TBA FLA MIA FLO COL ARI AZ"},
  };
  for (const AbbreviationCase& c : cases) {
    std::istringstream words(c.abbreviations);
    for (std::string word; words >> word;) {
      std::string lower = word;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      for (const std::string& text : {word, lower, " " + word + ". "}) {
        ClubMatch m = MatchClub(text);
        EXPECT_EQ(m.code, c.code) << text;
        EXPECT_TRUE(m.knownClub) << text;
      }
    }
  }
}

struct TextCase {
  std::string text;
  int code;
  bool knownClub;
};

class MatchClubTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(MatchClubTexts, GiveTheClub) {
  const TextCase& c = GetParam();
  ClubMatch m = MatchClub(c.text);
  EXPECT_EQ(m.code, c.code) << c.text;
  EXPECT_EQ(m.knownClub, c.knownClub) << c.text;
}

INSTANTIATE_TEST_SUITE_P(RenamedAndRespelled, MatchClubTexts,
                         ::testing::Values(TextCase{"Los Angeles Angels", 3, true}, TextCase{"Anaheim Angels", 3, true},
                                           TextCase{"Los Angeles Angels of Anaheim", 3, true},
                                           TextCase{"LA Angels", 3, true}, TextCase{"Anaheim", 3, true},
                                           TextCase{"Cleveland Guardians", 5, true}, TextCase{"Guardians", 5, true},
                                           TextCase{"Washington Nationals", 20, true}, TextCase{"Washington", 20, true},
                                           TextCase{"Nationals", 20, true}, TextCase{"Athletics", 11, true},
                                           TextCase{"Sacramento Athletics", 11, true},
                                           TextCase{"Oakland A's", 11, true}, TextCase{"A's", 11, true},
                                           TextCase{"Pittsburgh Pirates", 23, true}, TextCase{"Pittsburgh", 23, true},
                                           TextCase{"St. Louis Cardinals", 24, true},
                                           TextCase{"Saint Louis Cardinals", 24, true},
                                           TextCase{"St. Louis", 24, true}),
                         CASE_NAMES(text, false));

INSTANTIATE_TEST_SUITE_P(CaseBlanksAndPunctuation, MatchClubTexts,
                         ::testing::Values(TextCase{"  new   york  YANKEES ", 10, true},
                                           TextCase{"st.louis cardinals", 24, true},
                                           TextCase{"MONTR\xC3\x89"
                                                    "AL EXPOS",
                                                    20, true},
                                           TextCase{"Montr\xC3\xA9"
                                                    "al",
                                                    20, true},
                                           TextCase{"K.C.", 7, true}, TextCase{"L.A. Dodgers", 19, true},
                                           TextCase{"NY Mets", 21, true}, TextCase{"blue-jays", 14, true},
                                           TextCase{"Twins!", 9, true}, TextCase{"Minnesota", 9, true},
                                           TextCase{"Toronto", 14, true}, TextCase{"Houston", 18, true},
                                           TextCase{" 09 ", 9, true}, TextCase{"26", 26, true}),
                         CASE_NAMES(text, false));

INSTANTIATE_TEST_SUITE_P(SharedNamesNameNone, MatchClubTexts,
                         ::testing::Values(TextCase{"Chicago", 0, false}, TextCase{"New York", 0, false},
                                           TextCase{"NY", 0, false}, TextCase{"CHI", 0, false},
                                           TextCase{"Sox", 0, false}, TextCase{"Los Angeles", 0, false}),
                         CASE_NAMES(text, false));

INSTANTIATE_TEST_SUITE_P(ClubsWithoutACode, MatchClubTexts,
                         ::testing::Values(TextCase{"Tampa Bay Rays", 0, true},
                                           TextCase{"Tampa Bay Devil Rays", 0, true}, TextCase{"Devil Rays", 0, true},
                                           TextCase{"Florida Marlins", 0, true}, TextCase{"Miami Marlins", 0, true},
                                           TextCase{"Miami", 0, true}, TextCase{"Colorado Rockies", 0, true},
                                           TextCase{"Arizona Diamondbacks", 0, true}, TextCase{"D-backs", 0, true}),
                         CASE_NAMES(text, false));

INSTANTIATE_TEST_SUITE_P(Garbage, MatchClubTexts,
                         ::testing::Values(TextCase{"", 0, false}, TextCase{"   ", 0, false}, TextCase{"0", 0, false},
                                           TextCase{"27", 0, false}, TextCase{"-3", 0, false},
                                           TextCase{"99999999999999999999", 0, false}, TextCase{"9a", 0, false},
                                           TextCase{"Yankee", 0, false}, TextCase{"Boston Red", 0, false},
                                           TextCase{"Mets Yankees", 0, false}, TextCase{"Montreal Nationals", 0, false},
                                           TextCase{"Pe\xF1"
                                                    "a",
                                                    0, false},
                                           TextCase{"Tw\xE2\x99\xA5ins", 0, false}, TextCase{"XYZ", 0, false}),
                         CASE_NAMES(text, true));

}  // namespace
