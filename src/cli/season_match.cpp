#include "cli/season_match.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "cli/findings_list.h"
#include "cli/player_rows.h"
#include "platform/visible_text.h"
#include "rules/stat_totals.h"
#include "values/numbers.h"

namespace {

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

// One role's rows of one file, and the seasons they make, as the matching goes through them.
struct FileSeasons {
  StatImport& im;
  Role role;
  const std::vector<NameRow>& rows;
  const StatColumns& columns;
  const std::string& file;
  std::vector<Season> seasons;

  const NameRow& First(size_t season) const { return rows[seasons[season].rows.front()]; }
  // The row of a season with `club`, or its first.
  const NameRow& ClubRow(const Season& season, int club) const {
    for (size_t k : season.clubRows)
      if (rows[k].code == club) return rows[k];
    return rows[season.rows.front()];
  }
  // "lines 4 and 9" of the first rows of seasons.
  std::string LinesOf(const std::vector<size_t>& of) const {
    std::vector<int> lines;
    for (size_t s : of) lines.push_back(First(s).line);
    return im.Lines(lines, file);
  }
};

std::vector<Season> SeasonsOf(const std::vector<NameRow>& rows) {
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
  return seasons;
}

// The rostered players whose names agree with a season's and who play for one of its clubs.
Agreeing AtItsClubs(const FileSeasons& f, const Season& season, const Agreeing& agreeing) {
  Agreeing atClub;
  for (const auto& [i, a] : agreeing)
    for (size_t k : season.clubRows)
      if (f.rows[k].code == f.im.roster[i].record.MlTeam) {
        atClub.emplace_back(i, a);
        break;
      }
  return atClub;
}

// A season of one of his clubs goes to the rostered player whose name agrees
// best; two that agree as well block it.
void ClaimAtClub(FileSeasons& f, size_t s, const Agreeing& atClub, std::map<size_t, Claims>& claims) {
  const std::vector<size_t> best = BestAgreeing(atClub);
  if (best.size() > 1) {
    std::vector<std::string> teams;
    for (size_t i : best) teams.push_back(f.im.TeamName(f.im.roster[i].team));
    const NameRow& at = f.ClubRow(f.seasons[s], f.im.roster[best[0]].record.MlTeam);
    f.im.found.blocking.push_back(at.where + ": " + at.Shown() + " matches two rostered players, of " + Listed(teams));
    return;
  }
  for (const auto& [i, a] : atClub)
    if (i == best[0]) claims[i].atClub.emplace_back(s, a);
}

// Who a season may be: the rostered player of one of its clubs whose name
// agrees best, or for a combined row alone the one player of its name.
void Claim(FileSeasons& f, size_t s, std::map<size_t, Claims>& claims) {
  const Season& season = f.seasons[s];
  const NameRow& first = f.rows[season.combined ? *season.combined : season.rows.front()];
  const Agreeing agreeing = f.im.AgreeingWith(first.key, f.role);
  const Agreeing atClub = AtItsClubs(f, season, agreeing);
  if (!atClub.empty()) {
    ClaimAtClub(f, s, atClub, claims);
    return;
  }
  if (season.clubRows.empty()) {
    const std::vector<size_t> best = BestAgreeing(agreeing);
    for (size_t i : best) (best.size() == 1 ? claims[i].byName : claims[i].shared).push_back(s);
    return;
  }
  if (season.rows.size() == 1 && first.noCode) {
    ++f.im.found.clubsWithoutCode[first.club];
    return;
  }
  for (size_t i : BestAgreeing(agreeing)) claims[i].elsewhere.push_back(s);
}

// The club rows added up, innings in thirds; `why` says what blocks them.
std::optional<StatsArray> Sum(const FileSeasons& f, const std::vector<size_t>& of, std::string& why) {
  const std::vector<size_t> entries = GivenEntries(f.columns, f.role);
  StatsArray sum{};
  for (size_t k : of) {
    const NameRow& r = f.rows[k];
    if (!r.totals) {
      why = r.where + ": " + r.Shown() + ": " + r.why;
      return std::nullopt;
    }
    for (size_t e : entries) {
      float& s = sum[e];
      const float v = (*r.totals)[e];
      s = f.role == Role::kPitcher && e == kInningsSlot ? (Innings::Of(s) + Innings::Of(v)).Figure() : s + v;
    }
  }
  for (size_t e : entries)
    if (sum[e] > kLargestTotal) {
      const NameRow& r = f.rows[of.front()];
      why = r.where + ": " + r.Shown() + ": the sum of his club rows, " + EntryHeader(f.columns, f.role, e) + " " +
            BareNumberText(sum[e]) + ", is more than " + std::to_string(kLargestTotal);
      return std::nullopt;
    }
  return sum;
}

// The clubs of a traded player's season, each once, as the report names them.
std::vector<std::string> ClubsOf(const FileSeasons& f, const Season& season) {
  std::vector<std::string> names;
  for (size_t k : season.clubRows) {
    const NameRow& r = f.rows[k];
    const std::string name = r.code ? f.im.ClubName(r.code) : Visible(r.club);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// How a season was matched to a rostered player: by his club, or by his name
// alone, no other rostered player having it.
enum class MatchedBy { kClub, kNameAlone };

// A traded player, said once, his season as the file gives it.
std::string TradedNote(const FileSeasons& f, const Rostered& p, const Season& season, const NameRow& main,
                       MatchedBy matched, const StatsArray& totals, const std::optional<StatsArray>& clubSum) {
  const std::vector<std::string> names = ClubsOf(f, season);
  std::string note = "traded: " + Shown(p) + " (" + f.im.TeamName(p.team) + "): ";
  for (const std::string& n : names) note += (n == names.front() ? "" : ", ") + n;
  note += std::string(names.empty() ? "" : "; ") + "his season total used";
  if (matched == MatchedBy::kNameAlone)
    note += ", matched without a club (" + Visible(main.club) + ", " + f.im.Lines({main.line}, f.file) +
            "): no other rostered player has his name";
  if (!season.combined || !clubSum || *clubSum == totals) return note;
  std::vector<std::string> differ;
  for (size_t e : GivenEntries(f.columns, p.role)) {
    const float a = totals[e], b = (*clubSum)[e];
    if (std::fabs(a - b) > 0.05f)
      differ.push_back(EntryName(p.role, e) + " " + BareNumberText(a) + " against " + BareNumberText(b));
  }
  if (!differ.empty())
    note += "; the combined row, " + f.im.Lines({main.line}, f.file) + ", differs from the sum of his club rows (" +
            Listed(differ) + "): the combined row holds";
  return note;
}

// A season's totals as his: the combined row, or the sum of the club rows.
// False when a problem blocks them.
bool Use(FileSeasons& f, Rostered& p, const Season& season, MatchedBy matched) {
  const NameRow& main = season.combined ? f.rows[*season.combined] : f.ClubRow(season, p.record.MlTeam);
  if (p.totals) {
    f.im.found.blocking.push_back(main.where + ": " + main.Shown() + " has a row already, at " + p.matchedAt);
    return false;
  }
  p.matchedAt = main.where;
  // Every row of his season must read, the combined row's and the club rows'.
  std::string why;
  std::optional<StatsArray> clubSum;
  if (!season.clubRows.empty()) clubSum = Sum(f, season.clubRows, why);
  if (season.combined && !main.totals) why = main.where + ": " + main.Shown() + ": " + main.why;
  std::optional<StatsArray> totals = season.combined ? main.totals : clubSum;
  if (!why.empty()) {
    f.im.found.blocking.push_back(why);
    p.totals = TotalsOf(p.record);  // counted as given, so he is not also missing
    return false;
  }
  // What the file does not give stays his: a batter's sixth slot, the extras it lacks.
  const StatsArray stored = TotalsOf(p.record);
  KeepUngiven(f.columns, p.role, *totals, stored);
  if (clubSum) KeepUngiven(f.columns, p.role, *clubSum, stored);
  p.totals = totals;
  if (season.rows.size() == 1 && !season.combined) return true;
  p.traded = TradedNote(f, p, season, main, matched, *totals, clubSum);
  return true;
}

// The seasons of his name that are not his.
void Namesakes(FileSeasons& f, Rostered& p, const std::vector<size_t>& others) {
  for (size_t s : others) {
    const Season& season = f.seasons[s];
    std::vector<std::string> clubs;
    for (size_t k : season.clubRows) {
      clubs.push_back(Visible(f.rows[k].club));
      if (f.rows[k].code != p.record.MlTeam) f.im.namesakesElsewhere = true;
    }
    const NameRow& first = f.First(s);
    if (clubs.empty()) clubs.push_back(Visible(first.club));
    p.namesakes.push_back("another " + Visible(first.name) + " on " + Listed(clubs) + ", " +
                          f.im.Lines({first.line}, f.file) + ": a namesake, not counted");
  }
}

void UseWithNamesakes(FileSeasons& f, Rostered& p, size_t season, MatchedBy matched,
                      const std::vector<size_t>& others) {
  if (Use(f, p, f.seasons[season], matched)) Namesakes(f, p, others);
}

std::vector<size_t> Joined(std::vector<size_t> a, const std::vector<size_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Of the seasons of his clubs, the one whose name agrees best; two of them
// leave him unsettled, unless they are the same row given twice.
void DecideAtClub(FileSeasons& f, Rostered& p, const Claims& claim) {
  std::vector<size_t> others = claim.elsewhere;  // what is left to his namesakes
  NameAgreement best = NameAgreement::kNone;
  for (const auto& [s, a] : claim.atClub) best = std::max(best, a);
  std::vector<size_t> chosen;
  for (const auto& [s, a] : claim.atClub) (a == best ? chosen : others).push_back(s);
  if (chosen.size() == 1) {
    UseWithNamesakes(f, p, chosen[0], MatchedBy::kClub, Joined(Joined(others, claim.byName), claim.shared));
    return;
  }
  const bool twice = best == NameAgreement::kExact &&
                     std::all_of(chosen.begin(), chosen.end(), [&](size_t s) { return f.seasons[s].alone; });
  if (twice) {
    // The same name and club again, and nothing shows them two players: a row given twice.
    Use(f, p, f.seasons[chosen[0]], MatchedBy::kClub);
    const NameRow& again = f.First(chosen[1]);
    f.im.found.blocking.push_back(again.where + ": " + again.Shown() + " has a row already, at " + p.matchedAt);
    return;
  }
  if (p.unsettled.empty())
    p.unsettled = f.LinesOf(chosen) + " each give a " + Visible(f.First(chosen[0]).name) +
                  " of his club, and the file does not tell which is his; his totals are left as they are";
}

// Combined rows alone that his name and another's agree with, or more than one of his name.
void LeaveUnnamed(const FileSeasons& f, Rostered& p, const Claims& claim) {
  if (!p.unsettled.empty()) return;
  const std::vector<size_t> unnamed = Joined(claim.byName, claim.shared);
  const NameRow& first = f.First(unnamed[0]);
  p.unsettled = f.LinesOf(unnamed) + (unnamed.size() == 1 ? " gives a " : " give a ") + Visible(first.name) +
                " without a club (" + Visible(first.club) + ")" +
                (claim.shared.empty() ? ", more than one" : ", and another rostered player has the name") +
                "; his totals are left as they are";
}

void Decide(FileSeasons& f, Rostered& p, const Claims& claim) {
  if (!claim.atClub.empty()) {
    DecideAtClub(f, p, claim);
  } else if (claim.byName.size() == 1) {
    UseWithNamesakes(f, p, claim.byName[0], MatchedBy::kNameAlone, Joined(claim.elsewhere, claim.shared));
  } else if (!claim.byName.empty() || !claim.shared.empty()) {
    LeaveUnnamed(f, p, claim);
  } else if (!claim.elsewhere.empty() && p.otherClub.empty()) {
    const Season& season = f.seasons[claim.elsewhere[0]];
    const NameRow& at = f.rows[season.clubRows.empty() ? season.rows.front() : season.clubRows.front()];
    p.otherClub = at.where + " has him with the " + (at.code ? f.im.ClubName(at.code) : Visible(at.club));
  }
}

}  // namespace

void MatchSeasons(StatImport& im, Role role, const std::vector<NameRow>& rows, const StatColumns& columns,
                  const std::string& file) {
  FileSeasons f{im, role, rows, columns, file, SeasonsOf(rows)};
  std::map<size_t, Claims> claims;
  for (size_t s = 0; s < f.seasons.size(); ++s) Claim(f, s, claims);
  for (auto& [player, claim] : claims) Decide(f, im.roster[player], claim);
}

void FindUnsettled(StatImport& im) {
  for (Rostered& p : im.roster) {
    if (!im.covers[RoleIndex(p.role)]) continue;
    ++im.found.covered;
    if (p.totals) continue;
    const std::string who = im.TeamName(p.team) + ": " + Shown(p);
    const std::string club = im.ClubName(p.record.MlTeam);
    if (!p.otherClub.empty()) {
      im.found.blocking.push_back(who + " plays for the " + club + " in the league, but " + p.otherClub +
                                  "; change his major league team first");
    } else if (!p.unsettled.empty()) {
      im.found.unsettled.push_back(who + " (" + club + "): " + p.unsettled);
    } else {
      const std::string& near = im.nearest[RoleIndex(p.role)].Nearest(static_cast<size_t>(&p - im.roster.data()));
      im.found.missing.push_back(
          who + " (" + club + ")" +
          (near.empty() ? "" : "; nearest in the file" + std::string(im.files > 1 ? "s" : "") + ": " + near));
    }
  }
}
