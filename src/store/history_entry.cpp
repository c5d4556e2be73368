/*
 * Turns a HistoryEntry into sealed text and back. Encode writes a magic line, a header, the
 * touched words and then a block for each file and folder, and seals the result with a checksum.
 * Decoder checks the seal first and then reads the same parts in the same order. The two must
 * change together: a field, count or length out of step makes entries unreadable.
 */
#include "store/history_entry.h"

#include "store/league_names.h"
#include "store/record_text.h"

namespace {

constexpr const char* kMagic = "BRANTOR HISTORY 1\n";

// The decoder takes these values line by line, so a line break inside one would shift all that
// follows. "a\r\nb" becomes "a", two spaces, "b".
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string Encode(const HistoryEntry& e) {
  // Indexed by HistoryEntry::Kind, so the order must be that of the enum.
  static const char* const kKinds[] = {"change", "undo", "redo"};
  std::string out = kMagic;
  // FirstNumberIn in history_file.cpp reads this line too: kind and number must stay its first two
  // words, as in "change 12 0".
  out += std::string(kKinds[e.kind]) + " " + std::to_string(e.number) + " " + std::to_string(e.of) + "\n";
  out += OneLine(e.operation) + "\n" + OneLine(e.when) + "\n" + std::to_string(e.words.size()) + "\n";
  for (const std::string& w : e.words) out += OneLine(w) + "\n";
  out += std::to_string(e.files.size()) + " " + std::to_string(e.folders.size()) + "\n";
  for (const HistoryFile& f : e.files) {
    // A name and the replaced bytes are read back by the length written before them, not up to a
    // line break, so OneLine is not applied: "transact.dat" is announced by 12.
    out += std::string("F ") + (f.home ? "home " : "data ") + std::to_string(f.below.size()) + " " +
           (f.existed ? "1 " : "0 ") + (f.exists ? "1 " : "0 ") + SumText(f.sum) + " " + std::to_string(f.sizeBefore) +
           " " + std::to_string(f.back.size()) + "\n" + f.below + "\n";
    AppendRuns(out, f.back);
  }
  for (const HistoryFolder& d : e.folders)
    out +=
        "M " + std::to_string(d.now.size()) + " " + std::to_string(d.back.size()) + "\n" + d.now + "\n" + d.back + "\n";
  return Sealed(out, ContentChecksum);
}

class Decoder : RecordText {
 public:
  explicit Decoder(const std::string& text) : RecordText(text) {}

  bool Run(HistoryEntry& e) {
    if (!Unsealed(ContentChecksum, kMagic) || text_.rfind(kMagic, 0) != 0) return false;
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
    // Bytes left over after the last folder mean the counts do not describe the text, so the entry
    // is refused.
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
    // Cannot throw: the check above let through exactly 16 lower-case hex digits, which fit 64
    // bits.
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

}  // namespace

std::string EncodeEntry(const HistoryEntry& entry) { return Encode(entry); }

// Pass a fresh entry: the lists are appended to, not cleared, and after a false result the entry
// may be partly filled.
bool DecodeEntry(const std::string& text, HistoryEntry& entry) { return Decoder(text).Run(entry); }
