#include "store/history_file.h"

#include <algorithm>
#include <fstream>

#include "platform/faults.h"
#include "platform/files.h"
#include "platform/text.h"
#include "store/league_names.h"

namespace {

constexpr size_t kTrailerSize = 33;  // "ENTRY 000012 000012 000000001234\n"

struct Trailer {
  int number = 0, count = 0;
  size_t length = 0;
};

bool Digits(const std::string& text, size_t at, size_t length, long long& n) {
  const std::string digits = text.substr(at, length);
  if (digits.size() != length || !AllDigits(digits)) return false;
  n = std::stoll(digits);
  return true;
}

// The trailer that ends at `end` of `text`.
bool TrailerAt(const std::string& text, size_t end, Trailer& t) {
  if (end < kTrailerSize) return false;
  const std::string line = text.substr(end - kTrailerSize, kTrailerSize);
  long long number = 0, count = 0, length = 0;
  if (line.rfind("ENTRY ", 0) != 0 || line[12] != ' ' || line[19] != ' ' || line.back() != '\n' ||
      !Digits(line, 6, 6, number) || !Digits(line, 13, 6, count) || !Digits(line, 20, 12, length))
    return false;
  t = {static_cast<int>(number), static_cast<int>(count), static_cast<size_t>(length)};
  return true;
}

// A segment's end as a commit finds it: whether it is there, its length, and
// the newest entry's trailer (none when it is empty or its end torn).
struct SegmentEnd {
  bool exists = false, known = false;
  int64_t size = 0;
  Trailer last;
};

SegmentEnd EndOf(const std::string& path) {
  SegmentEnd end;
  if (hostfile::Exists(path) && !hostfile::IsPlainFile(path))
    ThrowFaultOn(fault::kPathFileAccess, path, FileStep::kWrite);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return end;
  end.exists = true;
  end.size = static_cast<int64_t>(in.tellg());
  if (end.size < static_cast<int64_t>(kTrailerSize)) return end;
  std::string tail(kTrailerSize, '\0');
  in.seekg(end.size - static_cast<int64_t>(kTrailerSize));
  if (in.read(tail.data(), static_cast<std::streamsize>(kTrailerSize)))
    end.known = TrailerAt(tail, kTrailerSize, end.last);
  return end;
}

// The largest number any trailer of a segment gives, for one whose end is
// torn (damaged outside the program): numbers are never given twice.
int LargestNumberIn(const std::string& path) {
  std::string text;
  if (!hostfile::Read(path, text)) return 0;
  int largest = 0;
  for (size_t at = text.find("ENTRY "); at != std::string::npos; at = text.find("ENTRY ", at + 1)) {
    Trailer t;
    if (TrailerAt(text, at + kTrailerSize, t)) largest = std::max(largest, t.number);
  }
  return largest;
}

// The number of a segment's first entry, from its first lines ("BRANTOR
// HISTORY 1", then "change 12 0"); 0 when they cannot be read.
int FirstNumberIn(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic, kind;
  long long number = 0;
  if (!std::getline(in, magic) || !(in >> kind >> number) || number < 1 || number > kLastEntryNumber) return 0;
  return static_cast<int>(number);
}

std::string In(const std::string& folder, const std::string& name) { return folder + "/" + name; }

}  // namespace

std::string FramedEntry(const std::string& entry, int number, int count) {
  char trailer[48];
  std::snprintf(trailer, sizeof trailer, "ENTRY %06d %06d %012llu\n", number, count,
                static_cast<unsigned long long>(entry.size()));
  return entry + trailer;
}

std::vector<HistorySegment> HistorySegments(const std::string& folder) {
  std::vector<HistorySegment> segments;
  if (!hostfile::IsFolder(folder)) return segments;
  for (const std::string& name : hostfile::FolderEntries(folder)) {
    const bool first = SameIgnoringCase(name, kChangesFile);
    const int number = first ? 0 : HistorySegmentNumber(name);
    if ((first || number > 0) && hostfile::IsPlainFile(In(folder, name))) segments.push_back({name, number});
  }
  std::sort(segments.begin(), segments.end(),
            [](const HistorySegment& a, const HistorySegment& b) { return a.first < b.first; });
  return segments;
}

HistoryFileReader::HistoryFileReader(const std::string& folder)
    : folder_(folder), segments_(HistorySegments(folder)), next_(segments_.size()) {}

bool HistoryFileReader::Open() {
  while (next_ > 0) {
    path_ = In(folder_, segments_[--next_].name);
    std::ifstream in(path_, std::ios::binary | std::ios::ate);
    end_ = in ? static_cast<int64_t>(in.tellg()) : 0;
    if (end_ > 0) return open_ = true;
  }
  return false;
}

bool HistoryFileReader::Next(std::string& bytes, int& number) {
  if (torn_) return false;
  while (!open_ || end_ == 0) {
    open_ = false;
    if (!Open()) return false;
  }
  std::ifstream in(path_, std::ios::binary);
  std::string tail(kTrailerSize, '\0');
  Trailer t;
  if (end_ < static_cast<int64_t>(kTrailerSize) || !in.seekg(end_ - static_cast<int64_t>(kTrailerSize)) ||
      !in.read(tail.data(), static_cast<std::streamsize>(kTrailerSize)) || !TrailerAt(tail, kTrailerSize, t) ||
      t.length > static_cast<size_t>(end_) - kTrailerSize) {
    torn_ = true;
    return false;
  }
  const int64_t body = end_ - static_cast<int64_t>(kTrailerSize);
  bytes.assign(t.length, '\0');
  in.seekg(body - static_cast<int64_t>(t.length));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(t.length))) {
    torn_ = true;
    return false;
  }
  number = t.number;
  end_ = body - static_cast<int64_t>(t.length);
  return true;
}

