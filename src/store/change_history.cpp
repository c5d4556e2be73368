#include "store/change_history.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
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
#include "store/history_file.h"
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
  // Where the entry lies in the history; `written` and `next`: its bytes from
  // `at` on as the last commit of the run wrote them, and as the commit under
  // way writes them.
  std::string segment;  // the file of the history folder it lies in
  int64_t at = 0;
  int count = 0;  // the entries in the segment with this one
  bool fileExisted = false;
  bool onDisk = false;
  std::string written, next;
  bool writes = false;  // the commit under way writes the entry (or takes it away)
};

namespace {

constexpr const char* kMagic = "BRANTOR HISTORY 1\n";

std::string NowText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

bool Below(const std::string& base, const std::string& path, std::string& below) {
  const std::string prefix = base == "/" ? "/" : base + "/";
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
  below = path.substr(prefix.size());
  return StaysBelow(below);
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
std::string StashName(int number) { return std::string(kHistoryFolder) + "/" + KeptSeasonName(number); }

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
          !Bytes(back, d.back) || !LeagueOwnsFolder(d.now) || !LeagueOwnsFolder(d.back))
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
    if (!Bytes(length, f.below) || !LeagueOwnsFile(f.below)) return false;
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

// ---- The history's segments (store/history_file.h) ----

// The entries of the history folder, newest first, up to `most` (all when
// 0) or the first that cannot be read (its number in `unreadable`, -1 when
// its trailer is torn). Per-entry files of an earlier build (000012.chg) are
// left alone, unread.
std::vector<HistoryEntry> ReadEntries(const std::string& folder, size_t most, int* unreadable) {
  std::vector<HistoryEntry> entries;
  if (unreadable) *unreadable = 0;
  HistoryFileReader reader(folder);
  std::string bytes;
  int number = 0;
  while ((most == 0 || entries.size() < most) && reader.Next(bytes, number)) {
    HistoryEntry e;
    if (!Decoder(bytes).Run(e) || e.number != number) {
      if (unreadable) *unreadable = number;
      return entries;
    }
    entries.push_back(std::move(e));
  }
  if (reader.Torn() && unreadable) *unreadable = -1;
  return entries;
}

// The numbers of the folders the history keeps (an undone close-out's archive).
std::vector<int> KeptIn(const std::string& folder) {
  std::vector<int> kept;
  if (!hostfile::IsFolder(folder)) return kept;
  for (const std::string& name : hostfile::FolderEntries(folder))
    if (const int k = KeptSeasonNumber(name)) kept.push_back(k);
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

// A segment of the history by its name below the data directory.
std::string SegmentDos(const std::string& segment) { return std::string(kHistoryFolder) + "\\" + segment; }

// A folder an undo put away goes once no entry is left that could bring it
// back: none as old as the oldest entry the history holds.
void DiscardKept(const Drives& drives, const std::string& folder, const std::vector<int>& kept, int oldest) {
  for (int k : kept) {
    if (k >= oldest) continue;
    try {
      hostfile::RemoveTree(drives, folder + "/" + KeptSeasonName(k));
    } catch (const RuntimeFault&) {
      // Left for the next change to take away: the change itself goes on.
    }
  }
}

void MakeFolderOnce(const Drives& drives, PendingChange& change, const std::string& folder, const std::string& data) {
  if (hostfile::IsFolder(folder)) return;
  if (hostfile::Exists(folder)) ThrowFaultOn(fault::kPathFileAccess, folder, FileStep::kMakeFolder);
  hostfile::MakeFolder(drives, folder);
  change.madeFolders.push_back(folder);
  hostfile::SyncFolder(drives, data);
}

// A file the run leaves otherwise than it found it: one written back as it
// was (a stat update's stop taken back by its end) is no part of the entry.
bool Changed(const RunFile& f) { return f.exists != f.existed || (f.exists && f.content != f.original); }

HistoryEntry EntryOf(const League& league, const HistoryRunState& run) {
  HistoryEntry e;
  e.kind = static_cast<HistoryEntry::Kind>(run.kind);
  e.number = run.number;
  e.of = run.of;
  e.operation = run.operation;
  e.when = run.when;
  std::vector<const RunFile*> files;
  for (const auto& [path, f] : run.files)
    if (Changed(f)) files.push_back(&f);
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

// The first commit of an entry: its number and where it goes (the history
// folder's segments tell both), and the segments that go with the change.
void BeginEntry(League& league, PendingChange& change, HistoryRunState& run, const std::string& folder, bool anew) {
  const std::vector<int> kept = KeptIn(folder);
  const EntryPlace place = PlaceEntry(folder, anew, kept);
  run.number = place.number;
  if (place.outOfNumbers)
    run.told.push_back("the history of changes begins anew: the numbers of its entries had run out");
  run.when = league.clock ? league.clock() : NowText();
  run.segment = place.segment;
  run.fileExisted = place.segmentExists;
  run.at = place.at;
  run.count = place.count;
  for (const std::string& dropped : place.dropped)
    change.files[folder + "/" + dropped] = Image(SegmentDos(dropped), true, "", false, "");
  DiscardKept(league.drives, folder, kept, place.oldest);
}

// The run's entry in its segment: written over from where it begins, the
// bytes it changes alone once it is there (an empty entry takes it away).
void PutEntry(PendingChange& change, HistoryRunState& run, const std::string& folder, const std::string& entry) {
  run.next = entry;
  FileImage image = Image(SegmentDos(run.segment), run.fileExisted || run.onDisk, run.written, true, entry);
  image.from = run.at;
  change.files[folder + "/" + run.segment] = std::move(image);
  run.writes = true;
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
      for (const HistorySegment& s : HistorySegments(folder))
        change.files[folder + "/" + s.name] = Image(SegmentDos(s.name), true, "", false, "");
      DiscardKept(drives, folder, KeptIn(folder), INT_MAX);
    }
    league.historyRun.reset();
    return;
  }
  const std::string folder = HistoryFolderHost(drives);
  std::shared_ptr<HistoryRunState> run = league.historyRun;
  if (!run || note.start == HistoryNote::kAnew) run = std::make_shared<HistoryRunState>();
  run->writes = false;
  if (run->operation.empty()) {
    run->operation = change.operation;
    run->kind = note.kind;
    run->of = note.of;
  }
  Gather(*run, change, home, data, folder);
  const bool newFolders = !change.folders.empty();
  const bool changed =
      std::any_of(run->files.begin(), run->files.end(), [](const auto& f) { return Changed(f.second); });
  if (!changed && run->folders.empty() && !newFolders) {
    // A run that has come back to where it began leaves no entry: one written
    // by its earlier commits is taken away again.
    if (run->onDisk && !run->written.empty()) PutEntry(change, *run, folder, "");
    return;
  }

  if (!run->number) {
    BeginEntry(league, change, *run, folder, note.start == HistoryNote::kAnew);
    MakeFolderOnce(drives, change, folder, data);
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
  // The run's entry is its segment's newest: each commit of the run writes it over.
  PutEntry(change, *run, folder, FramedEntry(Encode(EntryOf(league, *run)), run->number, run->count));
}

void HistoryEntryWritten(League& league) {
  const std::shared_ptr<HistoryRunState>& run = league.historyRun;
  if (!run || !run->writes) return;
  run->writes = false;
  run->written = run->next;
  run->onDisk = true;
  run->next.clear();
}

std::string MisplacedHistory(const League& league, bool& folder) {
  auto notA = [&](const std::string& dos, bool wanted) {
    std::string host;
    bool parentExists = false;
    if (!league.drives.Resolve(dos, host, parentExists)) return league.drives.MeetsLink(dos);
    struct stat st {};
    return ::lstat(host.c_str(), &st) == 0 && !(wanted ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode));
  };
  folder = true;
  if (notA(kHistoryFolder, true)) return kHistoryFolder;
  folder = false;
  std::string host;
  bool parentExists = false;
  if (!league.drives.Resolve(kHistoryFolder, host, parentExists) || !hostfile::IsFolder(host)) return "";
  for (const std::string& name : hostfile::FolderEntries(host))
    if ((SameIgnoringCase(name, kChangesFile) || HistorySegmentNumber(name) > 0) && notA(SegmentDos(name), false))
      return std::string(kHistoryFolder) + "/" + name;
  return "";
}

std::string HistoryRefusal(const League& league) {
  bool folder = false;
  const std::string name = MisplacedHistory(league, folder);
  if (name.empty()) return "";
  return name + " in the data directory is not a " +
         (folder ? "folder (it is a link, a pipe or a file)" : "plain file (it is a link, a pipe or a folder)") +
         ": the history of changes is never kept through one; move it out of the league's folder and start again";
}

std::vector<HistoryEntry> ReadChanges(const League& league, int* unreadable, size_t most) {
  std::string folder;
  bool parentExists = false;
  if (!league.drives.Resolve(kHistoryFolder, folder, parentExists) || !hostfile::IsFolder(folder)) {
    if (unreadable) *unreadable = 0;
    return {};
  }
  return ReadEntries(folder, most, unreadable);
}

int CountChanges(const League& league) {
  std::string folder;
  bool parentExists = false;
  return league.drives.Resolve(kHistoryFolder, folder, parentExists) ? HistoryLength(folder) : 0;
}

namespace {

// The entry an undo takes back: the newest change or redo not undone yet;
// a redo's, the newest undo not redone yet, with no change made after it.
// `decided` false: the entries given end before the question is answered.
const HistoryEntry* Target(const std::vector<HistoryEntry>& history, bool redo, bool& decided) {
  std::set<int> cancelled;
  decided = true;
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
  decided = false;
  return nullptr;
}

std::string Quoted(const HistoryEntry& e) { return "\"" + e.operation + "\" of " + e.when; }

// A season's folder goes back into the archive, which an undo took away
// with the last season it held: it is made again.
bool ArchiveMadeAgain(const std::string& below) {
  const std::string archive = std::string(kArchiveFolder) + "/";
  return below.rfind(archive, 0) == 0 && below.find('/', archive.size()) == std::string::npos;
}

// A work file of the data directory that is gone: the main menu deletes them
// all at the program's end, outside any change.
bool RemovedWorkFile(const HistoryFile& f, const std::string& host) {
  struct stat st {};
  return f.below.find('/') == std::string::npos && IsWorkFileName(f.below) && ::lstat(host.c_str(), &st) != 0 &&
         errno == ENOENT;
}

}  // namespace

UndoPlan PlanUndo(const League& league, const std::vector<HistoryEntry>& history, bool redo) {
  UndoPlan plan;
  plan.entry = Target(history, redo, plan.decided);
  if (!plan.entry) {
    plan.refusal = redo ? "there is no undo to redo (a redo follows an undo, before any other change)"
                        : "there is no change to undo in the history of this season";
    return plan;
  }
  const HistoryEntry& e = *plan.entry;
  if (redo) {
    for (const HistoryEntry& h : history)
      if (h.number == e.of) plan.remade = &h;
    plan.decided = plan.remade != nullptr;
  }
  std::vector<RunFile> files;
  for (const HistoryFile& f : e.files) {
    const std::string dos = DosName(league, f.home, f.below);
    const std::string host = league.drives.HostPath(dos);
    if (f.exists && RemovedWorkFile(f, host)) continue;
    plan.files.push_back(&f);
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
    // Only an installation sets the data path, and it is no entry.
    if (f.home && SameIgnoringCase(f.below, kConfigName) &&
        (!now.exists || ConfiguredDataPath(now.content) != ConfiguredDataPath(now.original))) {
      plan.refusal = "taking back " + Quoted(e) + " would move the league's data directory (" + f.below +
                     "), which no change the program makes does; nothing was undone";
      return plan;
    }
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
    const std::string parent = hostfile::DirectoryOf(back);
    if (!hostfile::IsFolder(parent) && !(ArchiveMadeAgain(d.back) && !hostfile::Exists(parent))) {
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
  for (const HistoryFile* restored : plan.files) {
    const HistoryFile& f = *restored;
    FileImage& image = TouchFile(league, DosName(league, f.home, f.below));
    if (f.existed) {
      image.content = Patched(image.content, f.back, f.sizeBefore);
      image.exists = true;
    } else {
      image.content.clear();
      image.exists = false;
    }
  }
  std::vector<std::string> left;  // the folders that held what the undo moves away
  for (const HistoryFolder& d : e.folders) {
    std::string now, back;
    if (!FolderHost(league, d.now, now) || !FolderHost(league, d.back, back)) throw RuntimeFault{fault::kPathNotFound};
    const std::string parent = hostfile::DirectoryOf(back);
    if (!hostfile::Exists(parent)) {
      hostfile::MakeFolder(league.drives, parent);
      league.pending->madeFolders.push_back(parent);
      hostfile::SyncFolder(league.drives, hostfile::DirectoryOf(parent));
    }
    RenameFolderWithChange(league, now, back, {});
    left.push_back(hostfile::DirectoryOf(now));
  }
  change.Commit();
  // The archive of the one season taken back is left empty: it goes too.
  for (const std::string& folder : left) {
    if (!SameIgnoringCase(hostfile::BaseName(folder), kArchiveFolder) || !hostfile::IsFolder(folder) ||
        !hostfile::FolderEntries(folder).empty())
      continue;
    try {
      hostfile::RemoveFolder(league.drives, folder);
    } catch (const RuntimeFault&) {
      // An empty archive left standing harms nothing; the undo is made.
    }
  }
}
