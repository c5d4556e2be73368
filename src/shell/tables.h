// The club and position tables that start-up loads.
#pragma once

struct Run;

void LoadClubTable(Run& run);
void LoadPositionTable(Run& run);
