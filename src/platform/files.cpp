#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/faults.h"

namespace {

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

void WriteFully(int fd, const char* data, size_t size, bool parentExists) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      Fail(err, parentExists);
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

int OpenOrFail(const std::string& path, int flags, bool parentExists) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) Fail(errno, parentExists);
  return fd;
}

void WriteWhole(const std::string& path, int flags, const std::string& text, bool parentExists) {
  int fd = OpenOrFail(path, flags, parentExists);
  WriteFully(fd, text.data(), text.size(), parentExists);
  if (::close(fd) != 0) Fail(errno, parentExists);
}

}  // namespace

bool FileExists(const Drives& drives, const std::string& name) {
  std::string host;
  bool parentExists;
  if (name.empty() || !drives.Resolve(name, host, parentExists)) return false;
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

int64_t FileLength(const Drives& drives, const std::string& name) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) Fail(errno, parentExists);
  return st.st_size;
}

void DeleteFile(const Drives& drives, const std::string& name) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  if (::unlink(host.c_str()) != 0) Fail(errno, parentExists);
}

void RenameFile(const Drives& drives, const std::string& from, const std::string& to) {
  bool parentExists;
  std::string source = PathOf(drives, from, parentExists);
  std::string target = PathOf(drives, to);
  if (::access(target.c_str(), F_OK) == 0) throw RuntimeFault{fault::kFileExists};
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
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) != 0)
      ThrowErrno(errno);
  }
}

uint64_t FreeBytes(const Drives& drives, const std::string& dosPath) {
  std::string host = PathOf(drives, dosPath);
  if (drives.FreeBytesProbe) return drives.FreeBytesProbe(host);
  struct statvfs vfs {};
  if (::statvfs(host.c_str(), &vfs) != 0) ThrowErrno(errno, true);
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

RecordFile::RecordFile(const Drives& drives, const std::string& name, int recordLength, bool create)
    : length_(recordLength) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  fd_ = ::open(host.c_str(), O_RDWR | (create ? O_CREAT : 0) | O_CLOEXEC, 0644);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS)) {
    // A read-only file still reads; writing it then reports the fault.
    fd_ = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd_ < 0) Fail(errno, parentExists);
}

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept : fd_(other.fd_), length_(other.length_) {
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    length_ = other.length_;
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
  if (record < 1) throw RuntimeFault{63};  // bad record number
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

void RecordFile::Write(int64_t record, const std::string& bytes) {
  if (fd_ < 0) throw RuntimeFault{fault::kBadFileNumber};
  if (record < 1) throw RuntimeFault{63};
  std::string whole = bytes;
  whole.resize(static_cast<size_t>(length_), '\0');
  off_t offset = static_cast<off_t>(record - 1) * length_;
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

std::vector<std::string> ReadTextFile(const Drives& drives, const std::string& name) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  int fd = OpenOrFail(host, O_RDONLY, parentExists);
  std::string text;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      Fail(err, parentExists);
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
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

void WriteTextFile(const Drives& drives, const std::string& name, const std::vector<std::string>& lines) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  WriteWhole(host, O_WRONLY | O_CREAT | O_TRUNC, text, parentExists);
}

void AppendTextLine(const Drives& drives, const std::string& name, const std::string& line) {
  bool parentExists;
  std::string host = PathOf(drives, name, parentExists);
  WriteWhole(host, O_WRONLY | O_CREAT | O_APPEND, line + "\r\n", parentExists);
}
