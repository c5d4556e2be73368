/*
 * Turns the steps of a change into one sealed text and reads such a text back. Encoding writes a
 * first line, the operation, the number of steps, and for each step a head line with lengths,
 * followed by the names and bytes it announces. Decoding checks the seal before it trusts any
 * length, then reads by those lengths and must end exactly at the end of the text. The short
 * record of a change just begun carries no seal and is looked at by its own function.
 */
#include "store/change_record.h"

#include "store/record_text.h"

namespace {

// The record's first line. The earlier release named files by their host
// paths; its records are still read.
constexpr const char* kMagic = "BRANTOR CHANGE 2\n";
// Recognised when reading but not written: Encode starts its text with kMagic.
constexpr const char* kEarlierMagic = "BRANTOR CHANGE 1\n";
// The record of a change under way of which nothing is written yet, its
// operation on the next line. An empty record says nothing is pending.
constexpr const char* kBegun = "BRANTOR BEGUN\n";

// The name's length in bytes goes ahead of the name itself, so a name with blanks in it is read
// back whole. "news.dat" in the data directory gives "data 8".
std::string NameHead(const LeagueName& n) {
  return std::string(n.place == LeagueFolder::kHome ? "home " : "data ") + std::to_string(n.below.size());
}

// The operation has a line of its own, so it must hold no line break, or the count after it would
// be misread. Removing news.dat from the data directory adds "D data 8" and, on the next line,
// "news.dat".
std::string Encode(const std::string& operation, const std::vector<RecordStep>& entries) {
  std::string out = kMagic;
  out += operation + "\n" + std::to_string(entries.size()) + "\n";
  for (const RecordStep& e : entries) {
    switch (e.kind) {
      case RecordStep::kRemove: out += "D " + NameHead(e.name) + "\n" + e.name.below + "\n"; break;
      case RecordStep::kRenameFolder:
        out += "R " + NameHead(e.name) + " " + NameHead(e.to) + "\n" + e.name.below + "\n" + e.to.below + "\n";
        break;
      case RecordStep::kWrite:
        out += "W " + NameHead(e.name) + " " + std::to_string(e.size) + " " + std::to_string(e.runs.size()) + "\n" +
               e.name.below + "\n";
        AppendRuns(out, e.runs);
        break;
    }
  }
  return Sealed(out, RecordChecksum);
}

class Decoder : RecordText {
 public:
  explicit Decoder(const std::string& text) : RecordText(text) {}
  Decoded Run(std::string& operation, std::vector<RecordStep>& entries, bool& earlier) {
    // The seal comes first: a text that fails it is torn, whatever its first line says, and the
    // answers of kUnreadable below are for texts that passed.
    if (!Unsealed(RecordChecksum, kMagic)) return Decoded::kTorn;
    earlier = text_.rfind(kEarlierMagic, 0) == 0;
    if (!earlier && text_.rfind(kMagic, 0) != 0) return Decoded::kUnreadable;
    long long count = 0;
    if (!Line(operation) || !Count(Line(), count)) return Decoded::kUnreadable;
    // Steps are appended as they are read, so after kUnreadable `entries` may hold the first few;
    // the caller must go by the result.
    for (long long i = 0; i < count; ++i) {
      RecordStep e;
      if (!(earlier ? EarlierStep(e) : NamedStep(e))) return Decoded::kUnreadable;
      entries.push_back(std::move(e));
    }
    // Anything left after the last counted step makes the record unreadable, so a count that is
    // too small does not pass for a shorter change.
    return at_ == end_ ? Decoded::kWhole : Decoded::kUnreadable;
  }

