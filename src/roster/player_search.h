// Finding which team holds a player, by all or part of his name.
#pragma once

struct Run;

void PlayerSearch(Run& run);
