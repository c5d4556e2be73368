// "brantor changes" and "brantor undo": the history of the league's changes,
// listed, and its newest change taken back (or an undo made again) as one
// change of its own.
#pragma once
#include <ostream>

#include "cli/verb_league.h"

// The last changes, newest first, one block each; all of them with `all`.
// Nothing is written.
void ListChanges(VerbLeague& verb, bool all, std::ostream& out);

// What undoing the newest change not yet undone would restore (`redo`:
// what making the newest undo's change again would), and with `apply` the
// restore, itself a change of the history. Returns the exit status; throws
// VerbError when it cannot be done, saying why.
int UndoChange(VerbLeague& verb, bool apply, bool redo, std::ostream& out);
