/*
 * Finds the byte runs that turn one text into another, lays such runs over a text, and sums texts.
 * A shorter `after` yields no run for the lost tail, so the caller must hand Patched the final
 * size as well.
 */
#include "store/byte_runs.h"

#include <algorithm>
#include <cstring>

ByteRuns ChangedRuns(const std::string& before, const std::string& after) {
  constexpr size_t kJoin = 32;
  ByteRuns runs;
  size_t common = std::min(before.size(), after.size());
  size_t i = 0;
  while (i < common) {
    // Long equal stretches (a file appended to) are passed a block at a time.
    constexpr size_t kBlock = 64;
    while (i + kBlock <= common && std::memcmp(before.data() + i, after.data() + i, kBlock) == 0) i += kBlock;
    if (i >= common) break;
    if (before[i] == after[i]) {
      ++i;
      continue;
    }
    size_t start = i, end = i + 1, quiet = 0;
    // `end` stays just past the last difference, so trailing equal bytes stay out of the run.
    // Differences at 10 and 42 (31 equal between) join as 10-42; at 10 and 43 they make two runs.
    for (size_t j = i + 1; j < common && quiet < kJoin; ++j) {
      if (before[j] != after[j]) {
        end = j + 1;
        quiet = 0;
      } else {
        ++quiet;
      }
    }
    runs.emplace_back(static_cast<int64_t>(start), after.substr(start, end - start));
    i = end;
  }
  if (after.size() > common) {
    // Growth joins a last run that ends within 32 bytes of the common length.
    if (!runs.empty() && static_cast<size_t>(runs.back().first) + runs.back().second.size() + kJoin >= common) {
      auto& last = runs.back();
      last.second = after.substr(static_cast<size_t>(last.first));
    } else {
      runs.emplace_back(static_cast<int64_t>(common), after.substr(common));
    }
  }
  return runs;
}

std::string Patched(std::string content, const ByteRuns& runs, int64_t size) {
  for (const auto& [offset, bytes] : runs) {
    const size_t at = static_cast<size_t>(offset);
    if (content.size() < at + bytes.size()) content.resize(at + bytes.size(), '\0');
    content.replace(at, bytes.size(), bytes);
  }
  // Cuts off what a shorter result no longer has.
  content.resize(static_cast<size_t>(size), '\0');
  return content;
}

uint64_t ContentChecksum(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    h = (h ^ word) * 1099511628211ull;
    // Multiplication carries only upwards; this brings high bits back down.
    h ^= h >> 29;
  }
  for (; i < text.size(); ++i) h = (h ^ static_cast<unsigned char>(text[i])) * 1099511628211ull;
  return h;
}

uint64_t RecordChecksum(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  // Unsigned, so bytes above 127 are not sign-extended into the sum.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}
