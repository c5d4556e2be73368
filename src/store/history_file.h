// The file side of the history of changes: its entries lie in segments,
// files of the history folder holding up to kEntriesPerSegment entries each
// (kChangesFile first, then one named for the number of its first entry,
// "000051.dat"). Each entry is followed by a line of fixed length that says
// its number, how many entries its segment holds with it, and the entry's
// length, so that a segment is read from its end, newest first, and an entry
// appended at the end (or the newest written over there) touches nothing
// before it. Past kHistoryLimit entries the oldest segment goes whole: a
// change costs the same however long the history is.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/drives.h"

// The most entries the history keeps: the oldest segment goes when a new one
// would take it past them. A close-out starts the history anew.
constexpr int kHistoryLimit = 400;
constexpr int kEntriesPerSegment = 50;
// An entry's number has six digits in its trailer.
constexpr int kLastEntryNumber = 999999;

// An entry's bytes with the trailer that follows it in its segment.
std::string FramedEntry(const std::string& entry, int number, int count);

// A segment of the history folder: its name, and the number of its first
// entry (0 for kChangesFile, whatever it holds).
struct HistorySegment {
  std::string name;
  int first = 0;
};
// The segments of the history folder (a host path), oldest first; a name of
// a segment that is no plain file is none.
std::vector<HistorySegment> HistorySegments(const std::string& folder);

// The entries' bytes from the newest back, a trailer and an entry read at a
// time, segment by segment: what a list of the newest reads is what it shows.
class HistoryFileReader {
 public:
  explicit HistoryFileReader(const std::string& folder);
  // The next older entry's bytes (without its trailer) and the number its
  // trailer gives; false at the history's start, or at a trailer that is torn
  // or says more than its segment holds (Torn() then).
  bool Next(std::string& bytes, int& number);
  bool Torn() const { return torn_; }

 private:
  bool Open();
  std::string folder_;
  std::vector<HistorySegment> segments_;
  size_t next_;  // the segment to open next, counted from the oldest
  std::string path_;
  int64_t end_ = 0;  // of what is not read yet of the open segment
  bool open_ = false, torn_ = false;
};

// The entries the history holds, as the segments' newest trailers count them.
int HistoryLength(const std::string& folder);

// Where the next entry of the history goes, as its first commit finds the
// folder: its number (one past every number given), the segment and the
// offset it is written at, the count its trailer gives, and the segments
// that go with the change (the oldest past the limit; all of them when the
// history begins anew). `kept` are the numbers of the seasons the history
// keeps for a redo, which no number may repeat.
struct EntryPlace {
  int number = 0;
  std::string segment;
  bool segmentExists = false;
  int64_t at = 0;
  int count = 0;
  std::vector<std::string> dropped;
  // The number of the oldest entry left once the change is made; none
  // (kLastEntryNumber + 1) when there is none.
  int oldest = kLastEntryNumber + 1;
  // Past the last number the history begins anew from 1.
  bool outOfNumbers = false;
};
EntryPlace PlaceEntry(const std::string& folder, bool anew, const std::vector<int>& kept);
