#include "store/change_history.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <set>

#include "platform/faults.h"
#include "platform/files.h"
#include "platform/text.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/record_text.h"
#include "store/records.h"
#include "store/season_archive.h"

using Ranges = std::vector<std::pair<int64_t, std::string>>;

// A file of the entry being made: as it was before the run, as it is left.
struct RunFile {
  bool home = false;
  std::string below;
  bool existed = false, exists = false;
  std::string original, content;
  // What the entry says of it, kept until a commit of the run touches it
  // again: a long run rewrites its entry at every commit.
  mutable bool known = false;
  mutable std::string words;
  mutable HistoryFile entry;
};

struct HistoryRunState {
  int number = 0;
  int kind = 0, of = 0;
  std::string operation, when;
  std::vector<std::string> told;
  std::map<std::string, RunFile> files;  // by host path
  std::vector<HistoryFolder> folders;
  // Where the entry lies in the history file, and what the file holds before
  // it that the entry's first commit writes too (the entries kept by a
  // pruning); `written` and `next`: the bytes from `at` on as the last commit
  // of the run wrote them, and as the commit under way writes them.
  int64_t at = 0;
  int count = 0;  // the entries in the file with this one
  bool fileExisted = false;
  std::string prefix;
  bool onDisk = false;
  std::string written, next;
};

namespace {

constexpr const char* kMagic = "BRANTOR HISTORY 1\n";
constexpr const char* kFolderEnd = ".dir";

std::string NowText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperLetter(a[i]) != UpperLetter(b[i])) return false;
  return true;
}

bool EndsWith(const std::string& name, const std::string& end) {
  return name.size() > end.size() && SameIgnoringCase(name.substr(name.size() - end.size()), end);
}

