/*
 * Builds the roster index that an import works from, and answers name lookups against it. The
 * constructor appends every filled roster row to `roster` and files its position under the name's
 * letters, among the cut names where that applies, and in the near-name search of its role.
 * AgreeingWith draws its candidates from the first two of these, and BestAgreeing narrows what it
 * returns. The remaining functions turn teams, clubs, players and line numbers into the report's
 * text.
 */
#include "cli/stat_import.h"

#include <algorithm>

#include "cli/findings_list.h"
#include "platform/cp437.h"
#include "platform/text.h"
#include "store/league_files.h"

StatImport::StatImport(League& l, const Scoring& s, size_t fileCount, bool all)
    : league(l), scoring(s), clubNames(l.clubs), files(fileCount) {
  found.unmatched.all = all;
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int r = 1; r <= kRosterRows; ++r) {
      PlayerRecord p = ReadPlayer(league, t, r);
      if (ReadsAsEmpty(p.PlayerName)) continue;
      Rostered x;
      x.team = t;
      x.row = r;
      x.record = p;
      x.key = RosterNameKey(p.PlayerName);
      x.role = IsPitcher(p.Position) ? Role::kPitcher : Role::kBatter;
      const size_t i = roster.size();
      // `i` was taken before the push_back below, so it is the place the player is about to get.
      byLetters[x.key.letters].push_back(i);
      if (x.key.mayBeCut) cut.push_back(i);
      nearest[RoleIndex(x.role)].AddPlayer(i, x.key, p.MlTeam);
      roster.push_back(x);
    }
}

Agreeing StatImport::AgreeingWith(const NameKey& key, Role role) const {
  Agreeing agreeing;
  auto add = [&](size_t i) {
    if (roster[i].role != role) return;
    const NameAgreement a = CompareNames(roster[i].key, key);
    if (a != NameAgreement::kNone) agreeing.emplace_back(i, a);
  };
  auto named = byLetters.find(key.letters);
  if (named != byLetters.end())
    for (size_t i : named->second) add(i);
  // A cut name can lack letters the file's name has, so the lookup above may miss it. Names with
  // equal letters were added there, and skipping them keeps a player from being listed twice.
  for (size_t i : cut)
    if (roster[i].key.letters != key.letters) add(i);
  return agreeing;
}

std::string StatImport::Lines(const std::vector<int>& lines, const std::string& file) const {
  std::vector<std::string> numbers;
  for (int line : lines) numbers.push_back(std::to_string(line));
  return (lines.size() == 1 ? "line " : "lines ") + Listed(numbers) + (files > 1 ? " of " + file : "");
}

std::string StatImport::TeamName(int team) const { return Cp437ToUtf8(league.TeamNames[team]); }

std::string StatImport::ClubName(int code) const { return Cp437ToUtf8(league.clubs.FullName(code)); }

std::string StatImport::Who(const Rostered& p) const {
  return TeamName(p.team) + ": " + Shown(p) + " (" + ClubName(p.record.MlTeam) + ")";
}

// Ties all come back, and an empty list gives an empty one. std::max relies on NameAgreement's
// values rising with the agreement.
std::vector<size_t> BestAgreeing(const Agreeing& agreeing) {
  NameAgreement best = NameAgreement::kNone;
  for (const auto& [i, a] : agreeing) best = std::max(best, a);
  std::vector<size_t> players;
  for (const auto& [i, a] : agreeing)
    if (a == best) players.push_back(i);
  return players;
}

std::string Shown(const Rostered& p) { return LeagueTextUtf8(p.record.PlayerName); }

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line); }
