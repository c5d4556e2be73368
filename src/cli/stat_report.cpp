/*
 * Writes the outcome of an import as text, from findings that earlier steps have already gathered.
 * ReportImport fixes the order: changed totals, then what is noted, what does not block, and what
 * blocks. The noted and not-blocking sections each return before their heading when they have
 * nothing to list. WarnOfMissing stands apart and looks only at the counts. Nothing here changes
 * the import; it is read through const references.
 */
#include "cli/stat_report.h"

#include <string>

#include "cli/findings_list.h"
#include "cli/new_totals.h"
#include "platform/visible_text.h"

namespace {

// `changed` has to come grouped by team, since a team's name is written when its number differs
// from the player before: teams 1, 1, 2 give two headings, but 1, 2, 1 would give three. Each
// player must have his totals set, because they are read without a check.
void ReportChanges(std::ostream& out, const StatImport& im, const std::vector<const Rostered*>& changed) {
  int team = 0;
  for (const Rostered* p : changed) {
    if (p->team != team) {
      team = p->team;
      out << im.TeamName(team) << "\n";
    }
    const StatsArray old = TotalsOf(p->record);
    std::string line;
    for (size_t e : RoleEntries(p->role))
      if ((*p->totals)[e] != old[e]) line += (line.empty() ? "" : ", ") + TotalChange(*p, e);
    out << "  " << Shown(*p) << " (" << im.ClubName(p->record.MlTeam) << "): " << line << "\n";
  }
}

// What the report notes of traded players, team by team.
std::vector<std::string> Traded(const StatImport& im) {
  // The roster was filled by team and then row, so walking it in order is what puts the notes team
  // by team.
  std::vector<std::string> notes;
  for (const Rostered& p : im.roster)
    if (p.totals && !p.traded.empty()) notes.push_back(p.traded);
  return notes;
}

// The rows of matched players' names that are not theirs.
std::vector<std::string> Namesakes(const StatImport& im) {
  std::vector<std::string> notes;
  for (const Rostered& p : im.roster)
    if (p.totals)
      for (const std::string& n : p.namesakes) notes.push_back(im.Who(p) + ": " + n);
  return notes;
}

void ReportNoted(std::ostream& out, const StatImport& im) {
  const std::vector<std::string> traded = Traded(im), namesakes = Namesakes(im);
  const ImportFindings& f = im.found;
  // namesakesElsewhere is not asked here: it only adds an explanation to a section that something
  // else has opened.
  if (traded.empty() && namesakes.empty() && f.otherRole == 0) return;
  out << "Noted:\n";
  ListFindings(out, Count(traded.size(), "traded player", "traded players") + ":", traded);
  ListFindings(out, Count(namesakes.size(), "namesake's row", "namesakes' rows") + ":", namesakes);
  if (im.namesakesElsewhere)
    out << "  (A namesake on another club may be the same man, traded: a table with combined rows or player ids\n"
           "  shows it, and then his whole season counts.)\n";
  if (f.otherRole > 0)
    out << "  " << Count(f.otherRole, "row", "rows")
        << " of rostered players in the other role (a pitcher's batting, a batter's pitching) left out\n";
}

void ReportNotBlocking(std::ostream& out, const StatImport& im) {
  const ImportFindings& f = im.found;
  std::vector<std::string> clubs;
  for (const auto& [club, rows] : f.clubsWithoutCode)
    clubs.push_back(Visible(club) + ": the league's club table has no code for it (" +
                    Count(static_cast<size_t>(rows), "row", "rows") + " left out)");
  if (f.lacked.empty() && f.unmatched.count == 0 && f.missing.empty() && f.unsettled.empty() && f.corrections.empty() &&
      clubs.empty())
    return;
  out << "Not blocking:\n";
  ListFindings(out, LackedTitle(f.lackedStats, im.files), f.lacked);
  // `shown` may hold just the first rows, so the full count goes along with it: 300 unmatched rows
  // can come with 20 texts.
  ListFindings(out, Count(f.unmatched.count, "row matches", "rows match") + " no rostered player:", f.unmatched.shown,
               f.unmatched.count);
  ListFindings(out, Count(f.missing.size(), "rostered player is", "rostered players are") + " missing from the file:",
               f.missing);
  ListFindings(out,
               Count(f.unsettled.size(), "rostered player's rows are", "rostered players' rows are") +
                   " not told from a namesake's:",
               f.unsettled);
  ListFindings(out,
               Count(f.corrections.size(), "player's total is", "players' totals are") +
                   " lower than the stored one (a correction):",
               f.corrections);
  ListFindings(out, Count(clubs.size(), "club", "clubs") + " without a code:", clubs);
}

}  // namespace

void ReportImport(std::ostream& out, const StatImport& im, const std::vector<const Rostered*>& changed) {
  ReportChanges(out, im, changed);
  ReportNoted(out, im);
  ReportNotBlocking(out, im);
  if (im.found.blocking.empty()) return;
  out << "Blocking:\n";
  ListFindings(out, Count(im.found.blocking.size(), "problem", "problems") + ":", im.found.blocking);
}

void WarnOfMissing(std::ostream& out, const ImportFindings& f) {
  const size_t missing = f.missing.size();
  // Multiplying keeps the tenth exact in whole numbers. With 50 covered, 5 missing stay silent and
  // 6 warn; with none covered and none missing there is no warning.
  if (missing * 10 <= f.covered) return;
  out << "More than a tenth of the rostered players (" << missing << " of " << f.covered
      << ") are missing from the files given: check that they are this season's whole tables before --apply.\n";
}
