// The history of changes: every change the league commits keeps what it
// replaced (the bytes of each file it wrote, created or deleted, as they
// were, and the folders it made), so that it can be undone later. The
// season's entries are one file of the history folder below the data
// directory, each appended at its end by the commit of its change in the
// same record of the change: a change and its entry reach the disk together
// or not at all.
//
// Names in an entry are as in the record of a change: the league folder
// (home or data) and the name below it, never a host path.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "store/history_entry.h"
#include "store/history_file.h"
#include "store/league.h"
#include "store/league_names.h"

// The changes of one run of a screen operation that commits as it goes (a
// stat update, a draft session) make one entry, rewritten by each commit.
class HistoryRun {
 public:
  explicit HistoryRun(League& league);
  ~HistoryRun();
  HistoryRun(const HistoryRun&) = delete;
  HistoryRun& operator=(const HistoryRun&) = delete;

 private:
  League& league_;
  bool owner_;
};

// Called by the commit before the record of the change is written: adds the
// entry (and the removal of entries pruned) to the change.
void AddHistoryEntry(League& league, PendingChange& change, const std::string& home, const std::string& data);
// Called by the commit once the change is written: the entry is on the disk
// as the next commit of the same run finds it.
void HistoryEntryWritten(League& league);

// Why the history of changes cannot be kept now, or empty: its folder or its
// file is something else in their place (a link, a pipe, a file or a
// folder), which is never read or written through. Said in words, naming it.
std::string HistoryRefusal(const League& league);
// The name below the data directory of what stands in the history's place
// ("changes", "changes/changes.dat"), `folder` true when a folder belongs
// there; empty when nothing does.
std::string MisplacedHistory(const League& league, bool& folder);

// The entries, newest first; an entry that cannot be read (damaged, made by
// hand) stops the list there and is counted in `unreadable`: its number, or
// -1 when even that cannot be read.
// With `most`, no more than the newest `most` are read.
std::vector<HistoryEntry> ReadChanges(const League& league, int* unreadable = nullptr, size_t most = 0);
// How many entries the history holds, as its segments count them.
int CountChanges(const League& league);
