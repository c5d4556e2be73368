/*
 * Checks how a club written by hand or by another program is matched to a club code. A ClubNames
 * is built from a club table, and its Match returns a code, whether the text names a club at all,
 * and whether another club has the name too. The original table has codes 1 to 26 and today's
 * table goes on to 30, so the same text can give different codes. Loops cover the tables' own
 * names and the abbreviations, while the parameterised groups at the end share one test body and
 * differ only in their cases.
 */
#include "cli/club_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "case_names.h"
#include "platform/cp437.h"
#include "store/club_table.h"

namespace {

// A club text read as an import of a league of the original table reads it.
ClubMatch MatchClub(const std::string& text) { return ClubNames(ClubTable::Original()).Match(text); }

// Whatever a table itself calls a club must lead back to that club's code: the full name, the
// nickname and the bare number.
TEST(MatchClub, EveryTableNameNicknameAndNumber) {
  for (const ClubTable* table : {&ClubTable::Original(), &ClubTable::Today()}) {
    const ClubNames names(*table);
    for (int code = 1; code <= table->LastCode(); ++code) {
      for (const std::string& text : {table->FullName(code), table->Nickname(code), std::to_string(code)}) {
        // The table's texts are in code page 437 while Match takes UTF-8, so an accented name has
        // to be converted before it is looked up.
        ClubMatch m = names.Match(Cp437ToUtf8(text));
        EXPECT_EQ(m.code, code) << text;
        EXPECT_TRUE(m.knownClub) << text;
      }
    }
  }
}

struct AbbreviationCase {
  int code;
  // Separated by blanks; each one must give the same code.
  const char* abbreviations;
};

// Matched against the original table. The last row holds clubs that came later: they are
// recognised but have no code there, so the code is 0 while knownClub is still true.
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
      // The cast matters because tolower is undefined for a negative char.
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      // Each abbreviation is tried in three forms, for example "BAL", "bal" and " BAL. ", so case,
      // outer blanks and a closing point must not count.
      for (const std::string& text : {word, lower, " " + word + ". "}) {
        ClubMatch m = MatchClub(text);
        EXPECT_EQ(m.code, c.code) << text;
        EXPECT_TRUE(m.knownClub) << text;
      }
    }
  }
}

// Today's abbreviations and names, as current reference sites and databases
// give them: a league of today's table has a code for every club, and one of
// the original table knows the four later clubs without a code.
TEST(MatchClub, TodaysNamesFollowTheLeaguesTable) {
  struct Case {
    int code;
    // Separated by "|", because the names themselves contain blanks.
    const char* texts;
  };
  const Case cases[] = {
      {30, "TB|TBR|TBD|TBA|Tampa Bay Rays|Tampa Bay Devil Rays|Rays|Tampa Bay|30"},
      {28, "MIA|FLA|Miami Marlins|Florida Marlins|Marlins|Miami|28"},
      {27, "COL|Colorado Rockies|Rockies|Colorado|27"},
      {29, "ARI|AZ|Arizona Diamondbacks|D-backs|Diamondbacks|29"},
      {11, "ATH|OAK|Athletics|Oakland Athletics|Sacramento"},
      {3, "LAA|ANA|CAL|Los Angeles Angels|Angels"},
      {20, "WSH|WSN|WAS|MON|Washington Nationals|Nationals|Montreal Expos"},
      {5, "CLE|Cleveland Guardians|Guardians|Cleveland Indians"},
      {18, "HOU|Houston Astros"},
      {8, "MIL|Milwaukee Brewers"},
      {4, "CHW|CWS|Chicago White Sox"},
      {7, "KC|KCR|Kansas City Royals"},
      {25, "SD|SDP|San Diego Padres"},
      {26, "SF|SFG|San Francisco Giants"},
      {24, "STL|St. Louis Cardinals|St Louis Cardinals"},
      {10, "NYY|New York Yankees"},
      {21, "NYM|New York Mets"},
      {19, "LAD|Los Angeles Dodgers"},
      {23, "PIT|Pittsburgh Pirates|Pittsburg Pirates"},
  };
  // Both are built once and asked about the same texts, so that each case shows the two tables
  // side by side.
  const ClubNames today(ClubTable::Today()), original(ClubTable::Original());
  for (const Case& c : cases) {
    std::istringstream texts(c.texts);
    for (std::string text; std::getline(texts, text, '|');) {
      const ClubMatch t = today.Match(text), o = original.Match(text);
      EXPECT_EQ(t.code, c.code) << text;
      EXPECT_TRUE(t.knownClub) << text;
      const bool number = std::isdigit(static_cast<unsigned char>(text[0]));
      // Codes up to 26 mean the same club in both tables; a later club gives 0 in the original
      // one.
      EXPECT_EQ(o.code, c.code <= 26 ? c.code : 0) << text;
      // A later club is still known by name but not by number. For code 30, "Rays" gives knownClub
      // true in the original table and "30" gives false.
      EXPECT_EQ(o.knownClub, c.code <= 26 || !number) << text;  // "27" is no club of the original table
    }
  }
  // One past the last code of today's table.
  EXPECT_EQ(today.Match("31").knownClub, false);
  EXPECT_EQ(today.Match("Chicago").code, 0);      // still two clubs'
  EXPECT_EQ(today.Match("Los Angeles").code, 0);  // the Angels' city now as well as the Dodgers'
}

