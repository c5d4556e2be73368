/*
 * Holds a league's folders through one FolderLock each, and finds and words the data folder that
 * goes with a home. DataFolderOf loads the configuration into a read-only League of its own to
 * learn that folder; its empty answer counts as nothing to hold in Take.
 */
#include "store/league_lock.h"

#include "platform/cp437.h"
#include "platform/fault_words.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/text.h"
#include "store/data_path.h"
#include "store/league_files.h"

bool LeagueLock::Take(const std::string& hostFolder) {
  if (hostFolder.empty()) return true;
  for (const auto& held : folders_)
    if (held->Is(hostFolder)) return true;
  // Joins folders_ only once held; a failed lock goes with this pointer.
  auto lock = std::make_unique<FolderLock>(hostFolder, mode_);
  if (!lock->Held()) {
    // Empty means the folder opened but is busy, which makes WhyNotTaken give `busy`.
    unreachable_ = lock->OpenError() != 0 ? FolderProblem(hostFolder, lock->OpenError()) : "";
    return false;
  }
  folders_.push_back(std::move(lock));
  return true;
}

std::string LeagueLock::WhyNotTaken(const std::string& named, const std::string& busy) const {
  return unreachable_.empty() ? busy : named + " " + unreachable_;
}

bool LeagueLock::Change(FolderLock::Mode mode) {
  // Set first, so that a later Take uses the new mode too.
  mode_ = mode;
  for (const auto& held : folders_)
    if (!held->Change(mode)) return false;
  return true;
}

std::string DataFolderOf(const Drives& drives, std::string* dataPath) {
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
  if (dataPath) *dataPath = league.DataPath;
  // The answer is the current directory, so it is read after EnterDataDirectory.
  return own.HostPath(".");
}

std::string DataFolderNamed(const std::string& dataPath, const std::string& hostFolder) {
  std::string named = "the league's data folder " + Cp437ToUtf8(dataPath) + " (" + ShownPath(hostFolder);
  // A path without a drive letter counts as on C, which gets no drive note.
  const char letter = dataPath.size() >= 2 && dataPath[1] == ':' ? UpperLetter(dataPath[0]) : 'C';
  if (letter != 'C') named += std::string(", drive ") + letter + ": as BRANTOR_DRIVE_" + letter + " maps it";
  return named + ")";
}
