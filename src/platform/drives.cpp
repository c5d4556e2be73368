/*
 * Turns DOS names into host paths, one component at a time. Walk splits a name at its slashes,
 * starts from the drive's root or current directory and matches each piece against the disk;
 * Resolve, MeetsLink and ChangeDirectory all rest on it. Only Resolve keeps its results, under
 * ResolvedKey, until ForgetNames clears them. Names come in as code page 437 and are UTF-8 host
 * spellings from the walk onward.
 */
#include "platform/drives.h"

#include <dirent.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/faults.h"

namespace {

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Unlike IsLink this follows links, so a linked folder counts as one; Walk has to refuse links
// before the answer is relied on.
bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `dir` spelled like `name` whatever the case, or `name` itself.
std::string MatchEntry(const std::string& dir, const std::string& name, bool& found) {
  // The exact spelling wins anyway; only a miss needs the folder read.
  struct stat st {};
  // lstat, so a link whose target is gone still counts as an entry.
  found = ::lstat((dir + "/" + name).c_str(), &st) == 0;
  if (found) return name;
  DIR* d = ::opendir(dir.c_str());
  // A folder that cannot be read gives the same answer as a missing entry.
  if (!d) return name;
  std::string match = name;
  while (dirent* e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (entry == name) {
      match = entry;
      found = true;
      break;
    }
    // The first match in the folder's own order stays, and that order is up to the host: with
    // week.dat and Week.dat there, WEEK.DAT may give either.
    if (!found && SameIgnoringCase(entry, name)) {
      match = entry;
      found = true;
    }
  }
  ::closedir(d);
  return match;
}

std::string Join(const std::string& root, const std::vector<std::string>& parts) {
  std::string path = root;
  for (const auto& p : parts) path += "/" + p;
  // A root of "/" is held as empty, so "" and {"tmp"} give "/tmp", not "//tmp"; with no parts it
  // becomes "/" again.
  return path.empty() ? "/" : path;
}

}  // namespace

void Drives::Map(char letter, const std::string& hostRoot) {
  char resolved[PATH_MAX];
  // Links in the root itself are resolved here, once; a root that realpath cannot resolve is kept
  // as given.
  std::string root = ::realpath(hostRoot.c_str(), resolved) ? std::string(resolved) : hostRoot;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  if (root == "/") root.clear();
  // Mapping a letter again also puts its current directory back at the root.
  drives_[UpperLetter(letter)] = Drive{root, {}};
  ForgetNames();
}

bool Drives::IsValid(char letter) const { return drives_.count(UpperLetter(letter)) > 0; }

void Drives::Select(char letter) {
  if (IsValid(letter)) current_ = UpperLetter(letter);
}

std::string Drives::CurrentDirectory(char letter) const {
  auto it = drives_.find(UpperLetter(letter));
  if (it == drives_.end()) return "";
  std::string text(1, UpperLetter(letter));
  text += ":\\";
  for (size_t i = 0; i < it->second.cwd.size(); ++i) {
    if (i) text += '\\';
    text += Utf8ToCp437(it->second.cwd[i]);
  }
  return text;
}

