/*
 * Reads, checks and writes the categories, points rule and minimums a league is scored by. Text
 * from the scoring file goes through ScoringOf, which resolves names against the catalogue and
 * throws a ScoringError at the first line it cannot accept; without the file the league has the
 * original scoring. The extra statistics file is tied to this choice: ReadScoring refuses a
 * scoring whose statistics are not kept, and WriteScoring creates or removes that file along with
 * the scoring.
 */
#include "rules/scoring.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/text.h"
#include "store/league_files.h"
#include "store/league_names.h"

namespace {

// Two is also the fewest that can hold both a batting and a pitching category, which
// ScoringRefusal asks for.
constexpr int kFewestCategories = 2;
constexpr int kMostCategories = 14;
constexpr const char* kFiveByFive = "W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB";

// The list must name only catalogue categories, or CategoriesOf throws.
Scoring Of(const char* list, PointsRule points, bool own) {
  Scoring s;
  s.categories = CategoriesOf(list);
  s.points = points;
  s.own = own;
  return s;
}

std::string OriginalList() {
  std::string list;
  for (const CategoryRule& rule : kCategoryRules) list += (list.empty() ? "" : ",") + std::string(rule.name);
  return list;
}

}  // namespace

// The original names serve only a scoring that is not the league's own: the column "RATIO" becomes
// "WHIP" once the league has its own list.
std::string Scoring::Column(const CategoryRule& rule) const {
  return !own && rule.originalColumn ? rule.originalColumn : rule.name;
}

std::string Scoring::Heading(const CategoryRule& rule) const {
  return !own && rule.originalHeading ? rule.originalHeading : rule.name;
}

// A catalogue entry with an original column must have an original heading too, as a null pointer
// cannot become a string. Columns without an original name come back unchanged.
std::string HeadingOfColumn(const std::string& column) {
  for (const CategoryRule& rule : kCategoryCatalogue)
    if (rule.originalColumn && column == rule.originalColumn) return rule.originalHeading;
  return column;
}

// The slot must be 0 to 7, one bit each in the mask: slot 3 is tested with 8.
bool Scoring::NeedsExtra(StatSide side, int slot) const {
  for (const CategoryRule* rule : categories)
    if (rule->side == side && (rule->extraSlots & (1u << slot))) return true;
  return false;
}

bool Scoring::NeedsExtras() const {
  return std::any_of(categories.begin(), categories.end(), [](const CategoryRule* r) { return r->extraSlots != 0; });
}

std::string Scoring::List() const {
  std::string list;
  for (const CategoryRule* rule : categories) list += (list.empty() ? "" : ",") + std::string(rule->name);
  return list;
}

Scoring OriginalScoring() { return Of(OriginalList().c_str(), PointsRule::kOriginal, false); }
Scoring FiveByFive() { return Of(kFiveByFive, PointsRule::kTeams, true); }

// Order counts, since the lists are compared as text: the same eight in another order are a
// scoring of the league's own. The own flag is not looked at.
bool IsOriginal(const Scoring& s) {
  return s.List() == OriginalList() && s.points == PointsRule::kOriginal && s.minInnings == 0 && s.minAtBats == 0;
}

// Five digits at most keep the number to 99999, so the conversion cannot overflow an int. A sign
// or a blank is refused, and n is left alone on refusal.
bool MinimumFromText(const std::string& text, int& n) {
  if (text.empty() || text.size() > 5 || !AllDigits(text)) return false;
  std::from_chars(text.data(), text.data() + text.size(), n);
  return true;
}

// Returns pointers into the catalogue in the order given, blanks around a name ignored. A name
// listed twice passes here; ScoringRefusal catches it.
std::vector<const CategoryRule*> CategoriesOf(const std::string& list) {
  std::vector<const CategoryRule*> categories;
  // No list at all is no categories, which the count refuses, not a gap.
  if (Stripped(list).empty()) return categories;
  for (std::string_view part : SplitAt(list, ',')) {
    const std::string name = Stripped(std::string(part));
    const CategoryRule* rule = FindCategory(name);
    if (!rule)
      throw ScoringError{name.empty() ? "a category is missing between two commas"
                                      : "there is no category \"" + name + "\" (the catalogue: " +
                                            [] {
                                              std::string all;
                                              for (const CategoryRule& r : kCategoryCatalogue)
                                                all += (all.empty() ? "" : " ") + std::string(r.name);
                                              return all;
                                            }() +
                                            ")"};
    categories.push_back(rule);
  }
  return categories;
}

// Gives the first reason why a league cannot play this scoring, or an empty string when it can.
std::string ScoringRefusal(const Scoring& s) {
  const int n = static_cast<int>(s.categories.size());
  if (n < kFewestCategories || n > kMostCategories)
    return std::to_string(n) + (n == 1 ? " category" : " categories") + ": a league plays " +
           std::to_string(kFewestCategories) + " to " + std::to_string(kMostCategories);
  // The names compared are the catalogue's, so "era,ERA" counts as a repeat.
  std::set<std::string> seen;
  for (const CategoryRule* rule : s.categories)
    if (!seen.insert(rule->name).second) return std::string(rule->name) + " is listed twice";
  auto has = [&](StatSide side) {
    return std::any_of(s.categories.begin(), s.categories.end(),
                       [side](const CategoryRule* r) { return r->side == side; });
  };
  if (!has(StatSide::kBatting)) return "no batting category (R, H, HR, RBI, SB, AVG and the rest)";
  if (!has(StatSide::kPitching)) return "no pitching category (W, SV, K, ERA, WHIP and the rest)";
  if (s.minInnings < 0 || s.minAtBats < 0) return "a minimum below 0";
  return "";
}

