// The order in which the teams pick in every round of a draft.
#pragma once
#include <vector>

#include "store/change.h"
#include "store/league.h"
#include "store/league_names.h"
#include "store/records.h"

// The draft file (kDraftFile): record k is the team that makes pick k of
// every round.

// Where the order starts in the list sorted last place first: n / 2 + 1,
// a half going to the even neighbour (7 teams start at the 4th).
int DraftSplit(int teams);

// The teams with their places (entry t - 1 = team t's Place), last place
// first: a bubble sort that swaps only on a strictly larger place, so
// equal places keep team order. This is what standing.dat holds.
std::vector<StandingRecord> SortedByPlace(const std::vector<float>& places);

// The Draft.Dat records: the sorted list read from the split point on and
// round again.
std::vector<StandingRecord> DraftOrder(const std::vector<StandingRecord>& sorted);

// The teams in pick order as a held draft resumes them: the teams of the
// stored order that still exist, each once, then any team the order does
// not name (one added since the order was made).
std::vector<int> PickingTeams(const std::vector<StandingRecord>& stored, int teamCount);

// A new draft's order, from the places of the last standings, in the change
// under way: standing.dat (the sorted list) and the draft file. Returns the
// teams in pick order.
std::vector<int> MakeDraftOrder(Change& change);

// A held draft's order as the draft file keeps it (PickingTeams).
std::vector<int> StoredDraftOrder(const League& league);
