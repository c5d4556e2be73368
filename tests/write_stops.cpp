#include "write_stops.h"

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
    std::ifstream in(e.path(), std::ios::binary);
    files[std::filesystem::relative(e.path(), root).string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return files;
}

StopLeft WhatAStopLeft(const std::string& home, const std::map<std::string, std::string>& before) {
  std::map<std::string, std::string> now = FilesBelow(home), was = before;
  const std::string journal = kJournalName, aside = journal + "~";
  StopLeft left;
  const auto marker = now.find(kUnderWayName);
  left.marker = marker != now.end() && !marker->second.empty() && marker->second.back() == '\n';
  left.recordWhole = now.count(journal) > 0;
  left.recordBegun = left.recordWhole || now.count(aside) > 0;
  for (const std::string& record : {std::string(kUnderWayName), journal, aside}) {
    now.erase(record);
    was.erase(record);
  }
  left.filesWritten = now != was;
  return left;
}
