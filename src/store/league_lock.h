// The folders of a league held against other Brantors: the league home and
// the data folder its configuration names, so that two homes whose
// configurations name one data folder are kept apart as well. Readers (the
// exports, a trial import) share them; a writer (the program, an import
// that writes) holds them alone.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/folder_lock.h"

class LeagueLock {
 public:
  explicit LeagueLock(FolderLock::Mode mode) : mode_(mode) {}

  // Holds `hostFolder` too (nothing to do for an empty name or a folder
  // already held, by whatever name); false when another Brantor has it, or
  // when it is no folder that can be opened.
  bool Take(const std::string& hostFolder);
  // Why the last Take failed, in one line: `named` and what is wrong with
  // the folder ("is missing", "is a file, not a folder") when it is no
  // folder that can be opened, else `busy` (another Brantor has it).
  std::string WhyNotTaken(const std::string& named, const std::string& busy) const;
  // Every folder held in the other mode, as a reader holds them alone while
  // it puts right a change left unfinished; false when another Brantor is in
  // the way (nothing is held then).
  bool Change(FolderLock::Mode mode);

 private:
  FolderLock::Mode mode_;
  std::vector<std::unique_ptr<FolderLock>> folders_;
  std::string unreachable_;
};

// The host folder of the league's data as the configuration in the league
// home (drive C:'s root) names it; empty when there is no configuration
// that can be read. A data path that cannot be entered gives the home,
// where the start-up then looks for the files. `dataPath`, when given, is
// the data path as the configuration names it ("D:\SEASON").
std::string DataFolderOf(const Drives& drives, std::string* dataPath = nullptr);

// The data folder that could not be held, in words: "the league's data
// folder D:\ (/mnt/stick, drive D: as BRANTOR_DRIVE_D maps it)".
std::string DataFolderNamed(const std::string& dataPath, const std::string& hostFolder);
