// Every operation that changes the league makes its change through one
// Change: the writes are collected in memory and reach the disk all at
// once. The commit first writes a record of the whole change (brntr.jnl in
// the league home) and syncs it, then writes the files, then empties the
// record, which is kept for the next change. A start-up after a failure or
// a kill finds the record and finishes the change, or finds none (or an
// empty one) and the league is as it was.
//
// The record names each file by the league folder it lies in (the league
// home or the data directory) and its name there, never by where the
// folder is on this machine, so a league folder copied or moved with an
// unfinished change is finished where it now lies.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/faults.h"
#include "store/league.h"
#include "store/league_names.h"

// The operation of an installation, the one change that may set the data path.
constexpr const char* kInstallation = "Set up";

class Change {
 public:
  // Opens the change of the operation named (its module name); a change
  // opened while another is open joins it, and the outer one commits.
  Change(League& league, const std::string& operation);
  // Without a commit, nothing of the change reaches the disk.
  ~Change();
  Change(const Change&) = delete;
  Change& operator=(const Change&) = delete;

  // Writes the whole change. A host failure is a RuntimeFault that names
  // the operation; the league is then as before (nothing was written, and
  // nothing says the change is under way) or is finished at the next start.
  void Commit();

 private:
  League& league_;
  bool owner_;
  int uncaught_;
  bool done_ = false;
};

// An operation's writes collected as a change collects them and read back
// by the operation, but never written, not even the marker that a change
// is under way: a trial run of a change, to see what it would do. A Change
// opened inside it joins it, and its commit writes nothing.
class TrialChange {
 public:
  explicit TrialChange(League& league);
  ~TrialChange();
  TrialChange(const TrialChange&) = delete;
  TrialChange& operator=(const TrialChange&) = delete;

 private:
  League& league_;
  bool owner_;
};

// The image of a league file in the open change, loaded at first touch.
// RuntimeFault 5 when no change is open: every write belongs to one.
FileImage& TouchFile(League& league, const std::string& dosName);
// The image when the open change has touched the file; null otherwise.
const FileImage* PendingImage(const League& league, const std::string& hostPath);

// A folder the operation has made aside (below the data directory) takes
// the name `to` as part of the change; when the change is dropped instead,
// `discard` puts it away.
void RenameFolderWithChange(League& league, const std::string& fromHost, const std::string& toHost,
                            std::function<void()> discard);

// What the start-up found of an unfinished change.
struct Recovery {
  enum Outcome { kNothing, kFinished, kUndone, kFailed, kRefused } outcome = kNothing;
  std::string operation;  // empty when not known
  int error = 0;          // the error number when it could not be finished
  RuntimeFault fault{};   // and the fault itself, which names the file
  // Why a record was refused, and which one (kRefused).
  enum Refusal { kLeadsOutside, kNotAFile, kUnreadable } refusal = kLeadsOutside;
  std::string record;
};
// Finishes or drops the change recorded in the league home `homeDos`
// ("C:\"). With kFailed and kRefused nothing was changed: kRefused is a
// record that names a file outside the league home and the data directory
// (by "..", an absolute name or a link), a record that is no plain file, or
// a whole record this program cannot read (made by hand, damaged, newer).
Recovery RecoverLeague(Drives& drives, const std::string& homeDos);

// True when the league home (a host path) holds a record of a change that
// the next start will finish or undo.
bool ChangeLeftUnfinished(const std::string& homeHost);

// The byte runs that turn `from` into `to`, as the record of a change
// writes them, and the checksum the record is sealed with.
std::vector<std::pair<int64_t, std::string>> ChangedRanges(const std::string& from, const std::string& to);
uint64_t ContentChecksum(const std::string& text);
