/*
 * Keeps a draft's resuming place as fixed-width text in the league header, and reads it back.
 * HeldDraftState and HeldDraftPlace must agree on the layout: two characters each for round, pick
 * and mode, starting at offsets 0, 3 and 6.
 */
#include "rules/draft_state.h"

#include <algorithm>
#include <cstdlib>

#include "calendar/numbers.h"
#include "rules/draft_order.h"
#include "rules/kept_salaries.h"
#include "store/league_files.h"

namespace {

std::string LastTwo(const std::string& text) { return text.size() <= 2 ? text : text.substr(text.size() - 2); }

std::string Text(int value) { return NumberText(static_cast<float>(value)); }

}  // namespace

DraftMode DraftModeIn(int month) { return month < 4 ? DraftMode::kNoStats : DraftMode::kStatsToDate; }

// Round 12, pick 0 and mode 2 give "12", " 0" and "02", joined as "12  0 02". Three-digit numbers
// lose their first digit, so round and pick must stay below 100 to read back unchanged.
std::string HeldDraftState(const DraftPlace& place) {
  return LastTwo(Text(place.round)) + " " + LastTwo(Text(place.pick)) + " 0" +
         std::to_string(std::abs(static_cast<int>(place.mode)) % 10);
}

DraftPlace HeldDraftPlace(const std::string& state) {
  // The size test keeps substr from throwing when the state is shorter than the offset.
  auto piece = [&](size_t at) {
    return static_cast<int>(NumberFromText(state.size() > at ? state.substr(at, 2) : ""));
  };
  return DraftPlace{piece(0), std::max(0, piece(3)), static_cast<DraftMode>(piece(6))};
}

void HoldDraft(League& league, const DraftPlace& place, int season) {
  LeagueHeader h = ReadHeader(league);
  h.DraftHeld = 1;
  h.LeagueState = HeldDraftState(place);
  WriteHeader(league, h);
  SetKeptSalariesSeason(league, season);
}

void CloseDraft(League& league, int season) {
  LeagueHeader h = ReadHeader(league);
  h.DraftHeld = 0;
  h.LeagueState = "00 00 00";
  WriteHeader(league, h);
  if (LeagueFileExists(league, kDraftFile)) RemoveLeagueFile(league, kDraftFile);
  SetKeptSalariesSeason(league, season);
}

bool SeasonInProgress(const League& league) {
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int r = 1; r <= kRosterRows; ++r)
      if (ReadPlayer(league, t, r).Stat1Total > 0) return true;
  return false;
}
