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
#include "store/change_record.h"
#include "store/league.h"
#include "store/league_names.h"

// A routine that writes the league takes the change it writes into: its
// signature says so, and a write outside a change does not compile.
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
  // A trial's commit writes nothing.
  void Commit();

  // The league the change is made to. Reads go through it (they see what the
  // change has written so far); writes take the change.
  League& league() const { return league_; }

 protected:
  struct Trial {};
  Change(League& league, Trial);

 private:
  League& league_;
  bool owner_;
  bool trial_ = false;
  int uncaught_;
  bool done_ = false;
};

// An operation's writes collected as a change collects them and read back
// by the operation, but never written, not even the marker that a change
// is under way: a trial run of a change, to see what it would do. A Change
// opened inside it joins it, and its commit writes nothing.
class TrialChange : public Change {
 public:
  explicit TrialChange(League& league) : Change(league, Trial{}) {}
};

// What the history of changes is to say of the change (store/change_history.h):
// a line the operation tells.
void DescribeChange(Change& change, const std::string& line);
// The close-out begins a new season's history: the entries of the old one
// go with the change, the change's own first; the installation of a new
// league begins it with none, the change itself no entry.
enum class ItsEntry { kFirst, kNone };
void StartHistoryAnew(Change& change, ItsEntry entry = ItsEntry::kFirst);

// The image of a league file in the change, loaded at first touch.
FileImage& TouchFile(Change& change, const std::string& dosName);
// The image when the open change has touched the file; null otherwise.
const FileImage* PendingImage(const League& league, const std::string& hostPath);

// A folder the operation has made aside (below the data directory) takes
// the name `to` as part of the change; when the change is dropped instead,
// `discard` puts it away.
void RenameFolderWithChange(Change& change, const std::string& fromHost, const std::string& toHost,
                            std::function<void()> discard);
