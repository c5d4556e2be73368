// Which major-league club a text from someone else's file means: the
// league's club codes read from the names, nicknames, cities and
// abbreviations that statistics sources use, today's and the 1990s'.
#pragma once
#include <string>

struct ClubMatch {
  int code = 0;            // 1-26 as in the league's club table; 0 when there is none
  bool knownClub = false;  // a real club, even one the table has no code for
};

// Case, punctuation, accents and blanks do not count. A city or nickname
// shared by two clubs ("Chicago", "Sox", "Los Angeles") names none; so does
// anything that is not a club. Clubs founded after the table (Tampa Bay,
// Florida, Colorado, Arizona) are known without a code, so an importer can
// name such a club once rather than once per player.
ClubMatch MatchClub(const std::string& utf8Text);
