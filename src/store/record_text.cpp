/*
 * Builds sealed record text and checks the seal before reading. Sealed and Unsealed need the same
 * checksum routine, and until Unsealed succeeds end_ is 0, so Line and Bytes fail.
 */
#include "store/record_text.h"

#include <cstdio>

namespace {

constexpr size_t kSealSize = 21;  // "END " 16 hex digits "\n"

}  // namespace

std::string SumText(uint64_t sum) {
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(sum));
  return text;
}

void AppendRuns(std::string& out, const ByteRuns& runs) {
  for (const auto& [offset, bytes] : runs)
    out += std::to_string(offset) + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
}

std::string Sealed(const std::string& body, SealChecksum checksum) {
  return body + "END " + SumText(checksum(body)) + "\n";
}

bool RecordText::Unsealed(SealChecksum checksum, const std::string& magic) {
  const size_t end = text_.rfind("END ");
  // The last "END " must stand exactly 21 bytes before the end, so text cut short or added to
  // fails.
  if (end == std::string::npos || text_.size() != end + kSealSize || text_.back() != '\n') return false;
  if (text_.compare(end + 4, 16, SumText(checksum(text_.substr(0, end)))) != 0) return false;
  end_ = end;
  at_ = magic.size();
  return true;
}
