/*
 * Puts into words what a change did, by comparing each file's bytes before and after. FileWords
 * picks the way by the file's name: rosters and mgmt.dat are compared record by record, the
 * transactions log by the lines added at its end, and other files are just named as written,
 * created or deleted. ChangeWords then takes the words of the files, orders them, adds the folders
 * moved and joins all this into one line after those the operation told. Empty words mean there is
 * nothing to say, and they are dropped there.
 */
#include "store/change_words.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/text.h"
#include "store/league_names.h"
#include "store/records.h"
#include "store/transactions_heading.h"

namespace {

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
  return text;
}

// Records count from 1: with a size of 100, record 3 starts at byte 200. A record cut short or
// beyond the end is filled with zero bytes, so files of different lengths can be compared record
// by record.
std::string RecordAt(const std::string& bytes, int record, int size) {
  const size_t at = static_cast<size_t>(record - 1) * static_cast<size_t>(size);
  std::string r = at < bytes.size() ? bytes.substr(at, static_cast<size_t>(size)) : std::string();
  r.resize(static_cast<size_t>(size), '\0');
  return r;
}

// The longer of the two sides decides, so rows cut off or added at the end are seen too. A last
// partial record counts as one: 250 bytes at 100 a record give (250 + 99) / 100 = 3.
int RecordsIn(const FileChange& f, int size) {
  const size_t longest = std::max(f.existed ? f.original.size() : 0, f.exists ? f.content.size() : 0);
  return static_cast<int>((longest + static_cast<size_t>(size) - 1) / static_cast<size_t>(size));
}

// The team of a roster file's name ("team3.dat"), or 0.
int TeamOfFile(const std::string& below) {
  for (int t = 1; t <= kTeamSlots; ++t)
    if (SameIgnoringCase(below, TeamFileName(t))) return t;
  return 0;
}

// The range is checked before the team is used as an index; a blank name falls back to the number,
// as in "team 3".
std::string TeamLabel(const League& league, int team) {
  const std::string name = team >= 1 && team <= kTeamSlots ? Trimmed(league.TeamNames[team]) : std::string();
  return name.empty() ? "team " + std::to_string(team) : name;
}

// An empty result means that no player stands in the row. The blank and the zero byte are given
// with their length, 2, because a plain literal would end at the zero and leave rows filled up by
// RecordAt unrecognised.
std::string RowPlayer(const std::string& row) {
  const std::string name = Trimmed(Unpacked<PlayerRecord>(row).PlayerName);
  return ReadsAsEmpty(name) || name.find_first_not_of(std::string(" \0", 2)) == std::string::npos ? "" : name;
}

// "row 5 Kirby Puckett * removed, row 12 ... added": the rows that changed
// hands by name, the others counted once there are more than a few.
std::string RosterWords(const FileChange& f) {
  std::vector<std::string> parts, changed;
  for (int r = 1; r <= RecordsIn(f, PlayerRecord::kSize); ++r) {
    const std::string before = RecordAt(f.existed ? f.original : "", r, PlayerRecord::kSize);
    const std::string after = RecordAt(f.exists ? f.content : "", r, PlayerRecord::kSize);
    if (before == after) continue;
    const std::string was = RowPlayer(before), is = RowPlayer(after), row = "row " + std::to_string(r) + " ";
    // The bytes differ but neither side names a player, so there is nothing to tell.
    if (was.empty() && is.empty()) continue;
    if (was.empty())
      parts.push_back(row + is + " added");
    else if (is.empty())
      parts.push_back(row + was + " removed");
    else if (was != is)
      parts.push_back(row + was + " replaced by " + is);
    else
      changed.push_back(row + is + " changed");
  }
  // Three rows whose player stayed are still named one by one; from four on a single count stands
  // for them. Rows that changed hands are not shortened and come first.
  if (changed.size() > 3) changed = {std::to_string(changed.size()) + " rows changed"};
  parts.insert(parts.end(), changed.begin(), changed.end());
  return Joined(parts, ", ");
}

// What of the league header changed: its state (a stat update stopped, a
// draft held), the prize fund, or the rest.
std::string HeaderWords(const LeagueHeader& before, const LeagueHeader& after) {
  std::vector<std::string> what;
  if (before.LeagueState != after.LeagueState || before.DraftHeld != after.DraftHeld)
    what.push_back("the league state");
  if (before.PrizeFund != after.PrizeFund) what.push_back("the prize fund");
  if (before.LeagueName != after.LeagueName || before.CommissionerName != after.CommissionerName)
    what.push_back("the league's name");
  // The caller has already found the two records different, so when none of the fields above
  // differ the change lies elsewhere in the header, and the general words are used.
  return what.empty() ? "the league header" : Joined(what, ", ");
}

