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
    // Blank topics of 700 bytes each, the topic size NumberedHelp uses too.
    std::ofstream(dir / "brntr.hlp") << std::string(700 * 95, ' ');
    LeagueConfig c;
    c.DraftLeague = draft ? 1 : 0;
    c.DataPath = dataPath;
    c.SpendingLimit = draft ? 0 : 350;
    c.TradeFee = draft ? 0 : 5;
    c.FreeAgentFee = draft ? 0 : 10;
    c.ContractYears = 3;
    c.ExpansionDay = 400;
    RecordFile(host.drives, "brntr.cfg", LeagueConfig::kSize).Write(1, Pack(c));
    // The path must begin with a root of three characters: "C:\" leaves data empty, while
    // "C:\SEASON" gives "SEASON\" and needs its folder made first.
    std::string data = dataPath.size() > 3 ? dataPath.substr(3) + "\\" : "";
    if (!data.empty()) std::filesystem::create_directories(dir / dataPath.substr(3));
    RecordFile mgmt(host.drives, data + "mgmt.dat", TeamRecord::kSize);
    // Every slot is written as free first, so those after the last team still hold a proper
    // record.
    for (int slot = 1; slot <= kTeamSlots; ++slot) mgmt.Write(slot, Pack(FreeSlot(c.SpendingLimit)));
    for (int t = 1; t <= teams; ++t) {
      TeamRecord team = FreeSlot(c.SpendingLimit);
      team.TeamName = "Team " + std::string(1, static_cast<char>('A' + t - 1));
      team.OwnerName = "Owner " + std::to_string(t);
      team.AmountDue = " 0";
      mgmt.Write(t, Pack(team));
    }
    LeagueHeader h;
    h.LeagueName = "Test League";
    h.CommissionerName = "Pat";
    h.LeagueState = "00";
    mgmt.Write(kHeaderRecord, Pack(h));
    for (int t = 1; t <= teams; ++t) {
      RecordFile roster(host.drives, data + TeamFileName(t), PlayerRecord::kSize);
      for (int row = 1; row <= kReleasedBattersRow; ++row) {
        PlayerRecord p;
        // Rows 31 and 32 are headings with positions 11 and 26; the other rows are open, at
        // position 0.
        p.PlayerName = row == 31 ? "Released Pitchers" : row == 32 ? "Released Batters" : "open";
        p.Position = row == 31 ? 11 : row == 32 ? 26 : 0;
        roster.Write(row, Pack(p));
      }
    }
  }

  // A league of today's 30 clubs: its club file in the data directory
  // (the league home), and the table in the run as start-up loads it.
  void UseTodaysClubs() {
    std::ofstream(dir / kClubFileName, std::ios::binary) << ClubFileText(ClubTable::Today());
    league.clubs = ClubTable::Today();
  }

  std::string Bytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Every file and folder below the league home by its path there.
  std::map<std::string, std::string> Tree() const { return FolderTree(dir.path()); }
  TeamRecord Slot(const std::string& file, int slot) const {
    return Unpacked<TeamRecord>(Bytes(file).substr(static_cast<size_t>(slot - 1) * 80, 80));
  }
  PlayerRecord Row(const std::string& file, int row) const {
    return Unpacked<PlayerRecord>(Bytes(file).substr(static_cast<size_t>(row - 1) * 110, 110));
  }
};