// A name below a league folder that stays below it and that the drives
// spell as the host does: printable ASCII, no empty part, no "." or "..".
bool SafeBelow(const std::string& name) {
  if (name.empty() || name.size() > 200) return false;
  for (unsigned char c : name)
    if (c < 32 || c > 126 || c == '\\' || c == ':') return false;
  for (size_t start = 0;;) {
    const size_t slash = name.find('/', start);
    const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

bool Below(const std::string& base, const std::string& path, std::string& below) {
  const std::string prefix = base == "/" ? "/" : base + "/";
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
  below = path.substr(prefix.size());
  return SafeBelow(below);
}

// The league folder of a host path: the deeper one first (the data
// directory may lie below the home).
bool NameOf(const std::string& home, const std::string& data, const std::string& path, bool& inHome,
            std::string& below) {
  const bool dataFirst = data.size() > home.size();
  for (bool tryHome : {!dataFirst, dataFirst})
    if (Below(tryHome ? home : data, path, below)) {
      inHome = tryHome;
      return true;
    }
  return false;
}

// Where an undo puts away the folder the change of entry `number` made.
std::string StashFile(int number) {
  char name[24];
  std::snprintf(name, sizeof name, "%06d%s", number, kFolderEnd);
  return name;
}

std::string StashName(int number) { return std::string(kHistoryFolder) + "/" + StashFile(number); }

// The number of a history folder's entry or kept folder; 0 for anything else.
int NumberOf(const std::string& name, const char* end) {
  if (!EndsWith(name, end) || name.size() != 6 + std::string(end).size()) return 0;
  const std::string digits = name.substr(0, 6);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(digits);
}

std::string HistoryFolderHost(const Drives& drives) {
  std::string host;
  bool parentExists = false;
  if (!drives.Resolve(kHistoryFolder, host, parentExists))
    ThrowFaultOn(fault::kPathNotFound, kHistoryFolder, FileStep::kUse);
  return host;
}

std::string DosName(const League& league, bool home, const std::string& below) {
  std::string dos = below;
  std::replace(dos.begin(), dos.end(), '/', '\\');
  return home ? InLeagueHome(league, dos) : dos;
}

// A folder below the data directory as the drives walk to it: never
// through a link.
bool FolderHost(const League& league, const std::string& below, std::string& host) {
  bool parentExists = false;
  return league.drives.Resolve(DosName(league, false, below), host, parentExists);
}

std::string Patched(std::string content, const Ranges& ranges, int64_t size) {
  for (const auto& [offset, bytes] : ranges) {
    const size_t at = static_cast<size_t>(offset);
    if (content.size() < at + bytes.size()) content.resize(at + bytes.size(), '\0');
    content.replace(at, bytes.size(), bytes);
  }
  content.resize(static_cast<size_t>(size), '\0');
  return content;
}

// ---- What a change touched, in words ----

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
  return text;
}

std::string RecordAt(const std::string& bytes, int record, int size) {
  const size_t at = static_cast<size_t>(record - 1) * static_cast<size_t>(size);
  std::string r = at < bytes.size() ? bytes.substr(at, static_cast<size_t>(size)) : std::string();
  r.resize(static_cast<size_t>(size), '\0');
  return r;
}

int RecordsIn(const RunFile& f, int size) {
  const size_t longest = std::max(f.existed ? f.original.size() : 0, f.exists ? f.content.size() : 0);
  return static_cast<int>((longest + static_cast<size_t>(size) - 1) / static_cast<size_t>(size));
}

// The team of a roster file's name ("team3.dat"), or 0.
int TeamOfFile(const std::string& below) {
  for (int t = 1; t <= kTeamSlots; ++t)
    if (SameIgnoringCase(below, TeamFileName(t))) return t;
  return 0;
}

std::string TeamLabel(const League& league, int team) {
  const std::string name = team >= 1 && team <= kTeamSlots ? Trimmed(league.TeamNames[team]) : std::string();
  return name.empty() ? "team " + std::to_string(team) : name;
}

std::string RowPlayer(const std::string& row) {
  const std::string name = Trimmed(Unpacked<PlayerRecord>(row).PlayerName);
  return ReadsAsEmpty(name) || name.find_first_not_of(std::string(" \0", 2)) == std::string::npos ? "" : name;
}

// "row 5 Kirby Puckett * removed, row 12 ... added": the rows that changed
// hands by name, the others counted once there are more than a few.
std::string RosterWords(const RunFile& f) {
  std::vector<std::string> parts, changed;
  for (int r = 1; r <= RecordsIn(f, PlayerRecord::kSize); ++r) {
    const std::string before = RecordAt(f.existed ? f.original : "", r, PlayerRecord::kSize);
    const std::string after = RecordAt(f.exists ? f.content : "", r, PlayerRecord::kSize);
    if (before == after) continue;
    const std::string was = RowPlayer(before), is = RowPlayer(after), row = "row " + std::to_string(r) + " ";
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
  return what.empty() ? "the league header" : Joined(what, ", ");
}

// mgmt.dat: the teams whose records changed, and the league header.
std::string TeamListWords(const League& league, const RunFile& f) {
  std::vector<std::string> parts;
  for (int r = 1; r <= RecordsIn(f, TeamRecord::kSize); ++r) {
    const std::string before = RecordAt(f.existed ? f.original : "", r, TeamRecord::kSize);
    const std::string after = RecordAt(f.exists ? f.content : "", r, TeamRecord::kSize);
    if (before == after) continue;
    if (r == kHeaderRecord) {
      parts.push_back(HeaderWords(Unpacked<LeagueHeader>(before), Unpacked<LeagueHeader>(after)));
      continue;
    }
    const std::string was = Trimmed(Unpacked<TeamRecord>(before).TeamName);
    const std::string is = Trimmed(Unpacked<TeamRecord>(after).TeamName);
    if (was != is && !was.empty() && !is.empty())
      parts.push_back(was + " renamed " + is);
    else
      parts.push_back(!is.empty() ? is : !was.empty() ? was : TeamLabel(league, r));
  }
  return parts.empty() ? "" : "mgmt.dat: " + Joined(parts, ", ");
}

// The transactions log's new lines, when the change added to its end: they
// say what was done in the league's own words.
std::string LoggedWords(const RunFile& f) {
  constexpr size_t kShownLines = 3;
  const std::string was = f.existed ? f.original : std::string();
  if (!f.exists || f.content.size() <= was.size() || f.content.compare(0, was.size(), was) != 0) return "";
  std::vector<std::string> lines;
  for (const std::string& line : SplitLines(f.content.substr(was.size())))
    if (!Trimmed(line).empty() && !IsTransactionsHeading(line)) lines.push_back(Trimmed(line));
  if (lines.empty()) return "";
  const size_t more = lines.size() > kShownLines ? lines.size() - kShownLines : 0;
  lines.resize(lines.size() - more);
  return "logged: " + Joined(lines, "; ") + (more ? "; and " + std::to_string(more) + " more" : "");
}

// A league file by what it holds, and its name.
std::string KnownAs(const std::string& below) {
  static const char* const kKnown[][2] = {
      {"transact.dat", "the transactions log"}, {"news.dat", "the standings report"},
      {"standing.tmp", "the standings"},        {"standing.dat", "the last standings"},
      {"draft.dat", "the draft order"},         {"freeagnt.tmp", "the list of released players"},
      {"history.dat", "the standings history"}, {"clubs.dat", "the club table"},
      {"brntr.cfg", "the configuration"}};
  for (const auto& [name, what] : kKnown)
    if (SameIgnoringCase(below, name)) return std::string(what) + " (" + below + ")";
  return below;
}

// The data directory is often the home itself, so a file is known by its name.
std::string FileWords(const League& league, const RunFile& f) {
  if (const int team = TeamOfFile(f.below)) {
    const std::string label = TeamLabel(league, team) + ": ";
    if (!f.exists) return label + "roster file deleted";
    if (!f.existed) return label + "roster file created";
    const std::string rows = RosterWords(f);
    return rows.empty() ? "" : label + rows;
  }
  if (SameIgnoringCase(f.below, "mgmt.dat") && f.exists && f.existed) return TeamListWords(league, f);
  if (SameIgnoringCase(f.below, "transact.dat")) {
    const std::string logged = LoggedWords(f);
    if (!logged.empty()) return logged;
  }
  return KnownAs(f.below) + (!f.exists ? " deleted" : !f.existed ? " created" : " written");
}

// The file's words and its part of the entry.
const RunFile& Known(const League& league, const RunFile& f) {
  if (f.known) return f;
  f.words = FileWords(league, f);
  HistoryFile& h = f.entry;
  h.home = f.home;
  h.below = f.below;
  h.existed = f.existed;
  h.exists = f.exists;
  h.sum = f.exists ? ContentChecksum(f.content) : 0;
  h.sizeBefore = f.existed ? static_cast<int64_t>(f.original.size()) : 0;
  h.back = f.existed ? ChangedRanges(f.exists ? f.content : std::string(), f.original) : Ranges{};
  f.known = true;
  return f;
}

std::vector<std::string> WordsOf(const League& league, const std::vector<std::string>& told,
                                 std::vector<const RunFile*> order, const std::vector<HistoryFolder>& folders,
                                 bool reversed) {
  // The rosters first, by team, then the teams file and the rest.
  auto rank = [](const RunFile* f) {
    const int team = TeamOfFile(f->below);
    return team ? team : SameIgnoringCase(f->below, "mgmt.dat") ? kTeamSlots + 1 : kTeamSlots + 2;
  };
  std::stable_sort(order.begin(), order.end(), [&](const RunFile* a, const RunFile* b) { return rank(a) < rank(b); });
  std::vector<std::string> parts;
  for (const RunFile* f : order)
    if (const std::string& w = Known(league, *f).words; !w.empty()) parts.push_back(w);
  for (const HistoryFolder& folder : folders) {
    const std::string kept = std::string(kHistoryFolder) + "/";
    if (!reversed)
      parts.push_back(folder.now + " made");
    else if (folder.now.rfind(kept, 0) == 0)
      parts.push_back(folder.back + " removed");
    else
      parts.push_back(folder.now + " put back");
  }
  std::vector<std::string> words = told;
  if (!parts.empty()) words.push_back(Joined(parts, "; "));
  return words;
}

// ---- The entry's file ----

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string Encode(const HistoryEntry& e) {
  static const char* const kKinds[] = {"change", "undo", "redo"};
  std::string out = kMagic;
  out += std::string(kKinds[e.kind]) + " " + std::to_string(e.number) + " " + std::to_string(e.of) + "\n";
  out += OneLine(e.operation) + "\n" + OneLine(e.when) + "\n" + std::to_string(e.words.size()) + "\n";
  for (const std::string& w : e.words) out += OneLine(w) + "\n";
  out += std::to_string(e.files.size()) + " " + std::to_string(e.folders.size()) + "\n";
  for (const HistoryFile& f : e.files) {
    char sum[24];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(f.sum));
    out += std::string("F ") + (f.home ? "home " : "data ") + std::to_string(f.below.size()) + " " +
           (f.existed ? "1 " : "0 ") + (f.exists ? "1 " : "0 ") + sum + " " + std::to_string(f.sizeBefore) + " " +
           std::to_string(f.back.size()) + "\n" + f.below + "\n";
    for (const auto& [offset, bytes] : f.back)
      out += std::to_string(offset) + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
  }
  for (const HistoryFolder& d : e.folders)
    out +=
        "M " + std::to_string(d.now.size()) + " " + std::to_string(d.back.size()) + "\n" + d.now + "\n" + d.back + "\n";
  char sum[40];
  std::snprintf(sum, sizeof sum, "END %016llx\n", static_cast<unsigned long long>(ContentChecksum(out)));
  return out + sum;
}

class Decoder : RecordText {
 public:
  explicit Decoder(const std::string& text) : RecordText(text) {}

  bool Run(HistoryEntry& e) {
    const size_t end = text_.rfind("END ");
    if (end == std::string::npos || text_.size() != end + 21 || text_.back() != '\n') return false;
    char sum[24];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(ContentChecksum(text_.substr(0, end))));
    if (text_.compare(end + 4, 16, sum) != 0 || text_.rfind(kMagic, 0) != 0) return false;
    end_ = end;
    at_ = std::string(kMagic).size();
    std::vector<std::string> head = Words(Line());
    long long number = 0, of = 0, words = 0, files = 0, folders = 0;
    if (head.size() != 3 || !Count(head[1], number) || !Count(head[2], of)) return false;
    if (head[0] == "change")
      e.kind = HistoryEntry::kChange;
    else if (head[0] == "undo")
      e.kind = HistoryEntry::kUndo;
    else if (head[0] == "redo")
      e.kind = HistoryEntry::kRedo;
    else
      return false;
    e.number = static_cast<int>(number);
    e.of = static_cast<int>(of);
    if (!Line(e.operation) || !Line(e.when) || !Count(Line(), words)) return false;
    for (long long i = 0; i < words; ++i) {
      std::string w;
      if (!Line(w)) return false;
      e.words.push_back(w);
    }
    head = Words(Line());
    if (head.size() != 2 || !Count(head[0], files) || !Count(head[1], folders)) return false;
    for (long long i = 0; i < files; ++i) {
      HistoryFile f;
      if (!File(f)) return false;
      e.files.push_back(std::move(f));
    }
    for (long long i = 0; i < folders; ++i) {
      head = Words(Line());
      long long now = 0, back = 0;
      HistoryFolder d;
      if (head.size() != 3 || head[0] != "M" || !Count(head[1], now) || !Count(head[2], back) || !Bytes(now, d.now) ||
          !Bytes(back, d.back) || !SafeBelow(d.now) || !SafeBelow(d.back))
        return false;
      e.folders.push_back(std::move(d));
    }
    return at_ == end_;
  }

 private:
  bool File(HistoryFile& f) {
    const std::vector<std::string> head = Words(Line());
    long long length = 0, size = 0, ranges = 0;
    if (head.size() != 8 || head[0] != "F" || (head[1] != "home" && head[1] != "data") || !Count(head[2], length) ||
        !Flag(head[3], f.existed) || !Flag(head[4], f.exists) || head[5].size() != 16 ||
        head[5].find_first_not_of("0123456789abcdef") != std::string::npos || !Count(head[6], size) ||
        !Count(head[7], ranges))
      return false;
    f.home = head[1] == "home";
    f.sum = std::stoull(head[5], nullptr, 16);
    f.sizeBefore = size;
    if (!Bytes(length, f.below) || !SafeBelow(f.below)) return false;
    for (long long r = 0; r < ranges; ++r) {
      const std::vector<std::string> range = Words(Line());
      long long offset = 0, bytes = 0;
      std::string content;
      if (range.size() != 2 || !Count(range[0], offset) || !Count(range[1], bytes) || !Bytes(bytes, content))
        return false;
      f.back.emplace_back(offset, std::move(content));
    }
    return true;
  }
  static bool Flag(const std::string& s, bool& flag) {
    if (s != "0" && s != "1") return false;
    flag = s == "1";
    return true;
  }
};

