// Last season kept: before a close-out changes anything, every file the
// league owns is copied into a folder of its own below the data directory,
// archive\<year>, or archive\<year>-2, -3 ... when that year was closed out
// before, so that every copy is kept.
#pragma once
#include <string>
#include <vector>

#include "store/change.h"
#include "store/league.h"
#include "store/league_names.h"

// Copies brntr.cfg from the league home and, from the data directory,
// mgmt.dat, the roster files, transact.dat, News.dat, standing.dat,
// Standing.tmp, Draft.Dat and history.dat, each that exists, byte for byte
// and each synced. Returns the folder made below the data directory
// ("archive\1995"). A RuntimeFault when the copy cannot be written; no
// season folder is left then. It copies what the disk holds, so it runs
// before `change` has touched a file; the copy gets its year's name as part
// of that change, and a change that is dropped or refused leaves no season
// folder for a close-out that did not happen.
std::string ArchiveSeason(Change& change, int year);

// In the season folder that the change under way is making (ArchiveSeason
// within a change), the copy of the data-directory file `name` becomes
// `content`: what the change itself adds to a file the season keeps. Written
// and synced aside, it is the season's only when the change is.
void ReplaceInArchive(Change& change, const std::string& name, const std::string& content);

// The copies of the season `year` in the archive, oldest first, as names
// below the data directory: "archive\1995", "archive\1995-2" ...; none
// when that year was never archived.
std::vector<std::string> ArchivedSeasons(const League& league, int year);
