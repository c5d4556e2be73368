// Small helpers for the program's CP437 texts and fixed-width fields.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// A text field's value: trailing blanks cut.
std::string Trimmed(const std::string& field);
// Leading blanks cut.
std::string TrimmedLeft(const std::string& text);
// Blanks cut at both ends.
std::string Stripped(const std::string& text);
// Blanks and tabs cut at both ends: a cell or a line of another program's file.
std::string_view WithoutOuterSpace(std::string_view text);
// `text` stripped and centred in `width`; the odd blank goes right. A text
// longer than the width comes back whole.
std::string CenterText(const std::string& text, int width);
// A text padded with blanks or cut to `width`.
std::string FieldText(const std::string& text, size_t width);
// Letters a-z in capitals, and A-Z in small letters; nothing else changes.
std::string UpperCase(std::string text);
char UpperLetter(char c);
char LowerLetter(char c);
// The letters a-z and A-Z taken alike (file names, column names).
bool SameIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view end);
// The parts of a text between its separators ("a/b/" gives "a", "b", "").
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
// True for a text of one digit or more and nothing else.
bool AllDigits(std::string_view text);
