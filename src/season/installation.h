// The one-time set-up of a league.
#pragma once

struct Run;

// Runs the installation from the start-up directory and returns to it with
// brntr.cfg, mgmt.dat and the roster files written.
void Installation(Run& run);

// The team and owner name screen for team n; writes both into slot n.
void TeamNameEntry(Run& run, int team);

// Bytes the data directory needs for a league of `teams`.
inline long InstallationRoom(int teams) { return teams * 3670L + 3000; }
