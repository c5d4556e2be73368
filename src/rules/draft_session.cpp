/*
 * Opens, holds and closes a draft by rewriting the league header and noting the season in the
 * configuration. BeginNewDraft charges the kept players first, and what that reports decides
 * whether the draft is held at once. The header is read whole and written back, so its other
 * fields survive.
 */
#include "rules/draft_session.h"

#include "rules/draft_order.h"
#include "rules/kept_salaries.h"
#include "store/league_files.h"

DraftMode DraftModeIn(int month) { return month < 4 ? DraftMode::kNoStats : DraftMode::kStatsToDate; }

void HoldDraft(League& league, const DraftPlace& place, int season) {
  LeagueHeader h = ReadHeader(league);
  h.DraftHeld = 1;
  SetLeagueState(h, LeagueState::DraftHeldAt(place));
  WriteHeader(league, h);
  SetKeptSalariesSeason(league, season);
}

void CloseDraft(League& league, int season) {
  LeagueHeader h = ReadHeader(league);
  h.DraftHeld = 0;
  SetLeagueState(h, LeagueState::Idle());
  WriteHeader(league, h);
  if (LeagueFileExists(league, kDraftFile)) RemoveLeagueFile(league, kDraftFile);
  SetKeptSalariesSeason(league, season);
}

NewDraft BeginNewDraft(League& league, int season, DraftMode mode) {
  NewDraft draft;
  draft.kept = ChargeKeptPlayers(league, season);
  if (league.IsDraftLeague()) {
    draft.order = MakeDraftOrder(league);
    draft.round = 1;
  }
  // The pick is 0 because none is made yet; an auction is held with round 0.
  if (draft.kept.changed) HoldDraft(league, DraftPlace{draft.round, 0, mode}, season);
  return draft;
}

bool SeasonInProgress(const League& league) {
  // Stat1Total alone decides, and the first row above zero ends the search.
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int r = 1; r <= kRosterRows; ++r)
      if (ReadPlayer(league, t, r).Stat1Total > 0) return true;
  return false;
}

bool OverDraftLimit(const League& league, int team) { return CountRosterPlayers(league, team) > kDraftRosterLimit; }
