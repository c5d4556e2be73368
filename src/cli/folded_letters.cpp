#include "cli/folded_letters.h"

#include <utf8proc.h>

#include <array>

#include "platform/utf8.h"

namespace {

// Letters that carry their mark inside them, so that taking marks off
// leaves them as they are: what a keyboard without them types instead.
const char* PlainLetters(char32_t folded) {
  switch (folded) {
    case U'\u00F8': return "o";   // ø
    case U'\u0142': return "l";   // ł
    case U'\u0111': return "d";   // đ
    case U'\u00F0': return "d";   // ð
    case U'\u0127': return "h";   // ħ
    case U'\u0131': return "i";   // ı
    case U'\u00E6': return "ae";  // æ
    case U'\u0153': return "oe";  // œ
    case U'\u00FE': return "th";  // þ
    default: return nullptr;
  }
}

bool IsLetterOrDigit(char32_t cp) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(cp))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO: return true;
    default: return false;
  }
}

void AppendAscii(char32_t cp, std::string& out) {
  if (cp >= U'A' && cp <= U'Z') out += static_cast<char>(cp - U'A' + U'a');
  if ((cp >= U'a' && cp <= U'z') || (cp >= U'0' && cp <= U'9')) out += static_cast<char>(cp);
}

}  // namespace

void AppendFoldedLetters(char32_t cp, std::string& out, OtherCharacters others) {
  // Plain letters and digits, the most of every name, without asking the tables.
  if (cp < 0x80) {
    AppendAscii(cp, out);
    return;
  }
  constexpr auto kFold =
      static_cast<utf8proc_option_t>(UTF8PROC_COMPAT | UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK);
  std::array<utf8proc_int32_t, 32> parts{};
  int boundary = 0;
  const utf8proc_ssize_t n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(cp), parts.data(),
                                                     static_cast<utf8proc_ssize_t>(parts.size()), kFold, &boundary);
  if (n <= 0 || n > static_cast<utf8proc_ssize_t>(parts.size())) return;
  for (utf8proc_ssize_t k = 0; k < n; ++k) {
    const char32_t part = static_cast<char32_t>(parts[static_cast<size_t>(k)]);
    if (const char* plain = PlainLetters(part)) {
      out += plain;
    } else if (part < 0x80) {
      AppendAscii(part, out);
    } else if (IsLetterOrDigit(part) || others == OtherCharacters::kKept) {
      out += Utf8Bytes(part);
    }
  }
}

std::string FoldedLetters(std::string_view utf8, OtherCharacters others) {
  std::string out;
  DecodeUtf8(utf8, [&](char32_t cp) { AppendFoldedLetters(cp, out, others); });
  return out;
}
