// A statistics file read a row at a time (a downloaded table of the whole
// league can be large): the rows of rostered players' names kept by role
// until the file's end settles whose they are, every other row counted for
// the report, and the file read again for the names near those not found.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/stat_import.h"
#include "cli/stat_table.h"

// A row of a rostered player's name in one role.
struct NameRow {
  int line = 0;
  size_t order = 0;  // its place among the file's records
  NameKey key;
  std::string name, club;  // the cells as the file has them
  std::string where;       // file:line
  int code = 0;            // the club's code, 0 for a combined row or a club without one
  bool combined = false, noCode = false;
  std::string id;
  std::optional<StatsArray> totals;
  std::string why;  // when the totals are none
  std::string Shown() const;
};

struct StatRows {
  StatColumns columns;
  std::array<std::vector<NameRow>, 2> byRole;
  size_t firstOrder = 0;  // the import's count of rows before the file's
};

// The rows of `bytes`, the file `shown` names in the report. Throws
// CsvError for a file that is no table, VerbError for missing columns.
StatRows ReadStatRows(StatImport& import, const std::string& file, const std::string& shown, const std::string& bytes);

// The file again when some rostered player of a role it holds was not
// found, for the names near his: a week without one never pays for it.
void SeekNearestNames(StatImport& import, const StatRows& rows, const std::string& file, const std::string& shown,
                      const std::string& bytes);
