// The major-league clubs a league uses. A league installed with the clubs
// of its time keeps the 26 of the original table; a league of today's 30
// clubs keeps its table in a small text file of its own (clubs.dat in the
// data directory), so that a league without that file reads exactly as
// before. The codes stay with their franchises in both tables: 3 is the
// Angels, 20 Montreal or Washington, 8 Milwaukee in either league.
#pragma once
#include <string>
#include <vector>

#include "store/league_names.h"

enum class MajorLeague { kAmerican, kNational };

struct Club {
  int code = 0;
  std::string city;      // code page 437; may be empty ("Athletics")
  std::string nickname;  // code page 437
  MajorLeague league = MajorLeague::kAmerican;
};

class ClubTable {
 public:
  // The 26 clubs of the original table: 1-14 American, 15-26 National.
  static const ClubTable& Original();
  // Today's 30 clubs: the 26 franchises under today's names and leagues,
  // and 27 Colorado, 28 Miami, 29 Arizona, 30 Tampa Bay.
  static const ClubTable& Today();

  // Codes run from 1 to at most kMostClubs without a gap.
  static constexpr int kMostClubs = 30;

  bool Has(int code) const { return code >= 1 && code <= LastCode(); }
  int LastCode() const { return static_cast<int>(clubs_.size()); }
  const Club& At(int code) const;  // Has(code) must hold
  // City, one blank and nickname (the nickname alone without a city); empty
  // for a code the table does not have.
  const std::string& FullName(int code) const;
  const std::string& Nickname(int code) const;
  // The clubs of one league in code order: the order the stat update walks.
  std::vector<int> Codes(MajorLeague league) const;
  bool IsOriginal() const { return *this == Original(); }

  bool operator==(const ClubTable& other) const;

  // Builds a table from clubs given in code order 1..n; the caller checks
  // the rules (ReadClubFile does).
  explicit ClubTable(std::vector<Club> clubs);

 private:
  std::vector<Club> clubs_;
  std::vector<std::string> fullNames_;
};

// Every franchise of the built-in tables under each name it has had, in
// code order: the original table's and today's, and those of neither
// ("Anaheim Angels", "Florida Marlins"), which files from outside still use.
const std::vector<Club>& FranchiseNamings();

// The club file: a header line "code,city,nickname,league", then one line a
// club in code order ("11,,Athletics,American"), UTF-8 CSV with CR LF, as
// kClubFileName in the data directory.
std::string ClubFileText(const ClubTable& table);

// Why a club file was refused: the line for the user, naming the file and
// the line ("clubs.dat:5: code 31 is above 30").
struct ClubFileError {
  std::string message;
};
// Reads a club file's bytes; every code 1 to 30 once and in order, a nickname on every line, a league of "American" or
// "National" with at most 15 clubs (the club chooser lists a league in one column). Throws ClubFileError; nothing is
// half-read.
ClubTable ReadClubFile(const std::string& bytes, const std::string& fileName);

// The text of a league's name ("American", "National"), as the file writes it.
const char* LeagueWord(MajorLeague league);
