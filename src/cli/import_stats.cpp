#include "cli/import_stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "calendar/numbers.h"
#include "cli/club_names.h"
#include "cli/import_file.h"
#include "cli/name_key.h"
#include "cli/nearest_name.h"
#include "cli/player_rows.h"
#include "cli/stat_table.h"
#include "platform/cp437.h"
#include "platform/csv.h"
#include "platform/text.h"
#include "platform/visible_text.h"
#include "rules/reserve_rule.h"
#include "rules/stat_totals.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/league_state.h"

namespace {

constexpr std::array<Role, 2> kRoles = {Role::kBatter, Role::kPitcher};

size_t RoleIndex(Role role) { return static_cast<size_t>(role); }
int Slots(Role role) { return role == Role::kPitcher ? 6 : 5; }

std::string ClubName(const ClubTable& clubs, int code) { return Cp437ToUtf8(clubs.FullName(code)); }

std::string Count(size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (size_t k = 0; k < items.size(); ++k) text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
  return text;
}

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

std::string Shown(const Rostered& p) { return Cp437ToUtf8(Trimmed(p.record.PlayerName)); }

// A row of a rostered player's name in one role, kept until the file's end
// settles which rows are whose.
struct NameRow {
  int line = 0;
  size_t order = 0;  // its place among the file's records
  NameKey key;
  std::string name, club;  // the cells as the file has them
  std::string where;       // file:line
  int code = 0;            // the club's code, 0 for a combined row or a club without one
  bool combined = false, noCode = false;
  std::string id;
  std::optional<StatsArray> totals;
  std::string why;  // when the totals are none
  std::string Shown() const { return Visible(name) + " (" + Visible(club) + ")"; }
};

// The rows the table shows to be one player's.
struct Season {
  std::vector<size_t> rows;
  std::optional<size_t> combined;
  std::vector<size_t> clubRows;
  bool alone = true;  // one row without an id
};

// The seasons of a file that may be one rostered player's, by how they name him.
struct Claims {
  std::vector<std::pair<size_t, NameAgreement>> atClub;  // rows of his club
  std::vector<size_t> byName;                            // combined rows alone, his name no one else's
  std::vector<size_t> shared;                            // combined rows alone, another rostered player's name too
  std::vector<size_t> elsewhere;                         // rows of other clubs only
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

struct Findings {
  std::vector<std::string> blocking, missing, unsettled, corrections;
  Unmatched unmatched;
  std::map<std::string, int> clubsWithoutCode;  // the club as written, its rows
  size_t otherRole = 0;                         // rows of rostered players' names in the role they do not have
  size_t covered = 0;                           // rostered players of the roles the files hold
};

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line); }

