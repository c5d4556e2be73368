// A record written as text lines (the record of a change, an entry of the
// history of changes), sealed at its end by "END " and the checksum of all
// before it in 16 hex digits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"
#include "store/byte_runs.h"

// The routine a kind of record is sealed with.
using SealChecksum = uint64_t (*)(const std::string&);

// A checksum as 16 hex digits.
std::string SumText(uint64_t sum);
// Each run as a line of its offset and length, then its bytes and a line end.
void AppendRuns(std::string& out, const ByteRuns& runs);
// `body` and its seal.
std::string Sealed(const std::string& body, SealChecksum checksum);

// The reading: a line, its words, a count, a run of bytes closed by a line
// end, all between `at_` and `end_` of the text.

class RecordText {
 protected:
  explicit RecordText(const std::string& text) : text_(text) {}

  // Whether the text ends in its seal and the seal is its checksum; what
  // is read next is then all before the seal, after the `magic` line.
  bool Unsealed(SealChecksum checksum, const std::string& magic);

  bool Line(std::string& line) {
    const size_t nl = text_.find('\n', at_);
    if (nl == std::string::npos || nl >= end_) return false;
    line = text_.substr(at_, nl - at_);
    at_ = nl + 1;
    return true;
  }
  std::string Line() {
    std::string line;
    return Line(line) ? line : std::string();
  }
  static std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (std::string_view word : SplitAt(line, ' ')) words.emplace_back(word);
    return words;
  }
  // A number of digits alone, no larger than a record could hold.
  static bool Count(const std::string& s, long long& n) {
    if (s.size() > 12 || !AllDigits(s)) return false;
    n = std::stoll(s);
    return true;
  }
  // `length` bytes and the line end after them.
  bool Bytes(long long length, std::string& out) {
    if (length < 0 || at_ + static_cast<size_t>(length) + 1 > end_) return false;
    out = text_.substr(at_, static_cast<size_t>(length));
    at_ += static_cast<size_t>(length);
    return text_[at_++] == '\n';
  }

  const std::string& text_;
  size_t at_ = 0, end_ = 0;
};
