// Drives and directories by their DOS names, the league's free room.
#pragma once
#include <cstdint>
#include <string>

#include "platform/drives.h"
#include "store/league.h"

// "C:" for the current drive.
std::string CurrentDrive(const Drives& drives);
// The current directory of a drive ("" = the current drive; only the first
// letter counts); empty for an invalid drive.
std::string CurrentDirectory(const Drives& drives, const std::string& drive);
// 0 on success, else the error number.
int ChangeDirectory(Drives& drives, const std::string& path);
// An empty name selects drive A.
void SelectDrive(Drives& drives, const std::string& drive);
// Makes the league's data directory current; a path that cannot be made
// current leaves the start-up directory, where the league files are then
// found missing.
void EnterDataDirectory(League& league);
// Selects the target's drive when it differs from the reference's, then
// changes to the target.
int EnterDirectory(Drives& drives, const std::string& target, const std::string& reference);

struct DiskInfo {
  int16_t sectorsPerCluster = 0;
  int16_t bytesPerSector = 0;
  uint64_t totalClusters = 0;
  uint64_t availableClusters = 0;
  uint64_t freeBytes = 0;  // wide: today's disks overflow a 32-bit count
};
// The drive of `path` (empty = current drive).
DiskInfo DiskFreeSpace(const Drives& drives, const std::string& path);
