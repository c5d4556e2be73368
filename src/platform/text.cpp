/*
 * Trims, pads, compares and splits text byte by byte, changing case for A to Z only. Trimmed,
 * TrimmedLeft and Stripped remove spaces alone and return new strings; WithoutOuterSpace and
 * SplitAt return views into the caller's text, which must outlive them.
 */
#include "platform/text.h"

#include <algorithm>

std::string Trimmed(const std::string& field) {
  size_t end = field.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : field.substr(0, end + 1);
}

std::string TrimmedLeft(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Stripped(const std::string& text) { return TrimmedLeft(Trimmed(text)); }

std::string_view WithoutOuterSpace(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Some character other than space and tab exists here, so the second search cannot fail.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An odd space goes to the right: "ab" in width 5 gets one before and two after. Text too wide
// comes back stripped but uncut.
std::string CenterText(const std::string& text, int width) {
  std::string t = Stripped(text);
  int extra = width - static_cast<int>(t.size());
  if (extra <= 0) return t;
  return std::string(static_cast<size_t>(extra / 2), ' ') + t +
         std::string(static_cast<size_t>(extra - extra / 2), ' ');
}

// The result is exactly `width` bytes: longer text loses its end, shorter text gains spaces.
std::string FieldText(const std::string& text, size_t width) {
  std::string s = text.substr(0, std::min(text.size(), width));
  s.resize(width, ' ');
  return s;
}

char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

char LowerLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string UpperCase(std::string text) {
  for (char& c : text) c = UpperLetter(c);
  return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperLetter(x) == UpperLetter(y); });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  // The sizes are compared first, as the subtraction would wrap around for a longer `end`.
  return text.size() >= end.size() && SameIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty parts are kept: "a,,b" split at ',' gives three parts, and empty text gives one empty
// part.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}
