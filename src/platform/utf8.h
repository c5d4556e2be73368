// The one UTF-8 decoder of every edge where text comes in: typed keys,
// files, host folder names. Strict: no overlong form, no surrogate, nothing
// above U+10FFFF. A broken sequence counts once (its longest start that
// could still have been a character), and the byte that broke it begins
// afresh, so the character after it is never lost.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Utf8Decoder {
 public:
  enum class Step {
    kMore,    // the byte began or went on with a character
    kChar,    // a character is whole: CodePoint()
    kBroken,  // what was fed is no character; if Again(), feed this byte again
  };
  Step Feed(uint8_t byte);
  char32_t CodePoint() const { return codePoint_; }
  // The byte that broke a sequence was not part of it: it starts the next one.
  bool Again() const { return again_; }
  // A character begun and not yet whole (at the end of the input it is broken).
  bool Pending() const { return needed_ > 0; }
  void Reset();

 private:
  char32_t codePoint_ = 0;
  int needed_ = 0;
  uint8_t low_ = 0x80;
  uint8_t high_ = 0xBF;
  bool again_ = false;
};

// What a broken sequence reads as.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Calls `each` with every character of `text` in order, and with
// kReplacementCharacter once for every broken sequence.
template <typename Each>
void DecodeUtf8(std::string_view text, Each each) {
  Utf8Decoder decoder;
  for (size_t i = 0; i < text.size();) {
    const Utf8Decoder::Step step = decoder.Feed(static_cast<uint8_t>(text[i]));
    if (step == Utf8Decoder::Step::kChar) each(decoder.CodePoint());
    if (step == Utf8Decoder::Step::kBroken) each(kReplacementCharacter);
    if (step != Utf8Decoder::Step::kBroken || !decoder.Again()) ++i;
  }
  if (decoder.Pending()) each(kReplacementCharacter);
}

// The offset of the first byte of the first broken sequence, or npos.
size_t FirstInvalidUtf8(std::string_view text);

// The UTF-8 bytes of one character.
std::string Utf8Bytes(char32_t codePoint);
