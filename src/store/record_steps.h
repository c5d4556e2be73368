// The steps of a record of a change on this machine: its names resolved to
// host paths in the league's folders (refused when one leads outside them
// or is no name the league owns), checked before anything is written, and
// applied; and the record itself put in its place or taken back.
#pragma once
#include <string>
#include <vector>

#include "platform/files.h"
#include "store/change_record.h"
#include "store/league_folders.h"

// The data path the configuration names before the change and once it is
// made: the configuration as it stands, with the change's own writes to it.
// `before` is empty when there is no configuration yet.
struct DataPaths {
  std::string before, after;
};
DataPaths DataPathsOf(const Drives& drives, const std::string& homeDos, const std::vector<RecordStep>& steps);
// Only an installation's record sets the data path: any other that moves it
// (to a folder on another drive, say) would lead the league's writes outside.
bool MovesDataPath(const DataPaths& paths, const std::string& operation);
// The data folder on this machine; empty when it cannot be found.
std::string DataFolderAt(const Drives& drives, const std::string& dataPath);

// What the names of a record come to on this machine.
enum class Resolved { kInside, kOutside, kNoDataFolder };
// Gives every step of a record its host path in the league's folders. An
// earlier release's host paths count when they lie inside them.
Resolved Resolve(const Drives& drives, const std::string& homeDos, const std::string& operation, bool earlier,
                 std::vector<RecordStep>& steps);

// Refuses, before anything is written, a change whose files cannot all be
// written or whose record of `recordSize` bytes would not fit on the disk.
void CheckCanWrite(const Drives& drives, const std::string& home, const std::vector<RecordStep>& steps,
                   size_t recordSize);

// Who applies a record: the commit of its change, or a start that finds it
// (left by a stop, or brought back by a power cut after its change was made).
enum class Applying { kCommit, kAtStart };
// Takes every step; each may be taken again. At a start, a file the record
// writes part of that is not there was removed after the change was made
// (the work files, at the exit): it stays removed. The folders are synced
// in which the commit made, removed or renamed a name; at a start, every
// folder the record names.
void Apply(const Drives& drives, const std::vector<RecordStep>& steps, Applying by);

// The state a change's start put on the disk taken back: the record kept
// says nothing is pending again (synced when `sync` asks), or the aside
// begun for the league's first record goes.
void TakeBack(const Drives& drives, const std::string& journal, bool reused, hostfile::Sync sync);
// The whole record where a start finds it: the record kept overwritten in
// place, one sync keeping its bytes and its length; or the aside of the
// league's first record written, synced and named, its folder synced.
void PutRecord(const Drives& drives, const std::string& journal, const std::string& record, bool reused);
// The record says a change is pending (it is not empty), or something that
// is no file stands in its place.
bool Pending(const std::string& journal);
// A whole record stands in the record's place (one this program cannot read
// counts: a start keeps it); when it cannot be read, it may.
bool RecordStands(const std::string& journal);
