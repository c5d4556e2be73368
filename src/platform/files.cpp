/*
 * Reads and changes files and folders, and turns each refusal of the host into a RuntimeFault that
 * names the path and the step. One set of functions takes DOS names and finds the host path
 * through Drives; those in hostfile take host paths as they are. A change usually runs in a fixed
 * order: ForgetNames, so no stale name or content is believed, then Touch, where a test can make
 * it fail, then the host call. Descriptors are held so that a throw at any of these points still
 * closes them.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/descriptor.h"
#include "platform/faults.h"

void FileFaults::Before(const std::string& path, FileStep step) {
  // Once dead, further changes are neither counted nor made.
  if (dead) throw SimulatedKill{};
  // Counted before the comparison, so failAt 0 never matches. With failAt 3 the first two changes
  // pass and the third fails; without `kill` the fourth passes again.
  if (++count != failAt) return;
  if (kill) {
    dead = true;
    throw SimulatedKill{};
  }
  ThrowErrno(error, Missing::kFile, path, step);
}

void FileFaults::BeforeSync(const std::string& path) {
  Before(path, FileStep::kWrite);
  // Recorded after Before, so a sync made to fail there does not appear in the list.
  syncs.push_back({count, path});
}

namespace {

// O_NOFOLLOW refuses a link only as the last component; links among the folders of a DOS name are
// refused by Drives. O_CLOEXEC keeps the descriptor from programs started later.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW;

// The test seam's turn before a change to `path`: a failure there names
// the file as the host's own would.
void Touch(FileFaults* faults, const std::string& path, FileStep step) {
  if (faults) faults->Before(path, step);
}

// The file an operation works on, as its faults name it: the host path,
// what is done to it, and whether its folder is there (a missing one makes
// "no such entry" a path not found).
struct Where {
  std::string path;
  FileStep step;
  bool parentExists;
};

// A name that leads nowhere (an unmapped drive, above its root, through a
// linked folder) is named as it was given.
Where PathOf(const Drives& drives, const std::string& name, FileStep step) {
  // The path stays empty until Resolve fills it with a copy, so a later ForgetNames cannot take it
  // away.
  Where at{"", step, false};
  if (!drives.Resolve(name, at.path, at.parentExists)) ThrowFaultOn(fault::kPathNotFound, Cp437ToUtf8(name), step);
  return at;
}

// parentExists was noted when `at` was made; it decides whether ENOENT becomes 53 or 76.
[[noreturn]] void Fail(int err, const Where& at) {
  ThrowErrno(err, at.parentExists ? Missing::kFile : Missing::kFolder, at.path, at.step);
}

std::string Joined(const std::string& folder, const std::string& name) {
  return (folder == "/" ? "" : folder) + "/" + name;
}

bool ParentExists(const std::string& path) {
  struct stat st {};
  return ::stat(hostfile::DirectoryOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Where HostWhere(const std::string& path, FileStep step) { return Where{path, step, ParentExists(path)}; }

// Closed by hand before success is reported, because a destructor could not pass on a write error
// that shows up only at the close.
void CloseOrFail(Descriptor& fd, const Where& at) {
  if (!fd.Close()) Fail(errno, at);
}

// A negative offset writes at the descriptor's own position, any other at that place in the file.
// The host may take less than asked: if 4096 of 10000 bytes go, the loop moves on by 4096 and asks
// for the other 5904.
void WriteFully(const Descriptor& fd, const char* data, size_t size, off_t offset, const Where& at) {
  while (size > 0) {
    ssize_t n = offset < 0 ? ::write(fd.get(), data, size) : ::pwrite(fd.get(), data, size, offset);
    if (n < 0) {
      // Interrupted before a byte was written: nothing has moved, so the same call is repeated.
      if (errno == EINTR) continue;
      Fail(errno, at);
    }
    data += n;
    size -= static_cast<size_t>(n);
    if (offset >= 0) offset += n;
  }
}

int OpenOrFail(const Where& at, int flags) {
  // The mode counts only when the flags let the file be created.
  int fd = ::open(at.path.c_str(), flags | kOpenFlags, 0644);
  if (fd < 0) Fail(errno, at);
  return fd;
}

// A league file is a plain file: a pipe or a device of that name is never
// waited on (it is opened without blocking) and is refused.
int OpenPlainOrFail(const Where& at, int flags) {
  Descriptor fd(OpenOrFail(at, flags | O_NONBLOCK));
  struct stat st {};
  // Asked of the open descriptor, not of the path, so the file checked is the file used.
  if (::fstat(fd.get(), &st) != 0) Fail(errno, at);
  if (!S_ISREG(st.st_mode)) ThrowFaultOn(fault::kPathFileAccess, at.path, at.step);
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  // Handed over only after the checks; a throw before this closes it.
  return fd.Release();
}

// A file system that cannot sync (EINVAL) is taken at its word. The file
// is named in the count of syncs.
void SyncOrFail(FileFaults* faults, const Descriptor& fd, const Where& at) {
  if (faults) faults->BeforeSync(at.path);
  if (::fsync(fd.get()) != 0 && errno != EINVAL) Fail(errno, at);
}

// A folder's entries synced; a folder that cannot be synced still holds them.
void SyncOpenFolder(FileFaults* faults, const Descriptor& folder, const std::string& path) {
  if (faults) faults->BeforeSync(path);
  ::fsync(folder.get());
}

// A folder that new names go into, open for its sync; one that cannot be read
// is only found, and its entries are then left to the host.
int OpenFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The O_PATH handle still serves openat and renameat. fsync fails on it, which SyncOpenFolder
  // ignores.
  return fd >= 0 ? fd : ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

void SyncDirectory(const Drives& drives, const std::string& dir) {
  const Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsOpen()) return;  // nothing to sync on a file system without directory handles
  SyncOpenFolder(drives.faults, fd, dir);
}

// A new file's whole content written, synced and closed.
void WriteAndSync(FileFaults* faults, Descriptor& fd, const Where& at, const std::string& content) {
  // One change for the seam, however many writes the host needs; the sync below counts as another.
  Touch(faults, at.path, at.step);
  WriteFully(fd, content.data(), content.size(), -1, at);
  // Synced while still open and before any rename by the caller, so the final name cannot come to
  // stand for content that is not yet on the disk.
  SyncOrFail(faults, fd, at);
  CloseOrFail(fd, at);
}

// Reads until the host returns 0 and not up to a size asked beforehand, so a file that grows
// meanwhile is no trouble.
std::string ReadAll(const Descriptor& fd, const Where& at) {
  std::string text;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno, at);
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  return text;
}

// Up to `size` bytes at `offset` into `data`; fewer only at the file's end.
size_t ReadAt(int fd, char* data, size_t size, off_t offset, const std::string& path) {
  size_t got = 0;
  while (got < size) {
    // pread leaves the descriptor's position alone. Asking for 512 bytes at 1024 of a 1300-byte
    // file gives 276, then 0 ends the loop.
    ssize_t n = ::pread(fd, data + got, size - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, Missing::kFile, path, FileStep::kRead);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

}  // namespace

// True only for a plain file that can be opened for reading; a folder, a link or a file without
// read permission gives false, never a fault.
bool FileExists(const Drives& drives, const std::string& name) {
  std::string host;
  bool parentExists;
  // An empty name would resolve to the current directory.
  if (name.empty() || !drives.Resolve(name, host, parentExists)) return false;
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // O_NONBLOCK, in case a pipe has taken the name since lstat.
  int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | kOpenFlags);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

void DeleteFile(const Drives& drives, const std::string& name) {
  const Where at = PathOf(drives, name, FileStep::kRemove);
  drives.ForgetNames();
  Touch(drives.faults, at.path, at.step);
  // unlink takes away a link itself, not what it leads to.
  if (::unlink(at.path.c_str()) != 0) Fail(errno, at);
}

void DeleteFilesEndingIn(const Drives& drives, const std::string& suffix) {
  const std::string dir = PathOf(drives, ".", FileStep::kRead).path;
  DIR* d = ::opendir(dir.c_str());
  if (!d) ThrowErrno(errno, Missing::kFolder, dir, FileStep::kRead);
  // Names are gathered and the folder closed before the first unlink, since a listing that changes
  // while it is read may or may not show the changed entries.
  std::vector<std::string> doomed;
  while (dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (EndsWithIgnoringCase(entry, suffix)) doomed.push_back(dir + "/" + entry);
  }
  ::closedir(d);
  drives.ForgetNames();
  for (const auto& path : doomed) {
    struct stat st {};
    // Folders are passed over, and so is an entry that has gone meanwhile. A failure further on
    // leaves the earlier files deleted.
    if (::lstat(path.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) continue;
    Touch(drives.faults, path, FileStep::kRemove);
    if (::unlink(path.c_str()) != 0) ThrowErrno(errno, Missing::kFile, path, FileStep::kRemove);
  }
}

uint64_t FreeBytes(const Drives& drives, const std::string& dosPath) {
  const std::string host = PathOf(drives, dosPath, FileStep::kUse).path;
  if (drives.FreeBytesProbe) return drives.FreeBytesProbe(host);
  struct statvfs vfs {};
  if (::statvfs(host.c_str(), &vfs) != 0) ThrowErrno(errno, Missing::kFolder, host);
  // Blocks open to ordinary users times the unit they are counted in: 1000 of 4096 bytes give
  // 4096000. Widened first so that the product is made in 64 bits.
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

uint64_t BlockSize(const Drives& drives, const std::string& dosPath) {
  const std::string host = PathOf(drives, dosPath, FileStep::kUse).path;
  struct statvfs vfs {};
  if (::statvfs(host.c_str(), &vfs) != 0) ThrowErrno(errno, Missing::kFolder, host);
  // Never 0, even if the host reports no size.
  return vfs.f_bsize > 0 ? vfs.f_bsize : 512;
}

// Keeps a pointer to `drives`, which must outlive the file and any file moved from it.
RecordFile::RecordFile(const Drives& drives, const std::string& name, int recordLength, IfMissing missing)
    : length_(recordLength), drives_(&drives), faults_(drives.faults) {
  Where at = PathOf(drives, name, FileStep::kOpen);
  path_ = at.path;
  fd_ = ::open(path_.c_str(), O_RDWR | kOpenFlags);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A read-only file still reads; writing it then reports the fault.
    fd_ = ::open(path_.c_str(), O_RDONLY | kOpenFlags);
  }
  // O_EXCL is not used, so a file another program makes in between is opened and not refused. From
  // here on the step is a write, and so is what a fault reports.
  if (fd_ < 0 && errno == ENOENT && missing == kCreate) {
    drives.ForgetNames();
    Touch(faults_, path_, FileStep::kWrite);
    at.step = FileStep::kWrite;
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
  }
  if (fd_ < 0) Fail(errno, at);
}

// Never creates: a missing file is a fault. A later Write is refused by the host and reported as
// permission denied.
RecordFile RecordFile::ForReading(const Drives& drives, const std::string& name, int recordLength) {
  const Where at = PathOf(drives, name, FileStep::kOpen);
  RecordFile file;
  file.length_ = recordLength;
  file.drives_ = &drives;
  file.faults_ = drives.faults;
  file.path_ = at.path;
  file.fd_ = ::open(at.path.c_str(), O_RDONLY | kOpenFlags);
  if (file.fd_ < 0) Fail(errno, at);
  return file;
}

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_),
      length_(other.length_),
      path_(std::move(other.path_)),
      drives_(other.drives_),
      faults_(other.faults_) {
  // Without this both objects would close the same descriptor.
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // Moving a file onto itself would otherwise close it.
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    length_ = other.length_;
    path_ = std::move(other.path_);
    drives_ = other.drives_;
    faults_ = other.faults_;
    other.fd_ = -1;
  }
  return *this;
}

void RecordFile::Close() {
  // May be called more than once; an error of the close is dropped, as the writes report their
  // own.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Returns how many bytes the file really held, while `bytes` has the full record length in any
// case. Records count from 1: with a length of 128, record 3 begins at byte 256.
size_t RecordFile::ReadInto(int64_t record, std::string& bytes) const {
  if (fd_ < 0) throw RuntimeFault{fault::kBadFileNumber};
  if (record < 1) throw RuntimeFault{fault::kBadRecordNumber};
  bytes.assign(static_cast<size_t>(length_), '\0');  // past the end: the rest stays zero
  return ReadAt(fd_, bytes.data(), bytes.size(), static_cast<off_t>(record - 1) * length_, path_);
}

std::string RecordFile::Head(size_t most) const {
  if (fd_ < 0) throw RuntimeFault{fault::kBadFileNumber};
  std::string bytes(most, '\0');
  // Cut to what was there, so a short file gives a short string and not zeros.
  bytes.resize(ReadAt(fd_, bytes.data(), most, 0, path_));
  return bytes;
}

std::string RecordFile::Read(int64_t record) const {
  std::string bytes;
  // The count is dropped: a record past the end looks like one of zeros. ReadWhole tells them
  // apart.
  ReadInto(record, bytes);
  return bytes;
}

bool RecordFile::ReadWhole(int64_t record, std::string& bytes) const {
  return ReadInto(record, bytes) == static_cast<size_t>(length_);
}

void RecordFile::Write(int64_t record, const std::string& bytes) {
  if (fd_ < 0) throw RuntimeFault{fault::kBadFileNumber};
  if (record < 1) throw RuntimeFault{fault::kBadRecordNumber};
  std::string whole = bytes;
  // Exactly one record is written: with a length of 8, three bytes gain five zeros and ten lose
  // their last two. Nothing of the old record is left behind.
  whole.resize(static_cast<size_t>(length_), '\0');
  off_t offset = static_cast<off_t>(record - 1) * length_;
  if (drives_) drives_->ForgetNames();  // what was read of the file before is old
  Touch(faults_, path_, FileStep::kWrite);
  size_t put = 0;
  while (put < whole.size()) {
    ssize_t n = ::pwrite(fd_, whole.data() + put, whole.size() - put, offset + static_cast<off_t>(put));
    if (n < 0) {
      if (errno == EINTR) continue;
      // A closed file was refused above, so EBADF here means a descriptor opened for reading only,
      // which the user should see as a lack of permission.
      ThrowErrno(errno == EBADF ? EACCES : errno, Missing::kFile, path_, FileStep::kWrite);
    }
    put += static_cast<size_t>(n);
  }
}

int64_t RecordFile::Length() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) throw RuntimeFault{fault::kBadFileNumber};
  // In bytes, not records.
  return st.st_size;
}

// Takes LF and CR LF alike: "a\r\n\r\nb" gives "a", "" and "b". A CR elsewhere in a line stays.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // Only a last line without its line end is left here; a text ending in a newline gains no empty
  // line.
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ReadTextFile(const Drives& drives, const std::string& name) {
  const Where at = PathOf(drives, name, FileStep::kRead);
  Descriptor fd(OpenOrFail(at, O_RDONLY));
  return SplitLines(ReadAll(fd, at));
}

// The old file goes before the new one is written and nothing is synced, so a failure can leave
// neither whole. ReplaceDurably is the way for content that must survive one.
void WriteTextFile(const Drives& drives, const std::string& name, const std::vector<std::string>& lines) {
  const Where at = PathOf(drives, name, FileStep::kWrite);
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  drives.ForgetNames();
  // Whatever stood under that name (a link included) goes; a new file takes its place.
  struct stat st {};
  // A folder is left standing, and the O_EXCL open below then fails on it.
  if (::lstat(at.path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    Touch(drives.faults, at.path, at.step);
    if (::unlink(at.path.c_str()) != 0) Fail(errno, at);
  }
  Touch(drives.faults, at.path, at.step);
  Descriptor fd(OpenOrFail(at, O_WRONLY | O_CREAT | O_EXCL));
  WriteFully(fd, text.data(), text.size(), -1, at);
  CloseOrFail(fd, at);
}

namespace hostfile {

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".".
std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// With no slash, npos + 1 wraps to 0 and the whole path is the name.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool Read(const std::string& path, std::string& content) {
  // False means only that nothing is there, and `content` is then untouched; whatever else goes
  // wrong is thrown.
  if (!Exists(path)) return false;
  const Where at = HostWhere(path, FileStep::kRead);
  Descriptor fd(OpenPlainOrFail(at, O_RDONLY));
  content = ReadAll(fd, at);
  return true;
}

bool Exists(const std::string& path) {
  struct stat st {};
  // A link counts even when its target is missing, so callers see that the name is taken.
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsPlainFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Changes the file in place: bytes outside the ranges stay, and a failure midway leaves the
// earlier ranges written. Two ranges make four changes for the seam (open, two writes, truncate),
// and Sync::kNow a fifth.
void WriteRanges(const Drives& drives, const std::string& path,
                 const std::vector<std::pair<int64_t, std::string>>& ranges, int64_t size, Sync sync) {
  const Where at = HostWhere(path, FileStep::kWrite);
  drives.ForgetNames();
  Touch(drives.faults, at.path, at.step);
  Descriptor fd(OpenPlainOrFail(at, O_WRONLY | O_CREAT));
  for (const auto& [offset, bytes] : ranges) {
    Touch(drives.faults, at.path, at.step);
    WriteFully(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset), at);
  }
  Touch(drives.faults, at.path, at.step);
  // Comes last, so `size` decides: a longer file is cut, ranges beyond it included, and a shorter
  // one is filled up with zeros.
  if (::ftruncate(fd.get(), static_cast<off_t>(size)) != 0) Fail(errno, at);
  if (sync == Sync::kNow) SyncOrFail(drives.faults, fd, at);
  CloseOrFail(fd, at);
}

void Remove(const Drives& drives, const std::string& path, Sync folder) {
  if (!Exists(path)) return;
  drives.ForgetNames();
  Touch(drives.faults, path, FileStep::kRemove);
  // ENOENT means another program removed it first, which is the result wanted.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, HostWhere(path, FileStep::kRemove));
  if (folder == Sync::kNow) SyncDirectory(drives, DirectoryOf(path));
}

// `file` must be open for writing on `aside` in `folder`. The content is synced before the rename,
// and the rename swaps the name in one step, so after a crash `name` leads to the old content or
// the new, not to a part. Without Sync::kNow the rename itself may still be lost; SyncFolder can
// settle it later.
void PutInPlace(FileFaults* faults, const Descriptor& folder, const std::string& folderPath, Descriptor& file,
                const std::string& aside, const std::string& name, const std::string& content, Sync folderSync) {
  WriteAndSync(faults, file, Where{Joined(folderPath, aside), FileStep::kWrite, true}, content);
  Touch(faults, Joined(folderPath, name), FileStep::kWrite);
  // Both names are looked up from the open folder, so they stay in the same one even if its path
  // changes meanwhile.
  if (::renameat(folder.get(), aside.c_str(), folder.get(), name.c_str()) != 0)
    Fail(errno, Where{Joined(folderPath, name), FileStep::kWrite, true});
  if (folderSync == Sync::kNow) SyncOpenFolder(faults, folder, folderPath);
}

void WriteAll(const Descriptor& fd, const std::string& bytes) {
  // No path is known here, so a fault gives its reason alone.
  WriteFully(fd, bytes.data(), bytes.size(), -1, Where{"", FileStep::kWrite, true});
}

// For mgmt.dat the new content is built in mgmt.dat~ beside it, because a rename works only within
// one file system. If a step before the rename fails, the old file is untouched and the one aside
// may remain.
void ReplaceDurably(const Drives& drives, const std::string& path, const std::string& content, Sync folderSync) {
  const Where at = HostWhere(path, FileStep::kWrite);
  const std::string dir = DirectoryOf(path), name = BaseName(path), aside = name + "~";
  drives.ForgetNames();
  // One left by an earlier failure would make the O_EXCL open below fail.
  Remove(drives, path + "~", folderSync);
  Touch(drives.faults, at.path, at.step);
  const Descriptor folder(OpenFolder(dir));
  if (!folder.IsOpen()) Fail(errno, at);
  Descriptor file(::openat(folder.get(), aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0644));
  if (!file.IsOpen()) Fail(errno, at);
  PutInPlace(drives.faults, folder, dir, file, aside, name, content, folderSync);
}

// Refuses a name already taken, even by a link. The content is synced but not the folder, so the
// new name is durable only after SyncFolder.
void WriteNew(const Drives& drives, const std::string& path, const std::string& content) {
  const Where at = HostWhere(path, FileStep::kWrite);
  drives.ForgetNames();
  Touch(drives.faults, at.path, at.step);
  Descriptor fd(OpenOrFail(at, O_WRONLY | O_CREAT | O_EXCL));
  WriteAndSync(drives.faults, fd, at, content);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  // A link to a folder is not a folder here, which keeps RemoveTree from going through it.
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void MakeFolder(const Drives& drives, const std::string& path) {
  drives.ForgetNames();
  Touch(drives.faults, path, FileStep::kMakeFolder);
  // Makes one level only; a missing parent or a name already taken is a fault.
  if (::mkdir(path.c_str(), 0755) != 0) Fail(errno, HostWhere(path, FileStep::kMakeFolder));
}

// In the host's order, unsorted, hidden names included.
std::vector<std::string> FolderEntries(const std::string& path) {
  DIR* d = ::opendir(path.c_str());
  if (!d) ThrowErrno(errno, Missing::kFolder, path, FileStep::kRead);
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  return names;
}

void RemoveFolder(const Drives& drives, const std::string& path) {
  if (!Exists(path)) return;
  drives.ForgetNames();
  Touch(drives.faults, path, FileStep::kRemove);
  // rmdir takes only an empty folder; RemoveTree empties it first.
  if (::rmdir(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno, Missing::kFile, path, FileStep::kRemove);
  SyncDirectory(drives, DirectoryOf(path));
}

void Rename(const Drives& drives, const std::string& from, const std::string& to, Sync folder) {
  drives.ForgetNames();
  Touch(drives.faults, to, FileStep::kRename);
  // A plain file already named `to` is replaced. Faults name `to`, and the sync covers the folder
  // of `to` alone.
  if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno(errno, Missing::kFile, to, FileStep::kRename);
  if (folder == Sync::kNow) SyncDirectory(drives, DirectoryOf(to));
}

void RenameFolder(const Drives& drives, const std::string& from, const std::string& to, Sync folder) {
  // rename would quietly replace an empty folder, so any entry of that name is refused first.
  if (Exists(to)) ThrowFaultOn(fault::kFileExists, to, FileStep::kRename);
  Rename(drives, from, to, folder);
}

void SyncFolder(const Drives& drives, const std::string& path) { SyncDirectory(drives, path); }

void RemoveTree(const Drives& drives, const std::string& path) {
  if (!Exists(path)) return;
  // Files and links go by Remove; a link's target is not touched.
  if (!IsFolder(path)) return Remove(drives, path);
  // Contents go first, as rmdir needs. FolderEntries has closed the folder by then, so deep trees
  // do not pile up open descriptors.
  for (const std::string& name : FolderEntries(path)) RemoveTree(drives, path + "/" + name);
  RemoveFolder(drives, path);
}

}  // namespace hostfile