// False for an unmapped drive, a ".." above the root or a link on the way. `linked` is only ever
// set to true, so the caller clears it first.
bool Drives::Walk(const std::string& dosName, char& letter, std::vector<std::string>& parts, bool& allExist,
                  bool lastMayBeLink, bool* linked) const {
  std::string name = dosName;
  letter = current_;
  if (name.size() >= 2 && name[1] == ':') {
    letter = UpperLetter(name[0]);
    name = name.substr(2);
  }
  auto it = drives_.find(letter);
  if (it == drives_.end()) return false;
  const Drive& drive = it->second;
  bool absolute = !name.empty() && (name[0] == '\\' || name[0] == '/');
  // "C:WEEK" starts from C's current directory, "C:\WEEK" from its root.
  parts = absolute ? std::vector<std::string>{} : drive.cwd;
  allExist = true;
  std::vector<std::string> pieces(1);
  for (char c : name) {
    if (c == '\\' || c == '/')
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string& raw = pieces[i];
    // Empty pieces come from a leading, doubled or trailing slash: "\A\\B" splits into "", "A",
    // "", "B".
    if (raw.empty() || raw == ".") continue;
    if (raw == "..") {
      if (parts.empty()) return false;  // above the root: no such path
      parts.pop_back();
      continue;
    }
    std::string hostName = Cp437ToUtf8(raw);
    bool found = false;
    // Nothing can exist below a missing component, so after the first miss the rest is taken as
    // spelled and no folder is read.
    if (allExist) hostName = MatchEntry(Join(drive.root, parts), hostName, found);
    if (!found) allExist = false;
    parts.push_back(hostName);
    // A linked folder could lead anywhere: it is not a way through.
    bool last = i + 1 == pieces.size();
    // `last` goes by the pieces, empty ones included: in "LINK\" the last piece is the empty one,
    // so LINK is refused even when the last may be a link.
    if (found && !(last && lastMayBeLink) && IsLink(Join(drive.root, parts))) {
      if (linked) *linked = true;
      return false;
    }
  }
  return true;
}

// The name, the drive it is on and that drive's current directory: what
// the walk depends on besides the folders themselves. No host name holds a
// NUL or a '/', so the parts cannot run into each other.
std::string Drives::ResolvedKey(const std::string& dosName) const {
  // On drive C in SEASON, "A.DAT" gives "C/SEASON", a NUL, then "A.DAT"; the same name from
  // another folder gets another key.
  const char letter = dosName.size() >= 2 && dosName[1] == ':' ? UpperLetter(dosName[0]) : current_;
  std::string key(1, letter);
  auto it = drives_.find(letter);
  if (it != drives_.end())
    for (const std::string& part : it->second.cwd) key += "/" + part;
  key += '\0';
  return key + dosName;
}

Drives::Resolution Drives::Walked(const std::string& dosName) const {
  char letter;
  std::vector<std::string> parts;
  bool allExist;
  Resolution r;
  if (!Walk(dosName, letter, parts, allExist, true)) return r;
  const std::string& root = drives_.at(letter).root;
  r.valid = true;
  r.hostPath = Join(root, parts);
  // The root has no parts to drop and serves as its own parent.
  std::vector<std::string> parent(parts.begin(), parts.empty() ? parts.end() : parts.end() - 1);
  r.parentExists = IsDirectory(Join(root, parent));
  return r;
}

bool Drives::Resolve(const std::string& dosName, std::string& hostPath, bool& parentExists) const {
  const std::string key = ResolvedKey(dosName);
  auto known = resolved_.find(key);
  // Failures are kept too, so a refused name is not walked again before the next ForgetNames.
  if (known == resolved_.end()) known = resolved_.emplace(key, Walked(dosName)).first;
  const Resolution& r = known->second;
  if (!r.valid) return false;
  hostPath = r.hostPath;
  parentExists = r.parentExists;
  return true;
}

bool Drives::MeetsLink(const std::string& dosName) const {
  char letter;
  std::vector<std::string> parts;
  bool allExist, linked = false;
  // The result is ignored because false has other causes as well; here a link as the last
  // component counts too.
  Walk(dosName, letter, parts, allExist, false, &linked);
  return linked;
}

std::string Drives::HostPath(const std::string& dosName) const {
  std::string host;
  bool parentExists;
  if (!Resolve(dosName, host, parentExists)) ThrowFaultOn(fault::kPathNotFound, Cp437ToUtf8(dosName), FileStep::kUse);
  return host;
}

int Drives::ChangeDirectory(const std::string& dosPath) {
  char letter;
  std::vector<std::string> parts;
  bool allExist;
  if (!Walk(dosPath, letter, parts, allExist, false)) return fault::kPathNotFound;
  Drive& drive = drives_.at(letter);
  if (!allExist || !IsDirectory(Join(drive.root, parts))) return fault::kPathNotFound;
  // Set only after every check, so a failed change leaves the directory as it was. The kept names
  // need no clearing, since the directory is part of their key.
  drive.cwd = parts;
  return 0;
}
