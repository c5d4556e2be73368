/*
 * Lists the league's scoring, or sets a new one. A request is laid over a copy of the present
 * scoring, the result is checked as a whole, and a request that changes nothing ends there; only
 * then is the league asked whether its season allows a change. The write is one Change, committed
 * before the report. The same small wording functions serve the listing, the change's description
 * and the report.
 */
#include "cli/league_scoring.h"

#include <cstdio>
#include <vector>

#include "platform/text.h"
#include "platform/visible_text.h"
#include "rules/draft_session.h"
#include "rules/extra_stats.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/league_names.h"

namespace {

constexpr const char* kModule = "Scoring";

// What a scoring's categories are known as.
std::string Kind(const Scoring& s) {
  // Only the category lists are compared, so points and minimums play no part: a 5 x 5 with a
  // minimum of innings is still "5 x 5", and a 4 x 4 with other points still "the original 4 x 4".
  if (s.List() == OriginalScoring().List()) return "the original 4 x 4";
  if (s.List() == FiveByFive().List()) return "5 x 5";
  return "a list of its own";
}

// In a league of 10 teams, third place earns 10 - 3 + 1 = 8 points by the first rule and 16 - 3 =
// 13 by the second.
const char* PointsWords(PointsRule rule) { return rule == PointsRule::kTeams ? "teams - place + 1" : "16 - place"; }

std::string FileWords(const Scoring& s) {
  return s.own ? std::string(kScoringFile) : "the league has no " + std::string(kScoringFile);
}

// The categories a minimum counts for, with commas.
std::string CategoriesOfMinimum(const Scoring& s, MinimumOf kind) {
  // Stays empty when no category depends on this minimum, which MinimumLine then says in words.
  std::string names;
  for (const CategoryRule* rule : s.categories)
    if (rule->minimum == kind) names += (names.empty() ? "" : ", ") + std::string(rule->name);
  return names;
}

// A minimum of 0 asks for nothing.
std::string MinimumText(int n) { return n == 0 ? "none" : std::to_string(n); }

std::string MinimumLine(const Scoring& s, MinimumOf kind) {
  const bool innings = kind == MinimumOf::kInnings;
  // Any kind other than innings is read as at-bats.
  const int n = innings ? s.minInnings : s.minAtBats;
  const std::string line = std::string("Minimum ") + (innings ? "innings" : "at-bats") + ": " + MinimumText(n);
  if (n == 0) return line;
  const std::string rates = CategoriesOfMinimum(s, kind);
  // A minimum can be set while no category of the list depends on it; it is still shown, with a
  // note that it has no use.
  if (rates.empty()) return line + ", which no category of the list uses";
  return line + ", for " + rates + " (a team with fewer ranks after the others)";
}

// The last place depends on the number of teams: with 12, the first rule runs from 12 points down
// to 1, the second from 15 down to 16 - 12 = 4.
std::string PointsLine(const Scoring& s, int teams) {
  const std::string n = std::to_string(teams);
  if (s.points == PointsRule::kTeams)
    return std::string("Points: ") + PointsWords(s.points) + " (the first of " + n + " teams earns " + n +
           " points, the last 1)";
  return std::string("Points: ") + PointsWords(s.points) + " (the first place earns 15 points, the last of " + n +
         " teams " + std::to_string(16 - teams) + ")";
}

// The scoring in one line: the history's words and the verb's.
std::string Summary(const Scoring& s) {
  // Minimums of 0 are left out here, where MinimumText would say "none".
  std::string text = Kind(s) + " (" + s.List() + ") with " + PointsWords(s.points) + " points";
  if (s.minInnings) text += ", at least " + std::to_string(s.minInnings) + " innings";
  if (s.minAtBats) text += ", at least " + std::to_string(s.minAtBats) + " at-bats";
  return text;
}

// The own flag is left out: two scorings are the same when they score alike, whether or not a file
// holds them.
bool SameScoring(const Scoring& a, const Scoring& b) {
  return a.List() == b.List() && a.points == b.points && a.minInnings == b.minInnings && a.minAtBats == b.minAtBats;
}

// The closing words hold because every call comes before SetScoring opens its Change. Being
// [[noreturn]], it also lets CategoriesNamed end in its catch without returning a list.
[[noreturn]] void Refuse(const std::string& why) { throw VerbError{"scoring: " + why + "; nothing was written"}; }

// The categories of the verb's word: 4x4, 5x5 or a list of short names.
std::vector<const CategoryRule*> CategoriesNamed(const std::string& word) {
  // The word picks categories only: "4x4" leaves the league's points and minimums as they are
  // unless the request gives those too.
  if (SameIgnoringCase(word, "4x4")) return OriginalScoring().categories;
  if (SameIgnoringCase(word, "5x5")) return FiveByFive().categories;
  try {
    return CategoriesOf(word);
  } catch (const ScoringError& e) {
    Refuse(Visible(e.message, kReasonLength));
  }
}

// The statistics beyond the six slots that extstats.dat keeps for `s`.
std::string ExtrasWords(const Scoring& s) {
  std::string words;
  // Batters come before pitchers, and a side that needs nothing is left out, so there is no stray
  // comma when only one side has names.
  for (StatSide side : {StatSide::kBatting, StatSide::kPitching}) {
    std::string names;
    for (const ExtraStatRule* r : ExtraStatsNeeded(s, side)) names += (names.empty() ? "" : " ") + std::string(r->name);
    if (!names.empty())
      words += (words.empty() ? "" : ", ") +
               std::string(side == StatSide::kBatting ? "the batters' " : "the pitchers' ") + names;
  }
  return words;
}

// What the change did, line by line.
void SayWhatChanged(std::ostream& out, const Scoring& before, const Scoring& after, bool extrasBefore,
                    bool extrasAfter) {
  // The two flags say whether the extra statistics file was there before and after the change; a
  // line about it appears only when that differs. The points are stated even when unchanged, while
  // categories and minimums are named only when they differ.
  out << "The league's scoring is now " << Kind(after) << " (" << FileWords(after) << ").\n";
  if (before.List() != after.List()) out << "  Categories: " << before.List() << " -> " << after.List() << "\n";
  if (before.points != after.points)
    out << "  Points: " << PointsWords(before.points) << " -> " << PointsWords(after.points) << "\n";
  else
    out << "  Points: " << PointsWords(after.points) << ", as before\n";
  if (before.minInnings != after.minInnings)
    out << "  Minimum innings: " << MinimumText(before.minInnings) << " -> " << MinimumText(after.minInnings) << "\n";
  if (before.minAtBats != after.minAtBats)
    out << "  Minimum at-bats: " << MinimumText(before.minAtBats) << " -> " << MinimumText(after.minAtBats) << "\n";
  if (!after.own)
    out << "  " << kScoringFile << " removed: a league without it scores the original 4 x 4 with 16 - place "
        << "points and no minimums\n";
  if (extrasAfter && !extrasBefore)
    out << "  " << kExtraStatsFile << " made for the statistics beyond the rosters' six: " << ExtrasWords(after)
        << " (0 until they are given)\n";
  if (extrasBefore && !extrasAfter)
    out << "  " << kExtraStatsFile << " removed: the categories need no statistics beyond the rosters' six\n";
  out << "brantor undo takes it back while it is the newest change.\n";
}

}  // namespace