// ---- The history file ----
//
// Each entry is followed by a line of fixed length that says its number, how
// many entries the file holds with it, and the entry's length: the file is
// read from its end, newest first, and an entry appended at the end or the
// newest rewritten there touches nothing before it. Per-entry files of an
// earlier build (000012.chg) are left alone, unread.

constexpr size_t kTrailerSize = 33;  // "ENTRY 000012 000012 000000001234\n"

struct Trailer {
  int number = 0, count = 0;
  size_t length = 0;
};

std::string Framed(const std::string& entry, int number, int count) {
  char trailer[48];
  std::snprintf(trailer, sizeof trailer, "ENTRY %06d %06d %012llu\n", number, count,
                static_cast<unsigned long long>(entry.size()));
  return entry + trailer;
}

bool Digits(const std::string& text, size_t at, size_t length, long long& n) {
  const std::string digits = text.substr(at, length);
  if (digits.size() != length || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  n = std::stoll(digits);
  return true;
}

// The trailer that ends at `end`.
bool TrailerAt(const std::string& text, size_t end, Trailer& t) {
  if (end < kTrailerSize) return false;
  const std::string line = text.substr(end - kTrailerSize, kTrailerSize);
  long long number = 0, count = 0, length = 0;
  if (line.rfind("ENTRY ", 0) != 0 || line[12] != ' ' || line[19] != ' ' || line.back() != '\n' ||
      !Digits(line, 6, 6, number) || !Digits(line, 13, 6, count) || !Digits(line, 20, 12, length))
    return false;
  t = {static_cast<int>(number), static_cast<int>(count), static_cast<size_t>(length)};
  return true;
}

// An entry of the file as read: the entry and its bytes without the trailer.
struct FileEntry {
  HistoryEntry entry;
  std::string bytes;
};

// The file's entries, newest first, up to the first that cannot be read
// (its number in `unreadable`, -1 when its trailer is torn).
std::vector<FileEntry> EntriesIn(const std::string& text, int* unreadable) {
  std::vector<FileEntry> entries;
  if (unreadable) *unreadable = 0;
  for (size_t end = text.size(); end > 0;) {
    Trailer t;
    if (!TrailerAt(text, end, t)) {
      if (unreadable) *unreadable = -1;
      break;
    }
    const size_t body = end - kTrailerSize;
    FileEntry e;
    if (t.length <= body) e.bytes = text.substr(body - t.length, t.length);
    if (t.length > body || !Decoder(e.bytes).Run(e.entry) || e.entry.number != t.number) {
      if (unreadable) *unreadable = t.number;
      break;
    }
    end = body - t.length;
    entries.push_back(std::move(e));
  }
  return entries;
}

// The file's end as a commit finds it: whether it is there, its length, and
// the newest entry's trailer (none when the file is empty or its end torn).
struct FileEnd {
  bool exists = false, known = false;
  int64_t size = 0;
  Trailer last;
};

FileEnd EndOf(const std::string& path) {
  FileEnd end;
  if (hostfile::Exists(path) && !hostfile::IsPlainFile(path))
    ThrowFaultOn(fault::kPathFileAccess, path, FileStep::kWrite);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return end;
  end.exists = true;
  end.size = static_cast<int64_t>(in.tellg());
  if (end.size < static_cast<int64_t>(kTrailerSize)) return end;
  std::string tail(kTrailerSize, '\0');
  in.seekg(end.size - static_cast<int64_t>(kTrailerSize));
  if (in.read(tail.data(), static_cast<std::streamsize>(kTrailerSize)))
    end.known = TrailerAt(tail, kTrailerSize, end.last);
  return end;
}

std::vector<FileEntry> ReadFileEntries(const std::string& path, int* unreadable = nullptr) {
  std::string text;
  if (!hostfile::IsPlainFile(path) || !hostfile::Read(path, text)) {
    if (unreadable) *unreadable = 0;
    return {};
  }
  return EntriesIn(text, unreadable);
}

// The largest number any trailer of the file gives, for a file whose end is
// torn (damaged outside the program): numbers are never given twice.
int LargestNumberIn(const std::string& path) {
  std::string text;
  if (!hostfile::Read(path, text)) return 0;
  int largest = 0;
  for (size_t at = text.find("ENTRY "); at != std::string::npos; at = text.find("ENTRY ", at + 1)) {
    Trailer t;
    if (TrailerAt(text, at + kTrailerSize, t)) largest = std::max(largest, t.number);
  }
  return largest;
}

// The numbers of the folders the history keeps (an undone close-out's archive).
std::vector<int> KeptIn(const std::string& folder) {
  std::vector<int> kept;
  if (!hostfile::IsFolder(folder)) return kept;
  for (const std::string& name : hostfile::FolderEntries(folder))
    if (const int k = NumberOf(name, kFolderEnd)) kept.push_back(k);
  return kept;
}

FileImage Image(const std::string& dosName, bool existed, const std::string& original, bool exists,
                const std::string& content) {
  FileImage image;
  image.dosName = dosName;
  image.existed = existed;
  image.original = original;
  image.exists = exists;
  image.content = content;
  return image;
}

std::string HistoryFileDos() { return std::string(kHistoryFolder) + "\\" + kChangesFile; }

// A folder an undo put away goes once no entry is left that could bring it
// back: none as old as the oldest entry the history holds.
void DiscardKept(const Drives& drives, const std::string& folder, const std::vector<int>& kept, int oldest) {
  for (int k : kept) {
    if (k >= oldest) continue;
    try {
      DiscardFolder(drives, folder + "/" + StashFile(k));
    } catch (const RuntimeFault&) {
      // Left for the next change to take away: the change itself goes on.
    }
  }
}

void MakeFolderOnce(const Drives& drives, const std::string& folder, const std::string& data) {
  if (hostfile::IsFolder(folder)) return;
  if (hostfile::Exists(folder)) ThrowFaultOn(fault::kPathFileAccess, folder, FileStep::kMakeFolder);
  hostfile::MakeFolder(drives, folder);
  hostfile::SyncFolder(drives, data);
}

HistoryEntry EntryOf(const League& league, const HistoryRunState& run) {
  HistoryEntry e;
  e.kind = static_cast<HistoryEntry::Kind>(run.kind);
  e.number = run.number;
  e.of = run.of;
  e.operation = run.operation;
  e.when = run.when;
  std::vector<const RunFile*> files;
  for (const auto& [path, f] : run.files) files.push_back(&f);
  e.words = WordsOf(league, run.told, files, run.folders, run.kind != HistoryEntry::kChange);
  for (const RunFile* f : files) e.files.push_back(Known(league, *f).entry);
  e.folders = run.folders;
  return e;
}

// Takes the change's files and folders into the entry being made.
void Gather(HistoryRunState& run, const PendingChange& change, const std::string& home, const std::string& data,
            const std::string& folder) {
  std::string ignored;
  for (const auto& [path, image] : change.files) {
    if (Below(folder, path, ignored)) continue;
    auto it = run.files.find(path);
    if (it == run.files.end()) {
      if (image.exists == image.existed && (!image.exists || image.content == image.original)) continue;
      RunFile f;
      // Only the league's own folders can be written; the commit refuses the rest.
      if (!NameOf(home, data, path, f.home, f.below)) continue;
      f.existed = image.existed;
      f.original = image.original;
      it = run.files.emplace(path, std::move(f)).first;
    }
    it->second.exists = image.exists;
    it->second.content = image.exists ? image.content : std::string();
    it->second.known = false;
  }
}

}  // namespace

