// Which rows of a statistics table are one player's. A traded player has a
// row per club, and some tables add a combined row of his whole season
// ("TOT", "2TM", "- - -"); namesakes have a row each. Rows count as one
// player's only where the table shows it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct TableRow {
  size_t order = 0;  // its place among the table's records: rows next to each other differ by one
  std::string name;  // the name as matched: rows of one player have the same
  std::string id;    // the table's player id, or empty
  bool combined = false;
};

// The players of `rows` (in table order), each as the indices of his rows
// in table order: rows of one id are one player's; a combined row without an
// id takes the rows of its name that follow it directly, or when none
// follow, those directly before it; every other row is a player of its own.
std::vector<std::vector<size_t>> PlayersOfRows(const std::vector<TableRow>& rows);
