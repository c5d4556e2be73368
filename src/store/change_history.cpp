#include "store/change_history.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "platform/clock.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/text.h"
#include "store/change_words.h"
#include "store/history_file.h"
#include "store/league_folders.h"
#include "store/records.h"

using Ranges = std::vector<std::pair<int64_t, std::string>>;

// A file of the entry being made: as it was before the run, as it is left.
struct RunFile : FileChange {
  // What the entry says of it, kept until a commit of the run touches it
  // again: a long run rewrites its entry at every commit.
  mutable bool known = false;
  mutable std::string words;
  mutable HistoryFile entry;
};

struct HistoryRunState {
  int number = 0;
  int kind = 0, of = 0;
  std::string operation, when;
  std::vector<std::string> told;
  std::map<std::string, RunFile> files;  // by host path
  std::vector<HistoryFolder> folders;
  // Where the entry lies in the history; `written` and `next`: its bytes from
  // `at` on as the last commit of the run wrote them, and as the commit under
  // way writes them.
  std::string segment;  // the file of the history folder it lies in
  int64_t at = 0;
  int count = 0;  // the entries in the segment with this one
  bool fileExisted = false;
  bool onDisk = false;
  std::string written, next;
  bool writes = false;  // the commit under way writes the entry (or takes it away)
};

namespace {

// Where an undo puts away the folder the change of entry `number` made.
std::string StashName(int number) { return std::string(kHistoryFolder) + "/" + KeptSeasonName(number); }

std::string HistoryFolderHost(const Drives& drives) {
  std::string host;
  bool parentExists = false;
  if (!drives.Resolve(kHistoryFolder, host, parentExists))
    ThrowFaultOn(fault::kPathNotFound, kHistoryFolder, FileStep::kUse);
  return host;
}

// The file's words and its part of the entry.
const RunFile& Known(const League& league, const RunFile& f) {
  if (f.known) return f;
  f.words = FileWords(league, f);
  HistoryFile& h = f.entry;
  h.home = f.home;
  h.below = f.below;
  h.existed = f.existed;
  h.exists = f.exists;
  h.sum = f.exists ? ContentChecksum(f.content) : 0;
  h.sizeBefore = f.existed ? static_cast<int64_t>(f.original.size()) : 0;
  h.back = f.existed ? ChangedRuns(f.exists ? f.content : std::string(), f.original) : Ranges{};
  f.known = true;
  return f;
}

std::vector<std::string> WordsOf(const League& league, const std::vector<std::string>& told,
                                 const std::vector<const RunFile*>& files, const std::vector<HistoryFolder>& folders,
                                 FolderMoves moves) {
  std::vector<NamedWords> named;
  for (const RunFile* f : files) named.push_back({f->below, Known(league, *f).words});
  std::vector<MovedFolder> moved;
  for (const HistoryFolder& d : folders) moved.push_back({d.now, d.back});
  return ChangeWords(told, std::move(named), moved, moves);
}

// ---- The history's segments (store/history_file.h) ----

// The entries of the history folder, newest first, up to `most` (all when
// 0) or the first that cannot be read (its number in `unreadable`, -1 when
// its trailer is torn). Per-entry files of an earlier build (000012.chg) are
// left alone, unread.
std::vector<HistoryEntry> ReadEntries(const std::string& folder, size_t most, int* unreadable) {
  std::vector<HistoryEntry> entries;
  if (unreadable) *unreadable = 0;
  HistoryFileReader reader(folder);
  std::string bytes;
  int number = 0;
  while ((most == 0 || entries.size() < most) && reader.Next(bytes, number)) {
    HistoryEntry e;
    if (!DecodeEntry(bytes, e) || e.number != number) {
      if (unreadable) *unreadable = number;
      return entries;
    }
    entries.push_back(std::move(e));
  }
  if (reader.Torn() && unreadable) *unreadable = -1;
  return entries;
}

// The numbers of the folders the history keeps (an undone close-out's archive).
std::vector<int> KeptIn(const std::string& folder) {
  std::vector<int> kept;
  if (!hostfile::IsFolder(folder)) return kept;
  for (const std::string& name : hostfile::FolderEntries(folder))
    if (const int k = KeptSeasonNumber(name)) kept.push_back(k);
  return kept;
}

FileImage Image(const std::string& dosName, bool existed, const std::string& original, bool exists,
                const std::string& content) {
  FileImage image;
  image.dosName = dosName;
  image.existed = existed;
  image.original = original;
  image.exists = exists;
  image.content = content;
  return image;
}

// A segment of the history by its name below the data directory.
std::string SegmentDos(const std::string& segment) { return std::string(kHistoryFolder) + "\\" + segment; }

// A folder an undo put away goes once no entry is left that could bring it
// back: none as old as the oldest entry the history holds.
void DiscardKept(const Drives& drives, const std::string& folder, const std::vector<int>& kept, int oldest) {
  for (int k : kept) {
    if (k >= oldest) continue;
    try {
      hostfile::RemoveTree(drives, folder + "/" + KeptSeasonName(k));
    } catch (const RuntimeFault&) {
      // Left for the next change to take away: the change itself goes on.
    }
  }
}

void MakeFolderOnce(const Drives& drives, PendingChange& change, const std::string& folder, const std::string& data) {
  if (hostfile::IsFolder(folder)) return;
  if (hostfile::Exists(folder)) ThrowFaultOn(fault::kPathFileAccess, folder, FileStep::kMakeFolder);
  hostfile::MakeFolder(drives, folder);
  change.madeFolders.push_back(folder);
  hostfile::SyncFolder(drives, data);
}

// A file the run leaves otherwise than it found it: one written back as it
// was (a stat update's stop taken back by its end) is no part of the entry.
bool Changed(const RunFile& f) { return f.exists != f.existed || (f.exists && f.content != f.original); }

HistoryEntry EntryOf(const League& league, const HistoryRunState& run) {
  HistoryEntry e;
  e.kind = static_cast<HistoryEntry::Kind>(run.kind);
  e.number = run.number;
  e.of = run.of;
  e.operation = run.operation;
  e.when = run.when;
  std::vector<const RunFile*> files;
  for (const auto& [path, f] : run.files)
    if (Changed(f)) files.push_back(&f);
  e.words = WordsOf(league, run.told, files, run.folders,
                    run.kind == HistoryEntry::kChange ? FolderMoves::kMade : FolderMoves::kTakenBack);
  for (const RunFile* f : files) e.files.push_back(Known(league, *f).entry);
  e.folders = run.folders;
  return e;
}

// Takes the change's files and folders into the entry being made.
void Gather(HistoryRunState& run, const PendingChange& change, const std::string& home, const std::string& data,
            const std::string& folder) {
  std::string ignored;
  for (const auto& [path, image] : change.files) {
    if (Below(folder, path, ignored)) continue;
    auto it = run.files.find(path);
    if (it == run.files.end()) {
      if (image.exists == image.existed && (!image.exists || image.content == image.original)) continue;
      RunFile f;
      // Only the league's own folders can be written; the commit refuses the rest.
      LeagueName name;
      if (!NameOf({home, data}, path, name)) continue;
      f.home = name.place == LeagueFolder::kHome;
      f.below = name.below;
      f.existed = image.existed;
      f.original = image.original;
      it = run.files.emplace(path, std::move(f)).first;
    }
    it->second.exists = image.exists;
    it->second.content = image.exists ? image.content : std::string();
    it->second.known = false;
  }
}

}  // namespace

