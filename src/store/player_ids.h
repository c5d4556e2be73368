// The players' own ids that downloads carry ("griffke02", a site's
// player id), kept by roster row in ids.dat in the data directory once an
// import has matched a rostered player by name, so that the next imports
// match him by his id. A text file, mended by hand when need be: a header
// line, then one line a pair,
//
//   team,row,id,name
//   3,12,griffke02,Ken Griffey Jr
//
// the name (UTF-8) the row's player's, the way to see what a line is about.
// A league that never matched an id keeps no such file.
#pragma once
#include <string>
#include <vector>

struct IdPair {
  int team = 0, row = 0;
  std::string id;
  std::string name;  // the roster's (code page 437), as the row holds it, blanks cut
  bool operator==(const IdPair&) const = default;
};

// Why ids.dat cannot be taken: the file and the line ("ids.dat, line 4:
// the id griffke02 is given twice").
struct PlayerIdError {
  std::string message;
};

// The pairs of a file's text, in its order, and the text of pairs (by team
// and row). Throws PlayerIdError for a line that breaks a rule: no number
// of a team 1-15 or a row 1-30, no id, an id or a row given twice.
std::vector<IdPair> IdPairsOf(const std::string& text, const std::string& fileName);
std::string IdPairsText(std::vector<IdPair> pairs);

// The longest id kept: ids of the sites and databases are a few characters.
constexpr size_t kLongestPlayerId = 40;
