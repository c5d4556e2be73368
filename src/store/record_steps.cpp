/*
 * Carries a recorded change from league names to the disk. Resolve turns the names into host
 * paths, CheckCanWrite tests permissions and room, and Apply writes, removes and renames by those
 * paths, so it must run after they are set. The remaining functions handle the record file itself,
 * where an empty file means that nothing is pending. Apply can be repeated over a change already
 * made in part or in full, which lets a start finish what a commit began.
 */
#include "store/record_steps.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <map>
#include <set>

#include "platform/faults.h"
#include "platform/text.h"
#include "store/league_names.h"
#include "store/records.h"

namespace {

// The host path of a name, walked part by part: a name the league does not
// own, a link anywhere on the way, or at the end something other than a
// plain file (a folder, for a folder), leads outside.
enum class Kind { kFile, kFolder };

// The name is checked first, then the path is built part by part with lstat, which does not follow
// links, so a link fails both the file and the folder test. A part that is not there yet passes,
// since a step may be about to create it. For "archive/1995/mgmt.dat" the first two parts must be
// folders if present, and the last a plain file.
Resolved HostPathOf(const LeagueFolders& folders, const LeagueName& name, Kind kind, std::string& path) {
  const bool folder = kind == Kind::kFolder;
  if (!(folder ? LeagueOwnsFolder(name.below) : LeagueOwnsFile(name.below))) return Resolved::kOutside;
  const std::string& base = name.place == LeagueFolder::kHome ? folders.home : folders.data;
  if (base.empty()) return Resolved::kNoDataFolder;
  // A root base becomes empty so that the first part gives "/changes" and not "//changes".
  path = base == "/" ? "" : base;
  for (size_t start = 0;;) {
    const size_t slash = name.below.find('/', start);
    const bool last = slash == std::string::npos;
    path += "/" + name.below.substr(start, last ? std::string::npos : slash - start);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
      const bool wanted = (last && !folder) ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
      if (!wanted) return Resolved::kOutside;
    }
    if (last) return Resolved::kInside;
    start = slash + 1;
  }
}

uint64_t FreeBytesAt(const Drives& drives, const std::string& dir) {
  if (drives.FreeBytesProbe) return drives.FreeBytesProbe(dir);
  struct statvfs vfs {};
  if (::statvfs(dir.c_str(), &vfs) != 0) return UINT64_MAX;  // unknown: the write itself will tell
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

// A write of part of a file: the file was there before the change.
bool WritesPart(const RecordStep& e) {
  // A whole write is one run from offset 0 as long as the final size. For size 100, a run of 100
  // bytes at 0 is whole, and a run of 60 bytes at 40 is a part.
  return e.size == 0
             ? !e.runs.empty()
             : e.runs.size() != 1 || e.runs[0].first != 0 || static_cast<int64_t>(e.runs[0].second.size()) != e.size;
}

}  // namespace

// Plays the record's configuration steps on a copy in memory, in their order, so the new data path
// is known before the disk changes. A write after a remove starts from empty text.
DataPaths DataPathsOf(const Drives& drives, const std::string& homeDos, const std::vector<RecordStep>& steps) {
  std::string config, host;
  bool parentExists = false;
  const std::string home = homeDos.empty() ? "C:\\" : homeDos;
  const std::string configDos = (home.back() == '\\' ? home : home + "\\") + kConfigName;
  bool present =
      drives.Resolve(configDos, host, parentExists) && hostfile::IsPlainFile(host) && hostfile::Read(host, config);
  DataPaths paths;
  if (present) paths.before = ConfiguredDataPath(config);
  for (const RecordStep& e : steps) {
    if (e.name.place != LeagueFolder::kHome || !SameIgnoringCase(e.name.below, kConfigName)) continue;
    if (e.kind == RecordStep::kRemove) present = false;
    if (e.kind == RecordStep::kWrite) {
      config = Patched(present ? config : std::string(), e.runs, e.size);
      present = true;
    }
  }
  if (present) paths.after = ConfiguredDataPath(config);
  return paths;
}

bool MovesDataPath(const DataPaths& paths, const std::string& operation) {
  // Removing the configuration leaves `after` empty, so that counts as a move too when a path was
  // set before.
  return paths.after != paths.before && operation != kInstallation;
}

std::string DataFolderAt(const Drives& drives, const std::string& dataPath) {
  std::string data;
  bool parentExists = false;
  if (dataPath.empty() || !drives.Resolve(dataPath, data, parentExists) || !hostfile::IsFolder(data)) return "";
  return data;
}

Resolved Resolve(const Drives& drives, const std::string& homeDos, const std::string& operation, bool earlier,
                 std::vector<RecordStep>& steps) {
  LeagueFolders folders;
  folders.home = HomeOf(drives, homeDos);
  if (earlier) {
    // The configuration is found first, by the home alone.
    for (RecordStep& e : steps)
      if (Below(folders.home, e.path, e.name.below)) e.name.place = LeagueFolder::kHome;
  }
  const DataPaths paths = DataPathsOf(drives, homeDos, steps);
  if (MovesDataPath(paths, operation)) return Resolved::kOutside;
  // The path after the change is used because an installation's record may itself set it.
  folders.data = DataFolderAt(drives, paths.after);
  for (RecordStep& e : steps) {
    if (earlier && !NameOf(folders, e.path, e.name)) return Resolved::kOutside;
    const bool renamed = e.kind == RecordStep::kRenameFolder;
    Resolved r = HostPathOf(folders, e.name, renamed ? Kind::kFolder : Kind::kFile, e.path);
    if (r == Resolved::kInside && renamed) r = HostPathOf(folders, e.to, Kind::kFolder, e.toPath);
    // The first refusal ends the walk, so only some steps may have their paths by then; the list
    // must not go on to Apply.
    if (r != Resolved::kInside) return r;
  }
  return Resolved::kInside;
}

