// The current team's lineup and roster screens. Neither waits for a key.
#pragma once
#include <string>

struct Run;

// The lineup by position; fills StarterNames and PositionSlots.
void ViewStarters(Run& run);
// All 30 rows in two columns; fills RosterLines.
void ViewRoster(Run& run);

// The title of the lineup and league boxes: shade marks around the word.
std::string ShadedTitle(const std::string& word);
