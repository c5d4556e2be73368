#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/faults.h"

void FileFaults::Before() {
  if (dead) throw SimulatedKill{};
  if (++count != failAt) return;
  if (kill) {
    dead = true;
    throw SimulatedKill{};
  }
  ThrowErrno(error);
}

void FileFaults::BeforeSync(const std::string& path) {
  Before();
  syncs.push_back({count, path});
}

namespace {

constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW;

void Touch(FileFaults* faults) {
  if (faults) faults->Before();
}

std::string PathOf(const Drives& drives, const std::string& name, bool& parentExists) {
  std::string host;
  if (!drives.Resolve(name, host, parentExists)) throw RuntimeFault{fault::kPathNotFound};
  return host;
}

std::string PathOf(const Drives& drives, const std::string& name) {
  bool parentExists;
  return PathOf(drives, name, parentExists);
}

[[noreturn]] void Fail(int err, bool parentExists) { ThrowErrno(err, !parentExists); }

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool ParentExists(const std::string& path) {
  struct stat st {};
  return ::stat(DirectoryOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An open descriptor, closed on every way out (a failed write, a stop at
// the test seam) unless it is closed on purpose first.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor over: it is no longer closed here.
  int Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes it, reporting a failure (a late write error shows up here).
  void CloseOrFail(bool parentExists) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno, parentExists);
  }

 private:
  int fd_;
};

void WriteFully(const Descriptor& fd, const char* data, size_t size, off_t offset, bool parentExists) {
  while (size > 0) {
    ssize_t n = offset < 0 ? ::write(fd.get(), data, size) : ::pwrite(fd.get(), data, size, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno, parentExists);
    }
    data += n;
    size -= static_cast<size_t>(n);
    if (offset >= 0) offset += n;
  }
}

int OpenOrFail(const std::string& path, int flags, bool parentExists) {
  int fd = ::open(path.c_str(), flags | kOpenFlags, 0644);
  if (fd < 0) Fail(errno, parentExists);
  return fd;
}

// A league file is a plain file: a pipe or a device of that name is never
// waited on (it is opened without blocking) and is refused.
int OpenPlainOrFail(const std::string& path, int flags, bool parentExists) {
  Descriptor fd(OpenOrFail(path, flags | O_NONBLOCK, parentExists));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) Fail(errno, parentExists);
  if (!S_ISREG(st.st_mode)) throw RuntimeFault{fault::kPathFileAccess};
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return fd.Release();
}

void SyncOrFail(const Drives& drives, const Descriptor& fd, const std::string& path, bool parentExists) {
  if (drives.faults) drives.faults->BeforeSync(path);
  if (::fsync(fd.get()) != 0 && errno != EINVAL) Fail(errno, parentExists);
}

void SyncDirectory(const Drives& drives, const std::string& dir) {
  int handle = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;  // nothing to sync on a file system without directory handles
  Descriptor fd(handle);
  if (drives.faults) drives.faults->BeforeSync(dir);
  ::fsync(fd.get());
}

std::string ReadAll(const Descriptor& fd, bool parentExists) {
  std::string text;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno, parentExists);
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  return text;
}

}  // namespace

bool FileExists(const Drives& drives, const std::string& name) {
  std::string host;
  bool parentExists;
  if (name.empty() || !drives.Resolve(name, host, parentExists)) return false;
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | kOpenFlags);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

int64_t FileLength(const Drives& drives, const std::string& name) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0) Fail(errno, parentExists);
  return st.st_size;
}

void DeleteFile(const Drives& drives, const std::string& name) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  Touch(drives.faults);
  if (::unlink(host.c_str()) != 0) Fail(errno, parentExists);
}

void RenameFile(const Drives& drives, const std::string& from, const std::string& to) {
  bool parentExists;
  std::string source = PathOf(drives, from, parentExists);
  std::string target = PathOf(drives, to);
  if (::access(target.c_str(), F_OK) == 0) throw RuntimeFault{fault::kFileExists};
  Touch(drives.faults);
  if (::rename(source.c_str(), target.c_str()) != 0) Fail(errno, parentExists);
}

