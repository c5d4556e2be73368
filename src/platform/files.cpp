#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/descriptor.h"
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

std::string Joined(const std::string& folder, const std::string& name) {
  return (folder == "/" ? "" : folder) + "/" + name;
}

bool ParentExists(const std::string& path) {
  struct stat st {};
  return ::stat(hostfile::DirectoryOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void CloseOrFail(Descriptor& fd, bool parentExists) {
  if (!fd.Close()) Fail(errno, parentExists);
}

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

// A file system that cannot sync (EINVAL) is taken at its word. `path`
// names the file in the count of syncs.
void SyncOrFail(FileFaults* faults, const Descriptor& fd, const std::string& path, bool parentExists) {
  if (faults) faults->BeforeSync(path);
  if (::fsync(fd.get()) != 0 && errno != EINVAL) Fail(errno, parentExists);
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
  return fd >= 0 ? fd : ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

void SyncDirectory(const Drives& drives, const std::string& dir) {
  const Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsOpen()) return;  // nothing to sync on a file system without directory handles
  SyncOpenFolder(drives.faults, fd, dir);
}

// A new file's whole content written, synced and closed.
void WriteAndSync(FileFaults* faults, Descriptor& fd, const std::string& path, const std::string& content,
                  bool parentExists) {
  Touch(faults);
  WriteFully(fd, content.data(), content.size(), -1, parentExists);
  SyncOrFail(faults, fd, path, parentExists);
  CloseOrFail(fd, parentExists);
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

// Up to `size` bytes at `offset` into `data`; fewer only at the file's end.
size_t ReadAt(int fd, char* data, size_t size, off_t offset) {
  size_t got = 0;
  while (got < size) {
    ssize_t n = ::pread(fd, data + got, size - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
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

void DeleteFile(const Drives& drives, const std::string& name) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  drives.ForgetNames();
  Touch(drives.faults);
  if (::unlink(host.c_str()) != 0) Fail(errno, parentExists);
}

void DeleteFilesEndingIn(const Drives& drives, const std::string& suffix) {
  std::string dir = PathOf(drives, ".");
  DIR* d = ::opendir(dir.c_str());
  if (!d) ThrowErrno(errno, true);
  std::vector<std::string> doomed;
  while (dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (EndsWithIgnoringCase(entry, suffix)) doomed.push_back(dir + "/" + entry);
  }
  ::closedir(d);
  drives.ForgetNames();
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
    : length_(recordLength), drives_(&drives), faults_(drives.faults) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  fd_ = ::open(host.c_str(), O_RDWR | kOpenFlags);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A read-only file still reads; writing it then reports the fault.
    fd_ = ::open(host.c_str(), O_RDONLY | kOpenFlags);
  }
  if (fd_ < 0 && errno == ENOENT && create) {
    drives.ForgetNames();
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
  file.drives_ = &drives;
  file.faults_ = drives.faults;
  file.fd_ = ::open(host.c_str(), O_RDONLY | kOpenFlags);
  if (file.fd_ < 0) Fail(errno, parentExists);
  return file;
}

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), length_(other.length_), drives_(other.drives_), faults_(other.faults_) {
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    length_ = other.length_;
    drives_ = other.drives_;
    faults_ = other.faults_;
    other.fd_ = -1;
  }
  return *this;
}

void RecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

size_t RecordFile::ReadInto(int64_t record, std::string& bytes) const {
  if (fd_ < 0) throw RuntimeFault{fault::kBadFileNumber};
  if (record < 1) throw RuntimeFault{fault::kBadRecordNumber};
  bytes.assign(static_cast<size_t>(length_), '\0');  // past the end: the rest stays zero
  return ReadAt(fd_, bytes.data(), bytes.size(), static_cast<off_t>(record - 1) * length_);
}

std::string RecordFile::Head(size_t most) const {
  if (fd_ < 0) throw RuntimeFault{fault::kBadFileNumber};
  std::string bytes(most, '\0');
  bytes.resize(ReadAt(fd_, bytes.data(), most, 0));
  return bytes;
}

std::string RecordFile::Read(int64_t record) const {
  std::string bytes;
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
  whole.resize(static_cast<size_t>(length_), '\0');
  off_t offset = static_cast<off_t>(record - 1) * length_;
  if (drives_) drives_->ForgetNames();  // what was read of the file before is old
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
  drives.ForgetNames();
  // Whatever stood under that name (a link included) goes; a new file takes its place.
  struct stat st {};
  if (::lstat(host.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    Touch(drives.faults);
    if (::unlink(host.c_str()) != 0) Fail(errno, parentExists);
  }
  Touch(drives.faults);
  Descriptor fd(OpenOrFail(host, O_WRONLY | O_CREAT | O_EXCL, parentExists));
  WriteFully(fd, text.data(), text.size(), -1, parentExists);
  CloseOrFail(fd, parentExists);
}

namespace hostfile {

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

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

bool IsPlainFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void WriteRanges(const Drives& drives, const std::string& path,
                 const std::vector<std::pair<int64_t, std::string>>& ranges, int64_t size, Sync sync) {
  bool parentExists = ParentExists(path);
  drives.ForgetNames();
  Touch(drives.faults);
  Descriptor fd(OpenPlainOrFail(path, O_WRONLY | O_CREAT, parentExists));
  for (const auto& [offset, bytes] : ranges) {
    Touch(drives.faults);
    WriteFully(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset), parentExists);
  }
  Touch(drives.faults);
  if (::ftruncate(fd.get(), static_cast<off_t>(size)) != 0) Fail(errno, parentExists);
  if (sync == Sync::kNow) SyncOrFail(drives.faults, fd, path, parentExists);
  CloseOrFail(fd, parentExists);
}

void Remove(const Drives& drives, const std::string& path, Sync folder) {
  if (!Exists(path)) return;
  drives.ForgetNames();
  Touch(drives.faults);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno, !ParentExists(path));
  if (folder == Sync::kNow) SyncDirectory(drives, DirectoryOf(path));
}

void PutInPlace(FileFaults* faults, const Descriptor& folder, const std::string& folderPath, Descriptor& file,
                const std::string& aside, const std::string& name, const std::string& content, Sync folderSync) {
  WriteAndSync(faults, file, Joined(folderPath, aside), content, true);
  Touch(faults);
  if (::renameat(folder.get(), aside.c_str(), folder.get(), name.c_str()) != 0) Fail(errno, true);
  if (folderSync == Sync::kNow) SyncOpenFolder(faults, folder, folderPath);
}

void WriteAll(const Descriptor& fd, const std::string& bytes) { WriteFully(fd, bytes.data(), bytes.size(), -1, true); }

void ReplaceDurably(const Drives& drives, const std::string& path, const std::string& content, Sync folderSync) {
  const bool parentExists = ParentExists(path);
  const std::string dir = DirectoryOf(path), name = BaseName(path), aside = name + "~";
  drives.ForgetNames();
  Remove(drives, path + "~", folderSync);
  Touch(drives.faults);
  const Descriptor folder(OpenFolder(dir));
  if (!folder.IsOpen()) Fail(errno, parentExists);
  Descriptor file(::openat(folder.get(), aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0644));
  if (!file.IsOpen()) Fail(errno, parentExists);
  PutInPlace(drives.faults, folder, dir, file, aside, name, content, folderSync);
}

void WriteNew(const Drives& drives, const std::string& path, const std::string& content) {
  const bool parentExists = ParentExists(path);
  drives.ForgetNames();
  Touch(drives.faults);
  Descriptor fd(OpenOrFail(path, O_WRONLY | O_CREAT | O_EXCL, parentExists));
  WriteAndSync(drives.faults, fd, path, content, parentExists);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void MakeFolder(const Drives& drives, const std::string& path) {
  drives.ForgetNames();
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
  drives.ForgetNames();
  Touch(drives.faults);
  if (::rmdir(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno);
  SyncDirectory(drives, DirectoryOf(path));
}

void Rename(const Drives& drives, const std::string& from, const std::string& to, Sync folder) {
  drives.ForgetNames();
  Touch(drives.faults);
  if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno(errno);
  if (folder == Sync::kNow) SyncDirectory(drives, DirectoryOf(to));
}

void RenameFolder(const Drives& drives, const std::string& from, const std::string& to, Sync folder) {
  if (Exists(to)) throw RuntimeFault{fault::kFileExists};
  Rename(drives, from, to, folder);
}

void SyncFolder(const Drives& drives, const std::string& path) { SyncDirectory(drives, path); }

void RemoveTree(const Drives& drives, const std::string& path) {
  if (!Exists(path)) return;
  if (!IsFolder(path)) return Remove(drives, path);
  for (const std::string& name : FolderEntries(path)) RemoveTree(drives, path + "/" + name);
  RemoveFolder(drives, path);
}

}  // namespace hostfile
