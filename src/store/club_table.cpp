/*
 * Holds the built-in club tables and reads and writes a league's own club file. One list of
 * namings feeds both built-in tables, each naming marked with the tables it belongs to. A
 * ClubTable finds a club by position, code minus one, so whoever builds one must supply the codes
 * from 1 without a gap; ReadClubFile enforces this line by line and throws at the first breach.
 * Names are kept in code page 437 in memory and converted to and from UTF-8 at the file.
 */
#include "store/club_table.h"

#include <set>

#include "platform/cp437.h"
#include "platform/csv.h"
#include "platform/text.h"

namespace {

constexpr MajorLeague kAL = MajorLeague::kAmerican;
constexpr MajorLeague kNL = MajorLeague::kNational;

// The screens give a club's names so much room: the nickname fills the
// update's "<nickname> Finished" question, the full name a chooser's line.
constexpr size_t kLongestNickname = 12;
constexpr size_t kLongestFullName = 22;

// Every franchise of the original table keeps its code in any table.
// The club chooser lists a league's clubs one below the other, 15 at most.
constexpr int kMostInALeague = 15;

// Which of the built-in tables a franchise's naming belongs to: the
// original's, today's, both, or neither (a name the franchise played under
// between them, or one its games are listed under: "Anaheim Angels",
// "Sacramento Athletics").
enum Tables : unsigned { kNeither = 0, kOriginal = 1, kToday = 2, kBoth = kOriginal | kToday };

// A code may stand on several lines, but each built-in table must find exactly one line for each
// of its codes, in order and without a gap, because the lookup goes by position. Code 8 has one
// line for each table, as its league differs.
struct Naming {
  int code;
  const char* city;
  const char* nickname;
  MajorLeague league;
  unsigned tables;
};

// Every franchise under each of its names, in code order.
constexpr Naming kNamings[] = {
    {1, "Baltimore", "Orioles", kAL, kBoth},
    {2, "Boston", "Red Sox", kAL, kBoth},
    {3, "California", "Angels", kAL, kOriginal},
    {3, "Anaheim", "Angels", kAL, kNeither},
    {3, "Los Angeles", "Angels", kAL, kToday},
    {4, "Chicago", "White Sox", kAL, kBoth},
    {5, "Cleveland", "Indians", kAL, kOriginal},
    {5, "Cleveland", "Guardians", kAL, kToday},
    {6, "Detroit", "Tigers", kAL, kBoth},
    {7, "Kansas City", "Royals", kAL, kBoth},
    {8, "Milwaukee", "Brewers", kAL, kOriginal},
    {8, "Milwaukee", "Brewers", kNL, kToday},
    {9, "Minnesota", "Twins", kAL, kBoth},
    {10, "New York", "Yankees", kAL, kBoth},
    {11, "Oakland", "Athletics", kAL, kOriginal},
    {11, "Sacramento", "Athletics", kAL, kNeither},
    {11, "", "Athletics", kAL, kToday},
    {12, "Seattle", "Mariners", kAL, kBoth},
    {13, "Texas", "Rangers", kAL, kBoth},
    {14, "Toronto", "Blue Jays", kAL, kBoth},
    {15, "Atlanta", "Braves", kNL, kBoth},
    {16, "Chicago", "Cubs", kNL, kBoth},
    {17, "Cincinnati", "Reds", kNL, kBoth},
    {18, "Houston", "Astros", kNL, kOriginal},
    {18, "Houston", "Astros", kAL, kToday},
    {19, "Los Angeles", "Dodgers", kNL, kBoth},
    {20, "Montreal", "Expos", kNL, kOriginal},
    {20, "Washington", "Nationals", kNL, kToday},
    {21, "New York", "Mets", kNL, kBoth},
    {22, "Philadelphia", "Phillies", kNL, kBoth},
    {23, "Pittsburg", "Pirates", kNL, kOriginal},
    {23, "Pittsburgh", "Pirates", kNL, kToday},
    {24, "St Louis", "Cardinals", kNL, kOriginal},
    {24, "St. Louis", "Cardinals", kNL, kToday},
    {25, "San Diego", "Padres", kNL, kBoth},
    {26, "San Francisco", "Giants", kNL, kBoth},
    {27, "Colorado", "Rockies", kNL, kToday},
    {28, "Florida", "Marlins", kNL, kNeither},
    {28, "Miami", "Marlins", kNL, kToday},
    {29, "Arizona", "Diamondbacks", kNL, kToday},
    {30, "Tampa Bay", "Devil Rays", kAL, kNeither},
    {30, "Tampa Bay", "Rays", kAL, kToday},
};

// The clubs of one built-in table, in code order.
std::vector<Club> ClubsOf(Tables table) {
  // The marks are bits: kBoth (3) matches either table, kNeither (0) matches none.
  std::vector<Club> clubs;
  for (const Naming& n : kNamings)
    if (n.tables & table) clubs.push_back({n.code, n.city, n.nickname, n.league});
  return clubs;
}

std::string JoinedName(const Club& c) { return c.city.empty() ? c.nickname : c.city + " " + c.nickname; }

// Gives lookups that return a reference something lasting to refer to when the code is unknown; a
// temporary string would be gone on return.
const std::string& Nothing() {
  static const std::string none;
  return none;
}

[[noreturn]] void Refuse(const std::string& file, int line, const std::string& why) {
  throw ClubFileError{file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + why};
}

// A whole number of one to two digits, nothing else.
bool CodeOf(const std::string& text, int& code) {
  // The length is checked first, so the conversion never sees a number above 99. A leading zero is
  // accepted: "05" is code 5.
  if (text.size() > 2 || !AllDigits(text)) return false;
  code = std::stoi(text);
  return true;
}

}  // namespace

