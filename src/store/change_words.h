// What a change touched, in the league's own words: the roster rows that
// changed hands by name, the teams whose records changed, the lines it added
// to the transactions log, the files it wrote; for the history's entries.
#pragma once
#include <string>
#include <vector>

#include "store/league.h"

// A league file as a change found it and as it leaves it.
struct FileChange {
  bool home = false;  // the league home; otherwise the data directory
  std::string below;  // '/'-separated
  bool existed = false, exists = false;
  std::string original, content;
};

// What the change did to the file, in words ("Team A: row 5 Kirby Puckett *
// removed", "the standings report (News.dat) written"); empty when there is
// nothing to say (a roster row that changed no name's place). The data
// directory is often the home itself, so a file is known by its name.
std::string FileWords(const League& league, const FileChange& file);

// A file's words with the name they are of, and a folder a change moved.
struct NamedWords {
  std::string below, words;
};
struct MovedFolder {
  std::string now, back;
};
// A change makes its folders; an undo or a redo puts them back or removes them.
enum class FolderMoves { kMade, kTakenBack };
// The words of a whole change: the lines the operation told, then one line
// of every file's words (the rosters first, by team, then mgmt.dat, then the
// rest) and of the folders moved.
std::vector<std::string> ChangeWords(const std::vector<std::string>& told, std::vector<NamedWords> files,
                                     const std::vector<MovedFolder>& folders, FolderMoves moves);
