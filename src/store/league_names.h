// The names a league owns, in one list: its files, the history of changes,
// the season archive. A record of a change and a history entry come from the
// disk, and a league folder is copied and handed on, so what they name is
// untrusted: they may write, create, remove or rename nothing but these. An
// export never takes one of them either.
//
// Names below a league folder (its home or its data directory) are written
// with '/' between the parts and compared as the drives compare them, letter
// case aside.
#pragma once
#include <string>
#include <vector>

// The record of a change in the league home, and the marker of a change
// under way that an earlier release wrote beside it.
constexpr const char* kJournalName = "brntr.jnl";
constexpr const char* kUnderWayName = "brntr.op";
constexpr const char* kConfigName = "brntr.cfg";
// The history of changes: its folder below the data directory and the file
// of the season's entries in it.
constexpr const char* kHistoryFolder = "changes";
constexpr const char* kChangesFile = "changes.dat";
// The folder below the data directory that holds the seasons' copies.
constexpr const char* kArchiveFolder = "archive";
// The club table of a league of its own clubs, the standings history and
// the draft order.
constexpr const char* kClubFileName = "clubs.dat";
constexpr const char* kHistoryFile = "history.dat";
constexpr const char* kDraftFile = "Draft.Dat";
// A league's own scoring (none: the original eight categories) and the
// statistics beyond the roster rows' six slots that it needs.
constexpr const char* kScoringFile = "scoring.cfg";
constexpr const char* kExtraStatsFile = "extstats.dat";
// The players' ids from the downloads, by roster row.
constexpr const char* kPlayerIdsFile = "ids.dat";

// A name that stays below the folder it is taken in: printable ASCII of at
// most 200 characters, no backslash or colon, no empty part, no "." or "..".
bool StaysBelow(const std::string& below);

// A file a change may write, create or remove: the league's files in its
// home or data directory (brntr.cfg, mgmt.dat, the roster files, the logs,
// reports, standings and work files, the standings history, the club
// table), the history's file, and a season's copy of a league file in the
// archive.
bool LeagueOwnsFile(const std::string& below);

// A folder a change may move into place or away, below the data directory: a
// season of the archive ("archive/1995", "archive/1995-2"), the copy being
// put together for one ("archive/.unfinished"), and the season of an undone
// close-out kept for a redo ("changes/000012.dir").
bool LeagueOwnsFolder(const std::string& below);
// The folder an undo keeps the season of change `number` in, and the number
// of such a folder's name ("000012.dir"), 0 for any other name.
std::string KeptSeasonName(int number);
int KeptSeasonNumber(const std::string& name);
// The folder a season's copy is put together in, below the archive.
constexpr const char* kUnfinishedSeason = ".unfinished";

// The roster file of team `team` ("team3.dat").
std::string TeamFileName(int team);
// The files of the data directory that a season's copy in the archive
// keeps, as the program spells them: mgmt.dat, the roster files of every
// team slot, then the rest.
std::vector<std::string> SeasonFiles();

// A segment of the history after its first (kChangesFile), named for the
// number of its first entry ("000051.dat"), and the number of such a name, 0
// for any other.
std::string HistorySegmentName(int first);
int HistorySegmentNumber(const std::string& name);

// A work file: a name ending in .tmp, which the main menu deletes at the
// program's end. It is scratch, not league state: its absence blocks nothing.
bool IsWorkFileName(const std::string& name);

// True for a name under which the league keeps a file or a folder in its home
// or its data folder: every file a change may write, the help file, the
// instructions, the printer spool, the record of a change, every work file
// (.tmp), any roster file's name, the history's folder and the archive's,
// and the aside copy ("~") of any of them. Nothing else may take such a
// name there: the league would read it as its own.
bool IsLeagueFileName(const std::string& name);
