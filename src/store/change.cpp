#include "store/change.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <vector>

#include "platform/faults.h"
#include "platform/text.h"

namespace {

using Ranges = std::vector<std::pair<int64_t, std::string>>;

// One file of a change as the record of the change holds it.
struct Entry {
  std::string path;
  bool remove = false;
  int64_t size = 0;
  Ranges ranges;
};

std::string HomeOf(const Drives& drives, const std::string& homeDos) {
  return drives.HostPath(homeDos.empty() ? "C:\\" : homeDos);
}

std::string InDirectory(const std::string& dir, const char* name) {
  return (dir == "/" ? "" : dir) + "/" + name;
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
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

uint64_t Checksum(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

constexpr const char* kMagic = "BRANTOR CHANGE 1\n";

std::string Encode(const std::string& operation, const std::vector<Entry>& entries) {
  std::string out = kMagic;
  out += operation + "\n" + std::to_string(entries.size()) + "\n";
  for (const Entry& e : entries) {
    if (e.remove) {
      out += "D " + std::to_string(e.path.size()) + "\n" + e.path + "\n";
      continue;
    }
    out += "W " + std::to_string(e.path.size()) + " " + std::to_string(e.size) + " " + std::to_string(e.ranges.size()) +
           "\n" + e.path + "\n";
    for (const auto& [offset, bytes] : e.ranges)
      out += std::to_string(offset) + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
  }
  char sum[40];
  std::snprintf(sum, sizeof sum, "END %016llx\n", static_cast<unsigned long long>(Checksum(out)));
  return out + sum;
}

// Reads the record of a change; false when it is not whole.
class Decoder {
 public:
  explicit Decoder(const std::string& text) : text_(text) {}
  bool Run(std::string& operation, std::vector<Entry>& entries) {
    const std::string magic = kMagic;
    if (text_.compare(0, magic.size(), magic) != 0) return false;
    size_t end = text_.rfind("END ");
    if (end == std::string::npos || text_.size() != end + 21 || text_.back() != '\n') return false;
    char sum[40];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(Checksum(text_.substr(0, end))));
    if (text_.compare(end + 4, 16, sum) != 0) return false;
    at_ = magic.size();
    operation = Line();
    long long count = 0;
    if (!Number(Line(), count)) return false;
    for (long long i = 0; i < count; ++i) {
      Entry e;
      std::vector<long long> head = Numbers(Line());
      if (head.empty()) return false;
      char kind = kind_;
      if (!Bytes(head[0], e.path)) return false;
      if (kind == 'D') {
        e.remove = true;
      } else {
        if (head.size() != 3) return false;
        e.size = head[1];
        for (long long r = 0; r < head[2]; ++r) {
          std::vector<long long> range = Numbers(Line());
          std::string bytes;
          if (range.size() != 2 || !Bytes(range[1], bytes)) return false;
          e.ranges.emplace_back(range[0], bytes);
        }
      }
      entries.push_back(std::move(e));
    }
    return at_ == end;
  }

 private:
  std::string Line() {
    size_t nl = text_.find('\n', at_);
    if (nl == std::string::npos) return "";
    std::string line = text_.substr(at_, nl - at_);
    at_ = nl + 1;
    return line;
  }
  static bool Number(const std::string& s, long long& n) {
    char* end = nullptr;
    n = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0' && n >= 0;
  }
  std::vector<long long> Numbers(const std::string& line) {
    std::vector<long long> out;
    std::string rest = line;
    kind_ = 0;
    if (!rest.empty() && (rest[0] == 'W' || rest[0] == 'D')) {
      kind_ = rest[0];
      rest = rest.substr(rest.size() > 1 ? 2 : 1);
    }
    size_t start = 0;
    while (start <= rest.size()) {
      size_t space = rest.find(' ', start);
      long long n;
      if (!Number(rest.substr(start, space - start), n)) return {};
      out.push_back(n);
      if (space == std::string::npos) break;
      start = space + 1;
    }
    return out;
  }
  bool Bytes(long long length, std::string& out) {
    if (at_ + static_cast<size_t>(length) + 1 > text_.size()) return false;
    out = text_.substr(at_, static_cast<size_t>(length));
    at_ += static_cast<size_t>(length);
    return text_[at_++] == '\n';
  }

  const std::string& text_;
  size_t at_ = 0;
  char kind_ = 0;
};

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
  if (!writable(home)) ThrowErrno(errno, true);
  std::map<std::string, uint64_t> growth;
  growth[home] += recordSize + 4096;
  for (const Entry& e : entries) {
    const std::string dir = DirectoryOf(e.path);
    bool exists = hostfile::Exists(e.path);
    if (exists ? !writable(e.path) : !writable(dir)) ThrowErrno(errno, !hostfile::Exists(dir));
    if (e.remove && !writable(dir)) ThrowErrno(errno);
    if (!e.remove) growth[dir] += static_cast<uint64_t>(e.size) + 4096;
  }
  for (const auto& [dir, bytes] : growth)
    if (FreeBytesAt(drives, dir) < bytes) throw RuntimeFault{fault::kDiskFull};
}

void Apply(const Drives& drives, const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    if (!e.remove) hostfile::WriteRanges(drives, e.path, e.ranges, e.size);
  for (const Entry& e : entries)
    if (e.remove) hostfile::Remove(drives, e.path);
}

std::string UnderWayText(const std::string& home) {
  std::string text;
  if (!hostfile::Read(InDirectory(home, kUnderWayName), text)) return "";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

Change::Change(League& league, const std::string& operation)
    : league_(league), owner_(!league.pending), uncaught_(std::uncaught_exceptions()) {
  if (!owner_) return;
  // The marker that it is under way: a run stopped before the change was
  // written is reported as undone at the next start.
  const std::string home = HomeOf(league.drives, league.StartDirectory);
  try {
    hostfile::WriteRanges(league.drives, InDirectory(home, kUnderWayName), {{0, operation + "\n"}},
                          static_cast<int64_t>(operation.size() + 1));
  } catch (RuntimeFault& f) {
    if (f.module.empty()) f.module = operation;
    throw;
  }
  league_.pending = std::make_unique<PendingChange>();
  league_.pending->operation = operation;
  league_.pending->begun = true;
}

Change::~Change() {
  if (!owner_ || done_) return;
  // Nothing of it was written. Left normally, the marker that it was under
  // way goes too; left by the end of the run (a signal, a fault), it stays,
  // so that the next start says the change was undone.
  const bool ending = std::uncaught_exceptions() > uncaught_;
  try {
    if (!ending && league_.pending && league_.pending->begun)
      hostfile::Remove(league_.drives, InDirectory(HomeOf(league_.drives, league_.StartDirectory), kUnderWayName));
  } catch (...) {
  }
  league_.pending.reset();
}

void Change::Commit() {
  if (!owner_ || done_) return;
  done_ = true;
  std::unique_ptr<PendingChange> change = std::move(league_.pending);
  league_.reader.Close();
  league_.readerPath.clear();
  std::vector<Entry> entries;
  for (const auto& [path, image] : change->files) {
    if (image.exists == image.existed && (!image.exists || image.content == image.original)) continue;
    Entry e;
    e.path = path;
    if (!image.exists) {
      e.remove = true;
    } else {
      e.size = static_cast<int64_t>(image.content.size());
      e.ranges = Differences(image.existed ? image.original : std::string(), image.content);
    }
    entries.push_back(std::move(e));
  }
  try {
    const std::string home = HomeOf(league_.drives, league_.StartDirectory);
    const std::string marker = InDirectory(home, kUnderWayName);
    if (!entries.empty()) {
      const std::string journal = InDirectory(home, kJournalName);
      const std::string record = Encode(change->operation, entries);
      CheckCanWrite(league_.drives, home, entries, record.size());
      hostfile::ReplaceDurably(league_.drives, journal, record);
      Apply(league_.drives, entries);
      // The marker goes first: while the record stands, a start finishes the change.
      if (change->begun) hostfile::Remove(league_.drives, marker);
      hostfile::Remove(league_.drives, journal);
    } else if (change->begun) {
      hostfile::Remove(league_.drives, marker);
    }
  } catch (RuntimeFault& f) {
    if (f.module.empty()) f.module = change->operation;
    throw;
  }
}

namespace {

bool SamePathIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperLetter(a[i]) != UpperLetter(b[i])) return false;
  return true;
}

// A file the change has created is not on disk yet, so its name keeps the
// case it was first written with; the drives match names without regard to
// case, and so must the change.
template <typename Files>
auto FindPending(Files& files, const std::string& host) {
  auto it = files.find(host);
  if (it != files.end()) return it;
  for (it = files.begin(); it != files.end(); ++it)
    if (SamePathIgnoringCase(it->first, host)) return it;
  return files.end();
}

}  // namespace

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

