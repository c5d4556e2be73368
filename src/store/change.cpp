#include "store/change.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <set>
#include <vector>

#include "platform/faults.h"
#include "platform/text.h"
#include "store/change_history.h"
#include "store/record_text.h"
#include "store/records.h"

namespace {

using Ranges = std::vector<std::pair<int64_t, std::string>>;

// The league's two folders. Every name in the record of a change lies in
// one of them, and is written down as the folder and the name below it.
enum class Place { kHome, kData };

struct Name {
  Place place = Place::kData;
  std::string below;  // '/'-separated, never "." or ".."
};

// One step of a change as the record of the change holds it.
struct Entry {
  enum Kind { kWrite, kRemove, kRenameFolder } kind = kWrite;
  Name name, to;  // `to`: a renamed folder's new name
  int64_t size = 0;
  Ranges ranges;
  std::string path, toPath;  // on the host, once resolved
};

// Where the league's folders lie on this machine; `data` is empty when
// the league names none that can be found.
struct Folders {
  std::string home, data;
};

std::string HomeOf(const Drives& drives, const std::string& homeDos) {
  return drives.HostPath(homeDos.empty() ? "C:\\" : homeDos);
}

std::string InDirectory(const std::string& dir, const char* name) { return (dir == "/" ? "" : dir) + "/" + name; }

// The part of `path` below the folder `base`.
bool Below(const std::string& base, const std::string& path, std::string& below) {
  if (base.empty()) return false;
  const std::string prefix = base == "/" ? "/" : base + "/";
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
  below = path.substr(prefix.size());
  return StaysBelow(below);
}

// The league folder a host path lies in; the deeper folder first (the data
// directory may lie below the home), the home when they are one.
bool NameOf(const Folders& folders, const std::string& path, Name& name) {
  const bool dataFirst = folders.data.size() > folders.home.size();
  for (Place place :
       dataFirst ? std::vector<Place>{Place::kData, Place::kHome} : std::vector<Place>{Place::kHome, Place::kData})
    if (Below(place == Place::kHome ? folders.home : folders.data, path, name.below)) {
      name.place = place;
      return true;
    }
  return false;
}

// The byte runs in which `after` differs from `before`; runs a few bytes
// apart are joined, so that a record rewritten with one field changed is
// one write.
Ranges Differences(const std::string& before, const std::string& after) {
  constexpr size_t kJoin = 32;
  Ranges ranges;
  size_t common = std::min(before.size(), after.size());
  size_t i = 0;
  while (i < common) {
    // Long equal stretches (a file appended to) are passed a block at a time.
    constexpr size_t kBlock = 64;
    while (i + kBlock <= common && std::memcmp(before.data() + i, after.data() + i, kBlock) == 0) i += kBlock;
    if (i >= common) break;
    if (before[i] == after[i]) {
      ++i;
      continue;
    }
    size_t start = i, end = i + 1, quiet = 0;
    for (size_t j = i + 1; j < common && quiet < kJoin; ++j) {
      if (before[j] != after[j]) {
        end = j + 1;
        quiet = 0;
      } else {
        ++quiet;
      }
    }
    ranges.emplace_back(static_cast<int64_t>(start), after.substr(start, end - start));
    i = end;
  }
  if (after.size() > common) {
    if (!ranges.empty() && static_cast<size_t>(ranges.back().first) + ranges.back().second.size() + kJoin >= common) {
      auto& last = ranges.back();
      last.second = after.substr(static_cast<size_t>(last.first));
    } else {
      ranges.emplace_back(static_cast<int64_t>(common), after.substr(common));
    }
  }
  return ranges;
}

// A file's bytes as a write of the change leaves them.
std::string Patched(std::string content, const Entry& e) {
  for (const auto& [offset, bytes] : e.ranges) {
    const size_t at = static_cast<size_t>(offset);
    if (content.size() < at + bytes.size()) content.resize(at + bytes.size(), '\0');
    content.replace(at, bytes.size(), bytes);
  }
  content.resize(static_cast<size_t>(e.size), '\0');
  return content;
}

uint64_t Checksum(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The record's first line. The earlier release named files by their host
// paths; its records are still read.
constexpr const char* kMagic = "BRANTOR CHANGE 2\n";
constexpr const char* kEarlierMagic = "BRANTOR CHANGE 1\n";
// The record of a change under way of which nothing is written yet, its
// operation on the next line. An empty record says nothing is pending.
constexpr const char* kBegun = "BRANTOR BEGUN\n";

std::string NameHead(const Name& n) {
  return std::string(n.place == Place::kHome ? "home " : "data ") + std::to_string(n.below.size());
}

std::string Encode(const std::string& operation, const std::vector<Entry>& entries) {
  std::string out = kMagic;
  out += operation + "\n" + std::to_string(entries.size()) + "\n";
  for (const Entry& e : entries) {
    switch (e.kind) {
      case Entry::kRemove: out += "D " + NameHead(e.name) + "\n" + e.name.below + "\n"; break;
      case Entry::kRenameFolder:
        out += "R " + NameHead(e.name) + " " + NameHead(e.to) + "\n" + e.name.below + "\n" + e.to.below + "\n";
        break;
      case Entry::kWrite:
        out += "W " + NameHead(e.name) + " " + std::to_string(e.size) + " " + std::to_string(e.ranges.size()) + "\n" +
               e.name.below + "\n";
        for (const auto& [offset, bytes] : e.ranges)
          out += std::to_string(offset) + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
        break;
    }
  }
  char sum[40];
  std::snprintf(sum, sizeof sum, "END %016llx\n", static_cast<unsigned long long>(Checksum(out)));
  return out + sum;
}

// What a record of a change holds: the whole change; a record never
// wholly written (a stop while it was written); or a whole record that is
// not one this program can read (made by hand, damaged, or newer).
enum class Decoded { kWhole, kTorn, kUnreadable };

// Reads the record of a change. An earlier release's entries come back
// with their host paths in `path`, no name.
class Decoder : RecordText {
 public:
  explicit Decoder(const std::string& text) : RecordText(text) {}
  Decoded Run(std::string& operation, std::vector<Entry>& entries, bool& earlier) {
    const size_t end = text_.rfind("END ");
    if (end == std::string::npos || text_.size() != end + 21 || text_.back() != '\n') return Decoded::kTorn;
    char sum[40];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(Checksum(text_.substr(0, end))));
    if (text_.compare(end + 4, 16, sum) != 0) return Decoded::kTorn;
    earlier = text_.rfind(kEarlierMagic, 0) == 0;
    if (!earlier && text_.rfind(kMagic, 0) != 0) return Decoded::kUnreadable;
    end_ = end;
    at_ = std::string(kMagic).size();
    long long count = 0;
    if (!Line(operation) || !Count(Line(), count)) return Decoded::kUnreadable;
    for (long long i = 0; i < count; ++i) {
      Entry e;
      if (!(earlier ? EarlierEntry(e) : NamedEntry(e))) return Decoded::kUnreadable;
      entries.push_back(std::move(e));
    }
    return at_ == end_ ? Decoded::kWhole : Decoded::kUnreadable;
  }

 private:
  // "W home 9 54 1", "D data 8", "R data 19 data 12", then the names.
  bool NamedEntry(Entry& e) {
    const std::vector<std::string> head = Words(Line());
    long long length = 0, toLength = 0, ranges = 0;
    if (head.size() == 5 && head[0] == "W") {
      e.kind = Entry::kWrite;
      if (!NameWords(head, 1, e.name, length) || !Count(head[3], e.size) || !Count(head[4], ranges)) return false;
      return Bytes(length, e.name.below) && ReadRanges(ranges, e);
    }
    if (head.size() == 3 && head[0] == "D") {
      e.kind = Entry::kRemove;
      return NameWords(head, 1, e.name, length) && Bytes(length, e.name.below);
    }
    if (head.size() == 5 && head[0] == "R") {
      e.kind = Entry::kRenameFolder;
      return NameWords(head, 1, e.name, length) && NameWords(head, 3, e.to, toLength) && Bytes(length, e.name.below) &&
             Bytes(toLength, e.to.below);
    }
    return false;
  }
  // "W 24 54 1" or "D 24", then the host path.
  bool EarlierEntry(Entry& e) {
    const std::vector<std::string> head = Words(Line());
    long long length = 0, ranges = 0;
    if (head.size() == 4 && head[0] == "W") {
      e.kind = Entry::kWrite;
      if (!Count(head[1], length) || !Count(head[2], e.size) || !Count(head[3], ranges)) return false;
      return Bytes(length, e.path) && ReadRanges(ranges, e);
    }
    if (head.size() == 2 && head[0] == "D") {
      e.kind = Entry::kRemove;
      return Count(head[1], length) && Bytes(length, e.path);
    }
    return false;
  }
  bool ReadRanges(long long count, Entry& e) {
    for (long long r = 0; r < count; ++r) {
      const std::vector<std::string> range = Words(Line());
      long long offset = 0, length = 0;
      std::string bytes;
      if (range.size() != 2 || !Count(range[0], offset) || !Count(range[1], length) || !Bytes(length, bytes))
        return false;
      e.ranges.emplace_back(offset, bytes);
    }
    return true;
  }
  bool NameWords(const std::vector<std::string>& head, size_t at, Name& name, long long& length) {
    if (head[at] != "home" && head[at] != "data") return false;
    name.place = head[at] == "home" ? Place::kHome : Place::kData;
    return Count(head[at + 1], length);
  }
  using RecordText::Count;
  static bool Count(const std::string& s, int64_t& n) {
    long long value = 0;
    if (!Count(s, value)) return false;
    n = value;
    return true;
  }
};

// What the names of a record come to on this machine.
enum class Resolved { kInside, kOutside, kNoDataFolder };

// The data path the configuration names before the change and once it is
// made: the configuration as it stands, with the change's own writes to it.
// `before` is empty when there is no configuration yet.
struct DataPaths {
  std::string before, after;
};

DataPaths DataPathsOf(const Drives& drives, const std::string& homeDos, const std::vector<Entry>& entries) {
  std::string config, host;
  bool parentExists = false;
  const std::string home = homeDos.empty() ? "C:\\" : homeDos;
  const std::string configDos = (home.back() == '\\' ? home : home + "\\") + kConfigName;
  bool present =
      drives.Resolve(configDos, host, parentExists) && hostfile::IsPlainFile(host) && hostfile::Read(host, config);
  DataPaths paths;
  if (present) paths.before = ConfiguredDataPath(config);
  for (const Entry& e : entries) {
    if (e.name.place != Place::kHome || !SameIgnoringCase(e.name.below, kConfigName)) continue;
    if (e.kind == Entry::kRemove) present = false;
    if (e.kind == Entry::kWrite) {
      config = Patched(present ? config : std::string(), e);
      present = true;
    }
  }
  if (present) paths.after = ConfiguredDataPath(config);
  return paths;
}

bool MovesDataPath(const DataPaths& paths, const std::string& operation) {
  return paths.after != paths.before && operation != kInstallation;
}

// The data folder on this machine; empty when it cannot be found.
std::string DataFolderAt(const Drives& drives, const std::string& dataPath) {
  std::string data;
  bool parentExists = false;
  if (dataPath.empty() || !drives.Resolve(dataPath, data, parentExists) || !hostfile::IsFolder(data)) return "";
  return data;
}

// The host path of a name, walked part by part: a name the league does not
// own, a link anywhere on the way, or at the end something other than a
// plain file (a folder, for a folder), leads outside.
Resolved HostPathOf(const Folders& folders, const Name& name, bool folder, std::string& path) {
  if (!(folder ? LeagueOwnsFolder(name.below) : LeagueOwnsFile(name.below))) return Resolved::kOutside;
  const std::string& base = name.place == Place::kHome ? folders.home : folders.data;
  if (base.empty()) return Resolved::kNoDataFolder;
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

// Gives every entry of a record its host path in the league's folders.
// An earlier release's host paths count when they lie inside them. Only an
// installation's record sets the data path: any other that moves it (to a
// folder on another drive, say) would lead the league's writes outside.
Resolved Resolve(const Drives& drives, const std::string& homeDos, const std::string& operation, bool earlier,
                 std::vector<Entry>& entries) {
  Folders folders;
  folders.home = HomeOf(drives, homeDos);
  if (earlier) {
    // The configuration is found first, by the home alone.
    for (Entry& e : entries)
      if (Below(folders.home, e.path, e.name.below)) e.name.place = Place::kHome;
  }
  const DataPaths paths = DataPathsOf(drives, homeDos, entries);
  if (MovesDataPath(paths, operation)) return Resolved::kOutside;
  folders.data = DataFolderAt(drives, paths.after);
  for (Entry& e : entries) {
    if (earlier && !NameOf(folders, e.path, e.name)) return Resolved::kOutside;
    const bool renamed = e.kind == Entry::kRenameFolder;
    Resolved r = HostPathOf(folders, e.name, renamed, e.path);
    if (r == Resolved::kInside && renamed) r = HostPathOf(folders, e.to, true, e.toPath);
    if (r != Resolved::kInside) return r;
  }
  return Resolved::kInside;
}

uint64_t FreeBytesAt(const Drives& drives, const std::string& dir) {
  if (drives.FreeBytesProbe) return drives.FreeBytesProbe(dir);
  struct statvfs vfs {};
  if (::statvfs(dir.c_str(), &vfs) != 0) return UINT64_MAX;  // unknown: the write itself will tell
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

// Refuses, before anything is written, a change whose files cannot all be
// written or whose record would not fit on the disk.
void CheckCanWrite(const Drives& drives, const std::string& home, const std::vector<Entry>& entries,
                   size_t recordSize) {
  auto writable = [](const std::string& path) { return ::access(path.c_str(), W_OK) == 0; };
  if (!writable(home)) ThrowErrno(errno, true, home, FileStep::kWrite);
  std::map<std::string, uint64_t> growth;
  growth[home] += recordSize + 4096;
  for (const Entry& e : entries) {
    const std::string dir = hostfile::DirectoryOf(e.kind == Entry::kRenameFolder ? e.toPath : e.path);
    if (e.kind == Entry::kRenameFolder) {
      if (!writable(dir)) ThrowErrno(errno, !hostfile::Exists(dir), dir, FileStep::kWrite);
      continue;
    }
    bool exists = hostfile::Exists(e.path);
    if (exists ? !writable(e.path) : !writable(dir))
      ThrowErrno(errno, !hostfile::Exists(dir), exists ? e.path : dir, FileStep::kWrite);
    if (e.kind == Entry::kRemove && !writable(dir)) ThrowErrno(errno, false, dir, FileStep::kWrite);
    // A file is written in place: it takes room only for what it grows by
    // (the history of changes grows by an entry, however long it is).
    struct stat st {};
    const int64_t now = exists && ::stat(e.path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
    if (e.kind == Entry::kWrite) growth[dir] += static_cast<uint64_t>(std::max<int64_t>(e.size - now, 0)) + 4096;
  }
  for (const auto& [dir, bytes] : growth)
    if (FreeBytesAt(drives, dir) < bytes) ThrowFaultOn(fault::kDiskFull, dir, FileStep::kWrite);
}

// A write of part of a file: the file was there before the change.
bool WritesPart(const Entry& e) {
  return e.size == 0 ? !e.ranges.empty()
                     : e.ranges.size() != 1 || e.ranges[0].first != 0 ||
                           static_cast<int64_t>(e.ranges[0].second.size()) != e.size;
}

// Who applies a record: the commit of its change, or a start that finds it
// (left by a stop, or brought back by a power cut after its change was made).
enum class Applying { kCommit, kAtStart };

// Every step may be taken again: a start that finishes a change stopped in
// the middle of its own finishing takes it from the beginning, and a record
// brought back after its change was made changes nothing. At a start, a
// file the record writes part of that is not there was removed after the
// change was made (the work files, at the exit): it stays removed.
//
// After the steps, the folders are synced in which the commit made, removed
// or renamed a name; at a start, every folder the record names, since the
// names that the stopped run made may not be on the disk yet.
void Apply(const Drives& drives, const std::vector<Entry>& entries, Applying by) {
  std::set<std::string> folders;
  auto named = [&](const std::string& path, bool changed) {
    if (changed || by == Applying::kAtStart) folders.insert(hostfile::DirectoryOf(path));
  };
  for (const Entry& e : entries) {
    if (e.kind != Entry::kWrite) continue;
    const bool there = hostfile::Exists(e.path);
    if (!there && by == Applying::kAtStart && WritesPart(e)) continue;
    named(e.path, !there);
    hostfile::WriteRanges(drives, e.path, e.ranges, e.size);
  }
  for (const Entry& e : entries) {
    if (e.kind != Entry::kRemove) continue;
    named(e.path, hostfile::Exists(e.path));
    hostfile::Remove(drives, e.path, hostfile::Sync::kByCaller);
  }
  for (const Entry& e : entries) {
    if (e.kind != Entry::kRenameFolder) continue;
    const bool renames = hostfile::IsFolder(e.path) && !hostfile::Exists(e.toPath);
    named(e.path, renames);
    named(e.toPath, renames);
    if (renames) hostfile::RenameFolder(drives, e.path, e.toPath, hostfile::Sync::kByCaller);
  }
  for (const std::string& folder : folders) hostfile::SyncFolder(drives, folder);
}

// An operation's name as a record holds it: the program writes its own
// module names there; anything else (a hand-made record) is not repeated
// on the screen or the terminal, and the operation counts as unknown.
std::string OperationNamed(const std::string& text) {
  constexpr size_t kLongest = 40;
  if (text.size() > kLongest) return "";
  for (unsigned char c : text)
    if (c < 32 || c > 126) return "";
  return text;
}

std::string UnderWayText(const std::string& home) {
  std::string text;
  if (!hostfile::Read(InDirectory(home, kUnderWayName), text)) return "";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return OperationNamed(text);
}

// The operation on the second line of a record begun (by a change's start,
// or torn while it was written over that); "" for any other text.
std::string OperationBegun(const std::string& text) {
  for (const std::string head : {kBegun, kMagic}) {
    const size_t end = text.find('\n', head.size());
    if (text.rfind(head, 0) == 0 && end != std::string::npos)
      return OperationNamed(text.substr(head.size(), end - head.size()));
  }
  return "";
}

// The state a change's start put on the disk taken back: the record kept
// says nothing is pending again (synced when `sync` asks, for a record that
// may have been written whole over it), or the aside begun for the league's
// first record goes, which never bore the record's name.
void TakeBack(const Drives& drives, const std::string& journal, bool reused, hostfile::Sync sync) {
  if (reused)
    hostfile::WriteRanges(drives, journal, {}, 0, sync);
  else
    hostfile::Remove(drives, journal + "~", hostfile::Sync::kByCaller);
}

// The whole record where a start finds it: the record kept overwritten in
// place, one sync keeping its bytes and its length; or the aside of the
// league's first record written, synced and named, its folder synced.
void PutRecord(const Drives& drives, const std::string& journal, const std::string& record, bool reused) {
  const int64_t size = static_cast<int64_t>(record.size());
  if (reused) return hostfile::WriteRanges(drives, journal, {{0, record}}, size);
  hostfile::WriteRanges(drives, journal + "~", {{0, record}}, size);
  hostfile::Rename(drives, journal + "~", journal);
}

// The steps of a change, each named in its league folder.
std::vector<Entry> EntriesOf(const PendingChange& change, const Folders& folders) {
  std::vector<Entry> entries;
  for (const auto& [path, image] : change.files) {
    if (image.exists == image.existed && (!image.exists || image.content == image.original)) continue;
    Entry e;
    e.path = path;
    if (!image.exists) {
      e.kind = Entry::kRemove;
    } else {
      e.size = image.from + static_cast<int64_t>(image.content.size());
      e.ranges = Differences(image.existed ? image.original : std::string(), image.content);
      for (auto& range : e.ranges) range.first += image.from;
    }
    entries.push_back(std::move(e));
  }
  for (const FolderRename& folder : change.folders) {
    Entry e;
    e.kind = Entry::kRenameFolder;
    e.path = folder.from;
    e.toPath = folder.to;
    entries.push_back(std::move(e));
  }
  for (Entry& e : entries) {
    // Only the league's own names can be finished at the next start.
    const bool folder = e.kind == Entry::kRenameFolder;
    if (!NameOf(folders, e.path, e.name) || !(folder ? LeagueOwnsFolder(e.name.below) : LeagueOwnsFile(e.name.below)))
      throw RuntimeFault{fault::kIllegalFunctionCall};
    if (folder && (!NameOf(folders, e.toPath, e.to) || !LeagueOwnsFolder(e.to.below)))
      throw RuntimeFault{fault::kIllegalFunctionCall};
  }
  return entries;
}

// The record says a change is pending (it is not empty), or something that
// is no file stands in its place.
bool Pending(const std::string& journal) {
  struct stat st {};
  return ::lstat(journal.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > 0);
}

// A whole record stands in the record's place (one this program cannot read
// counts: a start keeps it); when it cannot be read, it may.
bool RecordStands(const std::string& journal) {
  try {
    std::string text, operation;
    std::vector<Entry> entries;
    bool earlier = false;
    return Pending(journal) &&
           (!hostfile::Read(journal, text) || Decoder(text).Run(operation, entries, earlier) != Decoded::kTorn);
  } catch (const RuntimeFault&) {
    return true;
  }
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
  const std::string begun = kBegun + operation + "\n";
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

Change::~Change() {
  if (!owner_ || done_) return;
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
  if (!owner_ || done_) return;
  done_ = true;
  std::unique_ptr<PendingChange> change = std::move(league_.pending);
  league_.reader.Close();
  league_.readerPath.clear();
  try {
    const std::string home = HomeOf(league_.drives, league_.StartDirectory);
    const std::string journal = InDirectory(home, kJournalName);
    std::vector<Entry> entries;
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
      const std::string record = Encode(change->operation, entries);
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

TrialChange::TrialChange(League& league) : league_(league), owner_(!league.pending) {
  if (!owner_) return;
  league.drives.ForgetNames();
  league_.pending = std::make_unique<PendingChange>();
  league_.pending->operation = "trial";
}

TrialChange::~TrialChange() {
  if (owner_) league_.pending.reset();
}

FileImage& TouchFile(League& league, const std::string& dosName) {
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

void RenameFolderWithChange(League& league, const std::string& fromHost, const std::string& toHost,
                            std::function<void()> discard) {
  if (!league.pending) throw RuntimeFault{fault::kIllegalFunctionCall};
  league.pending->folders.push_back({fromHost, toHost, std::move(discard)});
}

namespace {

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
  std::vector<Entry> entries;
  std::string operation;
  bool earlier = false;
  const Decoded decoded = Decoder(text).Run(operation, entries, earlier);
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

std::vector<std::pair<int64_t, std::string>> ChangedRanges(const std::string& from, const std::string& to) {
  return Differences(from, to);
}

// FNV-1a over eight bytes at a step: the history checksums whole files at
// every change, and a season's standings history grows to hundreds of KB.
uint64_t ContentChecksum(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    h = (h ^ word) * 1099511628211ull;
    h ^= h >> 29;
  }
  for (; i < text.size(); ++i) h = (h ^ static_cast<unsigned char>(text[i])) * 1099511628211ull;
  return h;
}
