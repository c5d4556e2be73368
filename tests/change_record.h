// Records of a change made by hand, as an earlier release or a hostile
// hand would leave them in the league home: the entries given whole, the
// first line and the checksum added as the program writes them.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

inline std::string ChangeRecord(const std::string& magic, const std::string& body) {
  std::string text = magic + body;
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char sum[40];
  std::snprintf(sum, sizeof sum, "END %016llx\n", static_cast<unsigned long long>(h));
  return text + sum;
}

// An earlier release's record names files by host path.
inline std::string EarlierRecord(const std::string& body) { return ChangeRecord("BRANTOR CHANGE 1\n", body); }
inline std::string NamedRecord(const std::string& body) { return ChangeRecord("BRANTOR CHANGE 2\n", body); }

// One entry: its head ("W data", "D home", "R data"), the name's length and
// `rest` of the head, then the name.
inline std::string RecordEntry(const std::string& head, const std::string& name, const std::string& rest = "") {
  return head + " " + std::to_string(name.size()) + rest + "\n" + name + "\n";
}
