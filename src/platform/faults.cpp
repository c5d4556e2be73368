/*
 * Turns a host errno into the program's error number; ThrowErrno throws both in a RuntimeFault,
 * and an errno with no case of its own becomes 75.
 */
#include "platform/faults.h"

#include <cerrno>

int FaultNumber(int err, bool directoryMissing) {
  switch (err) {
    // Only ENOENT looks at directoryMissing: it gives 76 with the flag set and 53 without.
    case ENOENT: return directoryMissing ? fault::kPathNotFound : fault::kFileNotFound;
    case ENOTDIR: return fault::kPathNotFound;
    case ENOSPC:
    case EDQUOT: return fault::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return fault::kPermissionDenied;
    case EMFILE:
    case ENFILE: return fault::kTooManyFiles;
    case EIO: return fault::kDeviceIo;
    case EEXIST: return fault::kFileExists;
    case EBADF: return fault::kBadFileNumber;
    case ENAMETOOLONG: return fault::kBadFileName;
    case ENXIO:
    case ENODEV: return fault::kDeviceUnavailable;
    case ENOMEM: return fault::kOutOfMemory;
    default: return fault::kPathFileAccess;
  }
}

void ThrowErrno(int err, bool directoryMissing) {
  RuntimeFault f{FaultNumber(err, directoryMissing)};
  f.hostError = err;
  throw f;
}
