// The test seam of the file layer: every change a file operation makes to
// the disk (creating, writing, truncating, syncing, renaming, deleting) is
// counted, and the chosen one fails with a host error or stops the program
// dead, as a kill would.
#pragma once
#include <cerrno>

// Thrown at the chosen change and at every change after it: the program
// is dead from then on and touches the disk no more.
struct SimulatedKill {};

struct FileFaults {
  int failAt = 0;      // the change that goes wrong, counted from 1; 0 for none
  int error = ENOSPC;  // the host error it fails with
  bool kill = false;   // instead of failing, the program dies there
  int count = 0;       // changes made or tried so far
  bool dead = false;

  // Called before every change to the disk.
  void Before();
};
