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

std::vector<Club> OriginalClubs() {
  return {
      {1, "Baltimore", "Orioles", kAL},      {2, "Boston", "Red Sox", kAL},        {3, "California", "Angels", kAL},
      {4, "Chicago", "White Sox", kAL},      {5, "Cleveland", "Indians", kAL},     {6, "Detroit", "Tigers", kAL},
      {7, "Kansas City", "Royals", kAL},     {8, "Milwaukee", "Brewers", kAL},     {9, "Minnesota", "Twins", kAL},
      {10, "New York", "Yankees", kAL},      {11, "Oakland", "Athletics", kAL},    {12, "Seattle", "Mariners", kAL},
      {13, "Texas", "Rangers", kAL},         {14, "Toronto", "Blue Jays", kAL},    {15, "Atlanta", "Braves", kNL},
      {16, "Chicago", "Cubs", kNL},          {17, "Cincinnati", "Reds", kNL},      {18, "Houston", "Astros", kNL},
      {19, "Los Angeles", "Dodgers", kNL},   {20, "Montreal", "Expos", kNL},       {21, "New York", "Mets", kNL},
      {22, "Philadelphia", "Phillies", kNL}, {23, "Pittsburg", "Pirates", kNL},    {24, "St Louis", "Cardinals", kNL},
      {25, "San Diego", "Padres", kNL},      {26, "San Francisco", "Giants", kNL},
  };
}

std::vector<Club> TodaysClubs() {
  return {
      {1, "Baltimore", "Orioles", kAL},      {2, "Boston", "Red Sox", kAL},        {3, "Los Angeles", "Angels", kAL},
      {4, "Chicago", "White Sox", kAL},      {5, "Cleveland", "Guardians", kAL},   {6, "Detroit", "Tigers", kAL},
      {7, "Kansas City", "Royals", kAL},     {8, "Milwaukee", "Brewers", kNL},     {9, "Minnesota", "Twins", kAL},
      {10, "New York", "Yankees", kAL},      {11, "", "Athletics", kAL},           {12, "Seattle", "Mariners", kAL},
      {13, "Texas", "Rangers", kAL},         {14, "Toronto", "Blue Jays", kAL},    {15, "Atlanta", "Braves", kNL},
      {16, "Chicago", "Cubs", kNL},          {17, "Cincinnati", "Reds", kNL},      {18, "Houston", "Astros", kAL},
      {19, "Los Angeles", "Dodgers", kNL},   {20, "Washington", "Nationals", kNL}, {21, "New York", "Mets", kNL},
      {22, "Philadelphia", "Phillies", kNL}, {23, "Pittsburgh", "Pirates", kNL},   {24, "St. Louis", "Cardinals", kNL},
      {25, "San Diego", "Padres", kNL},      {26, "San Francisco", "Giants", kNL}, {27, "Colorado", "Rockies", kNL},
      {28, "Miami", "Marlins", kNL},         {29, "Arizona", "Diamondbacks", kNL}, {30, "Tampa Bay", "Rays", kAL},
  };
}

std::string JoinedName(const Club& c) { return c.city.empty() ? c.nickname : c.city + " " + c.nickname; }

const std::string& Nothing() {
  static const std::string none;
  return none;
}

[[noreturn]] void Refuse(const std::string& file, int line, const std::string& why) {
  throw ClubFileError{file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + why};
}

// A whole number of one to two digits, nothing else.
bool CodeOf(const std::string& text, int& code) {
  if (text.size() > 2 || !AllDigits(text)) return false;
  code = std::stoi(text);
  return true;
}

}  // namespace

ClubTable::ClubTable(std::vector<Club> clubs) : clubs_(std::move(clubs)) {
  for (const Club& c : clubs_) fullNames_.push_back(JoinedName(c));
}

const ClubTable& ClubTable::Original() {
  static const ClubTable table(OriginalClubs());
  return table;
}

const ClubTable& ClubTable::Today() {
  static const ClubTable table(TodaysClubs());
  return table;
}

const Club& ClubTable::At(int code) const { return clubs_[static_cast<size_t>(code - 1)]; }

const std::string& ClubTable::FullName(int code) const {
  return Has(code) ? fullNames_[static_cast<size_t>(code - 1)] : Nothing();
}

const std::string& ClubTable::Nickname(int code) const { return Has(code) ? At(code).nickname : Nothing(); }

std::vector<int> ClubTable::Codes(MajorLeague league) const {
  std::vector<int> codes;
  for (const Club& c : clubs_)
    if (c.league == league) codes.push_back(c.code);
  return codes;
}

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
    throw ClubFileError{e.message};
  }
  const std::vector<std::string> expected = {"CODE", "CITY", "NICKNAME", "LEAGUE"};
  std::vector<std::string> header;
  for (const std::string& h : csv.header) header.push_back(UpperCase(h));
  if (header != expected) Refuse(fileName, 1, "the first line is not \"code,city,nickname,league\"");
  std::vector<Club> clubs;
  std::set<int> seen;
  int american = 0, national = 0;
  for (const CsvRow& row : csv.rows) {
    Club c;
    const std::string& codeText = row.fields[0];
    if (!CodeOf(codeText, c.code) || c.code < 1) Refuse(fileName, row.line, "\"" + codeText + "\" is no club code");
    if (c.code > ClubTable::kMostClubs) Refuse(fileName, row.line, "code " + codeText + " is above 30");
    if (!seen.insert(c.code).second) Refuse(fileName, row.line, "code " + codeText + " is given twice");
    if (c.code != static_cast<int>(clubs.size()) + 1)
      Refuse(fileName, row.line, "code " + std::to_string(clubs.size() + 1) + " is missing before code " + codeText);
    c.city = Utf8ToCp437(Stripped(row.fields[1]));
    c.nickname = Utf8ToCp437(Stripped(row.fields[2]));
    if (c.nickname.empty()) Refuse(fileName, row.line, "club " + codeText + " has no nickname");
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
  return ClubTable(std::move(clubs));
}
