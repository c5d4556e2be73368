// What a league's own scoring costs the standings: the same full league
// computed in the original eight categories, in 5 x 5 (its runs and
// strikeouts read beside every roster row from extstats.dat) and in a list
// of fourteen, nothing written.
#include <cstdio>

#include "bench/bench_support.h"
#include "bench/figures.h"
#include "rules/scoring.h"
#include "rules/standings_ranking.h"
#include "store/change.h"
#include "store/league_files.h"

namespace {

constexpr int kComputed = 100;

// The league scored as `scoring` says, its extra statistics filled.
void Score(League& league, const Scoring& scoring) {
  Change change(league, "Scoring");
  WriteScoring(change, scoring);
  change.Commit();
  if (!scoring.NeedsExtras()) return;
  Change fill(league, "Set up");
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int row = 1; row <= kRosterRows; ++row) {
      PlayerRecord p = ReadPlayer(league, t, row);
      for (int k = 0; k < kExtraSlots; ++k) p.ExtraTotal[static_cast<size_t>(k)] = static_cast<int16_t>(t + row + k);
      WritePlayer(fill, t, row, p);
    }
  fill.Commit();
}

double Millis(League& league) {
  const auto start = Clock::now();
  for (int i = 0; i < kComputed; ++i) ComputeStandings(league);
  return Micros(Clock::now() - start) / 1000 / kComputed;
}

}  // namespace

void ScoringFigures() {
  BenchLeague bench("brantor-bench-scoring", kTeamSlots);
  FillRosters(bench.league, kTeamSlots);
  const double original = Millis(bench.league);
  std::printf("standings of %d teams x %d players in the original 4 x 4: %.2f ms\n", kTeamSlots, kRosterRows, original);
  Score(bench.league, FiveByFive());
  const double five = Millis(bench.league);
  std::printf("the same league in 5 x 5 (its extra statistics beside every row): %.2f ms (%.2f x)\n", five,
              five / original);
  Scoring fourteen = FiveByFive();
  fourteen.categories = CategoriesOf("R,HR,RBI,SB,NSB,OBP,SLG,OPS,W,SV,K,ERA,WHIP,K/BB");
  Score(bench.league, fourteen);
  const double most = Millis(bench.league);
  std::printf("the same league in fourteen categories: %.2f ms (%.2f x)\n", most, most / original);
}
