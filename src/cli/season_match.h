// Whose rows of a statistics file are whose, once the file is read: the rows
// that are one player's season (a traded player's row per club and his
// combined row, a namesake's rows apart), then the rostered player each
// season is, by his club and how well the name agrees, or by his name alone
// when no other rostered player has it. What the rows leave unsettled is
// found for the report.
#pragma once
#include <string>
#include <vector>

#include "cli/stat_import.h"
#include "cli/stat_rows.h"

// Gives the rostered players of `role` their seasons from the rows of the
// file that `file` names in the report.
void MatchSeasons(StatImport& import, Role role, const std::vector<NameRow>& rows, const StatColumns& columns,
                  const std::string& file);

// What the files did not settle, once all are read: players of the roles
// they hold without a row, rows of their names with another club, rows not
// told from a namesake's.
void FindUnsettled(StatImport& import);
