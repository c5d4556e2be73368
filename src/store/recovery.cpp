#include "store/recovery.h"

#include <vector>

#include "platform/files.h"
#include "store/change_record.h"
#include "store/league_folders.h"
#include "store/league_names.h"
#include "store/record_steps.h"

namespace {

// The marker an earlier release left beside the record names the operation.
std::string UnderWayText(const std::string& home) {
  std::string text;
  if (!hostfile::Read(InDirectory(home, kUnderWayName), text)) return "";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return OperationNamed(text);
}

// What an undone change had made aside before it was stopped, outside its
// record: the copy of a season being put together, and the folders of the
// archive and the history made for it and left empty. Taken away before the
// record is, so that a stop on the way takes it away again.
void TidyUndone(const Drives& drives, const std::string& homeDos) {
  const std::string dataPath = DataPathsOf(drives, homeDos, {}).before;
  if (DataFolderAt(drives, dataPath).empty()) return;
  auto folder = [&](const std::string& name) {
    std::string host;
    bool parentExists = false;
    const std::string dos = (dataPath.back() == '\\' ? dataPath : dataPath + "\\") + name;
    return drives.Resolve(dos, host, parentExists) && hostfile::IsFolder(host) ? host : std::string();
  };
  if (const std::string archive = folder(kArchiveFolder); !archive.empty()) {
    const std::string unfinished = archive + "/" + kUnfinishedSeason;
    if (hostfile::Exists(unfinished)) hostfile::RemoveTree(drives, unfinished);
  }
  for (const char* made : {kArchiveFolder, kHistoryFolder})
    if (const std::string host = folder(made); !host.empty() && hostfile::FolderEntries(host).empty())
      hostfile::RemoveFolder(drives, host);
}

void Refuse(Recovery& r, Recovery::Refusal why, const std::string& record) {
  r.outcome = Recovery::kRefused;
  r.refusal = why;
  r.record = record;
}

// A record that holds something: a whole one finished, a torn or begun one
// undone (never wholly written, so never applied), an unreadable one or one
// that leads outside refused with nothing changed.
void FinishOrUndo(Drives& drives, const std::string& homeDos, const std::string& home, const std::string& text,
                  Recovery& r) {
  std::vector<RecordStep> entries;
  std::string operation;
  bool earlier = false;
  const Decoded decoded = DecodeRecord(text, operation, entries, earlier);
  if (decoded == Decoded::kUnreadable) return Refuse(r, Recovery::kUnreadable, kJournalName);
  if (decoded == Decoded::kTorn) {
    r.outcome = Recovery::kUndone;
    if (r.operation.empty()) r.operation = OperationBegun(text);
    return;
  }
  if (!OperationNamed(operation).empty()) r.operation = operation;
  switch (Resolve(drives, homeDos, operation, earlier, entries)) {
    case Resolved::kOutside: return Refuse(r, Recovery::kLeadsOutside, kJournalName);
    case Resolved::kNoDataFolder: throw RuntimeFault{fault::kPathNotFound};
    case Resolved::kInside: break;
  }
  CheckCanWrite(drives, home, entries, 0);
  Apply(drives, entries, Applying::kAtStart);
  r.outcome = Recovery::kFinished;
}

}  // namespace

Recovery RecoverLeague(Drives& drives, const std::string& homeDos) {
  drives.ForgetNames();  // the folders as the start finds them
  Recovery r;
  std::string home;
  try {
    home = HomeOf(drives, homeDos);
  } catch (const RuntimeFault&) {
    return r;
  }
  const std::string journal = InDirectory(home, kJournalName), aside = journal + "~";
  const std::string marker = InDirectory(home, kUnderWayName);
  // A pipe or a folder in a record's place is never opened: it could hang
  // the program, and it says nothing of what was under way.
  for (const std::string& record : {journal, aside, marker}) {
    if (hostfile::Exists(record) && !hostfile::IsPlainFile(record)) {
      Refuse(r, Recovery::kNotAFile, hostfile::BaseName(record));
      return r;
    }
  }
  try {
    // The marker an earlier release left names the operation, a change
    // begun names its own, a whole record its own.
    r.operation = UnderWayText(home);
    std::string text, begun;
    // An empty record says nothing is pending: it stays for the next change.
    if (hostfile::Read(journal, text) && !text.empty()) {
      FinishOrUndo(drives, homeDos, home, text, r);
      if (r.outcome == Recovery::kRefused) return r;
      if (r.outcome == Recovery::kUndone) TidyUndone(drives, homeDos);
      // In the commit's order: the marker first, so that a stop before the
      // record is done finishes the change again and says it was completed.
      // The record stays for the next change, saying nothing is pending; its
      // folder's sync keeps its name (a first record stopped just after its
      // renaming may not have it on the disk yet).
      hostfile::Remove(drives, marker, hostfile::Sync::kByCaller);
      hostfile::Remove(drives, aside, hostfile::Sync::kByCaller);
      hostfile::SyncFolder(drives, home);
      hostfile::WriteRanges(drives, journal, {}, 0);
    } else if (hostfile::Exists(aside) || hostfile::Exists(marker)) {
      r.outcome = Recovery::kUndone;
      if (r.operation.empty() && hostfile::Read(aside, begun)) r.operation = OperationBegun(begun);
      TidyUndone(drives, homeDos);
      hostfile::Remove(drives, aside);
      hostfile::Remove(drives, marker);
    }
  } catch (const RuntimeFault& f) {
    r.outcome = Recovery::kFailed;
    r.error = f.code;
    r.fault = f;
  }
  return r;
}

bool ChangeLeftUnfinished(const std::string& homeHost) {
  const std::string journal = InDirectory(homeHost, kJournalName);
  return Pending(journal) || hostfile::Exists(journal + "~") || hostfile::Exists(InDirectory(homeHost, kUnderWayName));
}
