// A league ready for the roster operations: files open, tables loaded,
// team 1 selected, and players placed on rosters directly.
#pragma once
#include <map>

#include "calendar/date_entry.h"
#include "league_fixture.h"
#include "shell/tables.h"

struct Player {
  Player(std::string n = "", int pos = 0) : name(std::move(n)), position(pos) {}
  std::string name;
  int position = 0;
  int club = 1;
  std::array<float, 6> totals{};
  std::array<float, 6> bench{};
  float salary = 0;
  int contractThrough = 1995;
  int guaranteed = 0;
  std::string acquired;
};

struct RosterRun : LeagueRun {
  explicit RosterRun(int teams = 4, bool draft = false) : LeagueRun(teams, draft) {
    LoadClubTable(run);
    LoadPositionTable(run);
    run.HelpAvailable = 0;
    run.CurrentDate = "03-03-1995";
    SetTodayValues(run);
    run.ConfigFile = RecordFile(run.drives, "brntr.cfg", 54);
    Unpack(run.ConfigFile.Read(1), run.Config);
    run.DraftLeague = run.Config.DraftLeague;
    run.SpendingLimit = run.Config.SpendingLimit;
    run.TradeFee = run.Config.TradeFee;
    run.FreeAgentFee = run.Config.FreeAgentFee;
    run.ExpansionDay = run.Config.ExpansionDay;
    run.MgmtFile = RecordFile(run.drives, "mgmt.dat", 80);
    run.TeamCount = static_cast<int16_t>(teams);
    for (int t = 1; t <= teams; ++t) {
      ReadTeam(run, t);
      run.TeamNames[t] = Trimmed(run.Team.TeamName);
      run.OwnerNames[t] = Trimmed(run.Team.OwnerName);
    }
    WriteTextFile(run.drives, "transact.dat", {"log"});
    Select(1);
  }
  void Select(int team) {
    run.CurrentTeam = static_cast<int16_t>(team);
    OpenTeamFile(run, team);
  }
  void Put(int team, int row, const Player& p) {
    RecordFile f(run.drives, TeamFileName(team), 110);
    PlayerRecord r;
    r.PlayerName = p.name;
    r.Position = static_cast<int16_t>(p.position);
    r.MlTeam = static_cast<int16_t>(p.club);
    r.Stat1Total = static_cast<int16_t>(p.totals[0]), r.Stat2Total = static_cast<int16_t>(p.totals[1]);
    r.Stat3Total = p.totals[2];
    r.Stat4Total = static_cast<int16_t>(p.totals[3]), r.Stat5Total = static_cast<int16_t>(p.totals[4]);
    r.Stat6Total = static_cast<int16_t>(p.totals[5]);
    r.Stat1Bench = static_cast<int16_t>(p.bench[0]), r.Stat2Bench = static_cast<int16_t>(p.bench[1]);
    r.Stat3Bench = p.bench[2];
    r.Stat4Bench = static_cast<int16_t>(p.bench[3]), r.Stat5Bench = static_cast<int16_t>(p.bench[4]);
    r.Stat6Bench = static_cast<int16_t>(p.bench[5]);
    r.Salary = p.salary;
    r.ContractThrough = static_cast<int16_t>(p.contractThrough);
    r.Guaranteed = static_cast<int16_t>(p.guaranteed);
    r.Acquired = p.acquired;
    f.Write(row, Pack(r));
  }
  // Fills rows from..to of a team with plain batters in reserve.
  void Fill(int team, int from, int to) {
    for (int r = from; r <= to; ++r) Put(team, r, Player("Filler " + std::to_string(r), 26));
  }
  PlayerRecord At(int team, int row) const { return Row(TeamFileName(team), row); }
  TeamRecord TeamAt(int slot) const { return Slot("mgmt.dat", slot); }
  LeagueHeader HeaderNow() const {
    LeagueHeader h;
    Unpack(Bytes("mgmt.dat").substr(15 * 80, 80), h);
    return h;
  }
  std::vector<std::string> Log() const { return ReadTextFile(run.drives, "transact.dat"); }
  // Every league file's bytes, to prove that nothing was written.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      files[e.path().filename().string()] = Bytes(e.path().filename().string());
    return files;
  }
};
