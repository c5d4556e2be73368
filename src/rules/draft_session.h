// A draft's or an auction's sessions: the mode a new one takes and what it
// must find before it begins, and its hold and close, which the league
// header keeps between sessions (DraftHeld, and the place it resumes at in
// the league state, store/league_state.h).
#pragma once

#include "store/league.h"
#include "store/league_state.h"

// The mode of a new draft begun in `month` (1-12).
DraftMode DraftModeIn(int month);

// In the change under way: the draft held at `place`, and the draft closed
// (no draft held, the state idle, the draft file removed); both note
// `season` as the one whose kept salaries are charged, as every change a
// draft makes does.
void HoldDraft(League& league, const DraftPlace& place, int season);
void CloseDraft(League& league, int season);

// True when a roster row holds statistics of the season: a new draft waits
// for the close-out.
bool SeasonInProgress(const League& league);

// The players a team may keep into a new draft: a roster above it is cut
// before the draft begins.
constexpr int kDraftRosterLimit = 20;
bool OverDraftLimit(const League& league, int team);