void DescribeChange(League& league, const std::string& line) {
  if (!league.pending) throw RuntimeFault{fault::kIllegalFunctionCall};
  league.pending->history.words.push_back(line);
}

void StartHistoryAnew(League& league, bool keepEntry) {
  if (!league.pending) throw RuntimeFault{fault::kIllegalFunctionCall};
  league.pending->history.start = keepEntry ? HistoryNote::kAnew : HistoryNote::kAnewUnrecorded;
}

HistoryRun::HistoryRun(League& league) : league_(league), owner_(!league.historyRun) {
  if (owner_) league_.historyRun = std::make_shared<HistoryRunState>();
}

HistoryRun::~HistoryRun() {
  if (owner_) league_.historyRun.reset();
}

namespace {

// The first commit of an entry: its number, one past every number the
// history gave, and what the file holds before it. A close-out begins the
// file anew with its entry; past the limit the file is written anew with
// the newest entries it keeps; otherwise the entry goes at the file's end.
void PlaceEntry(League& league, HistoryRunState& run, const std::string& folder, bool anew) {
  const std::string file = folder + "/" + kChangesFile;
  const std::vector<int> kept = KeptIn(folder);
  const FileEnd end = EndOf(file);
  int last = end.known ? end.last.number : end.size > 0 ? LargestNumberIn(file) : 0;
  for (int k : kept) last = std::max(last, k);
  run.number = last + 1;
  run.when = league.clock ? league.clock() : NowText();
  run.fileExisted = end.exists;
  const bool prune = !anew && end.known && end.last.count >= kHistoryLimit;
  std::vector<FileEntry> entries;
  if (anew || prune || !kept.empty()) entries = ReadFileEntries(file);
  DiscardKept(league.drives, folder, kept, entries.empty() ? INT_MAX : entries.back().entry.number);
  if (!anew && !prune) {
    run.at = end.size;
    run.count = (end.known ? end.last.count : 0) + 1;
    return;
  }
  const size_t keep = anew ? 0 : std::min(entries.size(), static_cast<size_t>(kHistoryLimit - 1));
  run.at = 0;
  run.count = static_cast<int>(keep) + 1;
  for (size_t i = keep; i-- > 0;)
    run.prefix += Framed(entries[i].bytes, entries[i].entry.number, static_cast<int>(keep - i));
}

}  // namespace

