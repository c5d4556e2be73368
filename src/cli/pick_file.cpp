/*
 * Turns the header and cells of a pick file into league values and writes nothing to the league.
 * PickColumnsOf finds the cells by header and throws when a needed column is missing. The cell
 * readers instead return 0, nothing or an empty text with the reason in `why`, which they leave
 * untouched on success, so a caller must test the result and not `why`. ReadPosition's answer goes
 * on to PositionTaken, which picks the slot from the roster as it stands.
 */
#include "cli/pick_file.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>

#include "cli/name_key.h"
#include "cli/verb_league.h"
#include "platform/cp437.h"
#include "platform/text.h"
#include "platform/visible_text.h"
#include "store/league_files.h"
#include "store/position_table.h"
#include "store/records.h"

namespace {

constexpr size_t kNameWidth = 20;  // a roster row's name field

// The order of `names` is the order of preference, not the order of the file's columns: with both
// PLAYER and NAME present, PLAYER is taken.
int Find(const std::map<std::string, int>& at, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (auto it = at.find(n); it != at.end()) return it->second;
  return -1;
}

// False for an empty text and for a sign, so a text that passes can go to std::stoi or std::stoll
// once its length is bounded.
bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name's composed form, so that an accent typed apart from its letter is
// the code page's accented letter.
std::string Composed(const std::string& utf8) {
  utf8proc_uint8_t* composed = utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(utf8.c_str()));
  // utf8proc gives null when it cannot compose the text, as for malformed UTF-8; the name then
  // goes on as it was typed.
  if (composed == nullptr) return utf8;
  std::string text(reinterpret_cast<const char*>(composed));
  // The buffer was allocated by utf8proc with malloc and is the caller's to free, hence the copy
  // first.
  std::free(composed);
  return text;
}

}  // namespace

PickColumns PickColumnsOf(const std::vector<std::string>& header, const std::string& file, bool auction,
                          const Scoring& scoring) {
  std::map<std::string, int> at;
  // Headers match in any case and with blanks around them; of two equal headers the later column
  // wins.
  for (size_t c = 0; c < header.size(); ++c) at[UpperCase(Stripped(header[c]))] = static_cast<int>(c);
  PickColumns c;
  c.team = Find(at, {"TEAM", "FANTASY TEAM"});
  c.player = Find(at, {"PLAYER", "NAME", "PLAYER NAME"});
  c.club = Find(at, {"CLUB", "MLB TEAM", "TM"});
  c.position = Find(at, {"POSITION", "POS"});
  c.price = Find(at, {"PRICE", "SALARY"});
  c.role = Find(at, {"ROLE"});
  std::vector<std::string> missing;
  if (c.team < 0) missing.push_back("team");
  if (c.player < 0) missing.push_back("player");
  if (c.club < 0) missing.push_back("club");
  if (c.position < 0) missing.push_back("position");
  if (auction && c.price < 0) missing.push_back("price");
  if (!missing.empty()) {
    std::string list;
    for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
    throw VerbError{file + ": the column" + (missing.size() > 1 ? "s " : " ") + list +
                    (missing.size() > 1 ? " are" : " is") + " missing (a header row of team, player, club, position" +
                    (auction ? ", price" : "") + ")"};
  }
  c.stats = StatisticsColumnsOf(header, file, scoring);
  return c;
}

int TeamNamed(const League& league, const std::string& cell, std::string& why) {
  const std::string text = Stripped(cell);
  if (text.empty()) {
    why = "no team is named";
    return 0;
  }
  if (AllDigits(text)) {
    // Longer numbers become 0 without being converted, so a long run of digits cannot make
    // std::stoi throw; "07" is team 7.
    const int number = text.size() <= 2 ? std::stoi(text) : 0;
    if (number >= 1 && number <= league.TeamCount) return number;
    why = "there is no team " + Visible(text) + " in the league (1 to " + std::to_string(league.TeamCount) + ")";
    return 0;
  }
  // Both names become keys, since the cell is UTF-8 and the league's name is code page 437. The
  // suffix must agree too, stricter than CompareNames, which accepts one missing on one side.
  const NameKey asked = FileNameKey(text);
  int found = 0;
  for (int t = 1; t <= league.TeamCount; ++t) {
    const NameKey key = RosterNameKey(league.TeamNames[t]);
    if (key.letters != asked.letters || key.suffix != asked.suffix) continue;
    if (found != 0) {
      why = "\"" + Visible(text) + "\" names two teams, " + std::to_string(found) + " and " + std::to_string(t) +
            ": give the team's number";
      return 0;
    }
    // The search goes on after a match, to refuse a name that two teams share rather than take the
    // first.
    found = t;
  }
  if (found == 0) why = "there is no team \"" + Visible(text) + "\" in the league";
  return found;
}

