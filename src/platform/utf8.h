// Strict UTF-8: a sequence counts only in its shortest form, never as a
// surrogate, and never above U+10FFFF.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The length of the well-formed sequence that starts at `at`, with its code
// point in `codePoint`; 0 when the bytes there are no UTF-8.
size_t Utf8Sequence(std::string_view text, size_t at, char32_t& codePoint);

// The UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);
