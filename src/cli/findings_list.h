// How a verb's report words what it found: counts, items in a sentence, and
// the indented lists under a counted title.
#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// "1 player", "3 players".
std::string Count(size_t n, const std::string& one, const std::string& many);

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items);

// A title and the lines under it; nothing at all when there are none.
void ListFindings(std::ostream& out, const std::string& title, const std::vector<std::string>& lines);
// The same of `count` lines of which `lines` are shown: a last line says how
// many more there are, and that --all lists them.
void ListFindings(std::ostream& out, const std::string& title, const std::vector<std::string>& lines, size_t count);
