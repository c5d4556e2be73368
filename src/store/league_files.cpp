#include "store/league_files.h"

#include "calendar/numbers.h"
#include "platform/text.h"

TeamRecord ReadTeam(League& league, int slot) { return Unpacked<TeamRecord>(league.MgmtFile.Read(slot)); }
void WriteTeam(League& league, int slot, const TeamRecord& team) { league.MgmtFile.Write(slot, Pack(team)); }
LeagueHeader ReadHeader(League& league) { return Unpacked<LeagueHeader>(league.MgmtFile.Read(kHeaderRecord)); }
void WriteHeader(League& league, const LeagueHeader& header) { league.MgmtFile.Write(kHeaderRecord, Pack(header)); }

PlayerRecord ReadPlayer(League& league, int team, int row) {
  if (league.RosterTeam != team || !league.RosterFile.IsOpen()) OpenTeamFile(league, team);
  return Unpacked<PlayerRecord>(league.RosterFile.Read(row));
}

void WritePlayer(League& league, int team, int row, const PlayerRecord& player) {
  if (league.RosterTeam != team || !league.RosterFile.IsOpen()) OpenTeamFile(league, team);
  league.RosterFile.Write(row, Pack(player));
}

std::string TeamFileName(int team) { return "team" + std::to_string(team) + ".dat"; }

void OpenTeamFile(League& league, int team) {
  CloseTeamFile(league);
  league.RosterFile = RecordFile(league.drives, TeamFileName(team), PlayerRecord::kSize);
  league.RosterTeam = static_cast<int16_t>(team);
}

void CloseTeamFile(League& league) {
  league.RosterFile.Close();
  league.RosterTeam = 0;
}

int CountRosterPlayers(League& league, int team) {
  // Its own channel: the open roster file stays as it is.
  RecordFile file(league.drives, TeamFileName(team), PlayerRecord::kSize, false);
  int count = 0;
  for (int r = 1; r <= kRosterRows; ++r)
    if (Trimmed(Unpacked<PlayerRecord>(file.Read(r)).PlayerName) != "open") ++count;
  return count;
}

int FirstOpenRow(League& league, int team) {
  for (int r = 1; r <= kRosterRows; ++r)
    if (Trimmed(ReadPlayer(league, team, r).PlayerName) == "open") return r;
  return 0;
}

void ClearPlayerHeader(PlayerRecord& p) {
  p.PlayerName = "open";
  p.ContractThrough = 0;
  p.Guaranteed = 0;
  p.Salary = 0;
  p.Position = 0;
  p.MlTeam = 0;
  p.Acquired = "";
}

void ClearPlayerStats(PlayerRecord& p) {
  SetTotals(p, StatLine{});
  SetBench(p, StatLine{});
}

PlayerRecord EmptyRow() {
  PlayerRecord p;
  ClearPlayerHeader(p);
  ClearPlayerStats(p);
  return p;
}

void WriteNewRoster(League& league, int team) {
  OpenTeamFile(league, team);
  for (int row = 1; row <= kReleasedBattersRow; ++row) {
    PlayerRecord p = EmptyRow();
    if (row == kReleasedPitchersRow) {
      p.PlayerName = "Released Pitchers";
      p.Position = 11;
    } else if (row == kReleasedBattersRow) {
      p.PlayerName = "Released Batters";
      p.Position = 26;
    }
    WritePlayer(league, team, row, p);
  }
}

TeamRecord FreeSlot(float spendingLimit) {
  TeamRecord t;
  t.TeamName = "open";
  t.OwnerName = "none";
  t.Funds = spendingLimit;
  t.Place = 0;
  t.AmountDue = "00 00 00";
  return t;
}

void AddToAmountDue(std::string& amountDue, double amount) {
  amountDue = NumberText(NumberFromText(amountDue) + amount);
}

void ChargeFee(League& league, int team, double fee, bool fromFunds) {
  TeamRecord t = ReadTeam(league, team);
  if (fromFunds) t.Funds -= fee;
  AddToAmountDue(t.AmountDue, fee);
  WriteTeam(league, team, t);
  LeagueHeader h = ReadHeader(league);
  h.PrizeFund += fee;
  WriteHeader(league, h);
}

void LogTransaction(League& league, const std::string& line) { AppendTextLine(league.drives, "transact.dat", line); }

std::string ShortDate(const std::string& date) { return date.substr(0, 5); }

std::string SelectedTeamName(const League& league) {
  return league.CurrentTeam > 0 ? league.TeamNames[league.CurrentTeam] : std::string();
}
