// The test seam of the file layer: every change a file operation makes to
// the disk (creating, writing, truncating, syncing, renaming, deleting) is
// counted, and the chosen one fails with a host error or stops the program
// dead, as a kill would.
#pragma once
#include <cerrno>
#include <string>
#include <vector>

#include "platform/faults.h"

// Thrown at the chosen change and at every change after it: the program
// is dead from then on and touches the disk no more.
struct SimulatedKill {};

struct FileFaults {
  int failAt = 0;      // the change that goes wrong, counted from 1; 0 for none
  int error = ENOSPC;  // the host error it fails with
  bool kill = false;   // instead of failing, the program dies there
  int count = 0;       // changes made or tried so far
  bool dead = false;
  // Every sync of a file's content or of a folder's names made so far: the
  // number of its change and the file or folder (a host path).
  struct Sync {
    int change;
    std::string path;
  };
  std::vector<Sync> syncs{};

  // Called before every change to the disk, of `path`.
  void Before(const std::string& path, FileStep step);
  // Called before every sync, which is a change too.
  void BeforeSync(const std::string& path);
};
