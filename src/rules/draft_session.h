// A draft's or an auction's sessions: the mode a new one takes and what it
// must find before it begins, and its hold and close, which the league
// header keeps between sessions (DraftHeld, and the place it resumes at in
// the league state, store/league_state.h).
#pragma once
#include <vector>

#include "rules/kept_salaries.h"
#include "store/change.h"
#include "store/league.h"
#include "store/league_state.h"

// The mode of a new draft begun in `month` (1-12).
DraftMode DraftModeIn(int month);

// A new draft's first steps, in the change under way, once its checks have
// passed (the season not in progress, every roster within the limit): the
// option years marked and the kept salaries charged (once a season), the
// draft order made from the last standings in a draft league, and the draft
// held at its start when anything was marked or charged, so that it never
// begins twice. The pick screens and the import of picks both begin so.
struct NewDraft {
  KeptPlayers kept;
  std::vector<int> order;  // a draft league's teams in pick order
  int round = 0;           // 1 in a draft league
};
NewDraft BeginNewDraft(Change& change, int season, DraftMode mode);

// In the change under way: the draft held at `place`, and the draft closed
// (no draft held, the state idle, the draft file removed); both note
// `season` as the one whose kept salaries are charged, as every change a
// draft makes does.
void HoldDraft(Change& change, const DraftPlace& place, int season);
void CloseDraft(Change& change, int season);

// True when a roster row holds statistics of the season: a new draft waits
// for the close-out.
bool SeasonInProgress(const League& league);

// The players a team may keep into a new draft: a roster above it is cut
// before the draft begins.
constexpr int kDraftRosterLimit = 20;
bool OverDraftLimit(const League& league, int team);
