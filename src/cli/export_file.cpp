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
#include "platform/descriptor.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/visible_text.h"
#include "store/league_files.h"

namespace {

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

// True when the folder `folderPath` is `tree` or lies below it, however either
// is reached (links, "..").
bool Within(const std::string& folderPath, const std::string& tree) {
  struct stat owned {};
  char real[PATH_MAX];
  if (::stat(tree.c_str(), &owned) != 0 || !::realpath(folderPath.c_str(), real)) return false;
  for (std::string at = real;; at = hostfile::DirectoryOf(at)) {
    struct stat st {};
    if (::stat(at.c_str(), &st) == 0 && st.st_dev == owned.st_dev && st.st_ino == owned.st_ino) return true;
    if (at == "/" || at.empty()) return false;
  }
}

// A device or a pipe takes the text as a shell's redirection gives it, links
// (/dev/stdout) followed; false when `path` is a regular file by then, which
// is never written in place.
bool WroteInPlace(const std::string& path, const std::string& text, const Target& target) {
  Descriptor out(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (!out.IsOpen()) target.FailErrno(errno);
  struct stat st {};
  if (::fstat(out.get(), &st) != 0) target.FailErrno(errno);
  if (S_ISREG(st.st_mode)) return false;
  try {
    hostfile::WriteAll(out, text);
  } catch (const RuntimeFault& f) {
    target.FailErrno(f.hostError);
  }
  if (!out.Close()) target.FailErrno(errno);
  return true;
}

// A name of its own beside the file: created here and now, never through a link.
std::string NewAside(const Descriptor& folder, Descriptor& aside, const Target& target) {
  std::random_device seed;
  std::mt19937_64 random((static_cast<uint64_t>(seed()) << 32) ^ seed() ^ static_cast<uint64_t>(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[40];
    std::snprintf(name, sizeof name, ".brantor-%016llx.part", static_cast<unsigned long long>(random()));
    aside.Reset(::openat(folder.get(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (aside.IsOpen()) return name;
    if (errno != EEXIST) target.FailErrno(errno);
  }
  target.FailErrno(EEXIST);
}

// The same durable steps as the league's record of a change; an aside left
// by a failure is taken away.
void Replace(const Descriptor& folder, const std::string& folderPath, const std::string& name, const struct stat* old,
             const std::string& text, const Target& target) {
  Descriptor aside;
  const std::string asideName = NewAside(folder, aside, target);
  int error = 0;
  // The new file keeps the permissions of the one it replaces.
  if (old && ::fchmod(aside.get(), old->st_mode & 07777) != 0) {
    error = errno;
  } else {
    try {
      hostfile::PutInPlace(nullptr, folder, folderPath, aside, asideName, name, text);
    } catch (const RuntimeFault& f) {
      error = f.hostError;
    }
  }
  if (error == 0) return;
  ::unlinkat(folder.get(), asideName.c_str(), 0);
  target.FailErrno(error);
}

}  // namespace

void WriteExportFile(const std::string& path, const std::string& shown, const std::string& text,
                     const OwnedFolders& league) {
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

  const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) target.FailErrno(errno);
  struct stat folderStat {};
  if (::fstat(folder.get(), &folderStat) != 0) target.FailErrno(errno);
  for (const std::string& named : league.named)
    if (SameFile(folderStat, named) && IsLeagueFileName(name))
      target.Fail("the league keeps a file of that name there; name another file");
  for (const std::string& whole : league.whole)
    if (Within(folderPath, whole)) target.Fail("lies in a folder of the league's own; name a file outside it");

  const bool exists = ::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) target.FailErrno(errno);
  if (!exists || S_ISREG(st.st_mode)) return Replace(folder, folderPath, name, exists ? &st : nullptr, text, target);
  if (S_ISDIR(st.st_mode)) target.Fail("is a folder; name a file in it");
  target.Fail("was changed while it was written; nothing was written");
}
