#include "store/change.h"

#include <exception>
#include <functional>
#include <vector>

#include "platform/faults.h"
#include "platform/files.h"
#include "platform/text.h"
#include "store/byte_runs.h"
#include "store/change_history.h"
#include "store/league_folders.h"
#include "store/league_names.h"
#include "store/record_steps.h"

namespace {

// The steps of a change, each named in its league folder.
std::vector<RecordStep> EntriesOf(const PendingChange& change, const LeagueFolders& folders) {
  std::vector<RecordStep> entries;
  for (const auto& [path, image] : change.files) {
    if (image.exists == image.existed && (!image.exists || image.content == image.original)) continue;
    RecordStep e;
    e.path = path;
    if (!image.exists) {
      e.kind = RecordStep::kRemove;
    } else {
      e.size = image.from + static_cast<int64_t>(image.content.size());
      e.runs = ChangedRuns(image.existed ? image.original : std::string(), image.content);
      for (auto& run : e.runs) run.first += image.from;
    }
    entries.push_back(std::move(e));
  }
  for (const FolderRename& folder : change.folders) {
    RecordStep e;
    e.kind = RecordStep::kRenameFolder;
    e.path = folder.from;
    e.toPath = folder.to;
    entries.push_back(std::move(e));
  }
  for (RecordStep& e : entries) {
    // Only the league's own names can be finished at the next start.
    const bool folder = e.kind == RecordStep::kRenameFolder;
    if (!NameOf(folders, e.path, e.name) || !(folder ? LeagueOwnsFolder(e.name.below) : LeagueOwnsFile(e.name.below)))
      throw RuntimeFault{fault::kIllegalFunctionCall};
    if (folder && (!NameOf(folders, e.toPath, e.to) || !LeagueOwnsFolder(e.to.below)))
      throw RuntimeFault{fault::kIllegalFunctionCall};
  }
  return entries;
}

// A change that is not written leaves nothing behind: not the record's word
// that it was under way, not a record begun, not the folders made for it.
// A record that stands whole all the same (put in its place before a late
// failure, or not taken back) is finished at the next start, with the
// folders it renames. `sync` as for TakeBack.
void Dropped(const Drives& drives, const PendingChange& change, const std::string& home,
             hostfile::Sync sync = hostfile::Sync::kByCaller) {
  auto quietly = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const RuntimeFault&) {
      // What stopped the change is the failure to report.
    }
  };
  // Nothing of the league was touched: it need not outlast a power cut.
  const std::string journal = InDirectory(home, kJournalName);
  if (change.begun) quietly([&] { TakeBack(drives, journal, change.reused, sync); });
  if (RecordStands(journal)) return;
  for (const FolderRename& folder : change.folders)
    if (folder.discard) quietly(folder.discard);
  for (auto it = change.madeFolders.rbegin(); it != change.madeFolders.rend(); ++it)
    if (hostfile::IsFolder(*it) && hostfile::FolderEntries(*it).empty())
      quietly([&] { hostfile::RemoveFolder(drives, *it); });
}

}  // namespace

Change::Change(League& league, const std::string& operation)
    : league_(league), owner_(!league.pending), uncaught_(std::uncaught_exceptions()) {
  if (!owner_) return;
  // An operation of its own: it finds the folders as they are now.
  league.drives.ForgetNames();
  // The record says that the change is begun: a run stopped before the
  // change was written is reported as undone at the next start. It is not
  // synced (see the commit).
  const std::string journal = InDirectory(HomeOf(league.drives, league.StartDirectory), kJournalName);
  const bool reused = hostfile::IsPlainFile(journal);
  const std::string begun = BegunRecord(operation);
  try {
    hostfile::WriteRanges(league.drives, reused ? journal : journal + "~", {{0, begun}},
                          static_cast<int64_t>(begun.size()), hostfile::Sync::kByCaller);
  } catch (RuntimeFault& f) {
    // A state half written (a full disk) says nothing true: it goes.
    try {
      TakeBack(league.drives, journal, reused, hostfile::Sync::kByCaller);
    } catch (const RuntimeFault&) {
    }
    if (f.module.empty()) f.module = operation;
    throw;
  }
  league_.pending = std::make_unique<PendingChange>();
  league_.pending->operation = operation;
  league_.pending->begun = true;
  league_.pending->reused = reused;
}

Change::Change(League& league, Trial) : league_(league), owner_(!league.pending), trial_(true), uncaught_(0) {
  if (!owner_) return;
  league.drives.ForgetNames();
  league_.pending = std::make_unique<PendingChange>();
  league_.pending->operation = "trial";
}

Change::~Change() {
  if (owner_ && trial_) league_.pending.reset();
  if (!owner_ || done_ || trial_) return;
  // Nothing of it was written. Left normally, it leaves nothing behind;
  // left by the end of the run (a signal, a fault), the record still says
  // it was begun, so that the next start says the change was undone.
  const bool ending = std::uncaught_exceptions() > uncaught_;
  try {
    if (!ending && league_.pending)
      Dropped(league_.drives, *league_.pending, HomeOf(league_.drives, league_.StartDirectory));
  } catch (...) {
  }
  league_.pending.reset();
}

