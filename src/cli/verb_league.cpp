/*
 * Opens a league for a command-line verb, turning what would stop it into a VerbError with one
 * line to print. The constructor does the work in a fixed order: it locks the home and the data
 * folder, puts right a change left unfinished, and only then loads the configuration, clubs, teams
 * and scoring. A verb therefore reads files that no half-made change still covers. Folders relies
 * on the data directory the constructor entered, while FromCaller and WhyNotNow are separate
 * helpers that hold no state.
 */
#include "cli/verb_league.h"

#include "platform/cp437.h"
#include "platform/fault_words.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/text.h"
#include "platform/visible_text.h"
#include "rules/scoring.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/data_path.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "store/recovery.h"
#include "store/season_archive.h"
#include "values/date_text.h"

namespace {

// Returns only when the league can be opened: nothing was pending, or the change was completed or
// undone, which goes to `notes`. A failed or refused recovery throws, so the constructor never
// loads the files behind it.
void Recover(Drives& drives, std::ostream& notes) {
  const Recovery r = RecoverLeague(drives, "C:\\");
  // An operation named "import" reads as "import" in quotes; a record without a name falls back to
  // "a change", so each message below stays a whole sentence.
  const std::string during = r.operation.empty() ? "a change" : "\"" + Visible(r.operation) + "\"";
  switch (r.outcome) {
    case Recovery::kNothing: break;
    case Recovery::kFinished:
      notes << "brantor: the program was stopped during " << during << "; the change has now been completed\n";
      break;
    case Recovery::kUndone:
      notes << "brantor: the program was stopped during " << during << "; the change was undone\n";
      break;
    case Recovery::kFailed:
      throw VerbError{"the change left unfinished by " + during + " cannot be completed (" + FaultText(r.fault) +
                      "); nothing was changed"};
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

[[noreturn]] void Busy(const std::string& what) {
  throw VerbError{what + " is open in another Brantor; finish there first"};
}

// A folder of the league that could not be held: another Brantor has it, or
// it is no folder that can be opened, which `named` then names.
[[noreturn]] void NotHeld(const LeagueLock& lock, const std::string& busy, const std::string& named) {
  throw VerbError{lock.WhyNotTaken(named, busy + " is open in another Brantor; finish there first")};
}

}  // namespace

// Each check leans on those before it, so keep the order when adding one. A reader takes the locks
// shared and a writer exclusive; a throw at any step means no VerbLeague comes into being.
VerbLeague::VerbLeague(const VerbSetting& setting, std::ostream& notes, LeagueAccess access)
    : home_(setting.home), lock_(access == LeagueAccess::kRead ? FolderLock::kShared : FolderLock::kExclusive) {
  if (const std::string why = DriveCMappedElsewhere(setting.home, setting.environment); !why.empty())
    throw VerbError{why};
  const std::string home = "the league in " + setting.home;
  // The home is held before its configuration is read to find the data folder.
  if (!lock_.Take(setting.home)) NotHeld(lock_, home, "the league home " + ShownPath(setting.home));
  ConfigureDrives(drives, setting.home, setting.environment);
  drives.faults = setting.faults;
  league.clock = setting.clock;
  league.readOnly = access == LeagueAccess::kRead;
  // The data folder as the configuration names it before any change is put right ...
  std::string dataPath;
  const std::string data = DataFolderOf(drives, &dataPath);
  if (!lock_.Take(data)) NotHeld(lock_, "the league's data folder " + data, DataFolderNamed(dataPath, data));
  // The date is settled before recovery, so an unusable clock stops the verb while nothing has
  // been written.
  const std::optional<Date> date = DateFromText(setting.systemDate);
  if (!date) throw VerbError{"the system date " + Visible(setting.systemDate) + " is no date: set the clock"};
  SetToday(today, *date);
  if (ChangeLeftUnfinished(drives.HostPath("C:\\"))) {
    // Recovery writes even when the verb only reads, so a reader's shared lock has to become
    // exclusive first; if other holders prevent that, the verb stops with the change still
    // pending.
    if (!lock_.Change(FolderLock::kExclusive)) Busy(home);
    Recover(drives, notes);
    // A reader goes back to sharing once the files are whole, letting other readers in; a writer
    // keeps its exclusive hold.
    if (access == LeagueAccess::kRead && !lock_.Change(FolderLock::kShared)) Busy(home);
  }
  // Asked after recovery, so the answer reflects the files as recovery left them.
  if (!FileExists(drives, "brntr.cfg"))
    throw VerbError{"there is no league in " + setting.home + " (no brntr.cfg): run brantor there to install one"};
  if (ObsoleteConfiguration(league)) throw VerbError{"brntr.cfg is of an obsolete release"};
  league.StartDirectory = "C:\\";
  league.StartDrive = "C:";
  LoadConfiguration(league);
  EnterDataDirectory(league);
  // Checked before any file of the data directory is loaded, since the names below are opened
  // relative to it.
  if (drives.MeetsLink(league.DataPath))
    throw VerbError{"the data directory " + Cp437ToUtf8(league.DataPath) +
                    " is a link, not a folder: the league's files are never opened through a link"};
  // ... and after: a change put right may have named another.
  const std::string dataNow = drives.HostPath(".");
  if (!lock_.Take(dataNow))
    NotHeld(lock_, "the league's data folder " + dataNow, DataFolderNamed(league.DataPath, dataNow));
  if (!FileExists(drives, "mgmt.dat"))
    throw VerbError{"the league's files are missing: " + Cp437ToUtf8(league.DataPath) + " MGMT.DAT not found"};
  try {
    LoadClubTable(league);
  } catch (const ClubFileError& e) {
    throw VerbError{"the league's club table cannot be read: " + Visible(e.message)};
  }
  LoadTeamList(league);
  if (league.TeamCount == 0) throw VerbError{"the league has no teams"};
  // A writer's change is kept in the history: there must be one to keep it in.
  if (access == LeagueAccess::kWrite)
    if (const std::string refusal = HistoryRefusal(league); !refusal.empty()) throw VerbError{refusal};
  // 0 means that no roster is missing; any other value is the team's number, which indexes
  // TeamNames.
  if (const int t = MissingRosterTeam(league); t != 0)
    throw VerbError{"the roster file " + UpperCase(TeamFileName(t)) + " of " + Cp437ToUtf8(league.TeamNames[t]) +
                    " is missing"};
  // A scoring that breaks a rule, or statistics that are not the rosters',
  // would give standings of nobody's league: nothing is read from them.
  try {
    scoring = CheckedScoring(league);
  } catch (const ScoringError& e) {
    throw VerbError{"the league's scoring cannot be read: " + Visible(Cp437ToUtf8(e.message), kReasonLength)};
  }
}

// The home and the current data directory are listed by name. The history and archive folders join
// `whole` only when their paths resolve; one that does not is left out without an error.
OwnedFolders VerbLeague::Folders() const {
  OwnedFolders folders{{home_, drives.HostPath(".")}, {}};
  for (const char* whole : {kHistoryFolder, kArchiveFolder}) {
    std::string host;
    bool parentExists = false;
    if (drives.Resolve(whole, host, parentExists)) folders.whole.push_back(host);
  }
  return folders;
}

// With the caller in "/tmp/in", "stats.csv" becomes "/tmp/in/stats.csv", while "/srv/stats.csv"
// stays as typed. An empty path stays empty rather than turning into the folder itself.
std::string FromCaller(const VerbSetting& setting, const std::string& path) {
  if (path.empty() || path[0] == '/' || setting.callerDirectory.empty()) return path;
  return setting.callerDirectory + "/" + path;
}

// The constructor does not ask this, so a writer must call it before changing anything. A held
// draft is reported ahead of a stopped update when both apply.
std::string WhyNotNow(const League& league, const std::string& waiting) {
  if (DraftIsHeld(ReadHeader(league))) return "a player draft is held: close out the draft before " + waiting;
  if (StatUpdateStopped(league)) return "a stat update is stopped half-way: finish it in the program first";
  return "";
}
