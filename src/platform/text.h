// Small helpers for the program's CP437 texts and fixed-width fields.
#pragma once
#include <string>

// A text field's value: trailing blanks cut.
std::string Trimmed(const std::string& field);
// Blanks cut at both ends.
std::string Stripped(const std::string& text);
// `text` stripped and centred in `width`; the odd blank goes right. A text
// longer than the width comes back whole.
std::string CenterText(const std::string& text, int width);
// A text padded with blanks or cut to `width`.
std::string FieldText(const std::string& text, size_t width);
// Letters a-z in capitals.
std::string UpperCase(std::string text);
char UpperLetter(char c);