class Importer {
 public:
  Importer(League& league, size_t files, bool all) : league_(league), clubNames_(league.clubs), files_(files) {
    f_.unmatched.all = all;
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
        const size_t i = roster_.size();
        byLetters_[x.key.letters].push_back(i);
        if (x.key.mayBeCut) cut_.push_back(i);
        nearest_[RoleIndex(x.role)].AddPlayer(i, x.key, p.MlTeam);
        roster_.push_back(x);
      }
  }

  // A row at a time: a downloaded table of the whole league can be large.
  // `shown` is the file's name as the report shows it.
  void Read(const std::string& file, const std::string& shown, const std::string& bytes) {
    StatColumns c;
    const size_t firstOrder = order_;
    ReadCsvRows(
        bytes, file,
        [&](const std::vector<std::string>& header) {
          c = ColumnsOf(header, shown);
          for (Role role : kRoles) covers_[RoleIndex(role)] = covers_[RoleIndex(role)] || c.roles[RoleIndex(role)];
        },
        [&](const CsvRow& row) { Take(shown, c, row); });
    for (Role role : kRoles) Settle(role, c, shown);
    // The file again, when some rostered player's name is not in it, for
    // the names near his: a week without one never pays for the search.
    bool seeking = false;
    for (Role role : kRoles) seeking = seeking || (c.roles[RoleIndex(role)] && nearest_[RoleIndex(role)].Seeking());
    if (!seeking) return;
    size_t order = firstOrder;
    ReadCsvRows(
        bytes, file, [](const std::vector<std::string>&) {},
        [&](const CsvRow& row) {
          ++order;
          const NameKey key = FileNameKey(Stripped(row.fields[static_cast<size_t>(c.name)]));
          const std::string club = Stripped(row.fields[static_cast<size_t>(c.club)]);
          for (Role role : kRoles)
            if (RowHasRole(c, row, role))
              nearest_[RoleIndex(role)].Consider(key, clubNames_.Match(club).code, order, [&] {
                return Visible(Stripped(row.fields[static_cast<size_t>(c.name)])) + " (" + Visible(club) + "), " +
                       Lines({row.line}, shown);
              });
        });
  }

  // What the files did not settle: players without a row, clubs that differ.
  void Finish() {
    for (Rostered& p : roster_) {
      if (!covers_[RoleIndex(p.role)]) continue;
      ++f_.covered;
      if (p.totals) continue;
      const std::string who = Cp437ToUtf8(league_.TeamNames[p.team]) + ": " + Shown(p);
      if (!p.otherClub.empty()) {
        f_.blocking.push_back(who + " plays for the " + ClubName(league_.clubs, p.record.MlTeam) +
                              " in the league, but " + p.otherClub + "; change his major league team first");
      } else if (!p.unsettled.empty()) {
        f_.unsettled.push_back(who + " (" + ClubName(league_.clubs, p.record.MlTeam) + "): " + p.unsettled);
      } else {
        const std::string& near = nearest_[RoleIndex(p.role)].Nearest(static_cast<size_t>(&p - roster_.data()));
        f_.missing.push_back(
            who + " (" + ClubName(league_.clubs, p.record.MlTeam) + ")" +
            (near.empty() ? "" : "; nearest in the file" + std::string(files_ > 1 ? "s" : "") + ": " + near));
      }
    }
  }

  // The players whose totals change, as the weekly update takes them.
  std::vector<const Rostered*> Changed() {
    std::vector<const Rostered*> changed;
    for (const Rostered& p : roster_) {
      if (!p.totals) continue;
      const StatsArray old = TotalsOf(p.record);
      if (*p.totals == old) continue;
      changed.push_back(&p);
      std::string lower;
      for (int k = 1; k <= Slots(p.role); ++k)
        if ((*p.totals)[static_cast<size_t>(k)] < old[static_cast<size_t>(k)])
          lower += (lower.empty() ? " " : ", ") + Change(p, k, old);
      if (!lower.empty()) f_.corrections.push_back(Cp437ToUtf8(league_.TeamNames[p.team]) + ": " + Shown(p) + lower);
    }
    return changed;
  }

  std::string Change(const Rostered& p, int slot, const StatsArray& old) const {
    auto text = [](float v) { return WithoutLeadingBlank(NumberText(v)); };
    return std::string(SlotName(p.role, slot)) + " " + text(old[static_cast<size_t>(slot)]) + " -> " +
           text((*p.totals)[static_cast<size_t>(slot)]);
  }

  // What the report notes of traded players, team by team.
  std::vector<std::string> Traded() const {
    std::vector<std::string> notes;
    for (const Rostered& p : roster_)
      if (p.totals && !p.traded.empty()) notes.push_back(p.traded);
    return notes;
  }

  // The rows of matched players' names that are not theirs.
  std::vector<std::string> Namesakes() const {
    std::vector<std::string> notes;
    for (const Rostered& p : roster_)
      if (p.totals)
        for (const std::string& n : p.namesakes) notes.push_back(Who(p) + ": " + n);
    return notes;
  }

  // Whether a namesake's row names another club than the player's: it may be his own, traded.
  bool NamesakesElsewhere() const { return namesakesElsewhere_; }

  Findings& findings() { return f_; }

 private:
  std::string Who(const Rostered& p) const {
    return Cp437ToUtf8(league_.TeamNames[p.team]) + ": " + Shown(p) + " (" + ClubName(league_.clubs, p.record.MlTeam) +
           ")";
  }

  // "line 12", or "line 12 of batting.csv" when several files were given.
  std::string Lines(const std::vector<int>& lines, const std::string& file) const {
    std::vector<std::string> numbers;
    for (int line : lines) numbers.push_back(std::to_string(line));
    return (lines.size() == 1 ? "line " : "lines ") + Listed(numbers) + (files_ > 1 ? " of " + file : "");
  }

  // The rostered players of `role` whose names agree with `key`, and how far.
  std::vector<std::pair<size_t, NameAgreement>> Agreeing(const NameKey& key, Role role) const {
    std::vector<std::pair<size_t, NameAgreement>> agreeing;
    auto add = [&](size_t i) {
      if (roster_[i].role != role) return;
      const NameAgreement a = CompareNames(roster_[i].key, key);
      if (a != NameAgreement::kNone) agreeing.emplace_back(i, a);
    };
    auto named = byLetters_.find(key.letters);
    if (named != byLetters_.end())
      for (size_t i : named->second) add(i);
    for (size_t i : cut_)
      if (roster_[i].key.letters != key.letters) add(i);
    return agreeing;
  }

  // Of players and how they agree, those that agree best.
  static std::vector<size_t> Best(const std::vector<std::pair<size_t, NameAgreement>>& agreeing) {
    NameAgreement best = NameAgreement::kNone;
    for (const auto& [i, a] : agreeing) best = std::max(best, a);
    std::vector<size_t> players;
    for (const auto& [i, a] : agreeing)
      if (a == best) players.push_back(i);
    return players;
  }

  void Take(const std::string& file, const StatColumns& c, const CsvRow& row) {
    ++order_;
    const std::string nameText = Stripped(row.fields[static_cast<size_t>(c.name)]);
    const std::string clubText = Stripped(row.fields[static_cast<size_t>(c.club)]);
    const NameKey key = FileNameKey(nameText);
    // Whose row it may be, before anything else of it is made: most rows of
    // a whole league's table are no rostered player's.
    std::array<std::vector<std::pair<size_t, NameAgreement>>, 2> agreeing;
    for (Role role : kRoles) agreeing[RoleIndex(role)] = Agreeing(key, role);
    const ClubMatch club = clubNames_.Match(clubText);
    const bool combined = IsCombinedClub(clubText);
    // No player of a club founded after the table can be rostered.
    const bool withoutCode = club.code == 0 && club.knownClub && !combined;
    if (agreeing[0].empty() && agreeing[1].empty()) {
      if (withoutCode)
        ++f_.clubsWithoutCode[clubText];
      else
        f_.unmatched.Add(
            [&] { return Where(file, row.line) + ": " + Visible(nameText) + " (" + Visible(clubText) + ")"; });
      return;
    }
    NameRow r;
    r.line = row.line;
    r.order = order_;
    r.key = key;
    r.name = nameText;
    r.club = clubText;
    r.where = Where(file, row.line);
    r.code = club.code;
    r.combined = combined;
    r.noCode = club.code == 0 && club.knownClub;
    if (c.id >= 0) r.id = Stripped(row.fields[static_cast<size_t>(c.id)]);
    bool taken = false, blocked = false;
    for (Role role : kRoles) {
      const bool has = RowHasRole(c, row, role);
      if (has)
        for (const auto& [i, a] : agreeing[RoleIndex(role)])
          nearest_[RoleIndex(role)].Found(i, order_, r.Shown() + ", " + Lines({r.line}, file));
      if (agreeing[RoleIndex(role)].empty() || !has) continue;
      taken = true;
      if (!r.combined && r.code == 0 && !club.knownClub) {
        // The cells as a terminal may show them: they can hold anything.
        if (!blocked)
          f_.blocking.push_back(r.where + ": " + r.Shown() + ": \"" + Visible(r.club) + "\" is no major league club");
        blocked = true;
        continue;
      }
      NameRow kept = r;
      kept.totals = RowTotals(c, row, role, kept.why);
      rows_[RoleIndex(role)].push_back(std::move(kept));
    }
    // Not taken, a rostered name all the same: his row in the role he does not have.
    if (taken) return;
    if (withoutCode)
      ++f_.clubsWithoutCode[clubText];
    else
      ++f_.otherRole;
  }

  // At the end of a file: whose rows are whose, and each player's season.
  void Settle(Role role, const StatColumns& c, const std::string& file) {
    std::vector<NameRow>& rows = rows_[RoleIndex(role)];
    std::vector<TableRow> table;
    for (const NameRow& r : rows)
      table.push_back(
          TableRow{r.order, r.key.letters + "/" + std::to_string(static_cast<int>(r.key.suffix)), r.id, r.combined});
    std::vector<Season> seasons;
    for (const std::vector<size_t>& player : PlayersOfRows(table)) {
      Season s;
      s.rows = player;
      s.alone = player.size() == 1 && rows[player[0]].id.empty();
      for (size_t i : player) {
        if (rows[i].combined && !s.combined)
          s.combined = i;
        else if (!rows[i].combined)
          s.clubRows.push_back(i);
      }
      seasons.push_back(s);
    }
    std::map<size_t, Claims> claims;
    for (size_t s = 0; s < seasons.size(); ++s) Claim(role, rows, seasons, s, claims);
    for (auto& [player, claim] : claims) Decide(roster_[player], rows, seasons, claim, c, file);
    rows.clear();
  }

  // Who a season may be: the rostered player of one of its clubs whose name
  // agrees best, or for a combined row alone the one player of its name.
  void Claim(Role role, const std::vector<NameRow>& rows, const std::vector<Season>& seasons, size_t s,
             std::map<size_t, Claims>& claims) {
    const Season& season = seasons[s];
    const NameRow& first = rows[season.combined ? *season.combined : season.rows.front()];
    const auto agreeing = Agreeing(first.key, role);
    std::vector<std::pair<size_t, NameAgreement>> atClub;
    for (const auto& [i, a] : agreeing)
      for (size_t k : season.clubRows)
        if (rows[k].code == roster_[i].record.MlTeam) {
          atClub.emplace_back(i, a);
          break;
        }
    if (!atClub.empty()) {
      const std::vector<size_t> best = Best(atClub);
      if (best.size() > 1) {
        std::vector<std::string> teams;
        for (size_t i : best) teams.push_back(Cp437ToUtf8(league_.TeamNames[roster_[i].team]));
        const NameRow& at = rows[ClubRow(rows, season, roster_[best[0]].record.MlTeam)];
        f_.blocking.push_back(at.where + ": " + at.Shown() + " matches two rostered players, of " + Listed(teams));
        return;
      }
      for (const auto& [i, a] : atClub)
        if (i == best[0]) claims[i].atClub.emplace_back(s, a);
      return;
    }
    if (season.clubRows.empty()) {
      const std::vector<size_t> best = Best(agreeing);
      for (size_t i : best) (best.size() == 1 ? claims[i].byName : claims[i].shared).push_back(s);
      return;
    }
    if (season.rows.size() == 1 && first.noCode) {
      ++f_.clubsWithoutCode[first.club];
      return;
    }
    for (size_t i : Best(agreeing)) claims[i].elsewhere.push_back(s);
  }

  static size_t ClubRow(const std::vector<NameRow>& rows, const Season& season, int club) {
    for (size_t k : season.clubRows)
      if (rows[k].code == club) return k;
    return season.rows.front();
  }

  std::vector<int> LinesOf(const std::vector<NameRow>& rows, const std::vector<Season>& seasons,
                           const std::vector<size_t>& of) const {
    std::vector<int> lines;
    for (size_t s : of) lines.push_back(rows[seasons[s].rows.front()].line);
    return lines;
  }

  void Decide(Rostered& p, const std::vector<NameRow>& rows, const std::vector<Season>& seasons, const Claims& claim,
              const StatColumns& c, const std::string& file) {
    std::vector<size_t> others = claim.elsewhere;  // what is left to his namesakes
    if (!claim.atClub.empty()) {
      NameAgreement best = NameAgreement::kNone;
      for (const auto& [s, a] : claim.atClub) best = std::max(best, a);
      std::vector<size_t> chosen;
      for (const auto& [s, a] : claim.atClub) (a == best ? chosen : others).push_back(s);
      if (chosen.size() > 1) {
        const bool twice = best == NameAgreement::kExact &&
                           std::all_of(chosen.begin(), chosen.end(), [&](size_t s) { return seasons[s].alone; });
        if (twice) {
          // The same name and club again, and nothing shows them two players: a row given twice.
          Use(p, rows, seasons[chosen[0]], false, c, file);
          const NameRow& again = rows[seasons[chosen[1]].rows.front()];
          f_.blocking.push_back(again.where + ": " + again.Shown() + " has a row already, at " + p.matchedAt);
          return;
        }
        if (p.unsettled.empty())
          p.unsettled = Lines(LinesOf(rows, seasons, chosen), file) + " each give a " +
                        Visible(rows[seasons[chosen[0]].rows.front()].name) +
                        " of his club, and the file does not tell which is his; his totals are left as they are";
        return;
      }
      others.insert(others.end(), claim.byName.begin(), claim.byName.end());
      others.insert(others.end(), claim.shared.begin(), claim.shared.end());
      if (Use(p, rows, seasons[chosen[0]], false, c, file)) Namesakes(p, rows, seasons, others, file);
    } else if (claim.byName.size() == 1) {
      others.insert(others.end(), claim.shared.begin(), claim.shared.end());
      if (Use(p, rows, seasons[claim.byName[0]], true, c, file)) Namesakes(p, rows, seasons, others, file);
    } else if (!claim.byName.empty() || !claim.shared.empty()) {
      std::vector<size_t> unnamed = claim.byName;
      unnamed.insert(unnamed.end(), claim.shared.begin(), claim.shared.end());
      if (p.unsettled.empty())
        p.unsettled = Lines(LinesOf(rows, seasons, unnamed), file) + (unnamed.size() == 1 ? " gives a " : " give a ") +
                      Visible(rows[seasons[unnamed[0]].rows.front()].name) + " without a club (" +
                      Visible(rows[seasons[unnamed[0]].rows.front()].club) + ")" +
                      (claim.shared.empty() ? ", more than one" : ", and another rostered player has the name") +
                      "; his totals are left as they are";
    } else if (!claim.elsewhere.empty() && p.otherClub.empty()) {
      const Season& season = seasons[claim.elsewhere[0]];
      const NameRow& at = rows[season.clubRows.empty() ? season.rows.front() : season.clubRows.front()];
      p.otherClub = at.where + " has him with the " + (at.code ? ClubName(league_.clubs, at.code) : Visible(at.club));
    }
  }

  void Namesakes(Rostered& p, const std::vector<NameRow>& rows, const std::vector<Season>& seasons,
                 const std::vector<size_t>& others, const std::string& file) {
    for (size_t s : others) {
      const Season& season = seasons[s];
      std::vector<std::string> clubs;
      for (size_t k : season.clubRows) {
        clubs.push_back(Visible(rows[k].club));
        if (rows[k].code != p.record.MlTeam) namesakesElsewhere_ = true;
      }
      if (clubs.empty()) clubs.push_back(Visible(rows[season.rows.front()].club));
      const NameRow& first = rows[season.rows.front()];
      p.namesakes.push_back("another " + Visible(first.name) + " on " + Listed(clubs) + ", " +
                            Lines({first.line}, file) + ": a namesake, not counted");
    }
  }

  // A season's totals as his: the combined row, or the sum of the club rows.
  // False when a problem blocks them.
  bool Use(Rostered& p, const std::vector<NameRow>& rows, const Season& season, bool withoutClub, const StatColumns& c,
           const std::string& file) {
    const NameRow& main = rows[season.combined ? *season.combined : ClubRow(rows, season, p.record.MlTeam)];
    if (p.totals) {
      f_.blocking.push_back(main.where + ": " + main.Shown() + " has a row already, at " + p.matchedAt);
      return false;
    }
    p.matchedAt = main.where;
    // Every row of his season must read, the combined row's and the club rows'.
    std::string why;
    std::optional<StatsArray> clubSum;
    if (!season.clubRows.empty()) clubSum = Sum(p.role, rows, season.clubRows, c, why);
    if (season.combined && !main.totals) why = main.where + ": " + main.Shown() + ": " + main.why;
    std::optional<StatsArray> totals = season.combined ? main.totals : clubSum;
    if (!why.empty()) {
      f_.blocking.push_back(why);
      p.totals = TotalsOf(p.record);  // counted as given, so he is not also missing
      return false;
    }
    if (p.role == Role::kBatter) (*totals)[6] = TotalsOf(p.record)[6];  // a batter's sixth slot is not his to change
    if (clubSum && p.role == Role::kBatter) (*clubSum)[6] = (*totals)[6];
    p.totals = totals;
    if (season.rows.size() == 1 && !season.combined) return true;
    // A traded player, said once, his season as the file gives it.
    std::string clubs;
    std::vector<std::string> names;
    for (size_t k : season.clubRows) {
      const std::string name = rows[k].code ? ClubName(league_.clubs, rows[k].code) : Visible(rows[k].club);
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    p.traded = "traded: " + Shown(p) + " (" + Cp437ToUtf8(league_.TeamNames[p.team]) + "): ";
    for (const std::string& n : names) p.traded += (n == names.front() ? "" : ", ") + n;
    p.traded += std::string(names.empty() ? "" : "; ") + "his season total used";
    if (withoutClub)
      p.traded += ", matched without a club (" + Visible(main.club) + ", " + Lines({main.line}, file) +
                  "): no other rostered player has his name";
    if (season.combined && clubSum && *clubSum != *totals) {
      std::vector<std::string> differ;
      for (int k = 1; k <= Slots(p.role); ++k) {
        const float a = (*totals)[static_cast<size_t>(k)], b = (*clubSum)[static_cast<size_t>(k)];
        if (std::fabs(a - b) > 0.05f)
          differ.push_back(std::string(SlotName(p.role, k)) + " " + WithoutLeadingBlank(NumberText(a)) + " against " +
                           WithoutLeadingBlank(NumberText(b)));
      }
      if (!differ.empty())
        p.traded += "; the combined row, " + Lines({main.line}, file) + ", differs from the sum of his club rows (" +
                    Listed(differ) + "): the combined row holds";
    }
    return true;
  }

  // The club rows added up, innings in thirds; `why` says what blocks them.
  std::optional<StatsArray> Sum(Role role, const std::vector<NameRow>& rows, const std::vector<size_t>& of,
                                const StatColumns& c, std::string& why) const {
    StatsArray sum{};
    for (size_t k : of) {
      const NameRow& r = rows[k];
      if (!r.totals) {
        why = r.where + ": " + r.Shown() + ": " + r.why;
        return std::nullopt;
      }
      for (int slot = 1; slot <= Slots(role); ++slot) {
        float& s = sum[static_cast<size_t>(slot)];
        const float v = (*r.totals)[static_cast<size_t>(slot)];
        s = role == Role::kPitcher && slot == 3 ? AddInnings(s, v) : s + v;
      }
    }
    for (int slot = 1; slot <= Slots(role); ++slot)
      if (sum[static_cast<size_t>(slot)] > kLargestTotal) {
        const NameRow& r = rows[of.front()];
        why = r.where + ": " + r.Shown() + ": the sum of his club rows, " + SlotHeader(c, role, slot) + " " +
              WithoutLeadingBlank(NumberText(sum[static_cast<size_t>(slot)])) + ", is more than " +
              std::to_string(kLargestTotal);
        return std::nullopt;
      }
    return sum;
  }

  League& league_;
  const ClubNames clubNames_;
  size_t files_;
  std::vector<Rostered> roster_;
  std::map<std::string, std::vector<size_t>> byLetters_;
  std::vector<size_t> cut_;  // players whose names fill their field
  std::array<NearestNames, 2> nearest_;
  std::array<bool, 2> covers_{};
  std::array<std::vector<NameRow>, 2> rows_;  // the file's rows of rostered names, by role
  size_t order_ = 0;
  bool namesakesElsewhere_ = false;
  Findings f_;
};