void DeleteFilesEndingIn(const Drives& drives, const std::string& suffix) {
  std::string dir = PathOf(drives, ".");
  DIR* d = ::opendir(dir.c_str());
  if (!d) ThrowErrno(errno, true);
  std::vector<std::string> doomed;
  while (dirent* e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (entry.size() < suffix.size()) continue;
    bool match = true;
    for (size_t i = 0; i < suffix.size() && match; ++i)
      match = UpperLetter(entry[entry.size() - suffix.size() + i]) == UpperLetter(suffix[i]);
    if (match) doomed.push_back(dir + "/" + entry);
  }
  ::closedir(d);
  for (const auto& path : doomed) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) continue;
    Touch(drives.faults);
    if (::unlink(path.c_str()) != 0) ThrowErrno(errno);
  }
}

uint64_t FreeBytes(const Drives& drives, const std::string& dosPath) {
  std::string host = PathOf(drives, dosPath);
  if (drives.FreeBytesProbe) return drives.FreeBytesProbe(host);
  struct statvfs vfs {};
  if (::statvfs(host.c_str(), &vfs) != 0) ThrowErrno(errno, true);
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

uint64_t BlockSize(const Drives& drives, const std::string& dosPath) {
  std::string host = PathOf(drives, dosPath);
  struct statvfs vfs {};
  if (::statvfs(host.c_str(), &vfs) != 0) ThrowErrno(errno, true);
  return vfs.f_bsize > 0 ? vfs.f_bsize : 512;
}

RecordFile::RecordFile(const Drives& drives, const std::string& name, int recordLength, bool create)
    : length_(recordLength), faults_(drives.faults) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  fd_ = ::open(host.c_str(), O_RDWR | kOpenFlags);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A read-only file still reads; writing it then reports the fault.
    fd_ = ::open(host.c_str(), O_RDONLY | kOpenFlags);
  }
  if (fd_ < 0 && errno == ENOENT && create) {
    Touch(faults_);
    fd_ = ::open(host.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
  }
  if (fd_ < 0) Fail(errno, parentExists);
}

RecordFile RecordFile::ForReading(const Drives& drives, const std::string& name, int recordLength) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  RecordFile file;
  file.length_ = recordLength;
  file.faults_ = drives.faults;
  file.fd_ = ::open(host.c_str(), O_RDONLY | kOpenFlags);
  if (file.fd_ < 0) Fail(errno, parentExists);
  return file;
}

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept : fd_(other.fd_), length_(other.length_), faults_(other.faults_) {
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    length_ = other.length_;
    faults_ = other.faults_;
    other.fd_ = -1;
  }
  return *this;
}

void RecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string RecordFile::Read(int64_t record) const {
  if (fd_ < 0) throw RuntimeFault{fault::kBadFileNumber};
  if (record < 1) throw RuntimeFault{fault::kBadRecordNumber};
  std::string bytes(static_cast<size_t>(length_), '\0');
  off_t offset = static_cast<off_t>(record - 1) * length_;
  size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    if (n == 0) break;  // past the end: the rest stays zero
    got += static_cast<size_t>(n);
  }
  return bytes;
}

bool RecordFile::Has(int64_t record) const { return record >= 1 && Length() >= record * length_; }

void RecordFile::Write(int64_t record, const std::string& bytes) {
  if (fd_ < 0) throw RuntimeFault{fault::kBadFileNumber};
  if (record < 1) throw RuntimeFault{fault::kBadRecordNumber};
  std::string whole = bytes;
  whole.resize(static_cast<size_t>(length_), '\0');
  off_t offset = static_cast<off_t>(record - 1) * length_;
  Touch(faults_);
  size_t put = 0;
  while (put < whole.size()) {
    ssize_t n = ::pwrite(fd_, whole.data() + put, whole.size() - put, offset + static_cast<off_t>(put));
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno == EBADF ? EACCES : errno);
    }
    put += static_cast<size_t>(n);
  }
}

int64_t RecordFile::Length() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) throw RuntimeFault{fault::kBadFileNumber};
  return st.st_size;
}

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
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ReadTextFile(const Drives& drives, const std::string& name) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  Descriptor fd(OpenOrFail(host, O_RDONLY, parentExists));
  return SplitLines(ReadAll(fd, parentExists));
}

