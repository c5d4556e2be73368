// Re-entering a player's name and his statistics as active and bench parts.
#pragma once

struct Run;

// Edits run.Player and, when confirmed, writes it to `row` of the current
// roster file. Leaving without update keeps the record as it was.
void PlayerEdit(Run& run, int row);