int HistoryLength(const std::string& folder) {
  int length = 0;
  for (const HistorySegment& s : HistorySegments(folder)) {
    const SegmentEnd end = EndOf(In(folder, s.name));
    if (end.known) length += end.last.count;
  }
  return length;
}

namespace {

// What placing an entry knows of each segment: its name and number, and how
// its file ends.
struct SegmentsAtHand {
  std::vector<HistorySegment> segments;
  std::vector<SegmentEnd> ends;
  int CountOf(size_t i) const { return ends[i].known ? ends[i].last.count : 0; }
};

// One past every number given: the newest segment's end tells it, or, past
// a torn end, every trailer of what is torn.
int NextEntryNumber(const std::string& folder, const SegmentsAtHand& at, const std::vector<int>& kept) {
  int last = 0;
  for (size_t i = at.segments.size(); i-- > 0;) {
    if (at.ends[i].known) {
      last = std::max(last, at.ends[i].last.number);
      break;
    }
    if (at.ends[i].size > 0) last = std::max(last, LargestNumberIn(In(folder, at.segments[i].name)));
  }
  for (int k : kept) last = std::max(last, k);
  return last + 1;
}

// A history begun anew is the first segment alone.
void PlaceFirstOfAll(const SegmentsAtHand& at, EntryPlace& place) {
  place.segment = kChangesFile;
  for (const HistorySegment& s : at.segments)
    if (SameIgnoringCase(s.name, kChangesFile))
      place.segmentExists = true;
    else
      place.dropped.push_back(s.name);
  place.count = 1;
  place.oldest = place.number;
}

// The entry goes at the end of the newest segment while it has room (or is
// empty); otherwise it begins a new one: the first of a history, or the next
// after one that is full (or torn at its end, which is never written after).
void PlaceInSegment(const std::string& folder, const SegmentsAtHand& at, EntryPlace& place) {
  const bool appends = !at.segments.empty() && at.ends.back().known && at.ends.back().last.count < kEntriesPerSegment;
  const bool empty = !at.segments.empty() && at.ends.back().size == 0;
  if (appends || empty) {
    place.segment = at.segments.back().name;
    place.segmentExists = true;
    place.at = at.ends.back().size;
    place.count = appends ? at.ends.back().last.count + 1 : 1;
  } else {
    place.segment = at.segments.empty() ? std::string(kChangesFile) : HistorySegmentName(place.number);
    place.segmentExists = hostfile::Exists(In(folder, place.segment));
    place.count = 1;
  }
}

// The oldest segment goes whole while the history would hold too many, as
// long as the newer ones keep all but a segment's worth of the limit: a long
// history an earlier release kept in one file goes once that many newer
// entries are kept beside it. Returns the first segment kept.
size_t DropOldestSegments(const SegmentsAtHand& at, EntryPlace& place) {
  int length = 1;
  for (size_t i = 0; i < at.segments.size(); ++i) length += at.CountOf(i);
  size_t keptFrom = 0;
  while (length > kHistoryLimit && keptFrom + 1 < at.segments.size() && at.segments[keptFrom].name != place.segment &&
         length - at.CountOf(keptFrom) > kHistoryLimit - kEntriesPerSegment) {
    length -= at.CountOf(keptFrom);
    place.dropped.push_back(at.segments[keptFrom++].name);
  }
  return keptFrom;
}

// The number of the oldest entry kept: the first of the oldest segment that
// holds any, or the new entry's own.
int OldestKept(const std::string& folder, const SegmentsAtHand& at, size_t keptFrom, const EntryPlace& place) {
  if (keptFrom >= at.segments.size()) return place.number;
  if (keptFrom + 1 == at.segments.size() && at.ends.back().size == 0) return place.number;
  const HistorySegment& oldest = at.segments[keptFrom];
  return oldest.first > 0 ? oldest.first : FirstNumberIn(In(folder, oldest.name));
}

}  // namespace

EntryPlace PlaceEntry(const std::string& folder, bool anew, const std::vector<int>& kept) {
  SegmentsAtHand at;
  at.segments = HistorySegments(folder);
  for (const HistorySegment& s : at.segments) at.ends.push_back(EndOf(In(folder, s.name)));
  EntryPlace place;
  place.number = NextEntryNumber(folder, at, kept);
  // Past the last number the history begins anew from 1, as a close-out
  // begins it (only a file made by hand gets there).
  if (place.number > kLastEntryNumber) {
    place.outOfNumbers = anew = true;
    place.number = 1;
  }
  if (anew) {
    PlaceFirstOfAll(at, place);
    return place;
  }
  PlaceInSegment(folder, at, place);
  place.oldest = OldestKept(folder, at, DropOldestSegments(at, place), place);
  return place;
}
