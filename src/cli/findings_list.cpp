/*
 * Words counts, joined items and indented lists for reports; the shorter ListFindings passes its
 * lines' own number as the count.
 */
#include "cli/findings_list.h"

std::string Count(size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  // The first item is tested before the last, so a lone one gets no "and".
  for (size_t k = 0; k < items.size(); ++k) text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
  return text;
}

void ListFindings(std::ostream& out, const std::string& title, const std::vector<std::string>& lines) {
  ListFindings(out, title, lines, lines.size());
}

void ListFindings(std::ostream& out, const std::string& title, const std::vector<std::string>& lines, size_t count) {
  if (count == 0) return;
  out << "  " << title << "\n";
  for (const std::string& line : lines) out << "    " << line << "\n";
  // Compared before subtracting: both are unsigned, and 3 - 5 would wrap round.
  if (count > lines.size()) out << "    ... and " << count - lines.size() << " more (--all lists them)\n";
}
