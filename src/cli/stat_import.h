// One import of statistics as its steps share it (reading the files,
// matching the rows to the rostered players, applying and reporting): the
// rostered players, what each has been given, and what the import found.
#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/club_names.h"
#include "cli/name_key.h"
#include "cli/nearest_name.h"
#include "cli/stat_table.h"
#include "rules/scoring.h"
#include "rules/stat_totals.h"
#include "store/league.h"

constexpr std::array<Role, 2> kRoles = {Role::kBatter, Role::kPitcher};

inline size_t RoleIndex(Role role) { return static_cast<size_t>(role); }

// A rostered player: rows 1-30 of every team.
struct Rostered {
  int team = 0, row = 0;
  PlayerRecord record;
  NameKey key;
  Role role = Role::kBatter;
  std::optional<StatsArray> totals;  // from the files, once matched
  std::string matchedAt;             // file:line of the row that gave them
  std::string otherClub;             // a row of his name with another club, none with his
  std::string unsettled;             // rows of his club the file does not tell from a namesake's
  std::string traded;                // how a traded player's season was taken
  std::vector<std::string> namesakes;
};

// The rows of no rostered player: all are counted, the first ones shown
// unless every one is asked for.
struct Unmatched {
  static constexpr size_t kShown = 20;
  bool all = false;
  std::vector<std::string> shown;
  size_t count = 0;
  // `row` makes the row's text, only when it is shown.
  template <typename Text>
  void Add(const Text& row) {
    if (all || shown.size() < kShown) shown.push_back(row());
    ++count;
  }
};

struct ImportFindings {
  std::vector<std::string> blocking, missing, unsettled, corrections;
  std::vector<std::string> lacked;  // a line per file and role that lacks statistics the league needs
  size_t lackedStats = 0;           // how many statistics they name
  Unmatched unmatched;
  std::map<std::string, int> clubsWithoutCode;  // the club as written, its rows
  size_t otherRole = 0;                         // rows of rostered players' names in the role they do not have
  size_t covered = 0;                           // rostered players of the roles the files hold
};

// Rostered players (by their place in the roster) and how far their names agree with one from a file.
using Agreeing = std::vector<std::pair<size_t, NameAgreement>>;

struct StatImport {
  // Reads the rosters of every team; `files` is how many files are given.
  StatImport(League& league, const Scoring& scoring, size_t files, bool all);

  // The rostered players of `role` whose names agree with `key`, and how far.
  Agreeing AgreeingWith(const NameKey& key, Role role) const;

  // "line 12", or "line 12 of batting.csv" when several files were given.
  std::string Lines(const std::vector<int>& lines, const std::string& file) const;
  std::string TeamName(int team) const;
  std::string ClubName(int code) const;
  // "Mudville Nine: Kirby Puckett * (Minnesota Twins)".
  std::string Who(const Rostered& p) const;

  League& league;
  const Scoring scoring;  // which extra statistics the files give
  const ClubNames clubNames;
  size_t files;
  std::vector<Rostered> roster;
  std::map<std::string, std::vector<size_t>> byLetters;  // the roster by the letters of the names
  std::vector<size_t> cut;                               // players whose names fill their field
  std::array<NearestNames, 2> nearest;                   // by role, for the players no row names
  std::array<bool, 2> covers{};                          // by role: a file holds its totals
  size_t order = 0;                                      // the rows of every file read so far
  bool namesakesElsewhere = false;                       // a namesake's row names another club than the player's
  ImportFindings found;
};

// Of players and how they agree, those that agree best.
std::vector<size_t> BestAgreeing(const Agreeing& agreeing);

// The player's name as the report shows it.
std::string Shown(const Rostered& p);

// "batting.csv:12".
std::string Where(const std::string& file, int line);
