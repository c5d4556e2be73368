// Which major-league club a text from someone else's file means: the
// league's club codes read from the names, nicknames, cities and
// abbreviations that statistics sources use, today's and the 1990s'.
#pragma once
#include <string>
#include <unordered_map>

#include "store/club_table.h"

struct ClubMatch {
  int code = 0;            // a code of the league's club table; 0 when it has none
  bool knownClub = false;  // a real club, even one the table has no code for
  // The text also names another club, less strongly ("LA", the Dodgers'
  // code, is the Angels' city too): the reading chose one, and says so.
  bool shared = false;
};

// The names of every franchise, and the league's own table's, for one
// import. Case, punctuation, accents and blanks do not count. A city or
// nickname shared by two clubs ("Chicago", "Sox", "Los Angeles") names none;
// so does anything that is not a club. A franchise keeps its code in every
// table (Tampa Bay is 30 in today's), so a club the league's table has no
// code for (Tampa Bay, Miami, Colorado, Arizona in the original table) is
// known without one: an importer can name it once rather than per player.
class ClubNames {
 public:
  explicit ClubNames(const ClubTable& clubs);
  ClubMatch Match(const std::string& utf8Text) const;

  // How strongly a text names a club: a full name or abbreviation outright,
  // a city or nickname alone only while no other club has it.
  enum Strength { kExact, kPart };
  struct Entry {
    int club;
    Strength strength;
    bool shared = false;  // another club has the name too, less strongly
  };
  using Map = std::unordered_map<std::string, Entry>;

 private:
  int lastCode_;
  Map names_;
};
