// A league's scoring: the categories it ranks its teams in, in its order,
// the points each place earns, and the minimums of the rate categories.
// A league without a scoring of its own plays the original eight with
// 16 - place points and no minimums; one with its own keeps it in
// scoring.cfg in the data directory, one line a setting:
//
//   categories W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB
//   points teams
//   min-innings 0
//   min-at-bats 0
//
// Blank lines and lines that begin with '#' say nothing.
#pragma once
#include <string>
#include <vector>

#include "rules/categories.h"
#include "store/change.h"
#include "store/league.h"
#include "store/league_names.h"

// The points of place q: 16 - q, or (teams) the number of teams - q + 1.
enum class PointsRule { kOriginal, kTeams };

struct Scoring {
  std::vector<const CategoryRule*> categories;  // into kCategoryCatalogue, in the league's order
  PointsRule points = PointsRule::kOriginal;
  int minInnings = 0, minAtBats = 0;
  // Kept in scoring.cfg: the rates divide by the innings themselves and the
  // files name the categories by their short names.
  bool own = false;

  InningsDivisor Divisor() const { return own ? InningsDivisor::kThirds : InningsDivisor::kFigure; }
  // The points of the best place among `teams`.
  int TopPoints(int teams) const { return points == PointsRule::kTeams ? teams : 15; }
  // A category's column in history.dat, and its heading in the exports.
  std::string Column(const CategoryRule& rule) const;
  std::string Heading(const CategoryRule& rule) const;
  // Whether a category of the scoring needs extra slot `slot` of `side`,
  // or any extra slot at all.
  bool NeedsExtra(StatSide side, int slot) const;
  bool NeedsExtras() const;
  // The categories as a list of short names: "W,SV,ERA".
  std::string List() const;
};

// The exports' heading of a column of history.dat: an original
// category's own where it has one ("RATIO" is "Ratio"), else the column.
std::string HeadingOfColumn(const std::string& column);

// The original eight with their points, and 5 x 5: W, SV, K, ERA, WHIP,
// AVG, HR, R, RBI, SB with teams - place + 1 points, both as a league
// keeps them of its own (own = true).
Scoring OriginalScoring();
Scoring FiveByFive();
// A league of its own that plays the original eight exactly as a league
// without a scoring file does needs none.
bool IsOriginal(const Scoring& scoring);

// What breaks the scoring's rules, empty when nothing does: 2 to 14
// categories, none twice, both batting and pitching among them, minimums
// not below 0.
std::string ScoringRefusal(const Scoring& scoring);
// A minimum as the file and the verbs write it: a whole number from 0, of
// five digits at most.
bool MinimumFromText(const std::string& text, int& n);
// The categories of a list of short names ("R,HR,RBI"); throws
// ScoringError naming the first it does not know.
std::vector<const CategoryRule*> CategoriesOf(const std::string& list);
// A points rule's name in the file and the verbs ("original", "teams").
const char* PointsRuleName(PointsRule rule);
bool PointsRuleOf(const std::string& name, PointsRule& rule);

struct ScoringError {
  std::string message;  // "scoring.cfg, line 2: ..."
  // The file to mend or restore: scoring.cfg (missing beside extstats.dat
  // too), or extstats.dat when the scoring needs it and it is missing or is
  // no file of the rosters.
  const char* file = kScoringFile;
};

// The file's text, and the scoring it holds; ScoringError names the file
// and the line that breaks a rule (or the file, for a rule of the whole).
std::string ScoringText(const Scoring& scoring);
Scoring ScoringOf(const std::string& text, const std::string& fileName);

// The league's scoring: its own from scoring.cfg, or the original.
// Throws ScoringError when the file breaks a rule, or when extstats.dat is
// missing while the scoring needs it (or there without a scoring).
Scoring ReadScoring(const League& league);
// The same, and extstats.dat checked against every roster row, as the
// start and every verb take a league: ScoringError when it does not match.
Scoring CheckedScoring(const League& league);
// The scoring kept in the change under way: scoring.cfg written (removed
// for the original eight with their points and no minimums), extstats.dat
// made for the rosters when the scoring needs extra statistics and none is
// kept, removed when it needs none.
void WriteScoring(Change& change, const Scoring& scoring);
