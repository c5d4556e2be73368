#include "store/undo.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "platform/faults.h"
#include "platform/files.h"
#include "platform/text.h"
#include "store/byte_runs.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/change_words.h"
#include "store/league_files.h"
#include "store/league_names.h"
#include "store/records.h"

namespace {

std::string DosName(const League& league, bool home, const std::string& below) {
  std::string dos = below;
  std::replace(dos.begin(), dos.end(), '/', '\\');
  return home ? InLeagueHome(league, dos) : dos;
}

// A folder below the data directory as the drives walk to it: never
// through a link.
bool FolderHost(const League& league, const std::string& below, std::string& host) {
  bool parentExists = false;
  return league.drives.Resolve(DosName(league, false, below), host, parentExists);
}

// The entry an undo takes back: the newest change or redo not undone yet;
// a redo's, the newest undo not redone yet, with no change made after it.
// `decided` false: the entries given end before the question is answered.
const HistoryEntry* Target(const std::vector<HistoryEntry>& history, bool redo, bool& decided) {
  std::set<int> cancelled;
  decided = true;
  for (const HistoryEntry& e : history) {
    if (redo) {
      if (e.kind == HistoryEntry::kRedo) cancelled.insert(e.of);
      if (e.kind == HistoryEntry::kUndo && !cancelled.count(e.number)) return &e;
      if (e.kind == HistoryEntry::kChange) return nullptr;
      continue;
    }
    if (cancelled.count(e.number)) continue;
    if (e.kind == HistoryEntry::kUndo) {
      cancelled.insert(e.of);
      continue;
    }
    return &e;
  }
  decided = false;
  return nullptr;
}

std::string Quoted(const HistoryEntry& e) { return "\"" + e.operation + "\" of " + e.when; }

// A season's folder goes back into the archive, which an undo took away
// with the last season it held: it is made again.
bool ArchiveMadeAgain(const std::string& below) {
  const std::string archive = std::string(kArchiveFolder) + "/";
  return below.rfind(archive, 0) == 0 && below.find('/', archive.size()) == std::string::npos;
}

// A work file of the data directory that is gone: the main menu deletes them
// all at the program's end, outside any change.
bool RemovedWorkFile(const HistoryFile& f, const std::string& host) {
  struct stat st {};
  return f.below.find('/') == std::string::npos && IsWorkFileName(f.below) && ::lstat(host.c_str(), &st) != 0 &&
         errno == ENOENT;
}

// The file as taking back `f` leaves it, or the refusal when it is not as
// the entry left it or taking it back would move the data directory.
std::string PlanFileBack(const League& league, const HistoryEntry& e, const HistoryFile& f, FileChange& now) {
  const std::string dos = DosName(league, f.home, f.below);
  const std::string host = league.drives.HostPath(dos);
  now.home = f.home;
  now.below = f.below;
  if (hostfile::Exists(host) && !FileExists(league.drives, dos))
    return f.below + " is no plain file (a folder, a link or a pipe): nothing was undone";
  now.existed = hostfile::Read(host, now.original);
  if (now.existed != f.exists || (f.exists && ContentChecksum(now.original) != f.sum))
    return f.below + " is no longer as " + Quoted(e) +
           " left it: it was changed since, outside the program or by a change the history does not "
           "hold; nothing was undone";
  now.exists = f.existed;
  if (f.existed) now.content = Patched(now.original, f.back, f.sizeBefore);
  // Only an installation sets the data path, and it is no entry.
  if (f.home && SameIgnoringCase(f.below, kConfigName) &&
      (!now.exists || ConfiguredDataPath(now.content) != ConfiguredDataPath(now.original)))
    return "taking back " + Quoted(e) + " would move the league's data directory (" + f.below +
           "), which no change the program makes does; nothing was undone";
  return "";
}

// The refusal when folder `d` cannot be moved back where it was.
std::string CheckFolderBack(const League& league, const HistoryEntry& e, const HistoryFolder& d) {
  std::string now, back;
  if (!FolderHost(league, d.now, now) || !hostfile::IsFolder(now))
    return "the folder " + d.now + " that " + Quoted(e) + " left is no longer there; nothing was undone";
  if (!FolderHost(league, d.back, back) || hostfile::Exists(back))
    return d.back + " is in the way of the folder " + d.now + "; nothing was undone";
  const std::string parent = hostfile::DirectoryOf(back);
  if (!hostfile::IsFolder(parent) && !(ArchiveMadeAgain(d.back) && !hostfile::Exists(parent)))
    return "the folder that held " + d.back + " is no longer there; nothing was undone";
  return "";
}

}  // namespace

