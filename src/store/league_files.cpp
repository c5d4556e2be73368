#include "store/league_files.h"

#include <sys/statvfs.h>

#include "calendar/numbers.h"
#include "platform/faults.h"
#include "run.h"
#include "ui/keys.h"
#include "ui/screen_frame.h"

namespace {

uint64_t StatvfsFreeBytes(const std::string& hostPath) {
  struct statvfs vfs {};
  if (::statvfs(hostPath.c_str(), &vfs) != 0) ThrowErrno(errno, true);
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

}  // namespace

void ReadTeam(Run& run, int slot) { Unpack(run.MgmtFile.Read(slot), run.Team); }
void WriteTeam(Run& run, int slot) { run.MgmtFile.Write(slot, Pack(run.Team)); }
void ReadHeader(Run& run) { Unpack(run.MgmtFile.Read(kHeaderRecord), run.Header); }
void WriteHeader(Run& run) { run.MgmtFile.Write(kHeaderRecord, Pack(run.Header)); }
void ReadPlayer(Run& run, int row) { Unpack(run.RosterFile.Read(row), run.Player); }
void WritePlayer(Run& run, int row) { run.RosterFile.Write(row, Pack(run.Player)); }

void MakeFreeSlot(Run& run) {
  run.Team.TeamName = "open";
  run.Team.OwnerName = "none";
  run.Team.Funds = run.SpendingLimit;
  run.Team.Place = 0;
  run.Team.AmountDue = "00 00 00";
}

void WriteNewRoster(Run& run, int team) {
  OpenTeamFile(run, team);
  for (int row = 1; row <= kReleasedBattersRow; ++row) {
    ClearPlayerHeader(run);
    if (row == kReleasedPitchersRow) {
      run.Player.PlayerName = "Released Pitchers";
      run.Player.Position = 11;
    } else if (row == kReleasedBattersRow) {
      run.Player.PlayerName = "Released Batters";
      run.Player.Position = 26;
    }
    ClearPlayerStats(run);
    WritePlayer(run, row);
  }
}

void AddToAmountDue(std::string& amountDue, double amount) {
  amountDue = NumberText(NumberFromText(amountDue) + amount);
}

void ChargeFee(Run& run, int team, double fee, bool fromFunds) {
  ReadTeam(run, team);
  if (fromFunds) run.Team.Funds -= fee;
  AddToAmountDue(run.Team.AmountDue, fee);
  WriteTeam(run, team);
  ReadHeader(run);
  run.Header.PrizeFund += fee;
  WriteHeader(run);
}

void LogTransaction(Run& run, const std::string& line) { AppendTextLine(run.drives, "transact.dat", line); }

std::string ShortDate(Run& run) { return run.CurrentDate.substr(0, 5); }

bool FileExists(Run& run, const std::string& name) { return FileExists(run.drives, name); }

std::string CurrentDrive(Run& run) { return std::string(1, run.drives.Current()) + ":"; }

std::string CurrentDirectory(Run& run, const std::string& drive) {
  char letter = drive.empty() ? run.drives.Current() : UpperLetter(drive[0]);
  return run.drives.CurrentDirectory(letter);
}

int ChangeDirectory(Run& run, const std::string& path) { return run.drives.ChangeDirectory(path); }

void SelectDrive(Run& run, const std::string& drive) { run.drives.Select(drive.empty() ? 'A' : UpperLetter(drive[0])); }

int EnterDirectory(Run& run, const std::string& target, const std::string& reference) {
  if (!target.empty() && !reference.empty() && UpperLetter(target[0]) != UpperLetter(reference[0]))
    SelectDrive(run, target.substr(0, 1));
  return ChangeDirectory(run, target);
}

DiskInfo DiskFreeSpace(Run& run, const std::string& path) {
  // The path itself is measured when it names a folder on its drive, so
  // that a folder on another file system reports its own room.
  std::string dosPath = path;
  if (dosPath.size() < 2 || dosPath[1] != ':') dosPath = CurrentDrive(run) + "\\";
  std::string host = run.drives.HostPath(dosPath);
  uint64_t free = run.FreeBytesProbe ? run.FreeBytesProbe(host) : StatvfsFreeBytes(host);
  DiskInfo info;
  info.bytesPerSector = 512;
  info.sectorsPerCluster = 8;
  info.availableClusters = free / 4096;
  info.totalClusters = info.availableClusters;
  info.freeBytes = free;
  return info;
}

std::string TeamFileName(int team) { return "team" + std::to_string(team) + ".dat"; }

void OpenTeamFile(Run& run, int team) {
  CloseTeamFile(run);
  run.RosterFile = RecordFile(run.drives, TeamFileName(team), PlayerRecord::kSize);
  run.RosterTeam = static_cast<int16_t>(team);
}

void CloseTeamFile(Run& run) {
  run.RosterFile.Close();
  run.RosterTeam = 0;
}

int CountRosterPlayers(Run& run, int team) {
  RecordFile file(run.drives, TeamFileName(team), PlayerRecord::kSize, false);
  int count = 0;
  PlayerRecord row;
  for (int r = 1; r <= kRosterRows; ++r) {
    Unpack(file.Read(r), row);
    if (Trimmed(row.PlayerName) != "open") ++count;
  }
  return count;
}

int FirstOpenRow(Run& run) {
  PlayerRecord row;
  for (int r = 1; r <= kRosterRows; ++r) {
    Unpack(run.RosterFile.Read(r), row);
    if (Trimmed(row.PlayerName) == "open") return r;
  }
  return 0;
}

void ClearPlayerHeader(Run& run) {
  PlayerRecord& p = run.Player;
  p.PlayerName = "open";
  p.ContractThrough = 0;
  p.Guaranteed = 0;
  p.Salary = 0;
  p.Position = 0;
  p.MlTeam = 0;
  p.Acquired = "";
}

void ClearPlayerStats(Run& run) {
  PlayerRecord& p = run.Player;
  p.Stat1Total = p.Stat2Total = p.Stat4Total = p.Stat5Total = p.Stat6Total = 0;
  p.Stat1Bench = p.Stat2Bench = p.Stat4Bench = p.Stat5Bench = p.Stat6Bench = 0;
  p.Stat3Total = p.Stat3Bench = 0;
}

void InsertDiskPrompt(Run& run, const std::string& message, const std::string& startDrive) {
  SetColor(run, 14, 4);
  DrawBox(run, 10, 20, 14, 60);
  std::string text = message.substr(std::min(message.size(), message.find_first_not_of(' ')));
  PrintAt(run, 11, 21, CenterText(text, 39));
  PrintAt(run, 12, 21, CenterText("Insert Correct Disk and Press Any Key", 39));
  PrintAt(run, 13, 21, CenterText("or Press <ESC> to exit program", 39));
  for (;;) {
    int k = WaitKey(run);
    if (k == key::kF1) {
      run.HelpTopic = 20;
      CallHelp(run);
    } else if (k == key::kEsc) {
      SelectDrive(run, startDrive);
      throw ProgramEnd{};
    } else {
      return;
    }
  }
}
