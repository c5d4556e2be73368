/*
 * Carries a player's totals between the record and a stats array, and tests typed innings for
 * their thirds digit.
 */
#include "rules/stat_totals.h"

#include "platform/text.h"
#include "values/numbers.h"

StatsArray TotalsOf(const PlayerRecord& p) {
  StatsArray totals{0,
                    static_cast<float>(p.Stat1Total),
                    static_cast<float>(p.Stat2Total),
                    p.Stat3Total,
                    static_cast<float>(p.Stat4Total),
                    static_cast<float>(p.Stat5Total),
                    static_cast<float>(p.Stat6Total),
                    0};
  // The list above stops at entry 7; the entries from 8 on are zero until this loop fills them.
  for (int k = 0; k < kExtraSlots; ++k) totals[ExtraEntry(k)] = p.ExtraTotal[static_cast<size_t>(k)];
  return totals;
}

void StoreTotals(PlayerRecord& p, const StatsArray& stats) {
  p.Stat1Total = RoundedInt16(stats[1]);
  p.Stat2Total = RoundedInt16(stats[2]);
  p.Stat3Total = stats[3];
  p.Stat4Total = RoundedInt16(stats[4]);
  p.Stat5Total = RoundedInt16(stats[5]);
  p.Stat6Total = RoundedInt16(stats[6]);
  for (int k = 0; k < kExtraSlots; ++k) p.ExtraTotal[static_cast<size_t>(k)] = RoundedInt16(stats[ExtraEntry(k)]);
}

bool InningsRefused(std::string text) {
  text = Trimmed(text);
  size_t slash = text.find('/');
  if (slash != std::string::npos) {
    text[slash] = '.';
    // The forced 3 makes the test below refuse a typed fraction: "6 1/3" becomes "6 1.3", while
    // "6.2" passes.
    text.back() = '3';
  }
  // Whole innings have no thirds digit to test, and an empty text must not reach substr.
  if (text.find('.') == std::string::npos || text.empty()) return false;
  return TypedValue(text.substr(text.size() - 1)) > 2;
}