void AddHistoryEntry(League& league, PendingChange& change, const std::string& home, const std::string& data) {
  const Drives& drives = league.drives;
  const HistoryNote& note = change.history;
  if (note.start == HistoryNote::kAnewUnrecorded) {
    // A new league: there is no history to begin unless one was left there.
    std::string folder;
    bool parentExists = false;
    if (drives.Resolve(kHistoryFolder, folder, parentExists)) {
      const std::string file = folder + "/" + kChangesFile;
      const std::vector<int> kept = KeptIn(folder);
      if (!kept.empty()) {
        const std::vector<FileEntry> entries = ReadFileEntries(file);
        DiscardKept(drives, folder, kept, entries.empty() ? INT_MAX : entries.back().entry.number);
      }
      if (EndOf(file).exists) change.files[file] = Image(HistoryFileDos(), true, "", false, "");
    }
    league.historyRun.reset();
    return;
  }
  const std::string folder = HistoryFolderHost(drives);
  std::shared_ptr<HistoryRunState> run = league.historyRun;
  if (!run || note.start == HistoryNote::kAnew) run = std::make_shared<HistoryRunState>();
  if (run->operation.empty()) {
    run->operation = change.operation;
    run->kind = note.kind;
    run->of = note.of;
  }
  Gather(*run, change, home, data, folder);
  const bool newFolders = !change.folders.empty();
  if (run->files.empty() && run->folders.empty() && !newFolders) return;

  if (!run->number) {
    PlaceEntry(league, *run, folder, note.start == HistoryNote::kAnew);
    MakeFolderOnce(drives, folder, data);
  }
  for (const FolderRename& r : change.folders) {
    // Folders are made below the data directory alone.
    HistoryFolder d;
    if (!Below(data, r.to, d.now)) continue;
    // An undo's move is taken back exactly; a folder a change made is put
    // away in the history, where a redo finds it.
    if (run->kind != HistoryEntry::kChange) {
      if (!Below(data, r.from, d.back)) continue;
    } else {
      d.back = StashName(run->number);
    }
    run->folders.push_back(std::move(d));
  }
  run->told.insert(run->told.end(), note.words.begin(), note.words.end());

  // The run's entry is the file's newest: each commit of the run writes it
  // over at the file's end, the bytes it changes alone once it is there.
  run->next = (run->onDisk ? "" : run->prefix) + Framed(Encode(EntryOf(league, *run)), run->number, run->count);
  FileImage image = Image(HistoryFileDos(), run->fileExisted || run->onDisk, run->written, true, run->next);
  image.from = run->onDisk ? run->at + static_cast<int64_t>(run->prefix.size()) : run->at;
  change.files[folder + "/" + kChangesFile] = std::move(image);
}

