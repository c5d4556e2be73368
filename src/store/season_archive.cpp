#include "store/season_archive.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/cp437.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/text.h"
#include "store/change.h"
#include "store/club_table.h"
#include "store/league_files.h"

namespace {

// Where a copy is put together (kUnfinishedSeason). It gets the season's
// name only when it is whole, so a folder named for a year always holds that
// whole season; one left by a run that was stopped goes at the next start.

struct Copy {
  std::string name;  // as spelt on the disk
  std::string content;
};

}  // namespace

std::string ArchiveSeason(Change& change, int year) {
  League& league = change.league();
  if (!league.pending->files.empty()) throw RuntimeFault{fault::kIllegalFunctionCall};
  const Drives& drives = league.drives;

  std::vector<Copy> copies;
  auto take = [&](const std::string& dosName) {
    if (!FileExists(drives, dosName)) return;  // a link is no league file
    const std::string host = drives.HostPath(dosName);
    Copy copy{hostfile::BaseName(host), ""};
    if (hostfile::Read(host, copy.content)) copies.push_back(std::move(copy));
  };
  take(InLeagueHome(league, "brntr.cfg"));
  for (const std::string& name : SeasonFiles()) take(name);

  std::string archive;
  bool parentExists = false;
  if (!drives.Resolve(kArchiveFolder, archive, parentExists))
    ThrowFaultOn(fault::kPathNotFound, kArchiveFolder, FileStep::kMakeFolder);
  const bool made = !hostfile::Exists(archive);
  if (!made && !hostfile::IsFolder(archive)) ThrowFaultOn(fault::kPathFileAccess, archive, FileStep::kMakeFolder);

  std::string name = std::to_string(year);
  for (int n = 2; hostfile::Exists(archive + "/" + name); ++n) name = std::to_string(year) + "-" + std::to_string(n);
  const std::string staging = archive + "/" + kUnfinishedSeason, season = archive + "/" + name;
  bool placed = false;
  try {
    if (made) {
      hostfile::MakeFolder(drives, archive);
      hostfile::SyncFolder(drives, hostfile::DirectoryOf(archive));
    }
    hostfile::RemoveTree(drives, staging);
    hostfile::MakeFolder(drives, staging);
    for (const Copy& copy : copies) hostfile::WriteNew(drives, staging + "/" + copy.name, copy.content);
    hostfile::SyncFolder(drives, staging);
    placed = true;
    // Named with the change it was made for; a change dropped takes it away.
    RenameFolderWithChange(change, staging, season, [&drives, staging, archive, made] {
      hostfile::RemoveTree(drives, staging);
      if (made) hostfile::RemoveFolder(drives, archive);
    });
  } catch (const RuntimeFault&) {
    try {
      hostfile::RemoveTree(drives, staging);
      if (placed) hostfile::RemoveTree(drives, season);
      if (made) hostfile::RemoveFolder(drives, archive);
    } catch (const RuntimeFault&) {
      // The failure that stopped the copy is the one to report.
    }
    throw;
  }
  return Utf8ToCp437(hostfile::BaseName(archive)) + "\\" + name;
}

void ReplaceInArchive(Change& change, const std::string& name, const std::string& content) {
  League& league = change.league();
  const Drives& drives = league.drives;
  std::string archive;
  bool parentExists = false;
  if (!league.pending || !drives.Resolve(kArchiveFolder, archive, parentExists))
    throw RuntimeFault{fault::kIllegalFunctionCall};
  const std::string staging = archive + "/" + kUnfinishedSeason;
  const bool making = std::any_of(league.pending->folders.begin(), league.pending->folders.end(),
                                  [&](const FolderRename& f) { return f.from == staging; });
  if (!making) throw RuntimeFault{fault::kIllegalFunctionCall};
  // The copy keeps the spelling of the file it was made from.
  std::string spelt = name;
  for (const std::string& entry : hostfile::FolderEntries(staging))
    if (UpperCase(entry) == UpperCase(name)) spelt = entry;
  const std::string path = staging + "/" + spelt;
  hostfile::Remove(drives, path);
  hostfile::WriteNew(drives, path, content);
  hostfile::SyncFolder(drives, staging);
}

std::vector<std::string> ArchivedSeasons(const League& league, int year) {
  std::string archive;
  bool parentExists = false;
  std::vector<std::pair<int, std::string>> copies;  // by their number: 1995 is the first, 1995-2 the second
  if (!league.drives.Resolve(kArchiveFolder, archive, parentExists) || !hostfile::IsFolder(archive)) return {};
  const std::string first = std::to_string(year);
  for (const std::string& entry : hostfile::FolderEntries(archive)) {
    int n = 1;
    if (entry != first) {
      if (entry.rfind(first + "-", 0) != 0) continue;
      const char* begin = entry.data() + first.size() + 1;
      const char* end = entry.data() + entry.size();
      const auto [at, error] = std::from_chars(begin, end, n);
      if (error != std::errc{} || at != end || n < 2 || *begin == '0') continue;
    }
    if (hostfile::IsFolder(archive + "/" + entry)) copies.emplace_back(n, entry);
  }
  std::sort(copies.begin(), copies.end());
  std::vector<std::string> names;
  for (const auto& [n, entry] : copies) names.push_back(std::string(kArchiveFolder) + "\\" + entry);
  return names;
}
