// The open league: where it lives, its configuration, its teams, the team
// selected for the manager's options, and the change being made to it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/files.h"
#include "store/club_table.h"
#include "store/player_ids.h"
#include "store/records.h"

// A league file as an operation leaves it: loaded from the disk when the
// operation first touches it, changed in memory, written by the commit.
struct FileImage {
  std::string dosName;   // as the operation named it
  bool existed = false;  // on the disk, before
  std::string original;
  bool exists = false;  // after
  std::string content;
  // `original` and `content` are the file's bytes from here on; those before
  // it stay as they are, unread (a file appended to). An `original` left
  // empty then stands for bytes not known: the change writes all of `content`.
  int64_t from = 0;
};

// A folder made aside for an operation: it takes its name with the change
// and is put away when the change is dropped.
struct FolderRename {
  std::string from, to;  // host paths
  std::function<void()> discard;
};

// What the history is to say of a change (store/change_history.h): the
// lines the operation told, what an undo or a redo took back, and whether
// the change begins a new history.
struct HistoryNote {
  std::vector<std::string> words;
  int kind = 0, of = 0;
  enum Start { kGoOn, kAnew, kAnewUnrecorded } start = kGoOn;
};

// The files one operation changes, by host path.
struct PendingChange {
  std::string operation;  // its name, for the error report and the next start
  std::map<std::string, FileImage> files;
  std::vector<FolderRename> folders;
  // Folders made for the change before its record (the history's): a change
  // dropped takes them away again while they are empty.
  std::vector<std::string> madeFolders;
  bool begun = false;  // the record says on the disk that an operation is under way
  // The record kept from the league's last change holds it; otherwise (the
  // league's first change) the record is begun aside and takes its name at
  // the commit.
  bool reused = false;
  HistoryNote history;
};

// A league file kept open for the next read, with its first bytes as read
// in the drives' epoch `epoch`.
struct KeptReader {
  std::string path;
  RecordFile file;
  std::string head;
  uint64_t epoch = 0;
  void Close() {
    file.Close();
    path.clear();
  }
};

// The one history entry of a run of commits (store/change_history.h).
struct HistoryRunState;

struct League {
  explicit League(Drives& d) : drives(d) {}
  League(const League&) = delete;
  League& operator=(const League&) = delete;

  Drives& drives;

  // Where the program started: the configuration, the help file, the
  // instructions and the record of an unfinished change lie there.
  std::string StartDirectory;  // "C:\" or "C:\HOME"
  std::string StartDrive;      // "C:"

  // The configuration as read at start-up (or written by installation), and
  // the data path it names: cut, in upper case, the current directory.
  LeagueConfig Config;
  std::string DataPath;
  bool IsDraftLeague() const { return Config.DraftLeague == 1; }

  // The major-league clubs the league uses: its own table from clubs.dat,
  // or the original 26 when it has none (LoadClubTable).
  ClubTable clubs = ClubTable::Original();

  // The installed teams by team number 1-15.
  std::array<std::string, 21> TeamNames, OwnerNames;
  int16_t TeamCount = 0;
  // The team the user selected in the main menu (0 for none): the main menu's
  // own, which it passes to the operations that work on a team.
  int16_t CurrentTeam = 0;

  // The change under way, if any: every write of an operation goes there
  // and reaches the disk all at once (store/change.h).
  std::unique_ptr<PendingChange> pending;
  // While a run of commits makes one history entry, that entry.
  std::shared_ptr<HistoryRunState> historyRun;
  // The date and time the history gives a change ("MM-DD-YYYY HH:MM:SS"):
  // the host's local clock unless set.
  std::function<std::string()> clock;

  // A verb that only reads (an export, a trial import) opens every league
  // file for reading alone.
  bool readOnly = false;

  // The file read last, kept open for the next read, and its first bytes
  // as they were read in the drives' epoch (one read for the records of a
  // roster, not one a record): the readers' own business, so a reader takes
  // the league as const. The extra statistics are read in turn with the
  // roster rows, so they keep a reader of their own.
  mutable KeptReader reader, extraReader;
  // Whether extstats.dat was there in the drives' epoch `extrasEpoch`.
  mutable bool extrasKept = false;
  mutable uint64_t extrasEpoch = ~uint64_t{0};
  // The pairs of ids.dat by team and row, as read from `idsBytes` (the
  // change's image of the file, or the file in the drives' epoch `idsEpoch`).
  mutable std::map<std::pair<int, int>, IdPair> idsByRow;
  mutable std::string idsBytes;
  mutable bool idsRead = false, idsFromImage = false;
  mutable uint64_t idsEpoch = 0;
};
