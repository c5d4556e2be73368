#include "cli/club_names.h"

#include <string_view>
#include <vector>

#include "cli/folded_letters.h"
#include "platform/cp437.h"
#include "platform/text.h"

namespace {

// A franchise is known by its code in today's table: a code stays with its
// franchise in every table, so the original table has none for these four.
constexpr int kRockies = 27, kMarlins = 28, kDiamondbacks = 29, kRays = 30;

// The other forms of a city or a nickname that files write, '|' between
// them: each stands wherever the tables' form does ("KC Royals", "Oakland
// A's"), while the names of the tables come from the store's one list of
// the franchises (FranchiseNamings).
struct OtherForms {
  const char* name;
  const char* forms;
};

constexpr OtherForms kOtherCities[] = {
    {"Chicago", "Chi"},          {"Kansas City", "KC"}, {"New York", "NY"},      {"Los Angeles", "LA"},
    {"St Louis", "Saint Louis"}, {"San Diego", "SD"},   {"San Francisco", "SF"}, {"Tampa Bay", "TB"},
};

constexpr OtherForms kOtherNicknames[] = {
    {"Orioles", "O's"}, {"Athletics", "A's"}, {"Blue Jays", "Jays"}, {"Nationals", "Nats"}, {"Diamondbacks", "D-backs"},
};

// Names that are no city and nickname pair, and the abbreviations of the
// statistics services and of Retrosheet. These win over a city or nickname
// spelled the same: "LA" is the Dodgers' code although both clubs play there.
struct OtherName {
  int club;
  const char* names;
};

constexpr OtherName kOtherNames[] = {
    {1, "BAL"},
    {2, "BOS"},
    {3, "CAL|LAA|ANA|Los Angeles Angels of Anaheim|LA Angels of Anaheim"},
    {4, "CHW|CWS|CHA"},
    {5, "CLE"},
    {6, "DET"},
    {7, "KC|KCR|KCA"},
    {8, "MIL|ML4"},
    {9, "MIN"},
    {10, "NYY|NYA"},
    {11, "OAK|ATH"},
    {12, "SEA"},
    {13, "TEX"},
    {14, "TOR"},
    {15, "ATL"},
    {16, "CHC|CHN"},
    {17, "CIN"},
    {18, "HOU"},
    {19, "LAD|LA|LAN"},
    {20, "MON|WSH|WSN|WAS"},
    {21, "NYM|NYN"},
    {22, "PHI"},
    {23, "PIT"},
    {24, "STL|SLN"},
    {25, "SD|SDP|SDN"},
    {26, "SF|SFG|SFN"},
    {kRays, "TB|TBR|TBD|TBA"},
    {kMarlins, "FLA|MIA|FLO"},
    {kRockies, "COL"},
    {kDiamondbacks, "ARI|AZ"},
};

// What of a text counts for matching: its letters and digits folded. Other
// characters beyond ASCII stay, so they match nothing.
std::string Key(std::string_view text) { return FoldedLetters(text, OtherCharacters::kKept); }

constexpr int kAmbiguous = -1;

template <typename F>
void ForEachForm(std::string_view forms, F each) {
  for (size_t start = 0;;) {
    size_t bar = forms.find('|', start);
    each(forms.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return;
    start = bar + 1;
  }
}

// A name of `club`; a name two clubs share as strongly names neither, and
// one that a club has more strongly names it, the other club noted.
void Add(ClubNames::Map& names, std::string_view name, int club, ClubNames::Strength strength) {
  auto [at, added] = names.try_emplace(Key(name), ClubNames::Entry{club, strength});
  if (added) return;
  ClubNames::Entry& entry = at->second;
  if (strength < entry.strength)
    entry = ClubNames::Entry{club, strength, entry.shared || entry.club != club};
  else if (strength == entry.strength && entry.club != club)
    entry.club = kAmbiguous;
  else if (strength > entry.strength && entry.club != club)
    entry.shared = true;
}

// A name of the tables and the other forms files write it in.
template <size_t N>
std::vector<std::string> FormsOf(const std::string& name, const OtherForms (&others)[N]) {
  std::vector<std::string> forms = {name};
  for (const OtherForms& o : others)
    if (Key(o.name) == Key(name)) ForEachForm(o.forms, [&](std::string_view form) { forms.emplace_back(form); });
  return forms;
}

// Every franchise's names, built once: every city of a naming with every
// nickname of it is a full name.
const ClubNames::Map& FranchiseNames() {
  static const ClubNames::Map names = [] {
    ClubNames::Map m;
    for (const OtherName& o : kOtherNames)
      ForEachForm(o.names, [&](std::string_view name) { Add(m, name, o.club, ClubNames::kExact); });
    for (const Club& n : FranchiseNamings()) {
      const std::vector<std::string> nicknames = FormsOf(n.nickname, kOtherNicknames);
      for (const std::string& nick : nicknames) Add(m, nick, n.code, ClubNames::kPart);
      if (n.city.empty()) continue;
      for (const std::string& city : FormsOf(n.city, kOtherCities)) {
        Add(m, city, n.code, ClubNames::kPart);
        for (const std::string& nick : nicknames) Add(m, city + " " + nick, n.code, ClubNames::kExact);
      }
    }
    return m;
  }();
  return names;
}

// A code given as its number, blanks around it allowed; 0 for none of the table's.
int CodeNumber(std::string_view text, int lastCode) {
  text = WithoutOuterSpace(text);
  if (text.empty()) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    if (value > lastCode) return 0;
  }
  return value;
}

}  // namespace

// The league's own names count too, so that every club of its table is
// matched by the names the league shows for it.
ClubNames::ClubNames(const ClubTable& clubs) : lastCode_(clubs.LastCode()), names_(FranchiseNames()) {
  for (int code = 1; code <= clubs.LastCode(); ++code) {
    const Club& c = clubs.At(code);
    Add(names_, Cp437ToUtf8(clubs.FullName(code)), code, kExact);
    Add(names_, Cp437ToUtf8(c.nickname), code, kPart);
    if (!c.city.empty()) Add(names_, Cp437ToUtf8(c.city), code, kPart);
  }
}

ClubMatch ClubNames::Match(const std::string& utf8Text) const {
  if (int code = CodeNumber(utf8Text, lastCode_)) return ClubMatch{code, true};
  auto found = names_.find(Key(utf8Text));
  if (found == names_.end() || found->second.club == kAmbiguous) return ClubMatch{};
  const int club = found->second.club;
  return club <= lastCode_ ? ClubMatch{club, true, found->second.shared} : ClubMatch{0, true};
}
