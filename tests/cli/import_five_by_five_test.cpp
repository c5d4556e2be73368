// A 5 x 5 league of real players of 1991 imported from the reference
// site's tables, its standings held against a computation of their own
// straight from the files: each rostered player's season (a traded
// player's combined row), each team's sums, the values and the points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "platform/csv.h"
#include "rules/standings_ranking.h"
#include "season_league.h"
#include "verb_fixture.h"

namespace {

// A table's rows by the player's name without the site's hand mark, the
// first row of each name first: a traded player's combined one.
struct SiteTable {
  explicit SiteTable(const std::string& file) : table(ReadCsv(SeasonData(file), file)) {
    for (size_t c = 0; c < table.header.size(); ++c) column[table.header[c]] = c;
    for (const CsvRow& row : table.rows) {
      std::string name = row.fields[column.at("Name")];
      while (!name.empty() && (name.back() == '*' || name.back() == '#')) name.pop_back();
      if (!first.count(name)) first[name] = &row;
      ids[name].insert(row.fields[column.at("Name-additional")]);
    }
  }
  // The season of a player whose name no other player has.
  const CsvRow* Season(const std::string& name) const {
    return first.count(name) && ids.at(name).size() == 1 ? first.at(name) : nullptr;
  }
  double Number(const CsvRow& row, const std::string& heading) const {
    return std::stod(row.fields[column.at(heading)]);
  }
  // Innings with their thirds: 19.2 is 19 2/3.
  double Innings(const CsvRow& row) const {
    const double figure = Number(row, "IP");
    const double whole = std::floor(figure);
    return whole + std::round((figure - whole) * 10) / 3;
  }
  CsvTable table;
  std::map<std::string, size_t> column;
  std::map<std::string, const CsvRow*> first;
  std::map<std::string, std::set<std::string>> ids;
};

struct Sums {
  double w = 0, sv = 0, k = 0, er = 0, hitsAndWalks = 0, innings = 0;
  double ab = 0, h = 0, hr = 0, r = 0, rbi = 0, sb = 0;
};

double Rounded(double x, int places) { return std::floor(x * std::pow(10, places) + 0.5) / std::pow(10, places); }

// The points of each team (by number) in one category: teams - place + 1,
// tied teams sharing the mean of their places' points.
std::map<int, double> Points(const std::map<int, double>& values, bool lowerIsBetter) {
  std::vector<std::pair<int, double>> ranked(values.begin(), values.end());
  std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
    return lowerIsBetter ? a.second < b.second : a.second > b.second;
  });
  const int n = static_cast<int>(ranked.size());
  std::map<int, double> points;
  for (int p = 0; p < n;) {
    int last = p;
    while (last + 1 < n && ranked[static_cast<size_t>(last + 1)].second == ranked[static_cast<size_t>(p)].second)
      ++last;
    double sum = 0;
    for (int q = p; q <= last; ++q) sum += n - q;
    for (int q = p; q <= last; ++q) points[ranked[static_cast<size_t>(q)].first] = sum / (last - p + 1);
    p = last + 1;
  }
  return points;
}

