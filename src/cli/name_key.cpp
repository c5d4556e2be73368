#include "cli/name_key.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "cli/folded_letters.h"
#include "platform/cp437.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace {

constexpr size_t kRosterNameWidth = 20;

// A roster name this long or longer, when it fills its field, may stand for
// a longer name in a file: shorter ones are too likely another man's start.
constexpr size_t kShortestCutName = 12;

// What separates the words of a name: blanks of any kind and commas ("Griffey, Jr.").
bool IsWordBreak(char32_t cp) {
  if (cp == U' ' || cp == U'\t' || cp == U',') return true;
  const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(cp));
  return c == UTF8PROC_CATEGORY_ZS || c == UTF8PROC_CATEGORY_ZL || c == UTF8PROC_CATEGORY_ZP;
}

NameSuffix SuffixOf(const std::string& word) {
  if (word == "jr") return NameSuffix::kJr;
  if (word == "sr") return NameSuffix::kSr;
  if (word == "ii") return NameSuffix::kII;
  if (word == "iii") return NameSuffix::kIII;
  if (word == "iv") return NameSuffix::kIV;
  return NameSuffix::kNone;
}

const char* SuffixLetters(NameSuffix suffix) {
  switch (suffix) {
    case NameSuffix::kJr: return "jr";
    case NameSuffix::kSr: return "sr";
    case NameSuffix::kII: return "ii";
    case NameSuffix::kIII: return "iii";
    case NameSuffix::kIV: return "iv";
    case NameSuffix::kNone: break;
  }
  return "";
}

// Builds a key from the characters given one at a time to Add.
class KeyBuilder {
 public:
  void Add(char32_t cp) {
    if (IsWordBreak(cp)) {
      EndWord();
    } else {
      AppendFoldedLetters(cp, word_, OtherCharacters::kDropped);
    }
  }

  NameKey Key() {
    EndWord();
    NameKey key;
    // A suffix follows a first and a last name: "Ken Griffey Jr", not "Jr Smith".
    if (words_.size() >= 3) key.suffix = SuffixOf(words_.back());
    if (key.suffix != NameSuffix::kNone) words_.pop_back();
    for (const std::string& w : words_) key.letters += w;
    if (!words_.empty()) key.lastName = words_.back();
    return key;
  }

 private:
  void EndWord() {
    if (!word_.empty()) words_.push_back(word_);
    word_.clear();
  }

  std::vector<std::string> words_;
  std::string word_;
};

std::string Whole(const NameKey& key) { return key.letters + SuffixLetters(key.suffix); }

}  // namespace

NameKey RosterNameKey(std::string_view cp437Field) {
  const std::string name = Trimmed(std::string(cp437Field.substr(0, std::min(cp437Field.size(), kRosterNameWidth))));
  KeyBuilder builder;
  for (char c : name) builder.Add(Cp437Glyph(static_cast<uint8_t>(c)));
  NameKey key = builder.Key();
  // A whole contract mark at the end shows that nothing of the name was cut.
  const bool marked = name.size() >= 2 && name.compare(name.size() - 2, 2, " *") == 0;
  key.mayBeCut = name.size() == kRosterNameWidth && !marked;
  return key;
}

NameKey FileNameKey(std::string_view utf8) {
  KeyBuilder builder;
  DecodeUtf8(utf8, [&](char32_t cp) { builder.Add(cp); });
  return builder.Key();
}

NameAgreement CompareNames(const NameKey& roster, const NameKey& file) {
  if (roster.letters.empty() || file.letters.empty()) return NameAgreement::kNone;
  if (roster.letters == file.letters) {
    if (roster.suffix == file.suffix) return NameAgreement::kExact;
    if (roster.suffix == NameSuffix::kNone || file.suffix == NameSuffix::kNone) return NameAgreement::kLoose;
    return NameAgreement::kNone;
  }
  if (roster.mayBeCut) {
    const std::string cut = Whole(roster);
    if (cut.size() >= kShortestCutName && Whole(file).compare(0, cut.size(), cut) == 0) return NameAgreement::kLoose;
  }
  return NameAgreement::kNone;
}

int SpellingDistance(std::string_view a, std::string_view b, int limit) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  if (std::abs(n - m) > limit) return limit + 1;
  // Two rows of the table of distances; a name's length fits on the stack.
  constexpr size_t kOnStack = 64;
  std::array<int, kOnStack> rowA{}, rowB{};
  std::vector<int> heapA, heapB;
  int* previous = rowA.data();
  int* current = rowB.data();
  if (static_cast<size_t>(m) + 1 > kOnStack) {
    heapA.resize(static_cast<size_t>(m) + 1);
    heapB.resize(static_cast<size_t>(m) + 1);
    previous = heapA.data();
    current = heapB.data();
  }
  for (int j = 0; j <= m; ++j) previous[static_cast<size_t>(j)] = j;
  for (int i = 1; i <= n; ++i) {
    current[0] = i;
    int best = i;
    for (int j = 1; j <= m; ++j) {
      const size_t J = static_cast<size_t>(j);
      const int change = previous[J - 1] + (a[static_cast<size_t>(i - 1)] != b[J - 1] ? 1 : 0);
      current[J] = std::min({previous[J] + 1, current[J - 1] + 1, change});
      best = std::min(best, current[J]);
    }
    // Every way on from here costs at least the row's best.
    if (best > limit) return limit + 1;
    std::swap(previous, current);
  }
  return std::min(previous[static_cast<size_t>(m)], limit + 1);
}
