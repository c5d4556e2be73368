// The two ways out of a routine: the end of the program, and a run-time
// error carrying the program's error number (reported by the error handler).
#pragma once
#include <string>
#include <vector>

struct ProgramEnd {
  // Lines shown on the ordinary screen once the terminal is restored, for
  // the stops that end the program without waiting for a key.
  std::vector<std::string> farewell{};
  // The program's exit status: 128 + the signal for a signal that ended it.
  int status = 0;
};

// What the program was doing to a file or folder when the host refused it.
enum class FileStep { kUse, kOpen, kRead, kWrite, kRemove, kRename, kMakeFolder };

struct RuntimeFault {
  int code;
  // The operation whose change failed, when the failure came from writing
  // one; the report names it instead of the routine that asked for it.
  std::string module{};
  // The host's own error behind it (errno), for a message that names it; 0
  // for a fault the program found itself.
  int hostError = 0;
  // The file or folder it happened on (a host path), empty when not known,
  // and what was being done to it: the verbs name both in their one line.
  std::string path{};
  FileStep step = FileStep::kUse;
};

// The program's error numbers, in the conventional numbering.
namespace fault {
constexpr int kIllegalFunctionCall = 5;
constexpr int kOutOfMemory = 7;
constexpr int kOutOfStringSpace = 14;
constexpr int kDeviceFault = 25;
constexpr int kOutOfPaper = 27;
constexpr int kBadFileNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kDeviceIo = 57;
constexpr int kFileExists = 58;
constexpr int kDiskFull = 61;
constexpr int kBadRecordNumber = 63;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kDeviceUnavailable = 68;
constexpr int kPermissionDenied = 70;
constexpr int kDiskNotReady = 71;
constexpr int kDiskMediaError = 72;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;
}  // namespace fault

// What was missing when the host said "no such entry": a file ("file not
// found"), or the folder that would hold it ("path not found").
enum class Missing { kFile, kFolder };
// Maps errno to an error number.
int FaultNumber(int err, Missing missing = Missing::kFile);

// The fault of a host error, which keeps the error, and the file or folder
// it happened on when one is given.
[[noreturn]] void ThrowErrno(int err, Missing missing = Missing::kFile, const std::string& path = {},
                             FileStep step = FileStep::kUse);
// A fault the program found itself on a file or folder (one of another kind
// where a league file or folder belongs, say).
[[noreturn]] void ThrowFaultOn(int code, const std::string& path, FileStep step);
