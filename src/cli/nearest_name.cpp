/*
 * Keeps, for each wanted player, the place of the row whose name comes nearest to his. Players are
 * added first and indexed by club with last name and by name length; rows then go through
 * Consider, which offers candidates, or Found, which settles a player and stops the search for
 * him. Offers are ranked by kind of match, then spelling distance, then order, and Nearest reads
 * the winner.
 */
#include "cli/nearest_name.h"

#include <cstdlib>
#include <tuple>

namespace {

constexpr int kLongNameLetters = 10;
// Must be no smaller than the largest value Allowed returns, because Consider picks the name
// lengths to look at by it.
constexpr int kMostDistance = 2;

int Allowed(const std::string& letters) { return static_cast<int>(letters.size()) >= kLongNameLetters ? 2 : 1; }

}  // namespace

// Slots 0 to 25 count a to z, and slot 26 takes digits and every other byte. Counts stop at 255
// instead of wrapping to 0.
NearestNames::Letters NearestNames::Count(const std::string& letters) {
  Letters count{};
  for (char c : letters) {
    uint8_t& n = count[c >= 'a' && c <= 'z' ? static_cast<size_t>(c - 'a') : 26];
    if (n < 255) ++n;
  }
  return count;
}

void NearestNames::AddPlayer(size_t player, const NameKey& key, int club) {
  if (key.letters.empty()) return;
  const size_t w = wanted_.size();
  wanted_.push_back(Wanted{player, key, club, Count(key.letters)});
  byPlayer_[player] = w;
  ++seeking_;
  byClubAndLastName_[{club, key.lastName}].push_back(w);
  byLength_[key.letters.size()].push_back(w);
}

void NearestNames::Consider(const NameKey& key, int club, size_t order, const std::function<std::string()>& place) {
  if (key.letters.empty() || seeking_ == 0) return;
  // His club and his last name: a first name written another way ("Bob" for "Robert").
  if (club != 0) {
    auto same = byClubAndLastName_.find({club, key.lastName});
    if (same != byClubAndLastName_.end())
      for (size_t w : same->second) {
        if (wanted_[w].found) continue;
        const std::string& letters = wanted_[w].key.letters;
        // No spelling difference is too great here: the limit is the sum of both lengths, which
        // the distance cannot exceed. "bobsmith" and "robertsmith" are 4 apart under a limit of
        // 19.
        const int far = static_cast<int>(letters.size() + key.letters.size());
        Offer(w, 0, SpellingDistance(letters, key.letters, far), order, place);
      }
  }
  const size_t length = key.letters.size();
  const Letters counts = Count(key.letters);
  // Lengths are unsigned, so a name of one or two letters starts from 0 instead of wrapping round
  // to a huge number.
  for (auto at = byLength_.lower_bound(length > kMostDistance ? length - kMostDistance : 0);
       at != byLength_.end() && at->first <= length + kMostDistance; ++at)
    for (size_t w : at->second) {
      if (wanted_[w].found) continue;
      const std::string& letters = wanted_[w].key.letters;
      const int allowed = Allowed(letters);
      // Each letter changed, added or dropped moves the counts by one or two.
      int moved = 0;
      // A cheap test that spares most of the distance work: "smith" and "smyth" differ by one in i
      // and one in y, so `moved` is 2 and passes when one change is allowed.
      for (size_t k = 0; k < counts.size(); ++k) moved += std::abs(counts[k] - wanted_[w].letters[k]);
      if (moved > 2 * allowed) continue;
      const int distance = SpellingDistance(letters, key.letters, allowed);
      if (distance <= allowed) Offer(w, 1, distance, order, place);
    }
}

void NearestNames::Found(size_t player, size_t order, const std::string& place) {
  // A second call for the same player is ignored, so `seeking_` drops once for him and the first
  // place stays.
  auto at = byPlayer_.find(player);
  if (at == byPlayer_.end() || wanted_[at->second].found) return;
  wanted_[at->second].found = true;
  --seeking_;
  best_[player] = Best{-1, 0, order, place};
}

void NearestNames::Offer(size_t wanted, int rank, int distance, size_t order,
                         const std::function<std::string()>& place) {
  const size_t player = wanted_[wanted].player;
  // The lowest rank, distance and order wins, so rank 0 at distance 4 beats rank 1 at distance 1,
  // and a full tie keeps the earlier offer. `place` is called only for a winner.
  auto at = best_.find(player);
  if (at != best_.end() &&
      std::tie(rank, distance, order) >= std::tie(at->second.rank, at->second.distance, at->second.order))
    return;
  best_[player] = Best{rank, distance, order, place()};
}

const std::string& NearestNames::Nearest(size_t player) const {
  static const std::string none;
  auto at = best_.find(player);
  return at == best_.end() ? none : at->second.place;
}
