// The host's faults in words, for a line on standard error: what was done
// to which file and why it failed, never a bare error number (the screens'
// error report gives the number, as its users know it).
#pragma once
#include <string>

#include "platform/faults.h"

// "could not write /home/pat/league/mgmt.dat: the disk is full"; a fault
// that names no file gives the reason alone.
std::string FaultText(const RuntimeFault& f);
// Why it failed: "the disk is full", "permission denied".
std::string FaultReason(const RuntimeFault& f);

// What a host path is, as a noun ("a folder", "a pipe"); empty when nothing
// is there. A link is named as one, not followed.
std::string EntryKind(const std::string& path);

// Why the folder `path` could not be opened, `err` the host's error of
// opening it, as the end of a sentence that names it: "is missing",
// "is a pipe, not a folder", "cannot be read (permission denied)".
std::string FolderProblem(const std::string& path, int err);

// A host path as a message shows it: its control characters visible.
std::string ShownPath(const std::string& path);