void CheckCanWrite(const Drives& drives, const std::string& home, const std::vector<RecordStep>& steps,
                   size_t recordSize) {
  auto writable = [](const std::string& path) { return ::access(path.c_str(), W_OK) == 0; };
  if (!writable(home)) ThrowErrno(errno, Missing::kFolder, home, FileStep::kWrite);
  std::map<std::string, uint64_t> growth;
  growth[home] += recordSize + 4096;
  for (const RecordStep& e : steps) {
    const std::string dir = hostfile::DirectoryOf(e.kind == RecordStep::kRenameFolder ? e.toPath : e.path);
    if (e.kind == RecordStep::kRenameFolder) {
      if (!writable(dir))
        ThrowErrno(errno, !hostfile::Exists(dir) ? Missing::kFolder : Missing::kFile, dir, FileStep::kWrite);
      continue;
    }
    bool exists = hostfile::Exists(e.path);
    // An existing file is overwritten in place and needs its own write permission; a new one needs
    // its folder's.
    if (exists ? !writable(e.path) : !writable(dir))
      ThrowErrno(errno, !hostfile::Exists(dir) ? Missing::kFolder : Missing::kFile, exists ? e.path : dir,
                 FileStep::kWrite);
    if (e.kind == RecordStep::kRemove && !writable(dir)) ThrowErrno(errno, Missing::kFile, dir, FileStep::kWrite);
    // A file is written in place: it takes room only for what it grows by
    // (the history of changes grows by an entry, however long it is).
    struct stat st {};
    const int64_t now = exists && ::stat(e.path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
    // A file going from 10,000 to 10,300 bytes asks for 300 + 4096 bytes; one that shrinks asks
    // for 4096 alone.
    if (e.kind == RecordStep::kWrite) growth[dir] += static_cast<uint64_t>(std::max<int64_t>(e.size - now, 0)) + 4096;
  }
  for (const auto& [dir, bytes] : growth)
    if (FreeBytesAt(drives, dir) < bytes) ThrowFaultOn(fault::kDiskFull, dir, FileStep::kWrite);
}

void Apply(const Drives& drives, const std::vector<RecordStep>& steps, Applying by) {
  // Every step was named inside the league and resolved there (Resolve, or
  // the commit's own names): no host path comes from anywhere else.
  assert(std::all_of(steps.begin(), steps.end(), [](const RecordStep& e) {
    return !e.path.empty() && !e.name.below.empty() && (e.kind != RecordStep::kRenameFolder || !e.toPath.empty());
  }));
  std::set<std::string> folders;
  auto named = [&](const std::string& path, bool changed) {
    // At a start, an earlier run may have changed a name and stopped before the sync, so the
    // folder is synced even if this run changes nothing in it.
    if (changed || by == Applying::kAtStart) folders.insert(hostfile::DirectoryOf(path));
  };
  for (const RecordStep& e : steps) {
    if (e.kind != RecordStep::kWrite) continue;
    // Looked up before the write, because afterwards a new file could not be told from an old one.
    const bool there = hostfile::Exists(e.path);
    if (!there && by == Applying::kAtStart && WritesPart(e)) continue;
    named(e.path, !there);
    hostfile::WriteRanges(drives, e.path, e.runs, e.size);
  }
  for (const RecordStep& e : steps) {
    if (e.kind != RecordStep::kRemove) continue;
    named(e.path, hostfile::Exists(e.path));
    hostfile::Remove(drives, e.path, hostfile::Sync::kByCaller);
  }
  for (const RecordStep& e : steps) {
    if (e.kind != RecordStep::kRenameFolder) continue;
    // A folder already moved has no source left, so a repeat does nothing, and a target that
    // exists is not replaced.
    const bool renames = hostfile::IsFolder(e.path) && !hostfile::Exists(e.toPath);
    named(e.path, renames);
    named(e.toPath, renames);
    if (renames) hostfile::RenameFolder(drives, e.path, e.toPath, hostfile::Sync::kByCaller);
  }
  for (const std::string& folder : folders) hostfile::SyncFolder(drives, folder);
}

void TakeBack(const Drives& drives, const std::string& journal, bool reused, hostfile::Sync sync) {
  // Cutting the kept record to 0 bytes is what makes Pending answer false.
  if (reused)
    hostfile::WriteRanges(drives, journal, {}, 0, sync);
  else
    hostfile::Remove(drives, journal + "~", hostfile::Sync::kByCaller);
}

// The first record is written beside its place and then renamed, so a stop during the write leaves
// only the aside. A kept record is overwritten in place, where a stop can leave a torn text;
// RecordStands does not count that as a record.
void PutRecord(const Drives& drives, const std::string& journal, const std::string& record, bool reused) {
  const int64_t size = static_cast<int64_t>(record.size());
  if (reused) return hostfile::WriteRanges(drives, journal, {{0, record}}, size);
  hostfile::WriteRanges(drives, journal + "~", {{0, record}}, size);
  hostfile::Rename(drives, journal + "~", journal);
}

bool Pending(const std::string& journal) {
  struct stat st {};
  // Since lstat does not follow links, a link here counts as pending whatever it points to.
  return ::lstat(journal.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > 0);
}

bool RecordStands(const std::string& journal) {
  try {
    std::string text, operation;
    std::vector<RecordStep> steps;
    bool earlier = false;
    // A missing, empty or torn record gives false; a pending one whose text cannot be read gives
    // true.
    return Pending(journal) &&
           (!hostfile::Read(journal, text) || DecodeRecord(text, operation, steps, earlier) != Decoded::kTorn);
  } catch (const RuntimeFault&) {
    return true;
  }
}
