// A small installed league in the test's directory: brntr.cfg, mgmt.dat and
// the roster files, written through the program's own record layouts.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fixture.h"
#include "store/league_files.h"

struct LeagueRun : TestRun {
  explicit LeagueRun(int teams = 4, bool draft = false, const std::string& dataPath = "C:\\") {
    std::ofstream(dir / "brntr.hlp") << std::string(700 * 95, ' ');
    LeagueConfig c;
    c.DraftLeague = draft ? 1 : 0;
    c.DataPath = dataPath;
    c.SpendingLimit = draft ? 0 : 350;
    c.TradeFee = draft ? 0 : 5;
    c.FreeAgentFee = draft ? 0 : 10;
    c.ContractYears = 3;
    c.ExpansionDay = 400;
    {
      RecordFile cfg(run.drives, "brntr.cfg", LeagueConfig::kSize);
      cfg.Write(1, Pack(c));
    }
    run.SpendingLimit = c.SpendingLimit;
    std::string data = dataPath.size() > 3 ? dataPath.substr(3) + "\\" : "";
    if (!data.empty()) std::filesystem::create_directories(dir / dataPath.substr(3));
    run.MgmtFile = RecordFile(run.drives, data + "mgmt.dat", TeamRecord::kSize);
    MakeFreeSlot(run);
    for (int slot = 1; slot <= kTeamSlots; ++slot) WriteTeam(run, slot);
    for (int t = 1; t <= teams; ++t) {
      run.Team.TeamName = "Team " + std::string(1, static_cast<char>('A' + t - 1));
      run.Team.OwnerName = "Owner " + std::to_string(t);
      run.Team.AmountDue = " 0";
      WriteTeam(run, t);
    }
    run.Header.LeagueName = "Test League";
    run.Header.CommissionerName = "Pat";
    run.Header.LeagueState = "00";
    WriteHeader(run);
    run.MgmtFile.Close();
    for (int t = 1; t <= teams; ++t) {
      RecordFile roster(run.drives, data + TeamFileName(t), PlayerRecord::kSize);
      for (int row = 1; row <= kReleasedBattersRow; ++row) {
        PlayerRecord p;
        p.PlayerName = row == 31 ? "Released Pitchers" : row == 32 ? "Released Batters" : "open";
        p.Position = row == 31 ? 11 : row == 32 ? 26 : 0;
        roster.Write(row, Pack(p));
      }
    }
  }

  std::string Bytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  TeamRecord Slot(const std::string& file, int slot) const {
    TeamRecord r;
    Unpack(Bytes(file).substr(static_cast<size_t>(slot - 1) * 80, 80), r);
    return r;
  }
  PlayerRecord Row(const std::string& file, int row) const {
    PlayerRecord r;
    Unpack(Bytes(file).substr(static_cast<size_t>(row - 1) * 110, 110), r);
    return r;
  }
};
