// A player's name as it is matched against names from other people's files
// (a statistics table, a list of picks): what of a name counts, and how far
// two names agree.
#pragma once
#include <string>
#include <string_view>

// The generational suffixes a name may end in ("Jr.", ", Jr", "III").
enum class NameSuffix { kNone, kJr, kSr, kII, kIII, kIV };

struct NameKey {
  // The name's letters and digits without the suffix: no case, no accents,
  // no blanks, no punctuation ("B. J. Surhoff" and "BJ Surhoff" are "bjsurhoff").
  std::string letters;
  NameSuffix suffix = NameSuffix::kNone;
  // The letters of the last word before the suffix ("alomar"), to tell a near name.
  std::string lastName;
  // A roster name that fills its field: the real name may go on past it.
  bool mayBeCut = false;
};

// A roster record's name: code page 437, the record's 20 characters, the
// contract mark " *" and the field's blanks included.
NameKey RosterNameKey(std::string_view cp437Field);
// A name from a file, in UTF-8; marks after it ("Jim Abbott*", "Mark
// Whiten#", "+") do not count.
NameKey FileNameKey(std::string_view utf8);

// How far a roster name and a file's name agree. kExact: the same letters
// and the same suffix, or none on both. kLoose: the same letters with a
// suffix on one side only ("Sandy Alomar Jr" and "Sandy Alomar"), or a
// roster name cut by its field whose letters the file's name begins with.
// Different suffixes ("Jr" and "Sr") do not agree.
enum class NameAgreement { kNone, kLoose, kExact };
NameAgreement CompareNames(const NameKey& roster, const NameKey& file);

// The fewest letters changed, added or dropped that turn `a` into `b`, or
// `limit` + 1 when more are needed (counted no further).
int SpellingDistance(std::string_view a, std::string_view b, int limit);
