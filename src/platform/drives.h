// DOS drive letters and backslash paths on the host: each letter maps to a
// host folder, each drive keeps its own current directory, path components
// are matched to existing entries without regard to case, and no path leaves
// its drive's root: ".." never climbs above it and a folder that is a
// symbolic link is not followed.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/file_faults.h"
#include "platform/text.h"

class Drives {
 public:
  // Maps `letter` to the host folder `hostRoot` (made absolute).
  void Map(char letter, const std::string& hostRoot);
  bool IsValid(char letter) const;

  char Current() const { return current_; }
  // Makes `letter` the current drive; an unmapped letter is ignored.
  void Select(char letter);

  // "C:\" for the root, "C:\SEASON\WEEK" below it, empty for an invalid drive.
  std::string CurrentDirectory(char letter) const;
  // 0 on success, else the error number (76 path not found).
  int ChangeDirectory(const std::string& dosPath);

  // The host path of a DOS name (drive letter optional, relative to that
  // drive's current directory). Components that exist take the host's
  // spelling; missing ones keep the spelling given. Throws RuntimeFault 76
  // for an unmapped drive.
  std::string HostPath(const std::string& dosName) const;
  // False for an unmapped drive, a name that climbs above the root or one
  // that passes through a linked folder.
  bool Resolve(const std::string& dosName, std::string& hostPath, bool& parentExists) const;
  // True when the way to `dosName` meets a symbolic link (which is never
  // followed), so that a refusal can say so.
  bool MeetsLink(const std::string& dosName) const;

  // A name is resolved once per operation: Resolve keeps what the walk
  // through the folders found, for the same name from the same current
  // directory. The file layer forgets it all at every change it makes to a
  // folder's content (a file made, deleted or renamed, a folder made or
  // removed), and so does the start of each operation (a key read, a
  // change opened; a verb run has drives of its own), so a file made by
  // another program between two operations is found.
  void ForgetNames() const {
    resolved_.clear();
    ++epoch_;
  }
  // Each forgetting begins a new epoch: what was read of a file in one
  // stands until it ends (a write through the file layer ends it too).
  uint64_t Epoch() const { return epoch_; }

  // Free bytes of the file system holding a host path; statvfs unless a
  // test sets its own.
  uint64_t (*FreeBytesProbe)(const std::string& hostPath) = nullptr;
  // The file layer's test seam (none in the program).
  FileFaults* faults = nullptr;

 private:
  struct Drive {
    std::string root;              // host folder, no trailing slash
    std::vector<std::string> cwd;  // components below the root, host spelling
  };
  bool Walk(const std::string& dosName, char& letter, std::vector<std::string>& parts, bool& allExist,
            bool lastMayBeLink, bool* linked = nullptr) const;

  // What Resolve found of a name, by ResolvedKey.
  struct Resolution {
    bool valid = false;
    std::string hostPath;
    bool parentExists = false;
  };
  std::string ResolvedKey(const std::string& dosName) const;
  Resolution Walked(const std::string& dosName) const;

  std::map<char, Drive> drives_;
  char current_ = 'C';
  mutable std::unordered_map<std::string, Resolution> resolved_;
  mutable uint64_t epoch_ = 0;
};
