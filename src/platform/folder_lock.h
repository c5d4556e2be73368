// An advisory lock on a folder, held for as long as the object (and the
// process) lives: a killed program never leaves it behind.
#pragma once
#include <string>

class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when another process holds the folder.
  bool Held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};
