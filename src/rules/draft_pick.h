// A confirmed pick of a draft or a purchase of an auction, and what it
// writes: the screens of the draft record it so, and so would any other
// way of entering picks.
#pragma once
#include <optional>
#include <string>

#include "rules/stat_totals.h"
#include "store/change.h"
#include "store/league.h"
#include "values/money.h"

struct DraftPick {
  int team = 0;
  int row = 0;       // the team's first open roster row
  std::string name;  // as typed
  Cents price;       // at an auction; nothing in a draft league
  int position = 0;
  int club = 0;
  // A draft held from April on: his statistics to date, which count for
  // nobody here.
  std::optional<StatsArray> statsToDate;
};

// The pick, in the change under way: at an auction the price charged to
// the team (its funds, its amount due, the prize fund); the former holder
// of the position to the reserve; and the player's row, with his contract
// through the league's contract years from `season`, "Acquired" naming the
// draft's `round` or the auction, and his statistics to date as his totals
// and his bench alike. The draft's own state (held, the season noted) is
// the caller's: rules/draft_session.h.
void RecordPick(Change& change, const DraftPick& pick, int round, int season);

// The row's "Acquired": " 1995 Player Draft   Round 3", " 1995 Player Auction".
std::string AcquiredInDraft(const League& league, int round, int season);
