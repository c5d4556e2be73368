// A league ready for the roster operations: files open, team 1 selected,
// and players placed on rosters directly.
#pragma once
#include <map>

#include "league_fixture.h"
#include "platform/text.h"
#include "rules/scoring.h"
#include "store/change.h"
#include "store/league_files.h"
#include "values/date_text.h"

// A scoring of the league's own in the categories of `list` ("W,SV,K,R"),
// with 5 x 5's points.
inline Scoring OwnScoring(const std::string& list) {
  Scoring scoring = FiveByFive();
  scoring.categories = CategoriesOf(list);
  return scoring;
}
// Every extra statistic of both sides: L, HLD and K; R, 2B, 3B, BB, HBP,
// SF, CS and SO.
inline Scoring EveryExtra() { return OwnScoring("W,SV,K,L,HLD,ERA,WHIP,AVG,R,NSB,OBP,SLG,SO,HR"); }

struct Player {
  Player(std::string n = "", int pos = 0) : name(std::move(n)), position(pos) {}
  std::string name;
  int position = 0;
  int club = 1;
  std::array<float, 6> totals{};
  std::array<float, 6> bench{};
  // The extra statistics, kept when the league's scoring needs them (Score).
  ExtraSlots extraTotals{}, extraBench{};
  float salary = 0;
  int contractThrough = 1995;
  int guaranteed = 0;
  std::string acquired;
};

struct RosterRun : LeagueRun {
  explicit RosterRun(int teams = 4, bool draft = false) : LeagueRun(teams, draft) {
    ui.HelpAvailable = false;
    SetToday(today, DateFromText("03-03-1995").value());
    league.Config = Unpacked<LeagueConfig>(RecordFile(host.drives, "brntr.cfg", LeagueConfig::kSize).Read(1));
    league.TeamCount = static_cast<int16_t>(teams);
    for (int t = 1; t <= teams; ++t) {
      TeamRecord team = ReadTeam(league, t);
      league.TeamNames[t] = Trimmed(team.TeamName);
      league.OwnerNames[t] = Trimmed(team.OwnerName);
    }
    WriteTextFile(host.drives, "transact.dat", {TransactionsHeading()});
    Select(1);
  }
  void Select(int team) { league.CurrentTeam = static_cast<int16_t>(team); }
  // Changes the league's configuration, in the file and in the run.
  template <typename Change>
  void Configure(Change change) {
    change(league.Config);
    RecordFile(host.drives, "brntr.cfg", LeagueConfig::kSize).Write(1, Pack(league.Config));
  }
  void Put(int team, int row, const Player& p) {
    RecordFile f(host.drives, TeamFileName(team), 110);
    PlayerRecord r;
    r.PlayerName = p.name;
    r.Position = static_cast<int16_t>(p.position);
    r.MlTeam = static_cast<int16_t>(p.club);
    auto line = [](const std::array<float, 6>& v) {
      auto whole = [](float x) { return static_cast<int16_t>(x); };
      return StatLine{whole(v[0]), whole(v[1]), v[2], whole(v[3]), whole(v[4]), whole(v[5])};
    };
    SetTotals(r, line(p.totals));
    SetBench(r, line(p.bench));
    r.Salary = p.salary;
    r.ContractThrough = static_cast<int16_t>(p.contractThrough);
    r.Guaranteed = static_cast<int16_t>(p.guaranteed);
    r.Acquired = p.acquired;
    f.Write(row, Pack(r));
    if (std::filesystem::exists(dir / kExtraStatsFile))
      RecordFile(host.drives, kExtraStatsFile, ExtraStatsRecord::kSize)
          .Write(ExtraStatsNumber(team, row), Pack(ExtraStatsRecord{p.name, p.extraTotals, p.extraBench}));
  }
  // The league scored as `scoring` says, its extra statistics kept for the
  // rosters as they stand.
  void Score(const Scoring& scoring) {
    Change change(league, "Scoring");
    WriteScoring(change, scoring);
    change.Commit();
  }
  // Fills rows from..to of a team with plain batters in reserve.
  void Fill(int team, int from, int to) {
    for (int r = from; r <= to; ++r) Put(team, r, Player("Filler " + std::to_string(r), 26));
  }
  void SetFunds(int slot, double funds) {
    TeamRecord t = TeamAt(slot);
    t.Funds = funds;
    RecordFile(host.drives, "mgmt.dat", TeamRecord::kSize).Write(slot, Pack(t));
  }
  PlayerRecord At(int team, int row) const { return Row(TeamFileName(team), row); }
  TeamRecord TeamAt(int slot) const { return Slot("mgmt.dat", slot); }
  LeagueHeader HeaderNow() const { return Unpacked<LeagueHeader>(Bytes("mgmt.dat").substr(15 * 80, 80)); }
  std::vector<std::string> Log() const { return ReadTextFile(host.drives, "transact.dat"); }
  // Every league file's bytes, to prove that nothing was written.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.is_regular_file()) files[e.path().filename().string()] = Bytes(e.path().filename().string());
    return files;
  }
};

// Row 1 of team 1 renamed and a trade logged, as one change: the small
// change that the tests of the record of a change make, stop and kill.
inline void SmallTradeChange(RosterRun& r) {
  Change change(r.league, "Player Trades");
  PlayerRecord p = ReadPlayer(r.league, 1, 1);
  p.PlayerName = "Moved";
  WritePlayer(change, 1, 1, p);
  LogTransaction(change, "Team A traded Moved");
  change.Commit();
}
