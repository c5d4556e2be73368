// "brantor clubs": the major-league clubs the league uses, listed; and
// "brantor clubs today", which moves a league of the original table to
// today's clubs.
#pragma once
#include <ostream>

#include "cli/verb_league.h"

// The league's clubs, each league's in code order; nothing is written.
void ListClubs(VerbLeague& verb, std::ostream& out);

// Today's table for a league of the original one, in one change: the codes
// stay, so every player keeps his club, and the names and leagues change.
// The league is first copied into the season archive as a close-out copies
// it, the copy named with the change, so a move that is refused or stopped
// leaves no season behind. A league of today's table already is told so and
// nothing is written. Returns the exit status; throws VerbError when the
// league cannot be moved now (a draft held, a stat update stopped half-way,
// a table of its own).
int MoveToTodaysClubs(VerbLeague& verb, std::ostream& out);