void WriteTextFile(const Drives& drives, const std::string& name, const std::vector<std::string>& lines) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  // Whatever stood under that name (a link included) goes; a new file takes its place.
  struct stat st {};
  if (::lstat(host.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    Touch(drives.faults);
    if (::unlink(host.c_str()) != 0) Fail(errno, parentExists);
  }
  Touch(drives.faults);
  Descriptor fd(OpenOrFail(host, O_WRONLY | O_CREAT | O_EXCL, parentExists));
  WriteFully(fd, text.data(), text.size(), -1, parentExists);
  fd.CloseOrFail(parentExists);
}

void AppendTextLine(const Drives& drives, const std::string& name, const std::string& line) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  std::string text = line + "\r\n";
  Touch(drives.faults);
  Descriptor fd(OpenOrFail(host, O_WRONLY | O_CREAT | O_APPEND, parentExists));
  WriteFully(fd, text.data(), text.size(), -1, parentExists);
  fd.CloseOrFail(parentExists);
}

namespace hostfile {

bool Read(const std::string& path, std::string& content) {
  if (!Exists(path)) return false;
  Descriptor fd(OpenPlainOrFail(path, O_RDONLY, ParentExists(path)));
  content = ReadAll(fd, true);
  return true;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void WriteRanges(const Drives& drives, const std::string& path,
                 const std::vector<std::pair<int64_t, std::string>>& ranges, int64_t size, Sync sync) {
  bool parentExists = ParentExists(path);
  Touch(drives.faults);
  Descriptor fd(OpenPlainOrFail(path, O_WRONLY | O_CREAT, parentExists));
  for (const auto& [offset, bytes] : ranges) {
    Touch(drives.faults);
    WriteFully(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset), parentExists);
  }
  Touch(drives.faults);
  if (::ftruncate(fd.get(), static_cast<off_t>(size)) != 0) Fail(errno, parentExists);
  if (sync == Sync::kNow) SyncOrFail(drives, fd, path, parentExists);
  fd.CloseOrFail(parentExists);
}

void Remove(const Drives& drives, const std::string& path, Sync folder) {
  if (!Exists(path)) return;
  Touch(drives.faults);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno, !ParentExists(path));
  if (folder == Sync::kNow) SyncDirectory(drives, DirectoryOf(path));
}

void ReplaceDurably(const Drives& drives, const std::string& path, const std::string& content, Sync folder) {
  bool parentExists = ParentExists(path);
  const std::string aside = path + "~";
  Remove(drives, aside, folder);
  Touch(drives.faults);
  Descriptor fd(OpenOrFail(aside, O_WRONLY | O_CREAT | O_EXCL, parentExists));
  Touch(drives.faults);
  WriteFully(fd, content.data(), content.size(), -1, parentExists);
  SyncOrFail(drives, fd, aside, parentExists);
  fd.CloseOrFail(parentExists);
  Touch(drives.faults);
  if (::rename(aside.c_str(), path.c_str()) != 0) Fail(errno, parentExists);
  if (folder == Sync::kNow) SyncDirectory(drives, DirectoryOf(path));
}

void WriteNew(const Drives& drives, const std::string& path, const std::string& content) {
  bool parentExists = ParentExists(path);
  Touch(drives.faults);
  Descriptor fd(OpenOrFail(path, O_WRONLY | O_CREAT | O_EXCL, parentExists));
  Touch(drives.faults);
  WriteFully(fd, content.data(), content.size(), -1, parentExists);
  SyncOrFail(drives, fd, path, parentExists);
  fd.CloseOrFail(parentExists);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void MakeFolder(const Drives& drives, const std::string& path) {
  Touch(drives.faults);
  if (::mkdir(path.c_str(), 0755) != 0) ThrowErrno(errno, !ParentExists(path));
}

std::vector<std::string> FolderEntries(const std::string& path) {
  DIR* d = ::opendir(path.c_str());
  if (!d) ThrowErrno(errno, true);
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
  Touch(drives.faults);
  if (::rmdir(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno);
  SyncDirectory(drives, DirectoryOf(path));
}

void RenameFolder(const Drives& drives, const std::string& from, const std::string& to, Sync folder) {
  if (Exists(to)) throw RuntimeFault{fault::kFileExists};
  Touch(drives.faults);
  if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno(errno);
  if (folder == Sync::kNow) SyncDirectory(drives, DirectoryOf(to));
}

void SyncFolder(const Drives& drives, const std::string& path) { SyncDirectory(drives, path); }

}  // namespace hostfile
