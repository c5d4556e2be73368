// An advisory lock on a folder, held for as long as the object (and the
// process) lives: a killed program never leaves it behind. Readers share
// it; a writer holds it alone.
#pragma once
#include <string>

class FolderLock {
 public:
  enum Mode { kExclusive, kShared };
  explicit FolderLock(const std::string& folder, Mode mode = kExclusive);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when another process holds the folder against this mode, or when
  // it is no folder that can be opened (then OpenError says why).
  bool Held() const { return held_; }
  // The host's error of opening the folder (ENOENT, ENOTDIR, EACCES ...);
  // 0 when it was opened.
  int OpenError() const { return openError_; }
  // Holds the folder in the other mode; false when another process is in
  // the way, and then nothing is held (the host gives the old lock up first).
  bool Change(Mode mode);
  // True when `path` is this folder on the disk, by whatever name.
  bool Is(const std::string& path) const;

 private:
  int fd_ = -1;
  int openError_ = 0;
  bool held_ = false;
};
