#include "cli/name_key.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "platform/text.h"

namespace {

// The two texts differ in encoding, so the same accent has different bytes: á is the single byte
// A0 in a roster text and the pair C3 A1 in a file's.
struct NameCase {
  std::string roster;  // code page 437, as typed on the program's keyboard
  std::string file;    // UTF-8, as a statistics site writes it
  NameAgreement agreement;
};

// Brings a name to the record's 20 characters, which the cut names depend on: "Fernando Valenzuela
// *" has 21, so its star is lost, while "Jarrod Saltalamacch" has 19 and cannot have been cut.
std::string Field(const std::string& cp437) { return FieldText(cp437, 20); }

class NameKeyAgreement : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameKeyAgreement, AsTheCaseSays) {
  const NameCase& c = GetParam();
  EXPECT_EQ(CompareNames(RosterNameKey(Field(c.roster)), FileNameKey(c.file)), c.agreement)
      << c.roster << " / " << c.file;
}

constexpr NameAgreement kExact = NameAgreement::kExact, kLoose = NameAgreement::kLoose, kNone = NameAgreement::kNone;

// The spellings of the 1991 season's tables and of the keyboard that typed the roster.
INSTANTIATE_TEST_SUITE_P(
    MarksAccentsAndCase, NameKeyAgreement,
    ::testing::Values(
        NameCase{"Jim Abbott", "Jim Abbott*", kExact}, NameCase{"Mark Whiten", "Mark Whiten#", kExact},
        NameCase{"Mark Whiten", "Mark Whiten+", kExact}, NameCase{"Kirby Puckett *", "Kirby Puckett", kExact},
        NameCase{"Ivan Rodriguez", "Iván Rodríguez", kExact}, NameCase{"IVAN RODRIGUEZ", "iván rodríguez", kExact},
        NameCase{"Iv\xA0n Rodr\xA1guez", "Ivan Rodriguez", kExact},  // á and í typed in CP437
        NameCase{"Tony Pe\xA4"
                 "a",
                 "Tony Peña", kExact},
        NameCase{"Alvaro Espinoza", "Álvaro Espinoza", kExact},
        NameCase{"Jose Lind", "Jose\xCC\x81 Lind", kExact},  // e and a combining accent
        NameCase{"Hans Gro\xE1", "Hans Gross", kExact},      // CP437's sharp s
        NameCase{"Ole Sorensen", "Ole Sørensen", kExact}, NameCase{"Kirby Puckett", "Kirby Pucket", kNone}),
    CASE_NAMES(file, true));

// A blank inside a surname must not count either: "De Leon" and "DeLeón" agree exactly although
// their last words differ. The typographic apostrophe is three bytes in UTF-8 and has to drop out
// whole.
INSTANTIATE_TEST_SUITE_P(
    BlanksAndPunctuation, NameKeyAgreement,
    ::testing::Values(NameCase{"B.J. Surhoff", "B. J. Surhoff", kExact},
                      NameCase{"BJ Surhoff", "B.J. Surhoff*", kExact}, NameCase{"Paul O'Neill", "Paul ONeill", kExact},
                      NameCase{"Paul O'Neill", "Paul O\xE2\x80\x99Neill*", kExact},  // a typographic apostrophe
                      NameCase{"Randy St Claire", "Randy St. Claire", kExact},
                      NameCase{"Jose De Leon", "José DeLeón", kExact},
                      NameCase{"Luis  de los Santos", "Luis de los Santos", kExact}),
    CASE_NAMES(file, true));

// A suffix on one side only gives kLoose, two different suffixes give kNone, and the same one on
// both sides gives kExact. A comma before the suffix or a point after it changes nothing.
INSTANTIATE_TEST_SUITE_P(Suffixes, NameKeyAgreement,
                         ::testing::Values(NameCase{"Sandy Alomar Jr", "Sandy Alomar Jr.", kExact},
                                           NameCase{"Sandy Alomar Jr", "Sandy Alomar, Jr.", kExact},
                                           NameCase{"Cal Ripken, Jr.", "Cal Ripken Jr.", kExact},
                                           NameCase{"Ken Griffey Jr", "Ken Griffey Jr.*", kExact},
                                           NameCase{"Sandy Alomar Jr", "Sandy Alomar", kLoose},
                                           NameCase{"Ruben Amaro", "Rubén Amaro Jr.#", kLoose},
                                           NameCase{"Ken Griffey Jr", "Ken Griffey*", kLoose},
                                           NameCase{"Ken Griffey", "Ken Griffey Jr.*", kLoose},
                                           NameCase{"Ken Griffey Sr", "Ken Griffey Jr.", kNone},
                                           NameCase{"Ken Griffey III", "Ken Griffey II", kNone},
                                           NameCase{"Ken Griffey II", "Ken Griffey II", kExact}),
                         CASE_NAMES(file, true));

// The record keeps 20 characters: a longer name is cut, and a contract mark
// added to a long name loses its star.
INSTANTIATE_TEST_SUITE_P(
    CutNames, NameKeyAgreement,
    ::testing::Values(NameCase{"Francisco de la Rosa", "Francisco de la Rosa#", kExact},
                      NameCase{"Jarrod Saltalamacchi", "Jarrod Saltalamacchia", kLoose},
                      NameCase{"Jarrod Saltalamacchi", "Jarrod Saltalamacchia Jr.", kLoose},
                      NameCase{"Fernando Valenzuela *", "Fernando Valenzuela*", kExact},
                      NameCase{"Jarrod Saltalamacch", "Jarrod Saltalamacchia", kNone},  // not cut: 19 characters
                      NameCase{"Francisco Rodrig *", "Francisco Rodriguez", kNone},     // a whole mark: nothing cut
                      NameCase{"Francisco Rodrigue *", "Francisco Rodriguez", kNone}),  // so too at 20 characters
    CASE_NAMES(file, true));

TEST(NameKey, TheLastNameBeforeTheSuffixAndTheSpellingDistance) {
  EXPECT_EQ(FileNameKey("Sandy Alomar Jr.").lastName, "alomar");
  EXPECT_EQ(FileNameKey("Sandy Alomar Jr.").letters, "sandyalomar");
  EXPECT_EQ(FileNameKey("B. J. Surhoff*").lastName, "surhoff");
  // The contract mark has to go before the last word is taken, or the star would stand as the last
  // name.
  EXPECT_EQ(RosterNameKey(Field("Pedro Mu\xA4oz *")).lastName, "munoz");
  // A suffix needs a name before it: "Jr Smith" and "Smith Jr" have none.
  EXPECT_EQ(FileNameKey("Smith Jr").suffix, NameSuffix::kNone);
  EXPECT_EQ(FileNameKey("*").letters, "");
  // Neither side has a letter left, so the letters are equal; such names must still not match each
  // other.
  EXPECT_EQ(CompareNames(RosterNameKey(Field("***")), FileNameKey("#")), NameAgreement::kNone);

  EXPECT_EQ(SpellingDistance("puckett", "pucket", 2), 1);
  // k to s, e to i and an added g make 3.
  EXPECT_EQ(SpellingDistance("kitten", "sitting", 5), 3);
  EXPECT_EQ(SpellingDistance("kitten", "sitting", 2), 3);  // stopped at the limit
  // Four letters are missing, but under a limit of 2 the answer is 3: one above the limit says
  // only that the distance is greater.
  EXPECT_EQ(SpellingDistance("ab", "abcdef", 2), 3);
  EXPECT_EQ(SpellingDistance("", "", 0), 0);
}

}  // namespace
