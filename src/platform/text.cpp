#include "platform/text.h"

#include <algorithm>

std::string Trimmed(const std::string& field) {
  size_t end = field.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : field.substr(0, end + 1);
}

std::string Stripped(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string CenterText(const std::string& text, int width) {
  std::string t = Stripped(text);
  int extra = width - static_cast<int>(t.size());
  if (extra <= 0) return t;
  return std::string(static_cast<size_t>(extra / 2), ' ') + t +
         std::string(static_cast<size_t>(extra - extra / 2), ' ');
}

std::string FieldText(const std::string& text, size_t width) {
  std::string s = text.substr(0, std::min(text.size(), width));
  s.resize(width, ' ');
  return s;
}

char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string text) {
  for (char& c : text) c = UpperLetter(c);
  return text;
}
