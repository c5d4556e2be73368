// The record of a change as a text: every step of the change (a file's
// bytes written, a file removed, a folder renamed), each name written down
// as the league folder it lies in and the name below it, sealed with a
// checksum; or, before any of it is written, the word that the change is
// begun. An empty record says that nothing is pending.
#pragma once
#include <string>
#include <vector>

#include "store/byte_runs.h"

// The operation of an installation, the one change whose record may set the
// data path.
constexpr const char* kInstallation = "Set up";

// The league's two folders: every name of a record lies in one of them.
enum class LeagueFolder { kHome, kData };

struct LeagueName {
  LeagueFolder place = LeagueFolder::kData;
  std::string below;  // '/'-separated, never "." or ".."
};

// One step of a change as the record holds it.
struct RecordStep {
  enum Kind { kWrite, kRemove, kRenameFolder } kind = kWrite;
  LeagueName name, to;  // `to`: a renamed folder's new name
  int64_t size = 0;     // a written file's length
  ByteRuns runs;
  std::string path, toPath;  // on the host, once resolved
};

// The whole record of a change of `operation`.
std::string EncodeRecord(const std::string& operation, const std::vector<RecordStep>& steps);
// The record that says a change of `operation` is begun.
std::string BegunRecord(const std::string& operation);

// What a record of a change holds: the whole change; a record never wholly
// written (a stop while it was written, or one begun); or a whole record
// that is not one this program can read (made by hand, damaged, or newer).
enum class Decoded { kWhole, kTorn, kUnreadable };
// Reads a record. The earlier release named files by their host paths: its
// steps come back with those in `path` and no name, and `earlier` set.
Decoded DecodeRecord(const std::string& text, std::string& operation, std::vector<RecordStep>& steps, bool& earlier);

// An operation's name as a record holds it: the program writes its own
// module names there; anything else (a hand-made record) is not repeated on
// the screen or the terminal, and the operation counts as unknown ("").
std::string OperationNamed(const std::string& text);
// The operation on the second line of a record begun (by a change's start,
// or torn while it was written over that); "" for any other text.
std::string OperationBegun(const std::string& text);
