// Signing a player who is on no roster of the league.
#pragma once

struct Run;

void FreeAgent(Run& run);
