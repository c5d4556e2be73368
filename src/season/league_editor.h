// Renaming, adding and deleting teams after installation.
#pragma once

struct Run;

void LeagueEditor(Run& run);
