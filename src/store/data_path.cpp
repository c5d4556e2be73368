/*
 * Turns drive names and paths into calls on Drives and works out free room. Where a path may lie
 * on another drive, that drive is selected first and the directory changed second. Only the first
 * letter of a drive name is looked at, in either case.
 */
#include "store/data_path.h"

#include "platform/files.h"
#include "platform/text.h"

std::string CurrentDrive(const Drives& drives) { return std::string(1, drives.Current()) + ":"; }

std::string CurrentDirectory(const Drives& drives, const std::string& drive) {
  char letter = drive.empty() ? drives.Current() : UpperLetter(drive[0]);
  return drives.CurrentDirectory(letter);
}

int ChangeDirectory(Drives& drives, const std::string& path) { return drives.ChangeDirectory(path); }

void SelectDrive(Drives& drives, const std::string& drive) {
  drives.Select(drive.empty() ? 'A' : UpperLetter(drive[0]));
}

int EnterDirectory(Drives& drives, const std::string& target, const std::string& reference) {
  // The comparison is with the reference, not the drive now current, so "c:" against "C:\HOME"
  // selects nothing.
  if (!target.empty() && !reference.empty() && UpperLetter(target[0]) != UpperLetter(reference[0]))
    SelectDrive(drives, target.substr(0, 1));
  return ChangeDirectory(drives, target);
}

DiskInfo DiskFreeSpace(const Drives& drives, const std::string& path) {
  // The path itself is measured when it names a folder on its drive, so
  // that a folder on another file system reports its own room.
  std::string dosPath = path;
  // Without a drive letter the current drive's root is measured: "" becomes "C:\" when C is
  // current.
  if (dosPath.size() < 2 || dosPath[1] != ':') dosPath = CurrentDrive(drives) + "\\";
  uint64_t free = FreeBytes(drives, dosPath);
  DiskInfo info;
  info.bytesPerSector = 512;
  info.sectorsPerCluster = 8;
  // A cluster is 8 sectors of 512 bytes, 4096 in all; 10000 free bytes give 2 clusters, while
  // freeBytes keeps the exact count.
  info.availableClusters = free / 4096;
  info.totalClusters = info.availableClusters;
  info.freeBytes = free;
  return info;
}

void EnterDataDirectory(League& league) {
  if (!league.DataPath.empty() && UpperLetter(league.DataPath[0]) != UpperLetter(league.StartDrive[0]))
    SelectDrive(league.drives, league.DataPath.substr(0, 1));
  ChangeDirectory(league.drives, league.DataPath);
}
