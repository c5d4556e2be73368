// The league as a command-line verb opens it: no screen, no questions; what
// the menu program would ask about is an error with one line to say it.
#pragma once
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/file_faults.h"
#include "rules/scoring.h"
#include "store/league.h"
#include "store/league_lock.h"
#include "values/today.h"

// How much of a reason from the league's rules a verb's line shows: one may
// quote the scoring's catalogue whole, longer than any name.
constexpr size_t kReasonLength = 400;

// Why a verb stopped: the line for standard error and the exit status.
struct VerbError {
  std::string message;
  int status = 1;
};

// Where a verb runs: the league home (the current directory), the folder
// the user typed the command in (for FILE and --out), the environment and
// the host's date ("MM-DD-YYYY").
struct VerbSetting {
  std::string home;
  std::string callerDirectory;
  char** environment = nullptr;
  std::string systemDate;
  FileFaults* faults = nullptr;        // the tests' way to fail a write
  std::function<std::string()> clock;  // the history's date and time; the host's unless set
};

// The host folders of a league: those that hold its files by name (the
// home and the data folder), and those it owns whole, with everything below
// them (the history of changes, the season archive).
struct OwnedFolders {
  std::vector<std::string> named, whole;
};

// What a verb does with the league: a reader (an export, a trial import)
// opens every file for reading alone and shares the league with other
// readers; a writer (an import that writes) has it alone.
enum class LeagueAccess { kRead, kWrite };

// The league of the home, held for the verb's lifetime against the menu
// program and other verbs (its home and its data folder); an unfinished
// change of an earlier run is finished or undone first, with the league
// held alone for that moment, and said on `notes`. Throws VerbError.
class VerbLeague {
 public:
  VerbLeague(const VerbSetting& setting, std::ostream& notes, LeagueAccess access);
  VerbLeague(const VerbLeague&) = delete;
  VerbLeague& operator=(const VerbLeague&) = delete;

  Drives drives;
  League league{drives};
  Today today;
  // The league's scoring, its extra statistics checked against the rosters.
  Scoring scoring;

  OwnedFolders Folders() const;

 private:
  std::string home_;
  LeagueLock lock_;
};

// Why the league cannot take a writer's change now, or empty: a player
// draft is held (`waiting` says what waits for its close: "statistics are
// updated"), or a stat update is stopped half-way.
std::string WhyNotNow(const League& league, const std::string& waiting);

// A path the user typed, taken from the folder the command was typed in.
std::string FromCaller(const VerbSetting& setting, const std::string& path);
