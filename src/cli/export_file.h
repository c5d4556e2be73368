// Where "export --out FILE" puts its text. Never into a file of the league,
// nor under a name the league would take for one of its own (its case-blind
// lookup included), wherever the name leads through links and "..". A FILE
// that is a device or a pipe is written in place, as a shell's redirection
// would; any other FILE is replaced whole: the text goes into a new file
// beside it (created exclusively, no link followed), is synced and renamed
// over it, so that FILE is the old text or the whole new one.
#pragma once
#include <string>
#include <vector>

#include "cli/verb_league.h"

// `path` as the host takes it, `shown` as the user typed it, `league` the
// host folders of the league: no name it keeps in the folders that hold its
// files, nothing at all in or below the folders it owns whole. Throws
// VerbError.
void WriteExportFile(const std::string& path, const std::string& shown, const std::string& text,
                     const OwnedFolders& league);
