/*
 * Reads the requested files one by one into a single StatImport, looks for what is still unsettled
 * once all are in, works out which players' totals change, reports, and only then decides whether
 * to write. Problems gather in import.found, so a blocking one from one file holds back the totals
 * of all of them. A trial run takes the same path and stops just before WriteNewTotals.
 */
#include "cli/import_stats.h"

#include "cli/findings_list.h"
#include "cli/import_file.h"
#include "cli/new_totals.h"
#include "cli/season_match.h"
#include "cli/stat_import.h"
#include "cli/stat_report.h"
#include "cli/stat_rows.h"
#include "platform/csv.h"
#include "platform/visible_text.h"

namespace {

// Each file's rows, matched to the rostered players when the file ends.
void ReadFile(StatImport& import, const VerbSetting& setting, const std::string& file) {
  // The name as typed goes to FromCaller to find the file; the one through Visible is for
  // messages.
  const std::string shown = Visible(file);
  const std::string bytes = ReadImportFile(FromCaller(setting, file), shown);
  try {
    const StatRows rows = ReadStatRows(import, file, shown, bytes);
    // Both roles are matched before the search for nearest names begins.
    for (Role role : kRoles) MatchSeasons(import, role, rows.byRole[RoleIndex(role)], rows.columns, shown);
    SeekNearestNames(import, rows, file, shown, bytes);
  } catch (const CsvError& e) {
    // A malformed file ends the run here, before anything is reported or written.
    throw VerbError{e.message};
  }
}

// Whether the totals may be written, said in the report's last lines.
bool MayWrite(const StatImport& import, const ImportRequest& request, std::ostream& out) {
  // The league's own state is asked first: when it refuses, the blocking problems are not counted
  // here.
  const std::string refusal = WhyNotNow(import.league, "statistics are updated");
  if (!refusal.empty()) {
    out << "Nothing was written: " << refusal << ".\n";
    return false;
  }
  const ImportFindings& f = import.found;
  if (f.blocking.empty()) return true;
  out << "Nothing was written: " << Count(f.blocking.size(), "problem blocks", "problems block") << " the import.\n";
  if (!request.apply) WarnOfMissing(out, f);
  return false;
}

}  // namespace

int ImportStats(VerbLeague& verb, const VerbSetting& setting, const ImportRequest& request, std::ostream& out) {
  StatImport import(verb.league, verb.scoring, request.files.size(), request.all);
  for (const std::string& file : request.files) ReadFile(import, setting, file);
  FindUnsettled(import);
  const std::vector<const Rostered*> changed = ChangedPlayers(import);
  ReportImport(out, import, changed);
  if (!MayWrite(import, request, out)) return 1;
  const std::string players = Count(changed.size(), "player", "players");
  if (!request.apply) {
    out << "Nothing was written (a trial run): --apply writes the new totals of " << players << ".\n";
    WarnOfMissing(out, import.found);
    return 0;
  }
  // Having nothing to change is a success, and no change is begun for it.
  if (changed.empty()) {
    out << "No totals changed; nothing was written.\n";
    return 0;
  }
  WriteNewTotals(verb.league, verb.today, changed);
  out << "Wrote the new totals of " << players << ".\n";
  return 0;
}
