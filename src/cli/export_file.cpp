#include "cli/export_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "cli/verb_league.h"
#include "platform/files.h"
#include "platform/visible_text.h"
#include "store/league_files.h"

namespace {

// Closes a descriptor on every way out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  int Release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

class Target {
 public:
  explicit Target(const std::string& shown) : shown_(Visible(shown)) {}

  [[noreturn]] void Fail(const std::string& why) const { throw VerbError{shown_ + ": " + why}; }
  [[noreturn]] void FailErrno(int err) const { Fail(std::string("cannot be written (") + std::strerror(err) + ")"); }

 private:
  std::string shown_;
};

bool SameFile(const struct stat& a, const std::string& path) {
  struct stat b {};
  return ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void WriteAll(int fd, const std::string& text, const Target& target) {
  for (size_t put = 0; put < text.size();) {
    const ssize_t n = ::write(fd, text.data() + put, text.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) target.FailErrno(errno);
    put += static_cast<size_t>(n);
  }
}

// A device or a pipe takes the text as a shell's redirection gives it, links
// (/dev/stdout) followed; false when `path` is a regular file by then, which
// is never written in place.
bool WroteInPlace(const std::string& path, const std::string& text, const Target& target) {
  Descriptor out{::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC)};
  if (out.fd < 0) target.FailErrno(errno);
  struct stat st {};
  if (::fstat(out.fd, &st) != 0) target.FailErrno(errno);
  if (S_ISREG(st.st_mode)) return false;
  WriteAll(out.fd, text, target);
  if (::close(out.Release()) != 0) target.FailErrno(errno);
  return true;
}

// A name of its own beside the file: created here and now, never through a link.
std::string NewAside(int folder, Descriptor& aside, const Target& target) {
  std::random_device seed;
  std::mt19937_64 random((static_cast<uint64_t>(seed()) << 32) ^ seed() ^ static_cast<uint64_t>(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[40];
    std::snprintf(name, sizeof name, ".brantor-%016llx.part", static_cast<unsigned long long>(random()));
    aside.fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (aside.fd >= 0) return name;
    if (errno != EEXIST) target.FailErrno(errno);
  }
  target.FailErrno(EEXIST);
}

void Replace(int folder, const std::string& name, const struct stat* old, const std::string& text,
             const Target& target) {
  Descriptor aside;
  const std::string asideName = NewAside(folder, aside, target);
  try {
    // The new file keeps the permissions of the one it replaces.
    if (old && ::fchmod(aside.fd, old->st_mode & 07777) != 0) target.FailErrno(errno);
    WriteAll(aside.fd, text, target);
    if (::fsync(aside.fd) != 0) target.FailErrno(errno);
    if (::close(aside.Release()) != 0) target.FailErrno(errno);
    if (::renameat(folder, asideName.c_str(), folder, name.c_str()) != 0) target.FailErrno(errno);
  } catch (...) {
    ::unlinkat(folder, asideName.c_str(), 0);
    throw;
  }
  ::fsync(folder);  // the new name on the disk; a folder that cannot be synced still holds it
}

}  // namespace

void WriteExportFile(const std::string& path, const std::string& shown, const std::string& text,
                     const std::vector<std::string>& leagueFolders) {
  const Target target(shown);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) &&
      WroteInPlace(path, text, target))
    return;
  // Where the name leads: a link is followed to the file it names.
  std::string where = path;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (!::realpath(path.c_str(), real)) target.Fail("is a link to nothing; name the file itself");
    where = real;
  }
  const std::string folderPath = hostfile::DirectoryOf(where), name = hostfile::BaseName(where);
  if (name.empty() || name == "." || name == "..") target.Fail("is a folder; name a file in it");

  Descriptor folder{::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd < 0) target.FailErrno(errno);
  struct stat folderStat {};
  if (::fstat(folder.fd, &folderStat) != 0) target.FailErrno(errno);
  for (const std::string& league : leagueFolders)
    if (SameFile(folderStat, league) && IsLeagueFileName(name))
      target.Fail("the league keeps a file of that name there; name another file");

  const bool exists = ::fstatat(folder.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) target.FailErrno(errno);
  if (!exists || S_ISREG(st.st_mode)) return Replace(folder.fd, name, exists ? &st : nullptr, text, target);
  if (S_ISDIR(st.st_mode)) target.Fail("is a folder; name a file in it");
  target.Fail("was changed while it was written; nothing was written");
}
