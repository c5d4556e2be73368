// The start after a stop: a record of a change left in the league home is
// finished (it stands whole), undone (it was never wholly written), or
// refused with nothing changed (it cannot be read, or leads outside the
// league).
#pragma once
#include <string>

#include "platform/drives.h"
#include "platform/faults.h"

// What the start-up found of an unfinished change.
struct Recovery {
  enum Outcome { kNothing, kFinished, kUndone, kFailed, kRefused } outcome = kNothing;
  std::string operation;  // empty when not known
  int error = 0;          // the error number when it could not be finished
  RuntimeFault fault{};   // and the fault itself, which names the file
  // Why a record was refused, and which one (kRefused).
  enum Refusal { kLeadsOutside, kNotAFile, kUnreadable } refusal = kLeadsOutside;
  std::string record;
};
// Finishes or drops the change recorded in the league home `homeDos`
// ("C:\"). With kFailed and kRefused nothing was changed: kRefused is a
// record that names a file outside the league home and the data directory
// (by "..", an absolute name or a link), a record that is no plain file, or
// a whole record this program cannot read (made by hand, damaged, newer).
Recovery RecoverLeague(Drives& drives, const std::string& homeDos);

// True when the league home (a host path) holds a record of a change that
// the next start will finish or undo.
bool ChangeLeftUnfinished(const std::string& homeHost);