std::optional<AskedPosition> ReadPosition(const std::string& cell, const std::string& role, std::string& why) {
  const std::string text = UpperCase(Stripped(cell));
  AskedPosition asked;
  if (AllDigits(text)) {
    const int code = text.size() <= 2 ? std::stoi(text) : 0;
    if (IsPositionCode(code)) {
      asked.codes = {code};
      return asked;
    }
  } else if (!text.empty()) {
    // Codes are collected in ascending order, which is the order PositionTaken tries them in.
    for (int code = 1; code <= kBatterReserve; ++code)
      if (PositionShortName(code) == text) asked.codes.push_back(code);
  }
  if (asked.codes.empty()) {
    why = text.empty() ? "no position is given"
                       : "position \"" + Visible(Stripped(cell)) +
                             "\" is none: a code 1-26 or SP, RP, C, 1B, 2B, 3B, SS, CNR, MI, UTL, OF, RES";
    return std::nullopt;
  }
  asked.shortName = true;
  if (asked.codes.size() == 2 && IsReserve(asked.codes[0])) {
    // The two reserves share a short name: the role tells them apart.
    const std::string r = UpperCase(Stripped(role));
    if (r == "P" || r == "PITCHER")
      asked.codes = {kPitcherReserve};
    else if (r == "B" || r == "BATTER")
      asked.codes = {kBatterReserve};
    else {
      why = r.empty() ? "RES without a role: P for the pitchers' reserve, B for the batters'"
                      : "RES with the role \"" + Visible(Stripped(role)) +
                            "\": P for the pitchers' reserve, B for the batters'";
      return std::nullopt;
    }
  }
  return asked;
}

// `asked` must hold at least one code, as a result of ReadPosition does. Picks asked for in turn
// must each be written before the next call, or two of them get the same slot.
int PositionTaken(const League& league, int team, const AskedPosition& asked, bool& reserveGiven) {
  reserveGiven = false;
  // A code given outright, or a reserve, is returned even when a row already holds it.
  if (!asked.shortName || IsReserve(asked.codes.front())) return asked.codes.front();
  std::vector<bool> held(kBatterReserve + 1, false);
  for (int r = 1; r <= kRosterRows; ++r) {
    const int code = ReadPlayer(league, team, r).Position;
    if (IsPositionCode(code)) held[static_cast<size_t>(code)] = true;
  }
  for (int code : asked.codes)
    if (!held[static_cast<size_t>(code)]) return code;
  reserveGiven = true;
  return ReserveOf(asked.codes.front());
}

std::optional<Cents> ReadPrice(const std::string& cell, std::string& why) {
  std::string text = Stripped(cell);
  if (text.empty()) return Cents{};
  // Kept before the "$" is taken off, so that messages show the cell as typed.
  const std::string shown = Visible(text);
  if (text[0] == '$') text = Stripped(text.substr(1));
  if (!text.empty() && text[0] == '-' && text.size() > 1) {
    why = "price " + shown + " is below 0";
    return std::nullopt;
  }
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string cents = point == std::string::npos ? "" : text.substr(point + 1);
  // "12", "12.", "12.5" and ".50" pass; "$", "." and "1,200" do not. Seven digits of dollars keep
  // the sum in cents below a thousand million.
  const bool number = (AllDigits(whole) || (whole.empty() && !cents.empty())) && whole.size() <= 7 &&
                      (point == std::string::npos || cents.empty() || (AllDigits(cents) && cents.size() <= 2));
  if (!number) {
    why = "price \"" + shown + "\" is not a number of dollars (and cents)";
    return std::nullopt;
  }
  Cents price = Cents::Of(whole.empty() ? 0 : std::stoll(whole) * 100);
  // A single decimal is tens of cents: "12.5" is 1200 + 50 = 1250, while "12.05" is 1200 + 5 =
  // 1205.
  if (!cents.empty()) price += Cents::Of(std::stoll(cents) * (cents.size() == 1 ? 10 : 1));
  return price;
}

std::string RosterName(const std::string& utf8Cell, std::string& why) {
  const std::string text = Composed(Stripped(utf8Cell));
  if (text.empty()) {
    why = "no player's name is given";
    return "";
  }
  // Bytes of accented UTF-8 letters are 128 or more; read as signed char they could be negative
  // and pass for control characters.
  for (unsigned char c : text)
    if (c < 32 || c == 127) {
      why = "the name \"" + Visible(text) + "\" holds a control character";
      return "";
    }
  const std::string name = Utf8ToCp437(text);
  // A letter without a place in the code page shows as an extra "?" after conversion; question
  // marks typed in the name count on both sides.
  if (std::count(name.begin(), name.end(), '?') != std::count(text.begin(), text.end(), '?')) {
    why = "the name \"" + Visible(text) + "\" has a letter the roster cannot hold";
    return "";
  }
  if (ReadsAsEmpty(name)) {
    why = "the name \"" + Visible(text) + "\" reads as the mark of an empty roster row";
    return "";
  }
  // Measured after conversion, when each character is one byte: an accented letter takes two bytes
  // in UTF-8 but one place in the field.
  if (name.size() > kNameWidth) {
    why = "the name \"" + Visible(text) + "\" is longer than the roster's 20 characters: shorten it";
    return "";
  }
  return name;
}
