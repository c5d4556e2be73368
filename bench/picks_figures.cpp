// A draft night of a 12-team auction loaded from its file, against the same
// picks typed into the pick screens.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "cli/commands.h"
#include "platform/keys.h"
#include "season/player_draft.h"
#include "store/club_table.h"
#include "store/records.h"
#include "values/date_text.h"

namespace {

constexpr int kTeams = 12;
constexpr int kPerTeam = 23;  // nine pitchers and fourteen batters

// Pick r of team t: a pitcher's code for the first nine, then a batter's.
int PositionOf(int r) { return r <= 9 ? r : r + 2; }
int ClubOf(int t, int r) { return 1 + (t + r) % 26; }
std::string NameOf(int t, int r) {
  return "Player " + std::string(1, static_cast<char>('A' + t - 1)) + std::to_string(r);
}

// The picks in the order an auction nominates them: a player of each team in turn.
std::string AuctionFile() {
  std::string csv = "team,player,club,position,price\n";
  for (int r = 1; r <= kPerTeam; ++r)
    for (int t = 1; t <= kTeams; ++t)
      csv += std::to_string(t) + "," + NameOf(t, r) + "," + ClubTable::Original().FullName(ClubOf(t, r)) + "," +
             std::to_string(PositionOf(r)) + ",5\n";
  return csv;
}

}  // namespace

void PicksFigures() {
  const std::string csv = AuctionFile();
  const std::string date = "03-03-1995";
  double trialMs = 0, applyMs = 0;
  {
    BenchLeague bench("brantor-bench-picks", kTeams);
    std::ofstream(bench.dir / "auction.csv") << csv;
    VerbSetting setting;
    setting.home = setting.callerDirectory = bench.dir.string();
    setting.systemDate = date;
    std::ostringstream out, err;
    auto start = Clock::now();
    if (RunCommand({"import-picks", "auction.csv"}, setting, out, err) != 0) std::printf("%s", out.str().c_str());
    trialMs = Micros(Clock::now() - start) / 1000;
    start = Clock::now();
    if (RunCommand({"import-picks", "--apply", "auction.csv"}, setting, out, err) != 0)
      std::printf("%s", err.str().c_str());
    applyMs = Micros(Clock::now() - start) / 1000;
  }

  // The same picks typed: the purchasing team, Select Player, the name and
  // the price, the position and the club chosen, YES; then Quit for Today.
  BenchLeague bench("brantor-bench-pick-screens", kTeams);
  SetToday(bench.program.today, DateFromText(date).value());
  ScriptedConsole& console = bench.console;
  auto downs = [&](int n) {
    for (int i = 0; i < n; ++i) console.Type(key::kDown);
  };
  for (int r = 1; r <= kPerTeam; ++r)
    for (int t = 1; t <= kTeams; ++t) {
      downs(t - 1);
      console.Type({key::kEnter, key::kEnter});
      console.TypeText(NameOf(t, r).c_str());
      console.Type(key::kEnter);
      console.TypeText("5");
      console.Type(key::kEnter);
      const int position = PositionOf(r), club = ClubOf(t, r);
      if (position > kPitcherReserve) console.Type(key::kRight);
      downs(position > kPitcherReserve ? position - kPitcherReserve - 1 : position - 1);
      console.Type(key::kEnter);
      if (club > 14) console.Type(key::kRight);
      downs(club > 14 ? club - 15 : club - 1);
      console.Type({key::kEnter, key::kEnter});
    }
  console.Type({key::kEnter, key::kUp, key::kEnter, key::kDown, key::kEnter});
  const size_t keys = console.KeysLeft();
  const auto start = Clock::now();
  PlayerDraft(bench.program.ui, bench.league);
  const double typedMs = Micros(Clock::now() - start) / 1000;
  std::printf(
      "a 12-team auction of %d picks: import-picks trial %.1f ms, --apply %.1f ms, one change (goal: under 1 s, "
      "the whole night); the pick screens with its %zu keys typed ahead %.1f ms, a change a pick (%zu keys left)\n",
      kTeams * kPerTeam, trialMs, applyMs, keys, typedMs, console.KeysLeft());
}