// The record of a change (brntr.jnl) is one file kept from change to change
// and overwritten in place, so that its name is made to last once, by the
// league's first change; every later change finds it saying that nothing is
// pending (it is empty). The syncs of a commit, each for what a power cut
// would otherwise lose (a kill loses nothing the program wrote: the syncs
// are for power cuts alone):
// - the record written: one sync, which keeps its bytes and its length (the
//   file's size is part of what the sync makes last). The league's first
//   record is begun aside and renamed into place instead, and its folder
//   synced as well, which keeps the name: a file's sync keeps its bytes,
//   only its folder's its name. The whole record stands before any league
//   file is touched.
// - the files: each league file written, and once each folder in which the
//   change made, removed or renamed a name (most changes do neither): before
//   the record is done, all it names is on the disk.
// - none for the record done (cut to nothing): a record a power cut brings
//   back is applied again at the next start, which leaves every file as it
//   is (nothing but a change writes a league file, a work file removed at
//   the exit stays removed, and the next change's record takes this one's
//   place, with its sync, before that change touches a file) and says the
//   change was completed, which is true.
// - none for the word that a change is begun, which the change's start
//   writes into the record (or its aside) for the next start alone, and
//   which the record itself or the record done takes the place of. Until
//   the record is synced nothing of the league is touched, so a power cut
//   before then finds a change begun (undone, which is true), the earlier
//   record (applied again, which changes nothing), a torn record (undone)
//   or nothing pending; after it, the whole record.
// So a change of N files costs N + 1 syncs when no name changes, one more
// for each folder whose names change (the league's first change one more,
// for the record's name), and a change that writes nothing none.
void Change::Commit() {
  if (!owner_ || done_ || trial_) return;
  done_ = true;
  std::unique_ptr<PendingChange> change = std::move(league_.pending);
  league_.reader.Close();
  league_.extraReader.Close();
  try {
    const std::string home = HomeOf(league_.drives, league_.StartDirectory);
    const std::string journal = InDirectory(home, kJournalName);
    std::vector<RecordStep> entries;
    try {
      // The data directory is the folder the league's files are opened in.
      const std::string data = league_.drives.HostPath(".");
      // The history's entry is one more file of the same change.
      AddHistoryEntry(league_, *change, home, data);
      entries = EntriesOf(*change, {home, data});
      // A record the next start would refuse is never written.
      if (MovesDataPath(DataPathsOf(league_.drives, league_.StartDirectory, entries), change->operation))
        throw RuntimeFault{fault::kIllegalFunctionCall};
      if (entries.empty()) {
        if (change->begun) TakeBack(league_.drives, journal, change->reused, hostfile::Sync::kByCaller);
        return;
      }
      const std::string record = EncodeRecord(change->operation, entries);
      CheckCanWrite(league_.drives, home, entries, record.size());
      PutRecord(league_.drives, journal, record, change->reused);
    } catch (const RuntimeFault&) {
      // Refused before any file of the league was written: the record is
      // taken back (for good: it may have been written whole before the
      // failure), and unless it stands whole all the same, nothing is pending.
      Dropped(league_.drives, *change, home, hostfile::Sync::kNow);
      throw;
    }
    Apply(league_.drives, entries, Applying::kCommit);
    HistoryEntryWritten(league_);
    // Done: the record says nothing is pending.
    hostfile::WriteRanges(league_.drives, journal, {}, 0, hostfile::Sync::kByCaller);
  } catch (RuntimeFault& f) {
    if (f.module.empty()) f.module = change->operation;
    throw;
  }
}

namespace {

// A file the change has created is not on disk yet, so its name keeps the
// case it was first written with; the drives match names without regard to
// case, and so must the change.
template <typename Files>
auto FindPending(Files& files, const std::string& host) {
  auto it = files.find(host);
  if (it != files.end()) return it;
  for (it = files.begin(); it != files.end(); ++it)
    if (SameIgnoringCase(it->first, host)) return it;
  return files.end();
}

}  // namespace

FileImage& TouchFile(Change& open, const std::string& dosName) {
  League& league = open.league();
  if (!league.pending) throw RuntimeFault{fault::kIllegalFunctionCall};
  PendingChange& change = *league.pending;
  std::string host = league.drives.HostPath(dosName);
  auto it = FindPending(change.files, host);
  if (it == change.files.end()) {
    FileImage image;
    image.dosName = dosName;
    image.existed = hostfile::Read(host, image.original);
    image.exists = image.existed;
    image.content = image.original;
    it = change.files.emplace(host, std::move(image)).first;
  }
  return it->second;
}

const FileImage* PendingImage(const League& league, const std::string& hostPath) {
  if (!league.pending) return nullptr;
  auto it = FindPending(league.pending->files, hostPath);
  return it == league.pending->files.end() ? nullptr : &it->second;
}

void RenameFolderWithChange(Change& open, const std::string& fromHost, const std::string& toHost,
                            std::function<void()> discard) {
  League& league = open.league();
  if (!league.pending) throw RuntimeFault{fault::kIllegalFunctionCall};
  league.pending->folders.push_back({fromHost, toHost, std::move(discard)});
}

void DescribeChange(Change& change, const std::string& line) {
  PendingChange* pending = change.league().pending.get();
  if (!pending) throw RuntimeFault{fault::kIllegalFunctionCall};
  pending->history.words.push_back(line);
}

void StartHistoryAnew(Change& change, ItsEntry entry) {
  PendingChange* pending = change.league().pending.get();
  if (!pending) throw RuntimeFault{fault::kIllegalFunctionCall};
  pending->history.start = entry == ItsEntry::kFirst ? HistoryNote::kAnew : HistoryNote::kAnewUnrecorded;
}
