// The league's files by name, the data path and drive routines, the roster
// file helpers and the insert-disk box.
#pragma once
#include <cstdint>
#include <string>

struct Run;

constexpr int kTeamSlots = 15;
constexpr int kHeaderRecord = 16;
constexpr int kRosterRows = 30;
constexpr int kReleasedPitchersRow = 31;
constexpr int kReleasedBattersRow = 32;

// Records of the management file and the current roster file, through the
// shared buffers.
void ReadTeam(Run& run, int slot);
void WriteTeam(Run& run, int slot);
void ReadHeader(Run& run);
void WriteHeader(Run& run);
void ReadPlayer(Run& run, int row);
void WritePlayer(Run& run, int row);

// The free-slot values of a team slot.
void MakeFreeSlot(Run& run);
// Rows 1-30 empty, 31 "Released Pitchers" (11), 32 "Released Batters" (26).
void WriteNewRoster(Run& run, int team);

// A fee charged to `team`: its Funds go down (unless `fromFunds` is false,
// as for a release fee), its AmountDue and the league's PrizeFund go up;
// both records are written at once.
void ChargeFee(Run& run, int team, double fee, bool fromFunds = true);
// AmountDue (a number as text) raised by `amount`.
void AddToAmountDue(std::string& amountDue, double amount);

// Appends one line to the transactions log.
void LogTransaction(Run& run, const std::string& line);
// Month and day of today's date, "MM-DD", as the log lines end.
std::string ShortDate(Run& run);

// True for the position codes of pitchers (1-11).
inline bool IsPitcher(int position) { return position > 0 && position < 12; }
inline bool IsReserve(int position) { return position == 11 || position == 26; }

bool FileExists(Run& run, const std::string& name);
std::string CurrentDrive(Run& run);
std::string CurrentDirectory(Run& run, const std::string& drive);
int ChangeDirectory(Run& run, const std::string& path);
void SelectDrive(Run& run, const std::string& drive);
int EnterDirectory(Run& run, const std::string& target, const std::string& reference);

struct DiskInfo {
  int16_t sectorsPerCluster = 0;
  int16_t bytesPerSector = 0;
  uint64_t totalClusters = 0;
  uint64_t availableClusters = 0;
  uint64_t freeBytes = 0;  // wide: today's disks overflow a 32-bit count
};
// The drive of `path` (only its first letter counts; empty = current drive).
DiskInfo DiskFreeSpace(Run& run, const std::string& path);

std::string TeamFileName(int team);
void OpenTeamFile(Run& run, int team);
void CloseTeamFile(Run& run);
int CountRosterPlayers(Run& run, int team);
// The first empty row 1-30 of the current roster file, 0 when it is full.
int FirstOpenRow(Run& run);
void ClearPlayerHeader(Run& run);
void ClearPlayerStats(Run& run);

// Waits until the user has inserted the right disk (any key) or ends the
// program on the start-up drive (ESC).
void InsertDiskPrompt(Run& run, const std::string& message, const std::string& startDrive);