void ListScoring(VerbLeague& verb, std::ostream& out) {
  const Scoring& s = verb.scoring;
  out << "The league's scoring: " << Kind(s) << " (" << FileWords(s) << ")\n";
  out << "Categories, in their order:\n";
  int n = 0;
  for (const CategoryRule* rule : s.categories) {
    // The short name is padded to five characters so that the titles line up, and snprintf keeps
    // the line within its buffer.
    char line[80];
    std::snprintf(line, sizeof line, "  %2d  %-5s %s\n", ++n, rule->name, rule->title);
    out << line;
  }
  out << PointsLine(s, verb.league.TeamCount) << "\n";
  out << MinimumLine(s, MinimumOf::kInnings) << "\n";
  out << MinimumLine(s, MinimumOf::kAtBats) << "\n";
  if (!s.own) out << "(brantor scoring 5x5, or a list of categories, sets another before the season)\n";
}

int SetScoring(VerbLeague& verb, const ScoringRequest& request, std::ostream& out) {
  League& league = verb.league;
  const Scoring before = verb.scoring;
  // Starts from the present scoring, so whatever the request leaves out stays as it was.
  Scoring after = before;
  if (request.categories) after.categories = CategoriesNamed(*request.categories);
  if (request.points) after.points = *request.points;
  if (request.minInnings) after.minInnings = *request.minInnings;
  if (request.minAtBats) after.minAtBats = *request.minAtBats;
  // Judges the combined result and not the request alone, since a new part has to fit the parts
  // that were kept.
  if (const std::string why = ScoringRefusal(after); !why.empty()) Refuse(why);
  // Set from the finished result, because any part may have changed. Going back to the original 4
  // x 4 makes it false only if the points and minimums are the original's as well; the report then
  // says the file was removed.
  after.own = !IsOriginal(after);
  // Comes before the questions about the season, so asking for the scoring already in force
  // succeeds even in mid-season.
  if (SameScoring(before, after)) {
    out << "The league's scoring is " << Summary(after) << " already; nothing was written.\n";
    return 0;
  }
  // The standings of a season are all of one scoring, and the statistics
  // a new one needs would be missing from those already given.
  if (StatUpdateStopped(league)) Refuse("a stat update is stopped half-way: finish it in the program first");
  // Asked after the stopped update, so that a league in that state is told what to finish first.
  if (SeasonInProgress(league))
    Refuse(
        "the season is under way (rostered players have statistics): a league's scoring is set before its first "
        "statistics, or after the season's close-out");

  // Has to be read before the write, which can make or remove the file; the same question after
  // the commit gives the report its other half.
  const bool extrasBefore = ExtraStatsKept(league);
  {
    Change change(league, kModule);
    // Both scorings go into the description in full, so the change can be understood without the
    // files.
    DescribeChange(change, "the scoring: " + Summary(after) + "; it was " + Summary(before));
    WriteScoring(change, after);
    // The Change is committed and its scope closed before anything is reported, so the report
    // speaks of what was really written.
    change.Commit();
  }
  SayWhatChanged(out, before, after, extrasBefore, ExtraStatsKept(league));
  return 0;
}