// `count` lines under a title, of which `lines` are shown.
void List(std::ostream& out, const std::string& title, const std::vector<std::string>& lines, size_t count) {
  if (count == 0) return;
  out << "  " << title << "\n";
  for (const std::string& line : lines) out << "    " << line << "\n";
  if (count > lines.size()) out << "    ... and " << count - lines.size() << " more (--all lists them)\n";
}

void List(std::ostream& out, const std::string& title, const std::vector<std::string>& lines) {
  List(out, title, lines, lines.size());
}

void Report(std::ostream& out, League& league, const std::vector<const Rostered*>& changed, Importer& importer) {
  int team = 0;
  for (const Rostered* p : changed) {
    if (p->team != team) {
      team = p->team;
      out << Cp437ToUtf8(league.TeamNames[team]) << "\n";
    }
    const StatsArray old = TotalsOf(p->record);
    std::string line;
    for (int k = 1; k <= Slots(p->role); ++k)
      if ((*p->totals)[static_cast<size_t>(k)] != old[static_cast<size_t>(k)])
        line += (line.empty() ? "" : ", ") + importer.Change(*p, k, old);
    out << "  " << Shown(*p) << " (" << ClubName(league.clubs, p->record.MlTeam) << "): " << line << "\n";
  }
  Findings& f = importer.findings();
  const std::vector<std::string> traded = importer.Traded(), namesakes = importer.Namesakes();
  if (!traded.empty() || !namesakes.empty() || f.otherRole > 0) {
    out << "Noted:\n";
    List(out, Count(traded.size(), "traded player", "traded players") + ":", traded);
    List(out, Count(namesakes.size(), "namesake's row", "namesakes' rows") + ":", namesakes);
    if (importer.NamesakesElsewhere())
      out << "  (A namesake on another club may be the same man, traded: a table with combined rows or player ids\n"
             "  shows it, and then his whole season counts.)\n";
    if (f.otherRole > 0)
      out << "  " << Count(f.otherRole, "row", "rows")
          << " of rostered players in the other role (a pitcher's batting, a batter's pitching) left out\n";
  }
  std::vector<std::string> clubs;
  for (const auto& [club, rows] : f.clubsWithoutCode)
    clubs.push_back(Visible(club) + ": the league's club table has no code for it (" +
                    Count(static_cast<size_t>(rows), "row", "rows") + " left out)");
  if (f.unmatched.count > 0 || !f.missing.empty() || !f.unsettled.empty() || !f.corrections.empty() || !clubs.empty()) {
    out << "Not blocking:\n";
    List(out, Count(f.unmatched.count, "row matches", "rows match") + " no rostered player:", f.unmatched.shown,
         f.unmatched.count);
    List(out,
         Count(f.missing.size(), "rostered player is", "rostered players are") + " missing from the file:", f.missing);
    List(out,
         Count(f.unsettled.size(), "rostered player's rows are", "rostered players' rows are") +
             " not told from a namesake's:",
         f.unsettled);
    List(out,
         Count(f.corrections.size(), "player's total is", "players' totals are") +
             " lower than the stored one (a correction):",
         f.corrections);
    List(out, Count(clubs.size(), "club", "clubs") + " without a code:", clubs);
  }
  if (!f.blocking.empty()) {
    out << "Blocking:\n";
    List(out, Count(f.blocking.size(), "problem", "problems") + ":", f.blocking);
  }
}

