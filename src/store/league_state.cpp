/*
 * Stores where a league was left as text in two-character fields at offsets 0, 3 and 6, and reads
 * it back. The factory methods write the fields and the readers find them by position alone, so
 * both sides must change together. Text read from a header is kept unchecked, and a field it is
 * too short to hold, as in "00", reads as empty text.
 */
#include "store/league_state.h"

#include <algorithm>
#include <cstdlib>

#include "values/numbers.h"

namespace {

std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// The last two characters of a number's text: " 7" for 7, "23" for 123.
std::string LastTwo(int value) {
  const std::string text = NumberText(static_cast<float>(value));
  return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

}  // namespace

LeagueState LeagueState::Idle() { return LeagueState("00 00 00"); }

LeagueState LeagueState::Installed() { return LeagueState("00"); }

LeagueState LeagueState::UpdateStoppedBefore(int club) { return LeagueState("03 " + TwoDigits(club) + " 00"); }

// Round 3, pick 11 and mode 1 give " 3 11 01"; the blank padding keeps each field at the offset
// HeldDraftPlace reads.
LeagueState LeagueState::DraftHeldAt(const DraftPlace& place) {
  return LeagueState(LastTwo(place.round) + " " + LastTwo(place.pick) + " 0" +
                     std::to_string(std::abs(static_cast<int>(place.mode)) % 10));
}

LeagueState LeagueState::Read(const std::string& text) { return LeagueState(text); }

bool LeagueState::UpdateStopped() const {
  const std::string stage = text_.substr(0, 2);
  return stage == "03" || stage == "02";
}

// "02" counts as stopped but names no club here, so it yields 0.
int LeagueState::StoppedBeforeClub(const ClubTable& clubs) const {
  if (text_.compare(0, 2, "03") != 0) return 0;
  int club = NumericReading(text_.size() > 3 ? text_.substr(3, 2) : "");
  return clubs.Has(club) ? club : 0;
}

DraftPlace LeagueState::HeldDraftPlace() const {
  auto piece = [&](size_t at) {
    return static_cast<int>(NumberFromText(text_.size() > at ? text_.substr(at, 2) : ""));
  };
  return DraftPlace{piece(0), std::max(0, piece(3)), static_cast<DraftMode>(piece(6))};
}

LeagueState LeagueStateOf(const LeagueHeader& header) { return LeagueState::Read(header.LeagueState); }

void SetLeagueState(LeagueHeader& header, const LeagueState& state) { header.LeagueState = state.Text(); }

bool DraftIsHeld(const LeagueHeader& header) { return header.DraftHeld == 1; }