 private:
  // "W home 9 54 1", "D data 8", "R data 19 data 12", then the names.
  bool NamedStep(RecordStep& e) {
    // In "W home 9 54 1" the name has 9 bytes, the file 54, and one range follows. Letter and
    // number of words must both fit, which also keeps the indexes below within the head.
    const std::vector<std::string> head = Words(Line());
    long long length = 0, toLength = 0, ranges = 0;
    if (head.size() == 5 && head[0] == "W") {
      e.kind = RecordStep::kWrite;
      if (!NameWords(head, 1, e.name, length) || !Count(head[3], e.size) || !Count(head[4], ranges)) return false;
      return Bytes(length, e.name.below) && ReadRanges(ranges, e);
    }
    if (head.size() == 3 && head[0] == "D") {
      e.kind = RecordStep::kRemove;
      return NameWords(head, 1, e.name, length) && Bytes(length, e.name.below);
    }
    if (head.size() == 5 && head[0] == "R") {
      e.kind = RecordStep::kRenameFolder;
      return NameWords(head, 1, e.name, length) && NameWords(head, 3, e.to, toLength) && Bytes(length, e.name.below) &&
             Bytes(toLength, e.to.below);
    }
    return false;
  }
  // "W 24 54 1" or "D 24", then the host path.
  bool EarlierStep(RecordStep& e) {
    // The host path goes to e.path, while e.name keeps its default place, kData, which means
    // nothing here; callers must look at `earlier` before using a name.
    const std::vector<std::string> head = Words(Line());
    long long length = 0, ranges = 0;
    if (head.size() == 4 && head[0] == "W") {
      e.kind = RecordStep::kWrite;
      if (!Count(head[1], length) || !Count(head[2], e.size) || !Count(head[3], ranges)) return false;
      return Bytes(length, e.path) && ReadRanges(ranges, e);
    }
    if (head.size() == 2 && head[0] == "D") {
      e.kind = RecordStep::kRemove;
      return Count(head[1], length) && Bytes(length, e.path);
    }
    return false;
  }
  bool ReadRanges(long long count, RecordStep& e) {
    for (long long r = 0; r < count; ++r) {
      const std::vector<std::string> range = Words(Line());
      long long offset = 0, length = 0;
      std::string bytes;
      if (range.size() != 2 || !Count(range[0], offset) || !Count(range[1], length) || !Bytes(length, bytes))
        return false;
      e.runs.emplace_back(offset, bytes);
    }
    return true;
  }
  // Reads two words of the head from `at`, so the caller must have checked the number of words.
  // The name's bytes come after the head line, and the caller fetches them with `length`.
  bool NameWords(const std::vector<std::string>& head, size_t at, LeagueName& name, long long& length) {
    if (head[at] != "home" && head[at] != "data") return false;
    name.place = head[at] == "home" ? LeagueFolder::kHome : LeagueFolder::kData;
    return Count(head[at + 1], length);
  }
  using RecordText::Count;
  // Takes the int64_t size of a step, which a long long reference cannot bind to where int64_t is
  // long. On failure `n` is left as it was.
  static bool Count(const std::string& s, int64_t& n) {
    long long value = 0;
    if (!Count(s, value)) return false;
    n = value;
    return true;
  }
};

}  // namespace

std::string EncodeRecord(const std::string& operation, const std::vector<RecordStep>& steps) {
  return Encode(operation, steps);
}

Decoded DecodeRecord(const std::string& text, std::string& operation, std::vector<RecordStep>& steps, bool& earlier) {
  return Decoder(text).Run(operation, steps, earlier);
}

std::string BegunRecord(const std::string& operation) { return kBegun + operation + "\n"; }

std::string OperationNamed(const std::string& text) {
  constexpr size_t kLongest = 40;
  // Exactly 40 bytes still pass; a longer text is dropped whole, not cut.
  if (text.size() > kLongest) return "";
  for (unsigned char c : text)
    if (c < 32 || c > 126) return "";
  return text;
}

std::string OperationBegun(const std::string& text) {
  // A record torn while it was written may already start with kMagic, so both heads are tried. The
  // line break after the operation is required, so a name cut off halfway gives "". No seal
  // vouches for the text, hence the pass through OperationNamed.
  for (const std::string head : {kBegun, kMagic}) {
    const size_t end = text.find('\n', head.size());
    if (text.rfind(head, 0) == 0 && end != std::string::npos)
      return OperationNamed(text.substr(head.size(), end - head.size()));
  }
  return "";
}