UndoPlan PlanUndo(const League& league, const std::vector<HistoryEntry>& history, bool redo) {
  UndoPlan plan;
  plan.entry = Target(history, redo, plan.decided);
  if (!plan.entry) {
    plan.refusal = redo ? "there is no undo to redo (a redo follows an undo, before any other change)"
                        : "there is no change to undo in the history of this season";
    return plan;
  }
  const HistoryEntry& e = *plan.entry;
  if (redo) {
    for (const HistoryEntry& h : history)
      if (h.number == e.of) plan.remade = &h;
    plan.decided = plan.remade != nullptr;
  }
  std::vector<FileChange> files;
  for (const HistoryFile& f : e.files) {
    if (f.exists && RemovedWorkFile(f, league.drives.HostPath(DosName(league, f.home, f.below)))) continue;
    plan.files.push_back(&f);
    FileChange now;
    plan.refusal = PlanFileBack(league, e, f, now);
    if (!plan.refusal.empty()) return plan;
    files.push_back(std::move(now));
  }
  for (const HistoryFolder& d : e.folders) {
    plan.refusal = CheckFolderBack(league, e, d);
    if (!plan.refusal.empty()) return plan;
  }
  std::vector<MovedFolder> moves;
  for (const HistoryFolder& d : e.folders) moves.push_back({d.back, d.now});
  std::vector<NamedWords> restored;
  for (const FileChange& f : files) restored.push_back({f.below, FileWords(league, f)});
  plan.words = ChangeWords({}, std::move(restored), moves, FolderMoves::kTakenBack);
  return plan;
}

void ApplyUndo(League& league, const UndoPlan& plan) {
  if (!plan.entry || !plan.refusal.empty()) throw RuntimeFault{fault::kIllegalFunctionCall};
  const HistoryEntry& e = *plan.entry;
  const bool redo = e.kind == HistoryEntry::kUndo;
  Change change(league, redo ? "Redo" : "Undo");
  league.pending->history.kind = redo ? HistoryEntry::kRedo : HistoryEntry::kUndo;
  league.pending->history.of = e.number;
  DescribeChange(change, std::string(redo ? "made again: " : "took back: ") + "change " + std::to_string(e.number) +
                             ", " + Quoted(e));
  for (const HistoryFile* restored : plan.files) {
    const HistoryFile& f = *restored;
    FileImage& image = TouchFile(change, DosName(league, f.home, f.below));
    if (f.existed) {
      image.content = Patched(image.content, f.back, f.sizeBefore);
      image.exists = true;
    } else {
      image.content.clear();
      image.exists = false;
    }
  }
  std::vector<std::string> left;  // the folders that held what the undo moves away
  for (const HistoryFolder& d : e.folders) {
    std::string now, back;
    if (!FolderHost(league, d.now, now) || !FolderHost(league, d.back, back)) throw RuntimeFault{fault::kPathNotFound};
    const std::string parent = hostfile::DirectoryOf(back);
    if (!hostfile::Exists(parent)) {
      hostfile::MakeFolder(league.drives, parent);
      league.pending->madeFolders.push_back(parent);
      hostfile::SyncFolder(league.drives, hostfile::DirectoryOf(parent));
    }
    RenameFolderWithChange(change, now, back, {});
    left.push_back(hostfile::DirectoryOf(now));
  }
  change.Commit();
  // The archive of the one season taken back is left empty: it goes too.
  for (const std::string& folder : left) {
    if (!SameIgnoringCase(hostfile::BaseName(folder), kArchiveFolder) || !hostfile::IsFolder(folder) ||
        !hostfile::FolderEntries(folder).empty())
      continue;
    try {
      hostfile::RemoveFolder(league.drives, folder);
    } catch (const RuntimeFault&) {
      // An empty archive left standing harms nothing; the undo is made.
    }
  }
}