Recovery RecoverLeague(Drives& drives, const std::string& homeDos) {
  Recovery r;
  std::string home;
  try {
    home = HomeOf(drives, homeDos);
  } catch (const RuntimeFault&) {
    return r;
  }
  const std::string journal = InDirectory(home, kJournalName), aside = journal + "~";
  const std::string marker = InDirectory(home, kUnderWayName);
  try {
    r.operation = UnderWayText(home);
    std::string text;
    if (hostfile::Read(journal, text)) {
      std::vector<Entry> entries;
      std::string operation;
      if (Decoder(text).Run(operation, entries)) {
        r.operation = operation;
        CheckCanWrite(drives, home, entries, 0);
        Apply(drives, entries);
        r.outcome = Recovery::kFinished;
      } else {
        r.outcome = Recovery::kUndone;  // never wholly written, so never applied
      }
      hostfile::Remove(drives, journal);
    } else if (hostfile::Exists(aside) || hostfile::Exists(marker)) {
      r.outcome = Recovery::kUndone;
    }
    if (r.outcome != Recovery::kNothing) {
      hostfile::Remove(drives, aside);
      hostfile::Remove(drives, marker);
    }
  } catch (const RuntimeFault& f) {
    r.outcome = Recovery::kFailed;
    r.error = f.code;
  }
  return r;
}