void HistoryEntryWritten(League& league) {
  const std::shared_ptr<HistoryRunState>& run = league.historyRun;
  if (!run || run->next.empty()) return;
  // From now on the entry alone is written over, the entries before it kept.
  run->written = run->onDisk ? run->next : run->next.substr(run->prefix.size());
  run->onDisk = true;
  run->next.clear();
}

std::vector<HistoryEntry> ReadChanges(const League& league, int* unreadable) {
  std::vector<HistoryEntry> history;
  const std::string dos = HistoryFileDos();
  if (!FileExists(league.drives, dos)) {
    if (unreadable) *unreadable = 0;
    return history;
  }
  for (FileEntry& e : ReadFileEntries(league.drives.HostPath(dos), unreadable)) history.push_back(std::move(e.entry));
  return history;
}

namespace {

// The entry an undo takes back: the newest change or redo not undone yet;
// a redo's, the newest undo not redone yet, with no change made after it.
const HistoryEntry* Target(const std::vector<HistoryEntry>& history, bool redo) {
  std::set<int> cancelled;
  for (const HistoryEntry& e : history) {
    if (redo) {
      if (e.kind == HistoryEntry::kRedo) cancelled.insert(e.of);
      if (e.kind == HistoryEntry::kUndo && !cancelled.count(e.number)) return &e;
      if (e.kind == HistoryEntry::kChange) return nullptr;
      continue;
    }
    if (cancelled.count(e.number)) continue;
    if (e.kind == HistoryEntry::kUndo) {
      cancelled.insert(e.of);
      continue;
    }
    return &e;
  }
  return nullptr;
}

std::string Quoted(const HistoryEntry& e) { return "\"" + e.operation + "\" of " + e.when; }

}  // namespace