const char* PointsRuleName(PointsRule rule) { return rule == PointsRule::kTeams ? "teams" : "original"; }

// Leaves the rule as it was when the name is unknown.
bool PointsRuleOf(const std::string& name, PointsRule& rule) {
  if (SameIgnoringCase(name, "original"))
    rule = PointsRule::kOriginal;
  else if (SameIgnoringCase(name, "teams"))
    rule = PointsRule::kTeams;
  else
    return false;
  return true;
}

// Writes all four settings in the form ScoringOf reads back; it skips the lines with "#".
std::string ScoringText(const Scoring& s) {
  return "# The league's scoring: its categories in their order, the points of a place\r\n"
         "# (original: 16 - place; teams: the number of teams - place + 1) and the\r\n"
         "# innings and at-bats below which a team ranks last in the rate categories.\r\n"
         "categories " +
         s.List() + "\r\npoints " + PointsRuleName(s.points) + "\r\nmin-innings " + std::to_string(s.minInnings) +
         "\r\nmin-at-bats " + std::to_string(s.minAtBats) + "\r\n";
}

// The settings may come in any order and only the categories are required; the others keep the
// defaults of Scoring. Keys must match exactly, while category names and points rules may be in
// either letter case.
Scoring ScoringOf(const std::string& text, const std::string& fileName) {
  Scoring s;
  s.own = true;
  std::set<std::string> given;
  int number = 0;
  for (const std::string& raw : SplitLines(text)) {
    // Blank and comment lines are counted too, so the number in a message is the line's place in
    // the file.
    ++number;
    const std::string line = Stripped(raw);
    if (line.empty() || line[0] == '#') continue;
    const std::string where = fileName + ", line " + std::to_string(number) + ": ";
    const size_t blank = line.find_first_of(" \t");
    const std::string key = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? "" : Stripped(line.substr(blank + 1));
    if (!given.insert(key).second) throw ScoringError{where + key + " is given twice"};
    if (key == "categories") {
      try {
        s.categories = CategoriesOf(value);
      } catch (const ScoringError& e) {
        throw ScoringError{where + e.message};
      }
      // The list is judged alone, with the minimums at 0, so that a refusal naming this line is
      // about the categories, whichever lines came before.
      Scoring listed = s;
      listed.minInnings = listed.minAtBats = 0;
      if (const std::string why = ScoringRefusal(listed); !why.empty()) throw ScoringError{where + why};
    } else if (key == "points") {
      if (!PointsRuleOf(value, s.points))
        throw ScoringError{where + "the points rule \"" + value + "\" is neither original nor teams"};
    } else if (key == "min-innings" || key == "min-at-bats") {
      int& n = key == "min-innings" ? s.minInnings : s.minAtBats;
      if (!MinimumFromText(value, n))
        throw ScoringError{where + key + " \"" + value + "\" is not a whole number from 0"};
    } else {
      throw ScoringError{where + "\"" + key + "\" is no setting (categories, points, min-innings, min-at-bats)"};
    }
  }
  if (!given.count("categories")) throw ScoringError{fileName + ": the line of its categories is missing"};
  return s;
}

Scoring ReadScoring(const League& league) {
  std::string bytes;
  if (!ReadLeagueBytes(league, kScoringFile, bytes)) {
    // The original scoring is stored as no file at all, and WriteScoring leaves no extra
    // statistics beside it. Finding them alone therefore means the scoring is lost, and falling
    // back on the original would rank the league wrongly.
    if (ExtraStatsKept(league))
      throw ScoringError{std::string(kExtraStatsFile) + " is there without " + kScoringFile +
                         ": the league's scoring is missing"};
    return OriginalScoring();
  }
  const Scoring s = ScoringOf(bytes, kScoringFile);
  if (s.NeedsExtras() && !ExtraStatsKept(league))
    throw ScoringError{std::string(kScoringFile) + " scores " + s.List() + ", whose statistics " + kExtraStatsFile +
                           " keeps, and it is missing",
                       kExtraStatsFile};
  return s;
}

// Goes further than ReadScoring: the extra statistics must match the rosters as well.
Scoring CheckedScoring(const League& league) {
  Scoring s = ReadScoring(league);
  if (const std::string why = ExtraStatsMismatch(league); !why.empty())
    throw ScoringError{std::string(kExtraStatsFile) + " does not match the rosters: " + why, kExtraStatsFile};
  return s;
}

// The scoring is not checked here: a caller passes it through ScoringRefusal first, or a bad list
// is written and then refused at the next read.
void WriteScoring(Change& change, const Scoring& scoring) {
  League& league = change.league();
  // Asked before anything is written, so the steps below go by the state the league had on entry.
  const bool keptAlready = ExtraStatsKept(league);
  if (IsOriginal(scoring)) {
    if (LeagueFileExists(league, kScoringFile)) RemoveLeagueFile(change, kScoringFile);
  } else {
    Scoring own = scoring;
    own.own = true;
    WriteLeagueBytes(change, kScoringFile, ScoringText(own));
  }
  if (scoring.NeedsExtras() && !IsOriginal(scoring)) {
    // An extra statistics file already there is left as it is, so a change of categories loses
    // none of its figures; it goes only when the new scoring needs no extras.
    if (!keptAlready) KeepExtraStats(change);
  } else if (keptAlready) {
    RemoveLeagueFile(change, kExtraStatsFile);
  }
}
