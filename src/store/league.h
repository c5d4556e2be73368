// The open league: where it lives, its configuration, its two open files,
// its teams and the team selected for the manager's options.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/drives.h"
#include "platform/files.h"
#include "store/records.h"

struct League {
  explicit League(Drives& d) : drives(d) {}
  League(const League&) = delete;
  League& operator=(const League&) = delete;

  Drives& drives;

  // Where the program started: the configuration, the help file and the
  // instructions lie there.
  std::string StartDirectory;  // "C:\" or "C:\HOME"
  std::string StartDrive;      // "C:"

  // The configuration as read at start-up (or written by installation), and
  // the data path it names: cut, in upper case, the current directory.
  LeagueConfig Config;
  std::string DataPath;
  bool IsDraftLeague() const { return Config.DraftLeague == 1; }

  // brntr.cfg and mgmt.dat stay open for the run; one roster file at a
  // time is open, RosterTeam's.
  RecordFile ConfigFile, MgmtFile, RosterFile;
  int16_t RosterTeam = 0;

  // The installed teams by team number 1-15.
  std::array<std::string, 21> TeamNames, OwnerNames;
  int16_t TeamCount = 0;
  int16_t CurrentTeam = 0;  // the selected team, 0 for none
};
