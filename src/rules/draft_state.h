// Where a draft or an auction stands, as the league header keeps it between
// sessions: DraftHeld and, while held, LeagueState with the round, the pick
// it resumes after and the mode ("12  0 02"); and what a new one must find
// before it starts.
#pragma once
#include <string>

#include "store/league.h"

// The mode of a draft: statistics to date entered for every player taken
// (a draft held from April on), or none.
enum class DraftMode { kStatsToDate = 1, kNoStats = 2 };

struct DraftPlace {
  int round = 0;
  int pick = 0;  // the pick it resumes after: the next pick is pick + 1
  DraftMode mode = DraftMode::kNoStats;
};

// The mode of a new draft begun in `month` (1-12).
DraftMode DraftModeIn(int month);

// LeagueState of a held draft: the last two characters of the round's and
// of the pick's number texts and the mode's digit.
std::string HeldDraftState(const DraftPlace& place);
// The place a held draft resumes at; a pick below 0 (a damaged header)
// starts the round.
DraftPlace HeldDraftPlace(const std::string& leagueState);

// In the change under way: the draft held at `place`, and the draft closed
// (no draft held, the state idle, the draft file removed); both note
// `season` as the one whose kept salaries are charged, as every change a
// draft makes does.
void HoldDraft(League& league, const DraftPlace& place, int season);
void CloseDraft(League& league, int season);

// True when a roster row holds statistics of the season: a new draft waits
// for the close-out.
bool SeasonInProgress(const League& league);
