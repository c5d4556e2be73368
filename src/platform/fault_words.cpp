/*
 * Puts a RuntimeFault into a line for the user. FaultText joins the step, the path and
 * FaultReason, which words the host's errno when the fault carries one and the program's own
 * number otherwise. Where the trouble is what stands under a name, EntryKind looks at the disk as
 * the message is made, so the answer is that of the moment and not of the failure.
 */
#include "platform/fault_words.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/visible_text.h"

namespace {

// Each phrase has to read on from "could not" in FaultText.
std::string StepWords(FileStep step) {
  switch (step) {
    case FileStep::kOpen: return "open";
    case FileStep::kRead: return "read";
    case FileStep::kWrite: return "write";
    case FileStep::kRemove: return "remove";
    case FileStep::kRename: return "rename";
    case FileStep::kMakeFolder: return "make the folder";
    case FileStep::kUse: break;
  }
  // Reached by kUse, and by a value outside the enumeration.
  return "use";
}

// Shared by ELOOP, which a no-follow open gives on a link, and by WrongKind, so both ways of
// finding a link read the same.
const char* const kThroughLink = "it is a link, and the league's files are never opened through a link";

// The host's own error, as a message says it.
std::string ErrorWords(int err, int code) {
  // `code` matters for ENOENT alone: the errno is the same for a missing file and a missing
  // folder, and only the program's number tells them apart.
  switch (err) {
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOENT: return code == fault::kPathNotFound ? "its folder is missing" : "there is no such file";
    case ENOTDIR: return "a part of its path is not a folder";
    case EISDIR: return "it is a folder";
    case ELOOP: return kThroughLink;
    case EMFILE:
    case ENFILE: return "too many files are open";
    case EIO: return "an input/output error of the disk";
    case EEXIST: return "a file of that name is in the way";
    case ENAMETOOLONG: return "its name is too long";
    case ENXIO:
    case ENODEV: return "the device is not there";
    case ENOMEM: return "there is not enough memory";
    case EBUSY:
    case ETXTBSY: return "it is in use";
    default: break;
  }
  std::string text = std::strerror(err);
  // The text follows a colon, so a leading ASCII capital is lowered: "Invalid argument" becomes
  // "invalid argument".
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// A file or folder of another kind where the league keeps one: which kind.
std::string WrongKind(const RuntimeFault& f) {
  // Empty when the entry has gone since the fault or cannot be looked at; the wordings below then
  // name no kind.
  const std::string kind = EntryKind(f.path);
  if (kind == "a link") return kThroughLink;
  if (f.step == FileStep::kMakeFolder)
    return (kind.empty() ? std::string("something") : kind) + " of that name is in the way";
  return kind.empty() ? "it is not a plain file" : "it is " + kind + ", not a plain file";
}

// A fault the program found itself, by its number.
std::string CodeWords(const RuntimeFault& f) {
  switch (f.code) {
    case fault::kDiskFull: return "the disk is too full for it";
    case fault::kPermissionDenied: return "permission denied";
    case fault::kPathFileAccess: return WrongKind(f);
    case fault::kPathNotFound:
      // With a path, the refusal is of the name itself, so the causes that Drives::Resolve refuses
      // are listed.
      return f.path.empty() ? "a folder of the league is missing"
                            : "it cannot be reached (a drive that is not mapped, a folder on the way that is a link, "
                              "or a name above its drive's root)";
    case fault::kFileExists: return "a file or folder of that name is in the way";
    case fault::kFileNotFound: return "there is no such file";
    case fault::kDeviceIo: return "an input/output error of the disk";
    case fault::kTooManyFiles: return "too many files are open";
    case fault::kDeviceUnavailable: return "the device is not there";
    case fault::kOutOfMemory:
    case fault::kOutOfStringSpace: return "there is not enough memory";
    case fault::kDeviceFault: return "the printer failed";
    case fault::kOutOfPaper: return "the printer is out of paper";
    case fault::kBadFileName: return "the name is no valid file name";
    default: break;
  }
  // Numbers without words of their own end here: kBadRecordNumber reads "(error 63)".
  return "the program met an error of its own (error " + std::to_string(f.code) + "): please report it";
}

}  // namespace

std::string FaultReason(const RuntimeFault& f) {
  // The errno goes first as it says more: a read-only disk and a lack of permission are both
  // number 70, but get different words.
  return f.hostError != 0 ? ErrorWords(f.hostError, f.code) : CodeWords(f);
}

std::string FaultText(const RuntimeFault& f) {
  if (f.path.empty()) return FaultReason(f);
  return "could not " + StepWords(f.step) + " " + ShownPath(f.path) + ": " + FaultReason(f);
}

std::string EntryKind(const std::string& path) {
  struct stat st {};
  // An entry that cannot be examined, say behind a closed folder, also counts as nothing there.
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return "";
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISREG(st.st_mode)) return "a file";
  if (S_ISLNK(st.st_mode)) return "a link";
  if (S_ISFIFO(st.st_mode)) return "a pipe";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  // Only block and character devices are left by now.
  return "a device";
}

std::string FolderProblem(const std::string& path, int err) {
  switch (err) {
    case ENOENT: return "is missing";
    case ENOTDIR: {
      // ENOTDIR covers two cases. If lstat finds the entry, the entry itself is no folder; if
      // lstat fails too, an earlier part of the path is to blame.
      const std::string kind = EntryKind(path);
      return kind.empty() ? "is not a folder (a part of its path is none)" : "is " + kind + ", not a folder";
    }
    case EACCES:
    case EPERM: return "cannot be read (permission denied)";
    default: break;
  }
  // The 0 stands for no program number; it only matters for ENOENT, which is answered above.
  return "cannot be opened (" + ErrorWords(err, 0) + ")";
}

std::string ShownPath(const std::string& path) { return Visible(path, PATH_MAX); }
