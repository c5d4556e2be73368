#include "store/league_names.h"

#include <cstdio>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "store/records.h"

namespace {

// The league's files, as the program spells them; the roster files apart.
// The league's files of the data directory that a season's copy keeps, as
// the program spells them; the roster files apart, after mgmt.dat.
constexpr const char* kSeasonFiles[] = {"mgmt.dat",     "transact.dat",  "News.dat",    "standing.dat",
                                        "Standing.tmp", kDraftFile,      kHistoryFile,  kClubFileName,
                                        kScoringFile,   kExtraStatsFile, kPlayerIdsFile};
// The close-out's list of the players it released, which no copy keeps.
constexpr const char* kReleasedList = "FreeAgnt.tmp";

// The program's own files beside the league's, never a change's to write.
constexpr const char* kProgramFiles[] = {"brntr.hlp", "brntr.doc", "brntr.prn", kJournalName, kUnderWayName};

std::vector<std::string_view> Parts(std::string_view below) { return SplitAt(below, '/'); }

// A roster file's name, of team 1 to `last`.
bool RosterFileName(std::string_view name, int last) {
  if (name.size() < 9 || !SameIgnoringCase(name.substr(0, 4), "team") || !EndsWithIgnoringCase(name, ".dat"))
    return false;
  const std::string_view digits = name.substr(4, name.size() - 8);
  if (!AllDigits(digits) || digits[0] == '0' || digits.size() > 2) return false;
  return std::stoi(std::string(digits)) <= last;
}

bool OneOf(std::string_view name, const auto& names) {
  for (const char* own : names)
    if (SameIgnoringCase(name, own)) return true;
  return false;
}

// A file of the league's own in its home or data directory.
bool LeagueFile(std::string_view name) {
  return SameIgnoringCase(name, kConfigName) || SameIgnoringCase(name, kReleasedList) || OneOf(name, kSeasonFiles) ||
         RosterFileName(name, kTeamSlots);
}

// A season's folder of the archive: "1995", or "1995-2" for its second copy.
bool SeasonName(std::string_view name) {
  const size_t dash = name.find('-');
  const std::string_view year = name.substr(0, dash);
  if (year.size() != 4 || !AllDigits(year) || year[0] == '0') return false;
  if (dash == std::string_view::npos) return true;
  const std::string_view copy = name.substr(dash + 1);
  return AllDigits(copy) && copy[0] != '0' && copy.size() <= 4;
}

// The history's numbered names: six digits and an ending ("000012.dir").
std::string NumberedName(int number, const char* end) {
  char name[24];
  std::snprintf(name, sizeof name, "%06d%s", number, end);
  return name;
}

int NumberOfName(const std::string& name, std::string_view end) {
  if (name.size() != 6 + end.size() || !EndsWithIgnoringCase(name, end) ||
      !AllDigits(std::string_view(name).substr(0, 6)))
    return 0;
  return std::stoi(name.substr(0, 6));
}

}  // namespace

bool StaysBelow(const std::string& below) {
  if (below.empty() || below.size() > 200) return false;
  for (unsigned char c : below)
    if (c < 32 || c > 126 || c == '\\' || c == ':') return false;
  for (std::string_view part : Parts(below))
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

bool LeagueOwnsFile(const std::string& below) {
  if (!StaysBelow(below)) return false;
  const std::vector<std::string_view> parts = Parts(below);
  switch (parts.size()) {
    case 1: return LeagueFile(parts[0]);
    case 2:
      return SameIgnoringCase(parts[0], kHistoryFolder) &&
             (SameIgnoringCase(parts[1], kChangesFile) || HistorySegmentNumber(std::string(parts[1])) > 0);
    case 3: return SameIgnoringCase(parts[0], kArchiveFolder) && SeasonName(parts[1]) && LeagueFile(parts[2]);
    default: return false;
  }
}

bool LeagueOwnsFolder(const std::string& below) {
  if (!StaysBelow(below)) return false;
  const std::vector<std::string_view> parts = Parts(below);
  if (parts.size() != 2) return false;
  if (SameIgnoringCase(parts[0], kArchiveFolder)) return SeasonName(parts[1]) || parts[1] == kUnfinishedSeason;
  return SameIgnoringCase(parts[0], kHistoryFolder) && KeptSeasonNumber(std::string(parts[1])) > 0;
}

std::string TeamFileName(int team) { return "team" + std::to_string(team) + ".dat"; }

std::vector<std::string> SeasonFiles() {
  std::vector<std::string> names = {kSeasonFiles[0]};  // mgmt.dat
  for (int t = 1; t <= kTeamSlots; ++t) names.push_back(TeamFileName(t));
  for (size_t k = 1; k < std::size(kSeasonFiles); ++k) names.push_back(kSeasonFiles[k]);
  return names;
}

std::string KeptSeasonName(int number) { return NumberedName(number, ".dir"); }
int KeptSeasonNumber(const std::string& name) { return NumberOfName(name, ".dir"); }
std::string HistorySegmentName(int first) { return NumberedName(first, ".dat"); }
int HistorySegmentNumber(const std::string& name) { return NumberOfName(name, ".dat"); }

bool IsWorkFileName(const std::string& name) { return name.size() > 4 && EndsWithIgnoringCase(name, ".tmp"); }

bool IsLeagueFileName(const std::string& name) {
  std::string n = name;
  if (n.size() > 1 && n.back() == '~') n.pop_back();
  if (LeagueFile(n) || OneOf(n, kProgramFiles) || SameIgnoringCase(n, kHistoryFolder) ||
      SameIgnoringCase(n, kArchiveFolder))
    return true;
  if (IsWorkFileName(n)) return true;
  // The roster files, by any team number.
  return n.size() > 8 && SameIgnoringCase(n.substr(0, 4), "team") && EndsWithIgnoringCase(n, ".dat") &&
         AllDigits(std::string_view(n).substr(4, n.size() - 8));
}
