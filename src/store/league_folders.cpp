/*
 * Turns a DOS home into a host folder, and a host path back into a league folder and the name
 * below it, by comparing path text alone.
 */
#include "store/league_folders.h"

#include "store/league_names.h"

std::string HomeOf(const Drives& drives, const std::string& homeDos) {
  return drives.HostPath(homeDos.empty() ? "C:\\" : homeDos);
}

std::string InDirectory(const std::string& dir, const char* name) { return (dir == "/" ? "" : dir) + "/" + name; }

bool Below(const std::string& base, const std::string& path, std::string& below) {
  if (base.empty()) return false;
  // The closing slash keeps "/data" from matching "/database/x".
  const std::string prefix = base == "/" ? "/" : base + "/";
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
  below = path.substr(prefix.size());
  return StaysBelow(below);
}

bool NameOf(const LeagueFolders& folders, const std::string& path, LeagueName& name) {
  // With home "/l" and data "/l/d", "/l/d/mgmt.dat" becomes "mgmt.dat" in kData, not "d/mgmt.dat"
  // in kHome.
  const bool dataFirst = folders.data.size() > folders.home.size();
  for (LeagueFolder place :
       {dataFirst ? LeagueFolder::kData : LeagueFolder::kHome, dataFirst ? LeagueFolder::kHome : LeagueFolder::kData})
    if (Below(place == LeagueFolder::kHome ? folders.home : folders.data, path, name.below)) {
      name.place = place;
      return true;
    }
  return false;
}
