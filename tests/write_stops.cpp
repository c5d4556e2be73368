/*
 * Runs an operation with a fault counter hung on the drives, either to count its disk writes or to
 * cut it off at a chosen one, and then judges from the files alone how far a change had got. The
 * judgement reads the journal, its aside with "~" added, and the marker file, and compares the
 * remaining files with a listing taken before the operation.
 */
#include "write_stops.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file_faults.h"
#include "store/change.h"

bool StopAtWrite(Drives& drives, int n, const std::function<void()>& operation) {
  FileFaults faults;
  faults.failAt = n;
  faults.kill = true;
  FileFaults* const kept = drives.faults;
  drives.faults = &faults;
  try {
    operation();
  } catch (const SimulatedKill&) {
  }
  // The counter is a local of this function, so the drives must have their earlier pointer back
  // before it goes out of scope.
  drives.faults = kept;
  return faults.dead;
}

int WritesOf(Drives& drives, const std::function<void()>& operation) {
  FileFaults faults;
  FileFaults* const kept = drives.faults;
  drives.faults = &faults;
  operation();
  drives.faults = kept;
  return faults.count;
}

std::map<std::string, std::string> FilesBelow(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    // Binary keeps the bytes as they are on disk, since line ends count in the checks below.
    std::ifstream in(e.path(), std::ios::binary);
    files[std::filesystem::relative(e.path(), root).string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return files;
}

namespace {

// The change's own word on the disk, as the store writes it: begun, a
// record (whole once its last line is the checksum's), or nothing pending.
bool Says(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }
// Exactly two lines, both ended; a word cut off while being written does not count.
bool Begun(const std::string& text) {
  return Says(text, "BRANTOR BEGUN\n") && std::count(text.begin(), text.end(), '\n') == 2 && text.back() == '\n';
}
bool ARecord(const std::string& text) { return Says(text, "BRANTOR CHANGE "); }
bool AWholeRecord(const std::string& text) {
  // From the last "\nEND " to the end there must be 22 characters: those 5, 16 more and the
  // closing newline. A record cut short anywhere in its last line fails.
  const size_t end = text.rfind("\nEND ");
  return ARecord(text) && end != std::string::npos && text.size() == end + 22 && text.back() == '\n';
}

}  // namespace

bool NothingPending(const std::map<std::string, std::string>& files) {
  const std::string journal = kJournalName;
  const auto record = files.find(journal);
  return (record == files.end() || record->second.empty()) && !files.count(journal + "~") &&
         !files.count(kUnderWayName);
}

StopLeft WhatAStopLeft(const std::string& home, const std::map<std::string, std::string>& before) {
  std::map<std::string, std::string> now = FilesBelow(home), was = before;
  const std::string journal = kJournalName, aside = journal + "~";
  const auto text = [&](const std::string& name) {
    auto it = now.find(name);
    return it == now.end() ? std::string() : it->second;
  };
  StopLeft left;
  // An earlier release's marker, or the word a change's start writes into
  // the record (or its aside, before the league's first record).
  const auto marker = now.find(kUnderWayName);
  left.marker = (marker != now.end() && !marker->second.empty() && marker->second.back() == '\n') ||
                Begun(text(journal)) || Begun(text(aside));
  // Only the journal itself can be whole; a record still in the aside counts as begun, even when
  // complete.
  left.recordWhole = AWholeRecord(text(journal));
  left.recordBegun = left.recordWhole || ARecord(text(journal)) || ARecord(text(aside));
  // Taken out of both listings, so that a difference can only come from the league's own files.
  for (const std::string& record : {std::string(kUnderWayName), journal, aside}) {
    now.erase(record);
    was.erase(record);
  }
  left.filesWritten = now != was;
  return left;
}