// The American League's clubs in code order, then the National League's,
// each club's players in team and row order; a player whose club the table
// does not have (a damaged row, matched by his name alone) comes last, so
// that every total reported is written.
std::vector<const Rostered*> InUpdateOrder(std::vector<const Rostered*> players, const ClubTable& clubs) {
  std::vector<int> walk = clubs.Codes(MajorLeague::kAmerican);
  for (int code : clubs.Codes(MajorLeague::kNational)) walk.push_back(code);
  std::map<int, size_t> place;
  for (size_t k = 0; k < walk.size(); ++k) place[walk[k]] = k;
  auto rank = [&](const Rostered* p) {
    auto at = place.find(p->record.MlTeam);
    return at == place.end() ? walk.size() : at->second;
  };
  std::stable_sort(players.begin(), players.end(),
                   [&](const Rostered* a, const Rostered* b) { return rank(a) < rank(b); });
  return players;
}

// A trial run that finds many rostered players missing ends by saying so:
// a wrong season, a partial download or a file of one league only.
void WarnOfMissing(std::ostream& out, const Findings& f) {
  const size_t missing = f.missing.size();
  if (missing * 10 <= f.covered) return;
  out << "More than a tenth of the rostered players (" << missing << " of " << f.covered
      << ") are missing from the files given: check that they are this season's whole tables before --apply.\n";
}

}  // namespace

