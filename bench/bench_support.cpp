/*
 * Builds the league that the speed figures run on and the work they time on it. The constructor
 * makes a temporary folder, maps drive C to it and writes an empty league there. FillRosters must
 * run before BenchWeekFile, which reads the players back and turns their totals into an import
 * table. Each function that writes gathers its writes in one Change and ends with Commit.
 */
#include "bench/bench_support.h"

#include <cerrno>
#include <cstdlib>

#include "platform/text.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/position_table.h"

int ChangedCells(const Page& a, const Page& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
  return n;
}

CursorState CursorOf(const Screen& s) { return {s.Row(), s.Col(), s.CursorVisible(), s.Shape()}; }

namespace {

// A new folder named after `name`, never one that another bench run is using.
std::filesystem::path NewFolder(const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
  // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer, and
  // `pattern` holds the real folder name afterwards.
  if (!::mkdtemp(pattern.data()))
    throw std::filesystem::filesystem_error("mkdtemp", pattern, {errno, std::generic_category()});
  return pattern;
}

}  // namespace

BenchLeague::BenchLeague(const std::string& name, int teams) : dir(NewFolder(name)) {
  // The mapping comes before the first write, since the data path set below is on drive C.
  program.host.drives.Map('C', dir.string());
  league.TeamCount = static_cast<int16_t>(teams);
  Change change(league, "Set up");
  LeagueConfig config;
  config.DataPath = "C:\\";
  WriteConfig(change, config);
  // Every slot gets a free record first, and the loop below overwrites the first `teams`: with 4
  // teams, slots 5 and up stay free.
  for (int slot = 1; slot <= kTeamSlots; ++slot) WriteTeam(change, slot, FreeSlot(350));
  for (int t = 1; t <= teams; ++t) {
    TeamRecord team = FreeSlot(350);
    team.TeamName = "Team " + std::to_string(t);
    league.TeamNames[t] = team.TeamName;
    WriteTeam(change, t, team);
    WriteNewRoster(change, t);
  }
  WriteHeader(change, LeagueHeader{});
  change.Commit();
}

void FillRosters(League& league, int teams) {
  Change change(league, "Set up");
  for (int t = 1; t <= teams; ++t)
    for (int row = 1; row <= kRosterRows; ++row) {
      PlayerRecord p = EmptyRow();
      // A letter for the team: the import's name key reads "1-12" and "11-2" alike.
      p.PlayerName = "Player " + std::string(1, static_cast<char>('A' + t - 1)) + "-" + std::to_string(row);
      // Gives clubs 1 to 26: team 1's row 1 gets 3, its row 25 gets 1.
      p.MlTeam = static_cast<int16_t>(1 + (t + row) % 26);
      // Ten pitchers, fourteen starting batters, three reserves of each kind.
      const bool pitcher = row <= 10 || (row >= 25 && row <= 27);
      // Rows 1-10 take positions 1-10, rows 11-24 take 12-25, rows 25-27 share the skipped 11, and
      // later rows take 26. This must agree with `pitcher`, because BenchWeekFile picks its
      // columns by position.
      p.Position = static_cast<int16_t>(row <= 10 ? row : row <= 24 ? row + 1 : row <= 27 ? 11 : 26);
      p.Stat1Total = static_cast<int16_t>(pitcher ? 3 + row : 150 + t * 7 + row);
      p.Stat2Total = static_cast<int16_t>(pitcher ? row % 4 : 40 + (t * row) % 30);
      // Innings end in .0, .1 or .2: team 2's row 4 gets 62.1.
      p.Stat3Total = pitcher ? 60.0f + static_cast<float>(t) + 0.1f * static_cast<float>(row % 3) : 0;
      p.Stat4Total = static_cast<int16_t>(pitcher ? 50 + row + t : 3 + row % 9);
      p.Stat5Total = static_cast<int16_t>(pitcher ? 20 + t : 20 + row);
      p.Stat6Total = static_cast<int16_t>(pitcher ? 18 + row % 5 : row % 7);
      WritePlayer(change, t, row, p);
    }
  change.Commit();
}

void BenchTrade(League& league, int n) {
  Change change(league, "Player Trades");
  ChargeFee(change, 1, Cents::Of(500));
  ChargeFee(change, 2, Cents::Of(1000));
  for (int row = 1; row <= 3; ++row) {
    PlayerRecord p = ReadPlayer(league, 1, row);
    // On a repeated trade the row read is the one the last trade emptied, so the number in the
    // name is what makes each trade's record differ.
    p.PlayerName = "Traded " + std::to_string(n);
    WritePlayer(change, 2, row, p);
    WritePlayer(change, 1, row, EmptyRow());
    LogTransaction(change, "Team 1 traded a player to Team 2 01-01");
  }
  change.Commit();
}

std::string BenchWeekFile(League& league, int week) {
  std::string csv = "name,club,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB\n";
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int row = 1; row <= kRosterRows; ++row) {
      const PlayerRecord p = ReadPlayer(league, t, row);
      auto up = [&](int v) { return std::to_string(v + week); };
      const std::string name = Trimmed(p.PlayerName) + "," + league.clubs.Nickname(p.MlTeam) + ",";
      // A pitcher leaves the five batting columns empty, a batter the six pitching ones. Innings
      // lose their fraction before the week is added: 62.1 becomes 63 for week 1.
      if (IsPitcher(p.Position))
        csv += name + ",,,,," + up(p.Stat1Total) + "," + up(p.Stat2Total) + "," +
               std::to_string(static_cast<int>(p.Stat3Total) + week) + "," + up(p.Stat4Total) + "," + up(p.Stat5Total) +
               "," + up(p.Stat6Total) + "\n";
      else
        csv += name + up(p.Stat1Total) + "," + up(p.Stat2Total) + "," + up(static_cast<int>(p.Stat3Total)) + "," +
               up(p.Stat4Total) + "," + up(p.Stat5Total) + ",,,,,,\n";
    }
  return csv;
}
