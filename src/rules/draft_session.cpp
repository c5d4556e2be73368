/*
 * Begins, holds and closes a draft, its state kept in the league header and the charged season in
 * the configuration. BeginNewDraft charges the kept players, makes the order and may hold the
 * draft; HoldDraft and CloseDraft each rewrite the header and note the season.
 */
#include "rules/draft_session.h"

#include "rules/draft_order.h"
#include "rules/kept_salaries.h"
#include "store/league_files.h"

DraftMode DraftModeIn(int month) { return month < 4 ? DraftMode::kNoStats : DraftMode::kStatsToDate; }

void HoldDraft(Change& change, const DraftPlace& place, int season) {
  League& league = change.league();
  LeagueHeader h = ReadHeader(league);
  h.DraftHeld = 1;
  SetLeagueState(h, LeagueState::DraftHeldAt(place));
  WriteHeader(change, h);
  SetKeptSalariesSeason(change, season);
}

void CloseDraft(Change& change, int season) {
  League& league = change.league();
  LeagueHeader h = ReadHeader(league);
  h.DraftHeld = 0;
  SetLeagueState(h, LeagueState::Idle());
  WriteHeader(change, h);
  if (LeagueFileExists(league, kDraftFile)) RemoveLeagueFile(change, kDraftFile);
  SetKeptSalariesSeason(change, season);
}

NewDraft BeginNewDraft(Change& change, int season, DraftMode mode) {
  League& league = change.league();
  NewDraft draft;
  draft.kept = ChargeKeptPlayers(change, season);
  if (league.IsDraftLeague()) {
    draft.order = MakeDraftOrder(change);
    draft.round = 1;
  }
  // Pick 0 makes the first pick the next one. The hold comes after the charge because it rewrites
  // the whole header, which by then carries the new prize fund.
  if (draft.kept.changed) HoldDraft(change, DraftPlace{draft.round, 0, mode}, season);
  return draft;
}

bool SeasonInProgress(const League& league) {
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int r = 1; r <= kRosterRows; ++r)
      if (ReadPlayer(league, t, r).Stat1Total > 0) return true;
  return false;
}

// A roster of exactly 20 is within the limit.
bool OverDraftLimit(const League& league, int team) { return CountRosterPlayers(league, team) > kDraftRosterLimit; }
