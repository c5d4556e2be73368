// The name of a table nearest to a rostered player's, for the one the
// import cannot find: a misspelling, a nickname, a club changed. The rows
// go by one at a time, so a table of any length is never held.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/name_key.h"

class NearestNames {
 public:
  // A rostered player a row may be near to; `player` is the caller's number for him.
  void AddPlayer(size_t player, const NameKey& key, int club);

  // A row of `player`'s own name: the nearest there is, so he is sought no further.
  void Found(size_t player, size_t order, const std::string& place);

  // Whether some player's name has not been found.
  bool Seeking() const { return seeking_ > 0; }

  // A row of the table: near to a player not found when it has his club and
  // his last name, or a spelling of his name a letter or two away (one for a
  // name of fewer than ten letters). `place()` gives what the report shows
  // of the row; `order` the row's place among all the rows, first wins.
  void Consider(const NameKey& key, int club, size_t order, const std::function<std::string()>& place);

  // What the report shows of the nearest row to `player`, or "" when none is near.
  const std::string& Nearest(size_t player) const;

 private:
  // How many of each letter a name has: names a few letters apart have
  // nearly the same counts, which costs little to compare.
  using Letters = std::array<uint8_t, 27>;
  static Letters Count(const std::string& letters);

  struct Wanted {
    size_t player;
    NameKey key;
    int club;
    Letters letters;
    bool found = false;
  };
  struct Best {
    int rank = 0, distance = 0;
    size_t order = 0;
    std::string place;
  };
  void Offer(size_t wanted, int rank, int distance, size_t order, const std::function<std::string()>& place);

  std::vector<Wanted> wanted_;
  std::map<std::pair<int, std::string>, std::vector<size_t>> byClubAndLastName_;
  std::map<size_t, std::vector<size_t>> byLength_;  // by the length of the letters
  std::map<size_t, size_t> byPlayer_;               // wanted_ by player
  std::map<size_t, Best> best_;                     // by player
  size_t seeking_ = 0;
};
