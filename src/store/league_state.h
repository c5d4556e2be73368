// Where the league was left between sessions, as the league header's
// LeagueState keeps it in 8 characters. Its named states:
//   idle                            "00 00 00" ("00" as installation leaves it)
//   a stat update stopped before c  "03 07 00": the update under way or left
//                                   half-way resumes at club c
//   a draft held at round and pick  "12  0 02": the round, the pick it
//                                   resumes after and the mode (while the
//                                   header's DraftHeld is 1)
// The state keeps the text it was read from, so that every value a header
// may hold reads as it always has: "02", which nothing writes, counts as a
// stopped update too; a stopped update whose club is not one of the league's
// resumes nowhere and starts the update afresh. Only this unit reads or
// writes the header's text.
#pragma once
#include <string>

#include "store/club_table.h"
#include "store/league.h"
#include "store/records.h"

// The mode of a draft: statistics to date entered for every player taken
// (a draft held from April on), or none.
enum class DraftMode { kStatsToDate = 1, kNoStats = 2 };

struct DraftPlace {
  int round = 0;
  int pick = 0;  // the pick it resumes after: the next pick is pick + 1
  DraftMode mode = DraftMode::kNoStats;
};

class LeagueState {
 public:
  static LeagueState Idle();
  // Idle, as a new league's header holds it.
  static LeagueState Installed();
  static LeagueState UpdateStoppedBefore(int club);
  // The last two characters of the round's and of the pick's number texts
  // and the mode's digit.
  static LeagueState DraftHeldAt(const DraftPlace& place);
  // The state a header's text says, whatever it holds.
  static LeagueState Read(const std::string& text);

  // True while a stat update is stopped half-way: the standings, the
  // newsletter, the close-out and the verbs that change the league wait.
  bool UpdateStopped() const;
  // The club a stopped update resumes at; 0 when none is stopped or the
  // club is not one of `clubs` (a damaged header).
  int StoppedBeforeClub(const ClubTable& clubs) const;
  // Where a held draft resumes; a pick below 0 (a damaged header) starts
  // the round.
  DraftPlace HeldDraftPlace() const;

  const std::string& Text() const { return text_; }

 private:
  explicit LeagueState(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

LeagueState LeagueStateOf(const LeagueHeader& header);
void SetLeagueState(LeagueHeader& header, const LeagueState& state);

// The header says a player draft is held between sessions (its DraftHeld
// flag; the place it resumes at is in the state).
bool DraftIsHeld(const LeagueHeader& header);