// mgmt.dat: the teams whose records changed, and the league header.
std::string TeamListWords(const League& league, const FileChange& f) {
  std::vector<std::string> parts;
  for (int r = 1; r <= RecordsIn(f, TeamRecord::kSize); ++r) {
    const std::string before = RecordAt(f.existed ? f.original : "", r, TeamRecord::kSize);
    const std::string after = RecordAt(f.exists ? f.content : "", r, TeamRecord::kSize);
    if (before == after) continue;
    // This record has the layout of the league header, not of a team, and must be handled before
    // the team unpacking below.
    if (r == kHeaderRecord) {
      parts.push_back(HeaderWords(Unpacked<LeagueHeader>(before), Unpacked<LeagueHeader>(after)));
      continue;
    }
    const std::string was = Trimmed(Unpacked<TeamRecord>(before).TeamName);
    const std::string is = Trimmed(Unpacked<TeamRecord>(after).TeamName);
    // A rename needs a name on both sides. Otherwise the team goes by its present name, then by
    // its former one, then by its label.
    if (was != is && !was.empty() && !is.empty())
      parts.push_back(was + " renamed " + is);
    else
      parts.push_back(!is.empty() ? is : !was.empty() ? was : TeamLabel(league, r));
  }
  return parts.empty() ? "" : "mgmt.dat: " + Joined(parts, ", ");
}

// The transactions log's new lines, when the change added to its end: they
// say what was done in the league's own words.
std::string LoggedWords(const FileChange& f) {
  constexpr size_t kShownLines = 3;
  const std::string was = f.existed ? f.original : std::string();
  // Words are given only if the old log stands unchanged at the start of a longer new one. A log
  // rewritten or shortened gives "", and FileWords then names the file instead. For a log just
  // created the old text is empty, so all its lines count as new.
  if (!f.exists || f.content.size() <= was.size() || f.content.compare(0, was.size(), was) != 0) return "";
  std::vector<std::string> lines;
  for (const std::string& line : SplitLines(f.content.substr(was.size())))
    if (!Trimmed(line).empty() && !IsTransactionsHeading(line)) lines.push_back(Trimmed(line));
  if (lines.empty()) return "";
  // With five new lines `more` is 2: the first three are shown, then "and 2 more".
  const size_t more = lines.size() > kShownLines ? lines.size() - kShownLines : 0;
  lines.resize(lines.size() - more);
  return "logged: " + Joined(lines, "; ") + (more ? "; and " + std::to_string(more) + " more" : "");
}

// A league file by what it holds, and its name.
std::string KnownAs(const std::string& below) {
  static const char* const kKnown[][2] = {
      {"transact.dat", "the transactions log"},  {"news.dat", "the standings report"},
      {"standing.tmp", "the standings"},         {"standing.dat", "the last standings"},
      {"draft.dat", "the draft order"},          {"freeagnt.tmp", "the list of released players"},
      {"history.dat", "the standings history"},  {"clubs.dat", "the club table"},
      {"brntr.cfg", "the configuration"},        {kScoringFile, "the scoring"},
      {kExtraStatsFile, "the extra statistics"}, {kPlayerIdsFile, "the players' ids"}};
  // The case of letters is ignored in the search, but the name in brackets is spelled as the
  // caller gave it.
  for (const auto& [name, what] : kKnown)
    if (SameIgnoringCase(below, name)) return std::string(what) + " (" + below + ")";
  return below;
}

}  // namespace

std::string FileWords(const League& league, const FileChange& f) {
  if (const int team = TeamOfFile(f.below)) {
    const std::string label = TeamLabel(league, team) + ": ";
    if (!f.exists) return label + "roster file deleted";
    if (!f.existed) return label + "roster file created";
    const std::string rows = RosterWords(f);
    return rows.empty() ? "" : label + rows;
  }
  // A mgmt.dat created or deleted has no other side to compare and falls through to the plain
  // words at the end.
  if (SameIgnoringCase(f.below, "mgmt.dat") && f.exists && f.existed) return TeamListWords(league, f);
  if (SameIgnoringCase(f.below, "transact.dat")) {
    const std::string logged = LoggedWords(f);
    if (!logged.empty()) return logged;
  }
  return KnownAs(f.below) + (!f.exists ? " deleted" : !f.existed ? " created" : " written");
}

std::vector<std::string> ChangeWords(const std::vector<std::string>& told, std::vector<NamedWords> files,
                                     const std::vector<MovedFolder>& folders, FolderMoves moves) {
  // The rosters first, by team, then the teams file and the rest.
  auto rank = [](const NamedWords& f) {
    // Teams rank by number, mgmt.dat just behind the last possible team, everything else after it.
    // Files of equal rank keep the order they came in, thanks to the stable sort.
    const int team = TeamOfFile(f.below);
    return team ? team : SameIgnoringCase(f.below, "mgmt.dat") ? kTeamSlots + 1 : kTeamSlots + 2;
  };
  std::stable_sort(files.begin(), files.end(),
                   [&](const NamedWords& a, const NamedWords& b) { return rank(a) < rank(b); });
  std::vector<std::string> parts;
  for (const NamedWords& f : files)
    if (!f.words.empty()) parts.push_back(f.words);
  for (const MovedFolder& folder : folders) {
    // When folders are taken back, one that now lies below the history folder has been moved out
    // of its place, so it is named by `back` and called removed. The slash keeps a folder whose
    // name merely begins like the history folder's from matching.
    const std::string kept = std::string(kHistoryFolder) + "/";
    if (moves == FolderMoves::kMade)
      parts.push_back(folder.now + " made");
    else if (folder.now.rfind(kept, 0) == 0)
      parts.push_back(folder.back + " removed");
    else
      parts.push_back(folder.now + " put back");
  }
  std::vector<std::string> words = told;
  // No line is added when neither files nor folders have anything to say.
  if (!parts.empty()) words.push_back(Joined(parts, "; "));
  return words;
}
