/*
 * Converts between UTF-8 bytes and code points, one character per call. Decoding takes the length
 * from the lead byte and the range checks on the bytes after it, then folds in six bits from each;
 * encoding picks the length from the size of the code point.
 */
#include "platform/utf8.h"

size_t Utf8Sequence(std::string_view s, size_t at, char32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto follows = [&](size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < s.size() && byte(i) >= low && byte(i) <= high;
  };
  const unsigned char c = byte(at);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  size_t length = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    length = follows(at + 1) ? 2 : 0;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    // After E0 the second byte starts at A0, which bars overlong forms; after ED it ends at 9F,
    // which bars the surrogates.
    length = follows(at + 1, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF) && follows(at + 2) ? 3 : 0;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    const bool whole =
        follows(at + 1, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF) && follows(at + 2) && follows(at + 3);
    length = whole ? 4 : 0;
    cp = c & 0x07;
  }
  // E2 80 A6 starts as 2, becomes 0x80, then 0x2026. With length 0 the loop is skipped and `cp`
  // means nothing.
  for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (byte(at + k) & 0x3F);
  return length;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