HistoryRun::HistoryRun(League& league) : league_(league), owner_(!league.historyRun) {
  if (owner_) league_.historyRun = std::make_shared<HistoryRunState>();
}

HistoryRun::~HistoryRun() {
  if (owner_) league_.historyRun.reset();
}

namespace {

// The first commit of an entry: its number and where it goes (the history
// folder's segments tell both), and the segments that go with the change.
void BeginEntry(League& league, PendingChange& change, HistoryRunState& run, const std::string& folder, bool anew) {
  const std::vector<int> kept = KeptIn(folder);
  const EntryPlace place = PlaceEntry(folder, anew, kept);
  run.number = place.number;
  if (place.outOfNumbers)
    run.told.push_back("the history of changes begins anew: the numbers of its entries had run out");
  run.when = league.clock ? league.clock() : SystemDateTimeText();
  run.segment = place.segment;
  run.fileExisted = place.segmentExists;
  run.at = place.at;
  run.count = place.count;
  for (const std::string& dropped : place.dropped)
    change.files[folder + "/" + dropped] = Image(SegmentDos(dropped), true, "", false, "");
  DiscardKept(league.drives, folder, kept, place.oldest);
}

// The run's entry in its segment: written over from where it begins, the
// bytes it changes alone once it is there (an empty entry takes it away).
void PutEntry(PendingChange& change, HistoryRunState& run, const std::string& folder, const std::string& entry) {
  run.next = entry;
  FileImage image = Image(SegmentDos(run.segment), run.fileExisted || run.onDisk, run.written, true, entry);
  image.from = run.at;
  change.files[folder + "/" + run.segment] = std::move(image);
  run.writes = true;
}

}  // namespace

