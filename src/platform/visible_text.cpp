/*
 * Feeds the text to a decoder byte by byte and writes one visible character for each character
 * decoded or sequence found broken. The limit therefore counts characters, while the index counts
 * bytes.
 */
#include "platform/visible_text.h"

#include "platform/utf8.h"

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr char kCut[] = "\xE2\x80\xA6";          // U+2026

// Characters a terminal acts on, or that turn the line around, and have no picture.
bool Hidden(char32_t cp) {
  return (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string Visible(std::string_view text, size_t limit) {
  std::string out;
  out.reserve(text.size() < limit ? text.size() : limit);
  size_t shown = 0;
  auto show = [&](char32_t cp) {
    if (cp < 0x20)
      out += Utf8Bytes(0x2400 + cp);
    else if (cp == 0x7F)
      out += Utf8Bytes(0x2421);
    else if (Hidden(cp))
      out += kReplacement;
    else
      out += Utf8Bytes(cp);
    ++shown;
  };
  Utf8Decoder decoder;
  for (size_t at = 0; at < text.size();) {
    // Tested only while bytes remain, so a text of exactly `limit` characters comes back without
    // the cut mark.
    if (shown == limit) return out + kCut;
    const Utf8Decoder::Step step = decoder.Feed(static_cast<uint8_t>(text[at]));
    if (step == Utf8Decoder::Step::kChar) show(decoder.CodePoint());
    if (step == Utf8Decoder::Step::kBroken) show(kReplacementCharacter);
    // When a broken step asks for the byte again, the index stays and the same byte is fed anew as
    // a possible start.
    if (step != Utf8Decoder::Step::kBroken || !decoder.Again()) ++at;
  }
  if (decoder.Pending()) {
    if (shown == limit) return out + kCut;
    show(kReplacementCharacter);
  }
  return out;
}
