// A league of 278 real players of 1991 on 12 teams, typed as the program's
// keyboard types them, with the season's real tables in every shape that the
// reference sites and the database give (tests/cli/data/1991) in its home.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/csv.h"
#include "verb_fixture.h"

inline std::string SeasonData(const std::string& name) {
  std::ifstream in(std::string(BRANTOR_SOURCE_DIR) + "/tests/cli/data/1991/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct SeasonLeague : VerbRun {
  using Totals = std::array<float, 6>;

  SeasonLeague() : VerbRun(12) {
    const CsvTable roster = ReadCsv(SeasonData("league.csv"), "league.csv");
    std::map<int, int> rows;
    for (const CsvRow& r : roster.rows) {
      const int team = std::stoi(r.fields[0]);
      Rostered(team, ++rows[team], Utf8ToCp437(r.fields[1]), std::stoi(r.fields[2]), std::stoi(r.fields[3]));
    }
    for (const char* f :
         {"batting-bref.csv", "pitching-bref.csv", "batting-bref-current.csv", "batting-bref-mid.csv",
          "pitching-bref-mid.csv", "pitching-fangraphs.csv", "stints-lahman.csv", "combined-fullnames.csv"})
      File(f, SeasonData(f));
  }
  int Import(std::vector<std::string> files, bool apply = false) {
    files.insert(files.begin(), "import-stats");
    if (apply) files.insert(files.begin() + 1, "--apply");
    return Run(files, "09-30-1991");
  }
  // Every rostered player's totals by his name as typed (UTF-8).
  std::map<std::string, Totals> Seasons() const {
    std::map<std::string, Totals> seasons;
    for (int t = 1; t <= 12; ++t)
      for (int row = 1; row <= 30; ++row) {
        const PlayerRecord p = At(t, row);
        if (Trimmed(p.PlayerName) == "open") continue;
        seasons[Cp437ToUtf8(Trimmed(p.PlayerName))] = {
            static_cast<float>(p.Stat1Total), static_cast<float>(p.Stat2Total), p.Stat3Total,
            static_cast<float>(p.Stat4Total), static_cast<float>(p.Stat5Total), static_cast<float>(p.Stat6Total)};
      }
    return seasons;
  }
};
