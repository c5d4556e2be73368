// Readable names for parameterised cases: the case's own words as a test
// name ("ctrl+y clears" becomes ctrl_y_clears).
#pragma once
#include <cctype>
#include <string>

inline std::string CaseName(const std::string& words) {
  std::string name;
  for (unsigned char c : words) {
    if (std::isalnum(c))
      name += static_cast<char>(c);
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "unnamed" : name;
}

// A test-name generator for cases that carry `member`; `numbered` adds the
// case's index for names that repeat.
#define CASE_NAMES(member, numbered)                                  \
  [](const auto& test) {                                              \
    std::string name = CaseName(test.param.member);                   \
    return numbered ? name + "_" + std::to_string(test.index) : name; \
  }