// The full names are joined once, in step with clubs_, so that FullName can return a reference.
// The loop must go over the member, as the parameter has been moved from.
ClubTable::ClubTable(std::vector<Club> clubs) : clubs_(std::move(clubs)) {
  for (const Club& c : clubs_) fullNames_.push_back(JoinedName(c));
}

const ClubTable& ClubTable::Original() {
  // Built at the first call and kept until the program ends, so references to it and its names
  // stay valid.
  static const ClubTable table(ClubsOf(kOriginal));
  return table;
}

const ClubTable& ClubTable::Today() {
  static const ClubTable table(ClubsOf(kToday));
  return table;
}

const std::vector<Club>& FranchiseNamings() {
  // Codes repeat in this list (3 stands in it three times), so a position says nothing about the
  // code, and the list must not be made into a ClubTable.
  static const std::vector<Club> namings = [] {
    std::vector<Club> all;
    for (const Naming& n : kNamings) all.push_back({n.code, n.city, n.nickname, n.league});
    return all;
  }();
  return namings;
}

// Nothing is checked here: code 1 is at index 0, and a code of 0 would wrap to a huge index.
// FullName and Nickname ask Has first.
const Club& ClubTable::At(int code) const { return clubs_[static_cast<size_t>(code - 1)]; }

const std::string& ClubTable::FullName(int code) const {
  return Has(code) ? fullNames_[static_cast<size_t>(code - 1)] : Nothing();
}

const std::string& ClubTable::Nickname(int code) const { return Has(code) ? At(code).nickname : Nothing(); }

// The order comes from clubs_, which is in code order. Today's American clubs give 1 to 7, 9 to
// 14, 18 and 30.
std::vector<int> ClubTable::Codes(MajorLeague league) const {
  std::vector<int> codes;
  for (const Club& c : clubs_)
    if (c.league == league) codes.push_back(c.code);
  return codes;
}

// The full names need no comparison, being made from the city and nickname compared here.
bool ClubTable::operator==(const ClubTable& other) const {
  if (clubs_.size() != other.clubs_.size()) return false;
  for (size_t i = 0; i < clubs_.size(); ++i) {
    const Club &a = clubs_[i], &b = other.clubs_[i];
    if (a.code != b.code || a.city != b.city || a.nickname != b.nickname || a.league != b.league) return false;
  }
  return true;
}

const char* LeagueWord(MajorLeague league) { return league == kAL ? "American" : "National"; }

