// A league of 278 real players of 1991 on 12 teams, typed as the program's
// keyboard types them, through the season's real tables in every shape that
// the reference sites and the database give (tests/cli/data/1991).
#include <gtest/gtest.h>

#include "cli/import_stats.h"
#include "season_league.h"

namespace {

using Totals = SeasonLeague::Totals;

struct Shape {
  std::string name;
  std::vector<std::string> files;
  bool fatherAndSonUntold;  // no suffixes and no combined rows: the Griffeys' rows cannot be told apart
};

const std::vector<Shape> kShapes = {
    {"reference site", {"batting-bref.csv", "pitching-bref.csv"}, false},
    {"current headings and FanGraphs pitching", {"batting-bref-current.csv", "pitching-fangraphs.csv"}, false},
    {"reference site at mid season", {"batting-bref-mid.csv", "pitching-bref-mid.csv"}, false},
    {"database stints", {"stints-lahman.csv"}, true},
    {"full names one row per club", {"combined-fullnames.csv"}, true},
};

TEST(ImportSeason, EveryShapeFindsEveryRosteredPlayer) {
  for (const Shape& shape : kShapes) {
    SeasonLeague r;
    EXPECT_EQ(r.Seasons().size(), 278u);
    EXPECT_EQ(r.Import(shape.files), 0) << shape.name << "\n" << r.err << r.out;
    EXPECT_EQ(r.out.find("Blocking:"), std::string::npos) << shape.name << "\n" << r.out;
    EXPECT_EQ(r.out.find("missing from the file"), std::string::npos) << shape.name << "\n" << r.out;
    const std::string untold =
        "  1 rostered player's rows are not told from a namesake's:\n    Team F: Ken Griffey Jr (Seattle Mariners): ";
    EXPECT_EQ(r.out.find(untold) != std::string::npos, shape.fatherAndSonUntold) << shape.name << "\n" << r.out;
    EXPECT_EQ(r.out.find("not told from") != std::string::npos, shape.fatherAndSonUntold) << shape.name;
    EXPECT_NE(r.out.find(shape.fatherAndSonUntold ? "--apply writes the new totals of 277 players.\n"
                                                  : "--apply writes the new totals of 278 players.\n"),
              std::string::npos)
        << shape.name << "\n"
        << r.out;
  }
}

// Figures read off the tables by hand: the combined rows of the reference
// site, and the database's stints added up (innings in outs).
TEST(ImportSeason, TradedPlayersCountTheirWholeSeason) {
  const std::map<std::string, Totals> whole = {
      {"Steve Buechele", {530, 139, 22, 85, 0, 0}},    // Texas, then Pittsburgh
      {"Dave Parker", {502, 120, 11, 59, 3, 0}},       // California, then Toronto
      {"Carmelo Martinez", {275, 61, 10, 36, 0, 0}},   // three clubs, rostered with the second
      {"Tom Candiotti", {13, 0, 238, 202, 70, 73}},    // 325 + 389 outs
      {"Ron Darling", {8, 0, 194.1f, 185, 92, 71}},    // 307 + 51 + 225 outs
      {"Ken Griffey Jr", {548, 179, 22, 100, 18, 0}},  // his father's row beside his
      {"Ivan Rodriguez", {280, 74, 3, 27, 0, 0}},      // Iván Rodríguez
      {"Sandy Alomar Jr", {184, 40, 0, 7, 0, 0}},      // Sandy Alomar Jr.
      {"Cal Ripken, Jr.", {650, 210, 34, 114, 6, 0}},  // Cal Ripken Jr.
      {"B.J. Surhoff", {505, 146, 5, 68, 5, 0}},       // B. J. Surhoff in the database
  };
  std::map<std::string, Totals> bref;
  for (const Shape& shape : kShapes) {
    if (shape.name.find("mid") != std::string::npos) continue;
    SeasonLeague r;
    ASSERT_EQ(r.Import(shape.files, true), 0) << shape.name << "\n" << r.out << r.err;
    const std::map<std::string, Totals> seasons = r.Seasons();
    if (bref.empty()) bref = seasons;
    for (const auto& [name, totals] : whole) {
      if (shape.fatherAndSonUntold && name == "Ken Griffey Jr") {
        EXPECT_EQ(seasons.at(name), Totals{}) << shape.name;  // left as it was
      } else if (shape.name.find("full names") != std::string::npos &&
                 r.out.find("another " + name) != std::string::npos) {
        continue;  // only his club's row counts there: checked below
      } else {
        EXPECT_EQ(seasons.at(name), totals) << shape.name << ": " << name;
      }
    }
    // Every other player's season is the same in every shape.
    if (shape.name.find("full names") == std::string::npos)
      for (const auto& [name, totals] : seasons)
        if (!(shape.fatherAndSonUntold && name == "Ken Griffey Jr")) {
          EXPECT_EQ(totals, bref.at(name)) << shape.name << ": " << name;
        }
  }
}

// One row per player and club with neither combined rows nor ids: a traded
// player's rows of other clubs are namesakes, and his club's row counts.
TEST(ImportSeason, WithoutCombinedRowsOrIdsOnlyHisClubsRowCounts) {
  SeasonLeague r;
  ASSERT_EQ(r.Import({"combined-fullnames.csv"}, true), 0) << r.out << r.err;
  EXPECT_EQ(r.Seasons().at("Steve Buechele"), (Totals{114, 28, 4, 19, 0, 0}));  // Pittsburgh's row
  EXPECT_EQ(r.Seasons().at("Dave Parker"), (Totals{466, 108, 11, 56, 3, 0}));   // California's
  EXPECT_NE(r.out.find("Team I: Steve Buechele (Pittsburg Pirates): another Steve Buechele on Texas Rangers, line "
                       "1001: a namesake, not counted\n"),
            std::string::npos)
      << r.out;
}

// Mid-season, then the whole season: every total goes up, none is a correction.
TEST(ImportSeason, MidSeasonThenTheWholeSeason) {
  SeasonLeague r;
  ASSERT_EQ(r.Import({"batting-bref-mid.csv", "pitching-bref-mid.csv"}, true), 0) << r.out << r.err;
  EXPECT_EQ(r.Seasons().at("Steve Buechele"), (Totals{265, 69, 11, 42, 0, 0}));
  EXPECT_EQ(r.Import({"batting-bref.csv", "pitching-bref.csv"}), 0) << r.out;
  EXPECT_EQ(r.out.find("a correction"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  Steve Buechele (Pittsburg Pirates): AB 265 -> 530, H 69 -> 139, HR 11 -> 22, RBI 42 -> 85\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.Import({"batting-bref.csv", "pitching-bref.csv"}, true), 0) << r.out;
  EXPECT_EQ(r.Seasons().at("Steve Buechele"), (Totals{530, 139, 22, 85, 0, 0}));
}

}  // namespace
