#include "cli/import_stats.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <set>

#include "calendar/numbers.h"
#include "cli/club_names.h"
#include "platform/cp437.h"
#include "platform/csv.h"
#include "platform/text.h"
#include "platform/visible_text.h"
#include "stats/standings.h"
#include "stats/stat_input.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/tables.h"

namespace {

constexpr int kLargestTotal = 32767;  // what a record's count field holds

// The statistics columns of each role, by their stats slot 1-6.
const std::array<const char*, 5> kBatterColumns = {"AB", "H", "HR", "RBI", "SB"};
const std::array<const char*, 6> kPitcherColumns = {"W", "SV", "IP", "H", "ER", "BB"};

std::string Upper(const std::string& text) {
  std::string u = text;
  for (char& c : u) c = UpperLetter(c);
  return u;
}

// Where each column of one file is, and which roles the file covers.
struct Columns {
  int name = -1, club = -1;
  bool batters = false, pitchers = false;
  std::array<int, 7> batter{}, pitcher{};  // slots 1-5 and 1-6; -1 for none
};

Columns ColumnsOf(const std::vector<std::string>& header, const std::string& file) {
  std::map<std::string, int> at;
  for (size_t c = 0; c < header.size(); ++c) at[Upper(Stripped(header[c]))] = static_cast<int>(c);
  auto find = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (at.count(n)) return at[n];
    return -1;
  };
  Columns c;
  c.batter.fill(-1);
  c.pitcher.fill(-1);
  c.name = find({"NAME", "PLAYER", "PLAYER NAME"});
  c.club = find({"CLUB", "TEAM", "TM", "MLB TEAM", "ORG"});
  if (c.name < 0) throw VerbError{file + ": no column names the players (a header of \"name\" or \"player\")"};
  if (c.club < 0) throw VerbError{file + ": no column names the players' clubs (a header of \"club\" or \"team\")"};
  c.batters = at.count("AB") > 0;
  c.pitchers = at.count("IP") > 0;
  if (!c.batters && !c.pitchers)
    throw VerbError{file + ": the header names neither AB (batters' totals) nor IP (pitchers' totals)"};
  std::vector<std::string> missing;
  if (c.batters)
    for (size_t k = 0; k < kBatterColumns.size(); ++k) {
      c.batter[k + 1] = find({kBatterColumns[k]});
      if (c.batter[k + 1] < 0) missing.push_back(kBatterColumns[k]);
    }
  if (c.pitchers)
    for (size_t k = 0; k < kPitcherColumns.size(); ++k) {
      // In a file of both roles the pitchers' hits are HA; H is the batters'.
      const bool hits = k == 3;
      c.pitcher[k + 1] = hits ? (c.batters ? find({"HA"}) : find({"HA", "H"})) : find({kPitcherColumns[k]});
      if (c.pitcher[k + 1] < 0) missing.push_back(hits && c.batters ? "HA" : kPitcherColumns[k]);
    }
  if (!missing.empty()) {
    std::string list;
    for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
    throw VerbError{file + ": the column" + (missing.size() > 1 ? "s " : " ") + list +
                    (missing.size() > 1 ? " are" : " is") + " missing"};
  }
  return c;
}

// A rostered player: rows 1-30 of every team.
struct Rostered {
  int team = 0, row = 0;
  PlayerRecord record;
  std::string key;  // his name as matched
  bool pitcher = false;
  std::optional<StatsArray> totals;  // from the file, once matched
  std::string matchedAt;             // file:line of the row that gave them
  std::string otherClub;             // a row of his name with another club
};

// A name as matched: code page 437, cut to the record's 20 characters,
// without the contract mark, blanks and case not counting.
std::string NameKey(const std::string& cp437) {
  std::string name = Stripped(cp437.substr(0, std::min<size_t>(cp437.size(), 20)));
  if (name.size() >= 2 && name.compare(name.size() - 2, 2, " *") == 0) name = Stripped(name.substr(0, name.size() - 2));
  std::string key;
  for (char c : name) {
    if (c == ' ' && !key.empty() && key.back() == ' ') continue;
    key += UpperLetter(c);
  }
  return key;
}

std::string Shown(const Rostered& p) { return Cp437ToUtf8(Trimmed(p.record.PlayerName)); }

std::string ClubName(int code) { return Cp437ToUtf8(ClubFullName(code)); }