// A table the commissioner made names its clubs as he wrote them.
TEST(MatchClub, ALeaguesOwnNamesNameItsClubs) {
  std::string text = ClubFileText(ClubTable::Today());
  // The second field is the city, empty for this club until it is filled in here. 13 is the length
  // of "11,,Athletics", so exactly that text is replaced. If the text were not found, replace
  // would throw and the test would fail rather than run on an unchanged table.
  text.replace(text.find("11,,Athletics"), 13, "11,Las Vegas,Athletics");
  const ClubNames names(ReadClubFile(text, "CLUBS.DAT"));
  // The new city counts both alone and in the full name, while the nickname and the abbreviation
  // ATH go on working.
  for (const char* name : {"Las Vegas Athletics", "Las Vegas", "ATH", "Athletics"})
    EXPECT_EQ(names.Match(name).code, 11) << name;
}

struct TextCase {
  std::string text;
  // 0 when the text gives no code; knownClub then tells a club the table has no code for from a
  // text that names no single club.
  int code;
  bool knownClub;
  bool shared = false;  // another club has the name too, less strongly
};

// Adds nothing to the gtest base; it lets the groups below run the same body under names of their
// own.
class MatchClubTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(MatchClubTexts, GiveTheClub) {
  const TextCase& c = GetParam();
  ClubMatch m = MatchClub(c.text);
  EXPECT_EQ(m.code, c.code) << c.text;
  EXPECT_EQ(m.knownClub, c.knownClub) << c.text;
  // Checked for every case, so a case that leaves `shared` out demands that it be false.
  EXPECT_EQ(m.shared, c.shared) << c.text;
}

// An abbreviation that is also another club's city names its club, and
// says that the reading chose.
INSTANTIATE_TEST_SUITE_P(ANameAnotherClubHasToo, MatchClubTexts,
                         ::testing::Values(TextCase{"LA", 19, true, true}, TextCase{"L.A.", 19, true, true},
                                           TextCase{"LAD", 19, true, false}, TextCase{"LA Dodgers", 19, true, false},
                                           TextCase{"LAA", 3, true, false}, TextCase{"KC", 7, true, false},
                                           TextCase{"SD", 25, true, false}),
                         CASE_NAMES(text, false));

// Clubs of the original table answer to later names and cities and to other spellings. A full name
// settles what a city alone does not: "Los Angeles Angels" is club 3, while "Los Angeles" names
// none in the group of shared names below.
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

// Case, runs of blanks, points, hyphens and accents make no difference, and a number may have a
// leading zero: " 09 " is club 9. Some literals are split after a hex escape because the next
// letter is itself a hex digit: in "\x89AL" the A would be taken into the escape.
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

// Accents and blanks as other files write them: the accent as a mark of its
// own after the letter, a blank that does not break.
INSTANTIATE_TEST_SUITE_P(OtherFormsOfLetters, MatchClubTexts,
                         ::testing::Values(TextCase{"Montre\xCC\x81"
                                                    "al Expos",
                                                    20, true},
                                           TextCase{"New\xC2\xA0York Mets", 21, true}),
                         CASE_NAMES(text, false));

// A city, nickname or short form that fits two clubs equally gives neither, and counts as no known
// club rather than as a shared one. Compare "LA" above, which is the abbreviation of one club and
// so gives 19 with `shared` set.
INSTANTIATE_TEST_SUITE_P(SharedNamesNameNone, MatchClubTexts,
                         ::testing::Values(TextCase{"Chicago", 0, false}, TextCase{"New York", 0, false},
                                           TextCase{"NY", 0, false}, TextCase{"CHI", 0, false},
                                           TextCase{"Sox", 0, false}, TextCase{"Los Angeles", 0, false}),
                         CASE_NAMES(text, false));

// The original table has no code for these clubs, yet knownClub is true, so a caller can tell them
// from a misspelled name.
INSTANTIATE_TEST_SUITE_P(ClubsWithoutACode, MatchClubTexts,
                         ::testing::Values(TextCase{"Tampa Bay Rays", 0, true},
                                           TextCase{"Tampa Bay Devil Rays", 0, true}, TextCase{"Devil Rays", 0, true},
                                           TextCase{"Florida Marlins", 0, true}, TextCase{"Miami Marlins", 0, true},
                                           TextCase{"Miami", 0, true}, TextCase{"Colorado Rockies", 0, true},
                                           TextCase{"Arizona Diamondbacks", 0, true}, TextCase{"D-backs", 0, true}),
                         CASE_NAMES(text, false));

// Near misses must not be guessed at: part of a nickname, two nicknames together, or one club's
// older city with its newer nickname. The long number does not fit an int and must be refused, not
// wrapped round to some code. A byte that is not UTF-8 matches nothing, and the heart inside
// "Twins" must not be dropped as punctuation is. The names are numbered because the empty and the
// blank text both become "unnamed", and gtest needs names that differ.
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
