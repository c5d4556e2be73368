// An operation stopped dead at a chosen write to the disk, as a kill would
// stop it, the write found from the operation itself rather than counted by
// hand: the operation is stopped at each of its writes in turn, on a fresh
// league each time, and what the disk then holds tells where a change's
// marker, its record and its files were written.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/drives.h"

// Runs `operation` with its `n`th change to the disk (counted from 1) and
// every one after it stopped dead; true when it was stopped there, false
// when it made fewer changes.
bool StopAtWrite(Drives& drives, int n, const std::function<void()>& operation);

// The changes to the disk `operation` makes when nothing stops it.
int WritesOf(Drives& drives, const std::function<void()>& operation);

// Where the writes of a change fall, each as the write at which a stop
// leaves the league so.
struct ChangeStops {
  int writes = 0;        // every change to the disk the operation makes
  int beforeRecord = 0;  // the last stop that finds the marker down and no record begun
  int recordWhole = 0;   // the first that finds the record whole and no league file written
  int filesBegun = 0;    // the first that finds a league file written, the record standing
};

// What a stop left in a league home, against the files it held before.
struct StopLeft {
  bool marker = false;        // the marker that a change is under way, whole
  bool recordBegun = false;   // the record of the change, or the one begun aside
  bool recordWhole = false;   // the whole record in its place
  bool filesWritten = false;  // a file of the league other than those
};

// Every file below a folder by its path there.
std::map<std::string, std::string> FilesBelow(const std::string& root);
// No change pending in a league home's files: no record or an empty one
// (nothing pending, kept for the next change), no aside, no marker.
bool NothingPending(const std::map<std::string, std::string>& files);
StopLeft WhatAStopLeft(const std::string& home, const std::map<std::string, std::string>& before);

// The first write at which a stop of `operation`, on a league `make` builds
// fresh, finds `found` true of the league; 0 when no stop does.
template <typename Fixture>
int FirstStopFinding(const std::function<std::unique_ptr<Fixture>()>& make,
                     const std::function<void(Fixture&)>& operation, const std::function<bool(Fixture&)>& found) {
  int writes = 0;
  {
    auto f = make();
    writes = WritesOf(f->host.drives, [&] { operation(*f); });
  }
  for (int n = 1; n <= writes + 1; ++n) {
    auto f = make();
    StopAtWrite(f->host.drives, n, [&] { operation(*f); });
    if (found(*f)) return n;
  }
  ADD_FAILURE() << "no stop finds what was looked for";
  return 0;
}

// Stops `operation` at each of its writes in turn, on a league `make` builds
// fresh each time.
template <typename Fixture>
ChangeStops StopsOf(const std::function<std::unique_ptr<Fixture>()>& make,
                    const std::function<void(Fixture&)>& operation) {
  ChangeStops stops;
  {
    auto f = make();
    stops.writes = WritesOf(f->host.drives, [&] { operation(*f); });
  }
  // The phases come in this order: past the first write to the files, the
  // rest is known.
  for (int n = 1; n <= stops.writes && !stops.filesBegun; ++n) {
    auto f = make();
    const auto before = FilesBelow(f->dir.path());
    StopAtWrite(f->host.drives, n, [&] { operation(*f); });
    const StopLeft left = WhatAStopLeft(f->dir.path(), before);
    if (left.marker && !left.recordBegun && !left.filesWritten) stops.beforeRecord = n;
    if (left.recordWhole && !left.filesWritten && !stops.recordWhole) stops.recordWhole = n;
    if (left.recordWhole && left.filesWritten && !stops.filesBegun) stops.filesBegun = n;
  }
  EXPECT_GT(stops.beforeRecord, 0) << "no stop finds the marker down before the record";
  EXPECT_GT(stops.recordWhole, 0) << "no stop finds the record whole before the files";
  EXPECT_GT(stops.filesBegun, 0) << "no stop finds the files begun under the record";
  return stops;
}

// The same on a league of the fixture's own making.
template <typename Fixture>
ChangeStops StopsOf(const std::function<void(Fixture&)>& operation) {
  return StopsOf<Fixture>([] { return std::make_unique<Fixture>(); }, operation);
}
