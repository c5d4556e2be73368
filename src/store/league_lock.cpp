/*
 * Locks a league's folders one at a time and keeps the locks until the object goes. DataFolderOf
 * finds the data folder by loading the configuration on a private copy of the drives.
 */
#include "store/league_lock.h"

#include "platform/faults.h"
#include "platform/files.h"
#include "store/data_path.h"
#include "store/league_files.h"

bool LeagueLock::Take(const std::string& hostFolder) {
  if (hostFolder.empty()) return true;
  for (const auto& held : folders_)
    if (held->Is(hostFolder)) return true;
  auto lock = std::make_unique<FolderLock>(hostFolder, mode_);
  // A lock not gained is dropped and never joins folders_.
  if (!lock->Held()) return false;
  folders_.push_back(std::move(lock));
  return true;
}

bool LeagueLock::Change(FolderLock::Mode mode) {
  // Set first, so that folders taken later are locked in the new mode too.
  mode_ = mode;
  for (const auto& held : folders_)
    if (!held->Change(mode)) return false;
  return true;
}

std::string DataFolderOf(const Drives& drives) {
  // On copies: the caller's drives keep their current directories.
  Drives own = drives;
  own.faults = nullptr;
  own.Select('C');
  if (own.ChangeDirectory("C:\\") != 0 || !FileExists(own, "brntr.cfg")) return "";
  League league(own);
  league.readOnly = true;
  league.StartDirectory = "C:\\";
  league.StartDrive = "C:";
  try {
    LoadConfiguration(league);
  } catch (const RuntimeFault&) {
    return "";
  }
  EnterDataDirectory(league);
  return own.HostPath(".");
}