UndoPlan PlanUndo(const League& league, const std::vector<HistoryEntry>& history, bool redo) {
  UndoPlan plan;
  plan.entry = Target(history, redo);
  if (!plan.entry) {
    plan.refusal = redo ? "there is no undo to redo (a redo follows an undo, before any other change)"
                        : "there is no change to undo in the history of this season";
    return plan;
  }
  const HistoryEntry& e = *plan.entry;
  std::vector<RunFile> files;
  for (const HistoryFile& f : e.files) {
    const std::string dos = DosName(league, f.home, f.below);
    const std::string host = league.drives.HostPath(dos);
    RunFile now;
    now.home = f.home;
    now.below = f.below;
    if (hostfile::Exists(host) && !FileExists(league.drives, dos)) {
      plan.refusal = f.below + " is no plain file (a folder, a link or a pipe): nothing was undone";
      return plan;
    }
    now.existed = hostfile::Read(host, now.original);
    if (now.existed != f.exists || (f.exists && ContentChecksum(now.original) != f.sum)) {
      plan.refusal = f.below + " is no longer as " + Quoted(e) +
                     " left it: it was changed since, outside the program or by a change the history does not "
                     "hold; nothing was undone";
      return plan;
    }
    now.exists = f.existed;
    if (f.existed) now.content = Patched(now.original, f.back, f.sizeBefore);
    files.push_back(std::move(now));
  }
  for (const HistoryFolder& d : e.folders) {
    std::string now, back;
    if (!FolderHost(league, d.now, now) || !hostfile::IsFolder(now)) {
      plan.refusal = "the folder " + d.now + " that " + Quoted(e) + " left is no longer there; nothing was undone";
      return plan;
    }
    if (!FolderHost(league, d.back, back) || hostfile::Exists(back)) {
      plan.refusal = d.back + " is in the way of the folder " + d.now + "; nothing was undone";
      return plan;
    }
    if (!hostfile::IsFolder(back.substr(0, back.find_last_of('/')))) {
      plan.refusal = "the folder that held " + d.back + " is no longer there; nothing was undone";
      return plan;
    }
  }
  std::vector<HistoryFolder> moves;
  for (const HistoryFolder& d : e.folders) moves.push_back({d.back, d.now});
  std::vector<const RunFile*> restored;
  for (const RunFile& f : files) restored.push_back(&f);
  plan.words = WordsOf(league, {}, restored, moves, true);
  return plan;
}

void ApplyUndo(League& league, const UndoPlan& plan) {
  if (!plan.entry || !plan.refusal.empty()) throw RuntimeFault{fault::kIllegalFunctionCall};
  const HistoryEntry& e = *plan.entry;
  const bool redo = e.kind == HistoryEntry::kUndo;
  Change change(league, redo ? "Redo" : "Undo");
  league.pending->history.kind = redo ? HistoryEntry::kRedo : HistoryEntry::kUndo;
  league.pending->history.of = e.number;
  DescribeChange(league, std::string(redo ? "made again: " : "took back: ") + "change " + std::to_string(e.number) +
                             ", " + Quoted(e));
  for (const HistoryFile& f : e.files) {
    FileImage& image = TouchFile(league, DosName(league, f.home, f.below));
    if (f.existed) {
      image.content = Patched(image.content, f.back, f.sizeBefore);
      image.exists = true;
    } else {
      image.content.clear();
      image.exists = false;
    }
  }
  for (const HistoryFolder& d : e.folders) {
    std::string now, back;
    if (!FolderHost(league, d.now, now) || !FolderHost(league, d.back, back)) throw RuntimeFault{fault::kPathNotFound};
    RenameFolderWithChange(league, now, back, {});
  }
  change.Commit();
}