std::string ClubFileText(const ClubTable& table) {
  std::string text = CsvLine({"code", "city", "nickname", "league"});
  for (int code = 1; code <= table.LastCode(); ++code) {
    const Club& c = table.At(code);
    text += CsvLine({std::to_string(code), Cp437ToUtf8(c.city), Cp437ToUtf8(c.nickname), LeagueWord(c.league)});
  }
  return text;
}

ClubTable ReadClubFile(const std::string& bytes, const std::string& fileName) {
  CsvTable csv;
  try {
    csv = ReadCsv(bytes, fileName);
  } catch (const CsvError& e) {
    // Passed on as ClubFileError, so that callers have one kind of failure to catch for a bad
    // file.
    throw ClubFileError{e.message};
  }
  const std::vector<std::string> expected = {"CODE", "CITY", "NICKNAME", "LEAGUE"};
  std::vector<std::string> header;
  for (const std::string& h : csv.header) header.push_back(UpperCase(h));
  // Upper and lower case are the same here, but the four columns must stand in this order, since
  // the rows are read by position.
  if (header != expected) Refuse(fileName, 1, "the first line is not \"code,city,nickname,league\"");
  std::vector<Club> clubs;
  std::set<int> seen;
  int american = 0, national = 0;
  for (const CsvRow& row : csv.rows) {
    Club c;
    const std::string& codeText = row.fields[0];
    if (!CodeOf(codeText, c.code) || c.code < 1) Refuse(fileName, row.line, "\"" + codeText + "\" is no club code");
    if (c.code > ClubTable::kMostClubs) Refuse(fileName, row.line, "code " + codeText + " is above 30");
    // Must come before the check for a gap: a second code 3 after code 5 would otherwise be
    // reported as code 6 missing.
    if (!seen.insert(c.code).second) Refuse(fileName, row.line, "code " + codeText + " is given twice");
    // The codes so far are 1 to clubs.size(), so just one code can follow. After four clubs, code
    // 6 is refused with "code 5 is missing before code 6".
    if (c.code != static_cast<int>(clubs.size()) + 1)
      Refuse(fileName, row.line, "code " + std::to_string(clubs.size() + 1) + " is missing before code " + codeText);
    c.city = Utf8ToCp437(Stripped(row.fields[1]));
    c.nickname = Utf8ToCp437(Stripped(row.fields[2]));
    if (c.nickname.empty()) Refuse(fileName, row.line, "club " + codeText + " has no nickname");
    // Measured after the conversion to code page 437, where a character is one byte; in UTF-8 an
    // accented letter would count twice.
    if (c.nickname.size() > kLongestNickname)
      Refuse(fileName, row.line, "the nickname of club " + codeText + " is longer than 12 characters");
    if (JoinedName(c).size() > kLongestFullName)
      Refuse(fileName, row.line, "the name of club " + codeText + " is longer than 22 characters");
    const std::string league = UpperCase(Stripped(row.fields[3]));
    if (league == "AMERICAN") {
      c.league = kAL;
    } else if (league == "NATIONAL") {
      c.league = kNL;
    } else {
      Refuse(fileName, row.line, "club " + codeText + "'s league is not American or National");
    }
    // Adds the club to its own league's count and refuses the sixteenth. With 30 codes required
    // and 15 at most in a league, a complete table has 15 in each.
    if (++(c.league == kAL ? american : national) > kMostInALeague)
      Refuse(fileName, row.line,
             "club " + codeText + " is one too many for the " + LeagueWord(c.league) + " League (" +
                 std::to_string(kMostInALeague) + " at most)");
    clubs.push_back(std::move(c));
  }
  // A table cut short would leave the players of its missing codes in no league.
  if (clubs.size() < static_cast<size_t>(ClubTable::kMostClubs))
    Refuse(fileName, 0,
           "code " + std::to_string(clubs.size() + 1) + " is missing (the table holds every code 1 to 30)");
  // Here the clubs are known to carry the codes 1 to 30, once each and in order, as the
  // constructor needs them.
  return ClubTable(std::move(clubs));
}
