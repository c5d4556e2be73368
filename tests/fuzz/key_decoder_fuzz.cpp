// The key decoder fed anything a terminal or a line might send, at any pace.
// The first byte sets the milliseconds between the bytes after it (0: all at
// once; 30 and more: a timeout after every byte) and which properties run:
// - any bytes: no fault; every key is a character code or a scan code x 256;
//   once the clock passes the decoder's deadline it is back in its ground
//   state, and a letter typed then is that letter;
// - a sequence the program does not know (a terminal's reply, one with
//   intermediates, an operating-system command) built from the rest: it is
//   swallowed whole, no key comes of it, and the decoder is at once back in
//   its ground state.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/key_decoder.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

bool IsKeyCode(int key) { return (key >= 1 && key <= 255) || (key % 256 == 0 && key >= 256 && key <= 255 * 256); }

// A letter typed after everything else is that letter alone.
void TypesALetter(KeyDecoder& d, int64_t now) {
  std::vector<int> keys;
  d.Feed('z', now, keys);
  Require(keys == std::vector<int>{'z'});
}

void AnyBytes(const uint8_t* data, size_t size, int64_t step) {
  KeyDecoder d;
  std::vector<int> keys;
  int64_t now = 0;
  for (size_t i = 0; i < size; ++i, now += step) d.Feed(data[i], now, keys);
  for (int key : keys) Require(IsKeyCode(key));
  now += KeyDecoder::kEscapeTimeoutMs;
  d.Tick(now, keys);
  Require(!d.Pending());
  TypesALetter(d, now);
}

// A byte of the rest taken into [low, high].
uint8_t Within(uint8_t byte, uint8_t low, uint8_t high) { return static_cast<uint8_t>(low + byte % (high - low + 1)); }

std::string UnknownSequence(uint8_t kind, const uint8_t* data, size_t size) {
  std::string s;
  const uint8_t last = size > 0 ? data[size - 1] : 0;
  switch (kind % 3) {
    case 0:  // a reply of the terminal: a private marker first
      s = "\x1b[";
      s += "<=>?"[last % 4];
      for (size_t i = 0; i + 1 < size; ++i) s += static_cast<char>(Within(data[i], 0x30, 0x3F));
      s += static_cast<char>(Within(last, 0x40, 0x7E));
      break;
    case 1: {  // parameters, at least one intermediate, a final byte
      s = "\x1b[";
      const size_t params = size / 2;
      for (size_t i = 0; i < params; ++i) s += static_cast<char>(Within(data[i], 0x30, 0x3F));
      s += static_cast<char>(Within(params < size ? data[params] : 0, 0x20, 0x2F));
      for (size_t i = params + 1; i + 1 < size; ++i) s += static_cast<char>(Within(data[i], 0x20, 0x2F));
      s += static_cast<char>(Within(last, 0x40, 0x7E));
      break;
    }
    default:  // an operating-system command, ended by BEL or by ESC backslash
      s = "\x1b]";
      for (size_t i = 0; i + 1 < size; ++i)
        if (data[i] != 0x07 && data[i] != 0x1b) s += static_cast<char>(data[i]);
      s += last % 2 ? "\x07" : "\x1b\\";
      break;
  }
  return s;
}

void SwallowsAnUnknownSequence(uint8_t kind, const uint8_t* data, size_t size) {
  KeyDecoder d;
  std::vector<int> keys;
  for (char b : UnknownSequence(kind, data, size)) d.Feed(static_cast<uint8_t>(b), 0, keys);
  Require(keys.empty());
  Require(!d.Pending());
  TypesALetter(d, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t control = data[0];
  AnyBytes(data + 1, size - 1, control % 64);
  SwallowsAnUnknownSequence(static_cast<uint8_t>(control / 64), data + 1, size - 1);
  return 0;
}
