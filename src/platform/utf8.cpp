#include "platform/utf8.h"

#include <cstring>

void Utf8Decoder::Reset() {
  codePoint_ = 0;
  needed_ = 0;
  low_ = 0x80;
  high_ = 0xBF;
  again_ = false;
}

Utf8Decoder::Step Utf8Decoder::Feed(uint8_t byte) {
  again_ = false;
  if (needed_ == 0) {
    if (byte < 0x80) {
      codePoint_ = byte;
      return Step::kChar;
    }
    // The second byte's range rules out the overlong forms (E0, F0), the
    // surrogates (ED) and what lies above U+10FFFF (F4).
    if (byte >= 0xC2 && byte <= 0xDF) {
      needed_ = 1;
      codePoint_ = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      needed_ = 2;
      codePoint_ = byte & 0x0F;
      if (byte == 0xE0) low_ = 0xA0;
      if (byte == 0xED) high_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      needed_ = 3;
      codePoint_ = byte & 0x07;
      if (byte == 0xF0) low_ = 0x90;
      if (byte == 0xF4) high_ = 0x8F;
    } else {
      return Step::kBroken;  // a continuation byte alone, or a byte no character begins with
    }
    return Step::kMore;
  }
  if (byte < low_ || byte > high_) {
    Reset();
    again_ = true;
    return Step::kBroken;
  }
  low_ = 0x80;
  high_ = 0xBF;
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  if (--needed_ > 0) return Step::kMore;
  return Step::kChar;
}

size_t FirstInvalidUtf8(std::string_view text) {
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  Utf8Decoder decoder;
  size_t start = 0;  // where the character being read began
  for (size_t i = 0; i < n;) {
    // Eight ASCII bytes at a time: nearly all of a statistics file.
    if (!decoder.Pending()) {
      for (uint64_t eight; i + 8 <= n && (std::memcpy(&eight, b + i, 8), (eight & 0x8080808080808080u) == 0);) i += 8;
      if (i >= n) break;
      start = i;
    }
    if (decoder.Feed(b[i]) == Utf8Decoder::Step::kBroken) return start;
    ++i;
  }
  return decoder.Pending() ? start : std::string_view::npos;
}

std::string Utf8Bytes(char32_t cp) {
  std::string out;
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
  return out;
}
