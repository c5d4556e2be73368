/*
 * Builds a draft's pick order from the places in the last standings and reads it back for a draft
 * resumed later. MakeDraftOrder collects each team's Place, sorts the list, turns it at the split
 * point and writes both lists in the caller's change. Both ways in end in PickingTeams, so a new
 * and a resumed draft get their teams by the same rule.
 */
#include "rules/draft_order.h"

#include <algorithm>
#include <utility>

#include "store/league_files.h"

int DraftSplit(int teams) {
  const int twice = teams + 2;  // twice n / 2 + 1
  // An even team count has an exact start: 8 teams give 10 / 2 = 5. An odd one falls on a half: 5
  // teams give 3.5, and of 3 and 4 the even one is 4.
  if (twice % 2 == 0) return twice / 2;
  const int below = twice / 2;
  return below % 2 == 0 ? below : below + 1;
}

std::vector<StandingRecord> SortedByPlace(const std::vector<float>& places) {
  const int n = static_cast<int>(places.size());
  std::vector<StandingRecord> sorted;
  for (int t = 1; t <= n; ++t)
    sorted.push_back(StandingRecord{static_cast<int16_t>(t), places[static_cast<size_t>(t - 1)]});
  for (int i = 1; i <= n - 1; ++i)
    for (int j = n; j >= i + 1; --j)
      if (sorted[static_cast<size_t>(j - 1)].Score > sorted[static_cast<size_t>(j - 2)].Score)
        std::swap(sorted[static_cast<size_t>(j - 1)], sorted[static_cast<size_t>(j - 2)]);
  return sorted;
}

std::vector<StandingRecord> DraftOrder(const std::vector<StandingRecord>& sorted) {
  const int n = static_cast<int>(sorted.size());
  std::vector<StandingRecord> order;
  if (n == 0) return order;
  const int s = DraftSplit(n);
  // The split counts from 1, the list from 0. Four teams start at 3, so the entries 2, 3, 0, 1 are
  // taken in turn.
  for (int k = 0; k < n; ++k) order.push_back(sorted[static_cast<size_t>((s - 1 + k) % n)]);
  return order;
}

// A stored order 3, 5, 1, 3 in a league of 4 teams gives 3, 1, 2, 4; an empty one gives the teams
// by number.
std::vector<int> PickingTeams(const std::vector<StandingRecord>& stored, int teamCount) {
  std::vector<int> teams;
  auto named = [&](int t) { return std::find(teams.begin(), teams.end(), t) != teams.end(); };
  for (const StandingRecord& r : stored)
    if (r.Team >= 1 && r.Team <= teamCount && !named(r.Team)) teams.push_back(r.Team);
  for (int t = 1; t <= teamCount; ++t)
    if (!named(t)) teams.push_back(t);
  return teams;
}

std::vector<int> MakeDraftOrder(Change& change) {
  League& league = change.league();
  std::vector<float> places;
  for (int t = 1; t <= league.TeamCount; ++t) places.push_back(ReadTeam(league, t).Place);
  const std::vector<StandingRecord> sorted = SortedByPlace(places);
  WriteStandingFile(change, "standing.dat", sorted);
  const std::vector<StandingRecord> order = DraftOrder(sorted);
  WriteStandingFile(change, kDraftFile, order);
  return PickingTeams(order, league.TeamCount);
}

std::vector<int> StoredDraftOrder(const League& league) {
  return PickingTeams(ReadStandingFile(league, kDraftFile), league.TeamCount);
}