// The rows of no rostered player: only so many are shown, all are counted.
struct Unmatched {
  static constexpr size_t kShown = 20;
  std::vector<std::string> shown;
  size_t count = 0;
  void Add(const std::string& row) {
    if (shown.size() < kShown) shown.push_back(row);
    ++count;
  }
};

struct Findings {
  std::vector<std::string> blocking, missing, corrections;
  Unmatched unmatched;
  std::map<std::string, int> clubsWithoutCode;  // the club as written, its rows
};

// A total typed in a file: a whole number, or innings with their thirds.
std::optional<float> Total(const std::string& text, bool innings, const std::string& column, std::string& why) {
  const std::string t = Stripped(text);
  size_t digits = 0;
  while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
  bool ok = digits > 0 && digits <= 5;
  float value = ok ? static_cast<float>(std::stoi(t.substr(0, digits))) : 0;
  if (ok && digits < t.size()) {
    const bool thirds =
        innings && t.size() == digits + 2 && t[digits] == '.' && t[digits + 1] >= '0' && t[digits + 1] <= '2';
    if (innings && !thirds && t[digits] == '.') {
      why = column + " " + Visible(t) + ": the decimal of innings is .0, .1 or .2 (thirds)";
      return std::nullopt;
    }
    ok = thirds;
    if (thirds) value += static_cast<float>(t[digits + 1] - '0') / 10;
  }
  if (!ok || value > kLargestTotal) {
    why = t.empty() ? column + " is empty"
                    : column + " \"" + Visible(t) + "\" is not a " + (innings ? "number of innings" : "whole number") +
                          " from 0 to " + std::to_string(kLargestTotal);
    return std::nullopt;
  }
  return value;
}

std::string Where(const std::string& file, const CsvRow& row) { return file + ":" + std::to_string(row.line); }

class Importer {
 public:
  Importer(League& league) : league_(league) {
    for (int t = 1; t <= league.TeamCount; ++t)
      for (int r = 1; r <= kRosterRows; ++r) {
        PlayerRecord p = ReadPlayer(league, t, r);
        if (ReadsAsEmpty(p.PlayerName)) continue;
        Rostered x;
        x.team = t;
        x.row = r;
        x.record = p;
        x.key = NameKey(p.PlayerName);
        x.pitcher = IsPitcher(p.Position);
        byName_[x.key].push_back(roster_.size());
        roster_.push_back(x);
      }
  }

  // A row at a time: a downloaded table of the whole league can be large.
  // `shown` is the file's name as the report shows it.
  void Read(const std::string& file, const std::string& shown, const std::string& bytes) {
    Columns c;
    ReadCsvRows(
        bytes, file,
        [&](const std::vector<std::string>& header) {
          c = ColumnsOf(header, shown);
          if (c.batters) coversBatters_ = true;
          if (c.pitchers) coversPitchers_ = true;
        },
        [&](const CsvRow& row) { Match(shown, c, row); });
  }

