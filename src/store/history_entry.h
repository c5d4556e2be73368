// A history entry: what one change (or one undo of a change, or a redo)
// replaced, as its text in the history's files holds it. Names are as in
// the record of a change: the league folder (home or data) and the name
// below it, never a host path; an entry naming anything the league does
// not own is no entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "store/byte_runs.h"

// A file as an entry knows it: how the change left it, and the bytes that
// take it back to what it was.
struct HistoryFile {
  bool home = false;  // the league home; otherwise the data directory
  std::string below;  // '/'-separated
  bool existed = false, exists = false;
  uint64_t sum = 0;  // of the bytes the change left, when it exists
  int64_t sizeBefore = 0;
  ByteRuns back;  // applied to what the change left
};

// A folder the change moved into place (a season's archive), below the
// data directory; its undo moves it to `back`.
struct HistoryFolder {
  std::string now, back;
};

struct HistoryEntry {
  enum Kind { kChange, kUndo, kRedo } kind = kChange;
  int number = 0;
  int of = 0;  // the entry an undo or a redo took back
  std::string operation, when;
  std::vector<std::string> words;  // what it touched, one line each
  std::vector<HistoryFile> files;
  std::vector<HistoryFolder> folders;
};

// An entry's text, sealed with its checksum; and an entry read back from
// one, false when the text is no whole entry (torn, damaged, made by hand).
std::string EncodeEntry(const HistoryEntry& entry);
bool DecodeEntry(const std::string& text, HistoryEntry& entry);
