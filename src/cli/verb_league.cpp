#include "cli/verb_league.h"

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/text.h"
#include "store/change.h"
#include "store/data_path.h"
#include "store/league_files.h"

namespace {

void Recover(Drives& drives, std::ostream& notes) {
  const Recovery r = RecoverLeague(drives, "C:\\");
  const std::string during = r.operation.empty() ? "a change" : "\"" + r.operation + "\"";
  switch (r.outcome) {
    case Recovery::kNothing:
      break;
    case Recovery::kFinished:
      notes << "brantor: the program was stopped during " << during << "; the change has now been completed\n";
      break;
    case Recovery::kUndone:
      notes << "brantor: the program was stopped during " << during << "; the change was undone\n";
      break;
    case Recovery::kFailed:
      throw VerbError{"the change left unfinished by " + during + " cannot be completed (error " +
                      std::to_string(r.error) + "); nothing was changed"};
    case Recovery::kRefused:
      throw VerbError{(r.refusal == Recovery::kNotAFile
                           ? r.record + " in the league home is not a plain file (a folder, a link or a pipe)"
                           : "the record of the change left unfinished by " + during + " (" + r.record +
                                 (r.refusal == Recovery::kUnreadable
                                      ? ") cannot be read"
                                      : ") names a file outside the league home and the data directory")) +
                      "; it was not used and nothing was changed (the README says what to do)"};
  }
}

}  // namespace

VerbLeague::VerbLeague(const VerbSetting& setting, std::ostream& notes) : lock_(setting.home) {
  if (!lock_.Held())
    throw VerbError{"the league in " + setting.home + " is open in another Brantor; finish there first"};
  ConfigureDrives(drives, setting.home, setting.environment);
  drives.faults = setting.faults;
  today.CurrentDate = setting.systemDate;
  SetTodayValues(today);
  Recover(drives, notes);
  if (!FileExists(drives, "brntr.cfg"))
    throw VerbError{"there is no league in " + setting.home + " (no brntr.cfg): run brantor there to install one"};
  if (ObsoleteConfiguration(league)) throw VerbError{"brntr.cfg is of an obsolete release"};
  league.StartDirectory = "C:\\";
  league.StartDrive = "C:";
  LoadConfiguration(league);
  EnterDataDirectory(league);
  if (drives.MeetsLink(league.DataPath))
    throw VerbError{"the data directory " + league.DataPath +
                    " is a link, not a folder: the league's files are never opened through a link"};
  if (!FileExists(drives, "mgmt.dat"))
    throw VerbError{"the league's files are missing: " + league.DataPath + " MGMT.DAT not found"};
  LoadTeamList(league);
  if (league.TeamCount == 0) throw VerbError{"the league has no teams"};
  for (int t = 1; t <= league.TeamCount; ++t)
    if (!TeamFileExists(league, t))
      throw VerbError{"the roster file " + UpperCase(TeamFileName(t)) + " of " + Cp437ToUtf8(league.TeamNames[t]) +
                      " is missing"};
}

std::string FromCaller(const VerbSetting& setting, const std::string& path) {
  if (path.empty() || path[0] == '/' || setting.callerDirectory.empty()) return path;
  return setting.callerDirectory + "/" + path;
}
