// The one-time set-up of a league.
#pragma once

#include "store/change.h"
#include "store/league.h"
#include "ui/ui.h"

// Runs the installation from the start-up directory and returns to it with
// brntr.cfg, mgmt.dat and the roster files written; the league's
// configuration and team list are those just entered.
void Installation(Ui& ui, League& league);

// The team and owner name screen for team n; writes both into slot n. With
// `leave`, Esc asks that question (the league editor's way out): YES leaves
// with the names as they were and nothing written, and the result is false.
bool TeamNameEntry(Ui& ui, Change& change, int team, const char* leave = nullptr);

// Bytes the data directory needs for a league of `teams`.
inline long InstallationRoom(int teams) { return teams * 3670L + 3000; }