void AddHistoryEntry(League& league, PendingChange& change, const std::string& home, const std::string& data) {
  const Drives& drives = league.drives;
  const HistoryNote& note = change.history;
  if (note.start == HistoryNote::kAnewUnrecorded) {
    // A new league: there is no history to begin unless one was left there.
    std::string folder;
    bool parentExists = false;
    if (drives.Resolve(kHistoryFolder, folder, parentExists)) {
      for (const HistorySegment& s : HistorySegments(folder))
        change.files[folder + "/" + s.name] = Image(SegmentDos(s.name), true, "", false, "");
      DiscardKept(drives, folder, KeptIn(folder), INT_MAX);
    }
    league.historyRun.reset();
    return;
  }
  const std::string folder = HistoryFolderHost(drives);
  std::shared_ptr<HistoryRunState> run = league.historyRun;
  if (!run || note.start == HistoryNote::kAnew) run = std::make_shared<HistoryRunState>();
  run->writes = false;
  if (run->operation.empty()) {
    run->operation = change.operation;
    run->kind = note.kind;
    run->of = note.of;
  }
  Gather(*run, change, home, data, folder);
  const bool newFolders = !change.folders.empty();
  const bool changed =
      std::any_of(run->files.begin(), run->files.end(), [](const auto& f) { return Changed(f.second); });
  if (!changed && run->folders.empty() && !newFolders) {
    // A run that has come back to where it began leaves no entry: one written
    // by its earlier commits is taken away again.
    if (run->onDisk && !run->written.empty()) PutEntry(change, *run, folder, "");
    return;
  }

  if (!run->number) {
    BeginEntry(league, change, *run, folder, note.start == HistoryNote::kAnew);
    MakeFolderOnce(drives, change, folder, data);
  }
  for (const FolderRename& r : change.folders) {
    // Folders are made below the data directory alone.
    HistoryFolder d;
    if (!Below(data, r.to, d.now)) continue;
    // An undo's move is taken back exactly; a folder a change made is put
    // away in the history, where a redo finds it.
    if (run->kind != HistoryEntry::kChange) {
      if (!Below(data, r.from, d.back)) continue;
    } else {
      d.back = StashName(run->number);
    }
    run->folders.push_back(std::move(d));
  }
  run->told.insert(run->told.end(), note.words.begin(), note.words.end());
  // The run's entry is its segment's newest: each commit of the run writes it over.
  PutEntry(change, *run, folder, FramedEntry(EncodeEntry(EntryOf(league, *run)), run->number, run->count));
}

void HistoryEntryWritten(League& league) {
  const std::shared_ptr<HistoryRunState>& run = league.historyRun;
  if (!run || !run->writes) return;
  run->writes = false;
  run->written = run->next;
  run->onDisk = true;
  run->next.clear();
}

std::string MisplacedHistory(const League& league, bool& folder) {
  auto notA = [&](const std::string& dos, bool wanted) {
    std::string host;
    bool parentExists = false;
    if (!league.drives.Resolve(dos, host, parentExists)) return league.drives.MeetsLink(dos);
    struct stat st {};
    return ::lstat(host.c_str(), &st) == 0 && !(wanted ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode));
  };
  folder = true;
  if (notA(kHistoryFolder, true)) return kHistoryFolder;
  folder = false;
  std::string host;
  bool parentExists = false;
  if (!league.drives.Resolve(kHistoryFolder, host, parentExists) || !hostfile::IsFolder(host)) return "";
  for (const std::string& name : hostfile::FolderEntries(host))
    if ((SameIgnoringCase(name, kChangesFile) || HistorySegmentNumber(name) > 0) && notA(SegmentDos(name), false))
      return std::string(kHistoryFolder) + "/" + name;
  return "";
}

std::string HistoryRefusal(const League& league) {
  bool folder = false;
  const std::string name = MisplacedHistory(league, folder);
  if (name.empty()) return "";
  return name + " in the data directory is not a " +
         (folder ? "folder (it is a link, a pipe or a file)" : "plain file (it is a link, a pipe or a folder)") +
         ": the history of changes is never kept through one; move it out of the league's folder and start again";
}

std::vector<HistoryEntry> ReadChanges(const League& league, int* unreadable, size_t most) {
  std::string folder;
  bool parentExists = false;
  if (!league.drives.Resolve(kHistoryFolder, folder, parentExists) || !hostfile::IsFolder(folder)) {
    if (unreadable) *unreadable = 0;
    return {};
  }
  return ReadEntries(folder, most, unreadable);
}

int CountChanges(const League& league) {
  std::string folder;
  bool parentExists = false;
  return league.drives.Resolve(kHistoryFolder, folder, parentExists) ? HistoryLength(folder) : 0;
}
