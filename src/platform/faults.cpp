/*
 * Builds and throws faults: ThrowErrno maps errno through FaultNumber and keeps both numbers,
 * since several errors share one, while ThrowFaultOn leaves hostError at 0 to mark a fault the
 * program found itself.
 */
#include "platform/faults.h"

#include <cerrno>

int FaultNumber(int err, Missing missing) {
  switch (err) {
    // The host does not say which part was missing; the caller does.
    case ENOENT: return missing == Missing::kFolder ? fault::kPathNotFound : fault::kFileNotFound;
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
    // EISDIR and ELOOP, among others, end here as 75.
    default: return fault::kPathFileAccess;
  }
}

void ThrowErrno(int err, Missing missing, const std::string& path, FileStep step) {
  RuntimeFault f{FaultNumber(err, missing)};
  f.hostError = err;
  f.path = path;
  f.step = step;
  throw f;
}

void ThrowFaultOn(int code, const std::string& path, FileStep step) {
  RuntimeFault f{code};
  f.path = path;
  f.step = step;
  throw f;
}