TEST(FiveByFive, AnImportedSeasonsStandingsAreTheFilesOwn) {
  VerbRun r(4);
  r.Score(FiveByFive());
  const SiteTable batting("batting-bref.csv"), pitching("pitching-bref.csv");
  // The first four teams of the 1991 league, the players the site names as
  // they were typed (an accent, a traded player's two clubs among them).
  std::map<int, Sums> sums;
  std::map<std::string, std::pair<double, double>> runsAndStrikeouts;  // by name: R of a batter, K of a pitcher
  std::map<int, int> rows;
  int traded = 0, accented = 0;
  const CsvTable league = ReadCsv(SeasonData("league.csv"), "league.csv");
  for (const CsvRow& row : league.rows) {
    const int team = std::stoi(row.fields[0]);
    const std::string name = row.fields[1];
    const int position = std::stoi(row.fields[2]);
    const bool pitcher = position <= 11;
    const SiteTable& site = pitcher ? pitching : batting;
    const CsvRow* season = team <= 4 ? site.Season(name) : nullptr;
    if (!season) continue;
    r.Rostered(team, ++rows[team], Utf8ToCp437(name), position, std::stoi(row.fields[3]));
    traded += season->fields[site.column.at("Tm")] == "TOT";
    accented += std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    runsAndStrikeouts[name] = {pitcher ? 0 : site.Number(*season, "R"), pitcher ? site.Number(*season, "SO") : 0};
    if (position == kPitcherReserve || position == kBatterReserve) continue;  // set apart before September
    Sums& s = sums[team];
    if (pitcher) {
      s.w += site.Number(*season, "W"), s.sv += site.Number(*season, "SV"), s.k += site.Number(*season, "SO");
      s.er += site.Number(*season, "ER");
      s.hitsAndWalks += site.Number(*season, "H") + site.Number(*season, "BB");
      s.innings += site.Innings(*season);
    } else {
      s.ab += site.Number(*season, "AB"), s.h += site.Number(*season, "H"), s.hr += site.Number(*season, "HR");
      s.r += site.Number(*season, "R"), s.rbi += site.Number(*season, "RBI"), s.sb += site.Number(*season, "SB");
    }
  }
  ASSERT_GE(traded, 3);
  ASSERT_GE(accented, 1);
  r.File("batting-bref.csv", SeasonData("batting-bref.csv"));
  r.File("pitching-bref.csv", SeasonData("pitching-bref.csv"));
  ASSERT_EQ(r.Run({"import-stats", "--apply", "batting-bref.csv", "pitching-bref.csv"}, "09-30-1991"), 0)
      << r.out << r.err;

  // Each player's runs and strikeouts as the files give them.
  for (int t = 1; t <= 4; ++t)
    for (int row = 1; row <= rows[t]; ++row) {
      const PlayerRecord p = ReadPlayer(r.league, t, row);
      const auto& [runs, strikeouts] = runsAndStrikeouts.at(Cp437ToUtf8(Trimmed(p.PlayerName)));
      EXPECT_EQ(p.ExtraTotal[IsPitcher(p.Position) ? extra::kStrikeoutsPitched : extra::kRuns],
                IsPitcher(p.Position) ? strikeouts : runs)
          << Trimmed(p.PlayerName);
    }

  // The values and points of the ten categories.
  struct Expected {
    const char* category;
    bool lower;
    int places;  // the decimals shown; -1 for a count
    double (*value)(const Sums&);
  };
  const std::vector<Expected> expected = {
      {"W", false, -1, [](const Sums& s) { return s.w; }},
      {"SV", false, -1, [](const Sums& s) { return s.sv; }},
      {"K", false, -1, [](const Sums& s) { return s.k; }},
      {"ERA", true, 3, [](const Sums& s) { return s.er * 9 / s.innings; }},
      {"WHIP", true, 4, [](const Sums& s) { return s.hitsAndWalks / s.innings; }},
      {"AVG", false, 5, [](const Sums& s) { return s.h / s.ab; }},
      {"HR", false, -1, [](const Sums& s) { return s.hr; }},
      {"R", false, -1, [](const Sums& s) { return s.r; }},
      {"RBI", false, -1, [](const Sums& s) { return s.rbi; }},
      {"SB", false, -1, [](const Sums& s) { return s.sb; }},
  };
  const Standings standings = ComputeStandings(r.league);
  ASSERT_EQ(standings.categories.size(), expected.size() + 1);
  std::map<int, double> total;
  for (size_t k = 0; k < expected.size(); ++k) {
    const Expected& e = expected[k];
    const Category& c = standings.categories[k];
    ASSERT_STREQ(c.rule->name, e.category);
    std::map<int, double> values;
    for (int t = 1; t <= 4; ++t) values[t] = e.places < 0 ? e.value(sums[t]) : Rounded(e.value(sums[t]), e.places);
    const std::map<int, double> points = Points(values, e.lower);
    for (const Place& p : c.places) {
      EXPECT_NEAR(p.value, values[p.team], e.places < 0 ? 0 : 0.6 * std::pow(10, -e.places))
          << e.category << " of team " << p.team;
      EXPECT_DOUBLE_EQ(p.points, points.at(p.team)) << e.category << " of team " << p.team;
      total[p.team] += points.at(p.team);
    }
  }
  for (const Place& p : standings.Overall().places) EXPECT_DOUBLE_EQ(p.value, total[p.team]) << p.team;
}

}  // namespace