  // What the rows did not settle: players without a row, clubs that differ.
  void Finish() {
    for (Rostered& p : roster_) {
      if (p.totals) continue;
      const std::string who = Cp437ToUtf8(league_.TeamNames[p.team]) + ": " + Shown(p);
      if (!p.otherClub.empty()) {
        f_.blocking.push_back(who + " plays for the " + ClubName(p.record.MlTeam) + " in the league, but " +
                              p.otherClub + "; change his major league team first");
      } else if ((p.pitcher && coversPitchers_) || (!p.pitcher && coversBatters_)) {
        f_.missing.push_back(who + " (" + ClubName(p.record.MlTeam) + ")");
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
      for (int k = 1; k <= 6; ++k)
        if ((*p.totals)[static_cast<size_t>(k)] < old[static_cast<size_t>(k)])
          lower += (lower.empty() ? " " : ", ") + Change(p, k, old);
      if (!lower.empty()) f_.corrections.push_back(Cp437ToUtf8(league_.TeamNames[p.team]) + ": " + Shown(p) + lower);
    }
    return changed;
  }

  std::string Change(const Rostered& p, int slot, const StatsArray& old) const {
    const char* column = p.pitcher ? kPitcherColumns[static_cast<size_t>(slot - 1)]
                                   : (slot <= 5 ? kBatterColumns[static_cast<size_t>(slot - 1)] : "");
    auto text = [](float v) { return WithoutLeadingBlank(NumberText(v)); };
    return std::string(column) + " " + text(old[static_cast<size_t>(slot)]) + " -> " +
           text((*p.totals)[static_cast<size_t>(slot)]);
  }

  Findings& findings() { return f_; }

 private:
  void Match(const std::string& file, const Columns& c, const CsvRow& row) {
    const std::string where = Where(file, row);
    const std::string nameText = Stripped(row.fields[static_cast<size_t>(c.name)]);
    const std::string clubText = Stripped(row.fields[static_cast<size_t>(c.club)]);
    // The cells as a terminal may show them: they can hold anything.
    const std::string shown = Visible(nameText) + " (" + Visible(clubText) + ")";
    auto named = byName_.find(NameKey(Utf8ToCp437(nameText)));
    std::vector<size_t> candidates;
    if (named != byName_.end())
      for (size_t i : named->second)
        if ((roster_[i].pitcher && c.pitchers) || (!roster_[i].pitcher && c.batters)) candidates.push_back(i);
    const ClubMatch club = MatchClub(clubText);
    if (club.code == 0 && club.knownClub) {
      // A club founded after the league's club table: no player of it can be rostered.
      ++f_.clubsWithoutCode[clubText];
      return;
    }
    if (candidates.empty()) {
      f_.unmatched.Add(where + ": " + shown);
      return;
    }
    if (club.code == 0) {
      f_.blocking.push_back(where + ": " + shown + ": \"" + Visible(clubText) + "\" is no major league club");
      return;
    }
    std::vector<size_t> sameClub;
    for (size_t i : candidates)
      if (roster_[i].record.MlTeam == club.code) sameClub.push_back(i);
    if (sameClub.empty()) {
      for (size_t i : candidates)
        if (roster_[i].otherClub.empty()) roster_[i].otherClub = where + " has him with the " + ClubName(club.code);
      return;
    }
    if (sameClub.size() > 1) {
      std::string who;
      for (size_t i : sameClub) who += (who.empty() ? "" : " and ") + Cp437ToUtf8(league_.TeamNames[roster_[i].team]);
      f_.blocking.push_back(where + ": " + shown + " matches two rostered players, of " + who);
      return;
    }
    Rostered& p = roster_[sameClub[0]];
    if (p.totals) {
      f_.blocking.push_back(where + ": " + shown + " has a row already, at " + p.matchedAt);
      return;
    }
    StatsArray totals{};
    std::string why;
    const int slots = p.pitcher ? 6 : 5;
    for (int k = 1; k <= slots; ++k) {
      const int column = p.pitcher ? c.pitcher[static_cast<size_t>(k)] : c.batter[static_cast<size_t>(k)];
      const std::string header = p.pitcher ? (k == 4 && c.batters ? "HA" : kPitcherColumns[static_cast<size_t>(k - 1)])
                                           : kBatterColumns[static_cast<size_t>(k - 1)];
      const std::optional<float> v = Total(row.fields[static_cast<size_t>(column)], p.pitcher && k == 3, header, why);
      if (!v) {
        f_.blocking.push_back(where + ": " + shown + ": " + why);
        p.matchedAt = where;
        p.totals = TotalsOf(p.record);  // counted as given, so he is not also missing
        return;
      }
      totals[static_cast<size_t>(k)] = *v;
    }
    if (!p.pitcher) totals[6] = TotalsOf(p.record)[6];  // a batter's sixth slot is not his to change
    p.totals = totals;
    p.matchedAt = where;
  }

  League& league_;
  std::vector<Rostered> roster_;
  std::map<std::string, std::vector<size_t>> byName_;
  bool coversBatters_ = false, coversPitchers_ = false;
  Findings f_;
};

// A table of every major leaguer's season is a few megabytes; a file of
// hundreds is no statistics table, and the memory for it may not be there.
constexpr int64_t kLargestFile = int64_t{256} << 20;

std::string Reason(int err) { return err == ENOENT ? "no such file" : std::strerror(err); }

// The whole of a CSV file the user named. Only a regular file is read: a
// device or a pipe can give bytes without end, and a folder is none.
std::string ReadFileBytes(const std::string& path, const std::string& shown) {
  // Not blocking, so that opening a pipe with no writer does not wait for one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw VerbError{shown + ": the file cannot be read (" + Reason(errno) + ")"};
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw VerbError{shown + ": the file cannot be read (" + Reason(errno) + ")"};
  if (S_ISDIR(st.st_mode)) throw VerbError{shown + ": is a folder, not a CSV file"};
  if (!S_ISREG(st.st_mode))
    throw VerbError{shown + ": is not a regular file (a device, a pipe or a socket); name a CSV file"};
  const std::string tooLarge = shown + ": the file is larger than " + std::to_string(kLargestFile >> 20) +
                               " MB, more than any table of statistics";
  if (st.st_size > kLargestFile) throw VerbError{tooLarge};
  std::string bytes;
  try {
    bytes.resize(static_cast<size_t>(st.st_size));
  } catch (const std::bad_alloc&) {
    throw VerbError{shown + ": the file is too large to be held in memory"};
  }
  // The file may have changed its length since: read to its end, no further than the limit.
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (static_cast<int64_t>(got) >= kLargestFile) {
        char one;
        if (::read(fd, &one, 1) > 0) throw VerbError{tooLarge};
        break;
      }
      bytes.resize(std::min<size_t>(static_cast<size_t>(kLargestFile), got + 65536));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw VerbError{shown + ": the file cannot be read (" + Reason(errno) + ")"};
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

// `count` lines under a title, of which `lines` are shown.
void List(std::ostream& out, const std::string& title, const std::vector<std::string>& lines, size_t count) {
  if (count == 0) return;
  out << "  " << title << "\n";
  for (const std::string& line : lines) out << "    " << line << "\n";
  if (count > lines.size()) out << "    ... and " << count - lines.size() << " more\n";
}

void List(std::ostream& out, const std::string& title, const std::vector<std::string>& lines) {
  List(out, title, lines, lines.size());
}

std::string Count(size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Why the league cannot take statistics now, or empty.
std::string Refusal(League& league) {
  if (ReadHeader(league).DraftHeld == 1)
    return "a player draft is held: close out the draft before statistics are updated";
  if (StatUpdateStopped(league)) return "a stat update is stopped half-way: finish it in the program first";
  return "";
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
    for (int k = 1; k <= (p->pitcher ? 6 : 5); ++k)
      if ((*p->totals)[static_cast<size_t>(k)] != old[static_cast<size_t>(k)])
        line += (line.empty() ? "" : ", ") + importer.Change(*p, k, old);
    out << "  " << Shown(*p) << " (" << ClubName(p->record.MlTeam) << "): " << line << "\n";
  }
  Findings& f = importer.findings();
  std::vector<std::string> clubs;
  for (const auto& [club, rows] : f.clubsWithoutCode)
    clubs.push_back(Visible(club) + ": the league's club table has no code for it (" +
                    Count(static_cast<size_t>(rows), "row", "rows") + " left out)");
  if (f.unmatched.count > 0 || !f.missing.empty() || !f.corrections.empty() || !clubs.empty()) {
    out << "Not blocking:\n";
    List(out, Count(f.unmatched.count, "row matches", "rows match") + " no rostered player:", f.unmatched.shown,
         f.unmatched.count);
    List(out,
         Count(f.missing.size(), "rostered player is", "rostered players are") + " missing from the file:", f.missing);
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

}  // namespace

int ImportStats(VerbLeague& verb, const VerbSetting& setting, const ImportRequest& request, std::ostream& out) {
  League& league = verb.league;
  Importer importer(league);
  for (const std::string& file : request.files) {
    const std::string shown = Visible(file);
    const std::string bytes = ReadFileBytes(FromCaller(setting, file), shown);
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
  const std::string refusal = Refusal(league);
  if (!refusal.empty()) {
    out << "Nothing was written: " << refusal << ".\n";
    return 1;
  }
  if (!f.blocking.empty()) {
    out << "Nothing was written: " << Count(f.blocking.size(), "problem blocks", "problems block") << " the import.\n";
    return 1;
  }
  const std::string players = Count(changed.size(), "player", "players");
  if (!request.apply) {
    out << "Nothing was written (a trial run): --apply writes the new totals of " << players << ".\n";
    return 0;
  }
  if (changed.empty()) {
    out << "No totals changed; nothing was written.\n";
    return 0;
  }
  // As the weekly update writes them, club by club, with the reserve rule.
  Change change(league, "Import Stats");
  for (int club = 1; club <= kLastClub; ++club)
    for (const Rostered* p : changed) {
      if (p->record.MlTeam != club) continue;
      PlayerRecord record = p->record;
      TakeNewTotals(record, *p->totals, verb.today.CurrentDayOfYear, league.Config.ExpansionDay);
      WritePlayer(league, p->team, p->row, record);
    }
  LeagueHeader header = ReadHeader(league);
  header.LeagueState = "00 00 00";
  WriteHeader(league, header);
  change.Commit();
  out << "Wrote the new totals of " << players << ".\n";
  return 0;
}
