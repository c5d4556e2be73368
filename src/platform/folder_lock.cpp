/*
 * Locks the folder through its own open descriptor, so the lock needs no file in it and ends when
 * the descriptor closes.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// LOCK_NB makes a conflicting lock fail at once instead of waiting.
int Operation(FolderLock::Mode mode) { return (mode == FolderLock::kShared ? LOCK_SH : LOCK_EX) | LOCK_NB; }

}  // namespace

FolderLock::FolderLock(const std::string& folder, Mode mode) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) openError_ = errno;
  held_ = fd_ >= 0 && ::flock(fd_, Operation(mode)) == 0;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing gives the lock back
}

bool FolderLock::Change(Mode mode) {
  held_ = fd_ >= 0 && ::flock(fd_, Operation(mode)) == 0;
  return held_;
}

bool FolderLock::Is(const std::string& path) const {
  struct stat mine {};
  struct stat other {};
  // Device and inode together identify the folder; stat follows links, so a link to it matches.
  return fd_ >= 0 && ::fstat(fd_, &mine) == 0 && ::stat(path.c_str(), &other) == 0 && mine.st_dev == other.st_dev &&
         mine.st_ino == other.st_ino;
}
