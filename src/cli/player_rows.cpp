/*
 * Groups table rows into players in two passes. The first joins rows by id and puts club rows
 * under the combined row above them; the second gives a combined row still by itself the rows just
 * above it. `playerOf` links the two, holding each row's player as an index into `players`.
 */
#include "cli/player_rows.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

bool Alone(const TableRow& row) { return row.id.empty() && !row.combined; }

}  // namespace

std::vector<std::vector<size_t>> PlayersOfRows(const std::vector<TableRow>& rows) {
  std::vector<std::vector<size_t>> players;
  std::vector<size_t> playerOf(rows.size());
  std::unordered_map<std::string, size_t> byId;
  size_t open = kNone;  // the player a combined row began, while his club rows follow
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow& row = rows[i];
    // This index is one past the last player: a branch that leaves it so begins a new player
    // below.
    size_t player = players.size();
    if (!row.id.empty()) {
      player = byId.try_emplace(row.id, players.size()).first->second;
      open = kNone;
    } else if (open != kNone && !row.combined && rows[i - 1].order + 1 == row.order && rows[i - 1].name == row.name) {
      player = open;  // the previous row is the open player's last
    } else {
      open = row.combined ? players.size() : kNone;
    }
    if (player == players.size()) players.emplace_back();
    players[player].push_back(i);
    playerOf[i] = player;
  }
  // A combined row that no club rows follow may come after them instead.
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<size_t>& total = players[playerOf[i]];
    if (!rows[i].combined || !rows[i].id.empty() || total.size() != 1) continue;
    size_t first = i;
    while (first > 0 && Alone(rows[first - 1]) && players[playerOf[first - 1]].size() == 1 &&
           rows[first - 1].order + 1 == rows[first].order && rows[first - 1].name == rows[i].name)
      --first;
    if (first == i) continue;
    total.clear();
    for (size_t k = first; k < i; ++k) {
      // Emptied and not erased, since `playerOf` still holds indices into `players`. Two club rows
      // and their combined row go from {0}, {1}, {2} to {}, {}, {0, 1, 2}; the empty ones are
      // dropped at the end.
      players[playerOf[k]].clear();
      total.push_back(k);
      playerOf[k] = playerOf[i];
    }
    total.push_back(i);
  }
  players.erase(std::remove_if(players.begin(), players.end(), [](const auto& p) { return p.empty(); }), players.end());
  return players;
}