int ImportStats(VerbLeague& verb, const VerbSetting& setting, const ImportRequest& request, std::ostream& out) {
  League& league = verb.league;
  Importer importer(league, request.files.size(), request.all);
  for (const std::string& file : request.files) {
    const std::string shown = Visible(file);
    const std::string bytes = ReadImportFile(FromCaller(setting, file), shown);
    try {
      importer.Read(file, shown, bytes);
    } catch (const CsvError& e) {
      throw VerbError{e.message};
    }
  }
  importer.Finish();
  const std::vector<const Rostered*> changed = importer.Changed();
  Report(out, league, changed, importer);

  Findings& f = importer.findings();
  const std::string refusal = WhyNotNow(league, "statistics are updated");
  if (!refusal.empty()) {
    out << "Nothing was written: " << refusal << ".\n";
    return 1;
  }
  if (!f.blocking.empty()) {
    out << "Nothing was written: " << Count(f.blocking.size(), "problem blocks", "problems block") << " the import.\n";
    if (!request.apply) WarnOfMissing(out, f);
    return 1;
  }
  const std::string players = Count(changed.size(), "player", "players");
  if (!request.apply) {
    out << "Nothing was written (a trial run): --apply writes the new totals of " << players << ".\n";
    WarnOfMissing(out, f);
    return 0;
  }
  if (changed.empty()) {
    out << "No totals changed; nothing was written.\n";
    return 0;
  }
  // As the weekly updates write them, with the reserve rule: each league's
  // clubs in the order of the league's table.
  Change change(league, "Import Stats");
  for (const Rostered* p : InUpdateOrder(changed, league.clubs)) {
    PlayerRecord record = p->record;
    TakeNewTotals(record, *p->totals, verb.today.CurrentDayOfYear, league.Config.ExpansionDay);
    WritePlayer(change, p->team, p->row, record);
  }
  LeagueHeader header = ReadHeader(league);
  SetLeagueState(header, LeagueState::Idle());
  WriteHeader(change, header);
  change.Commit();
  out << "Wrote the new totals of " << players << ".\n";
  return 0;
}
