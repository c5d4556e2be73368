/*
 * Feeds terminal bytes to a KeyDecoder and compares the key codes that come out. Time is passed in
 * as a number with Feed and Tick, so the timeout of a lone Escape is tested without waiting. The
 * table covers what separate terminals send for the same keys, along with UTF-8 and broken input,
 * through the Decode helper; the tests after it cover timing, long bursts and overlong sequences,
 * and those about timing drive the decoder directly.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"

namespace {

// All bytes arrive at time 0, as one burst. The Tick at 1000 lies far past the Escape timeout, so
// a pending Escape comes out as a key, while a sequence cut off halfway gives nothing.
std::vector<int> Decode(const std::string& bytes, bool flush = true) {
  KeyDecoder d;
  std::vector<int> keys;
  // The unsigned type keeps bytes from 0x80 up positive, where a signed char would hand the
  // decoder negative values.
  for (unsigned char b : bytes) d.Feed(b, 0, keys);
  if (flush) d.Tick(1000, keys);
  return keys;
}

struct Case {
  const char* terminal;
  std::string bytes;
  std::vector<int> keys;
};

class KeyDecoderTable : public ::testing::TestWithParam<Case> {};

TEST_P(KeyDecoderTable, DecodesSequence) {
  const Case& c = GetParam();
  EXPECT_EQ(Decode(c.bytes), c.keys) << c.terminal;
}

// Extended keys are a scan code times 256, so F1 is 59 * 256 = 15104 and Up is 72 * 256 = 18432.
// Plain characters stay below 256, so the two kinds cannot collide.
constexpr int kF1 = 15104, kUp = 18432, kDown = 20480, kLeft = 19200, kRight = 19712;
constexpr int kHome = 18176, kEnd = 20224, kIns = 20992, kDel = 21248;
constexpr int kCtrlLeft = 29440, kCtrlRight = 29696, kAltC = 11776;
constexpr int kUntypable = 254 * 256;  // a typed character the code page cannot show

// Some literals are split because \x takes in every hex digit that follows: "\x1bc" would be one
// oversized escape, not Escape and then "c". In the broken rows only the damaged part is dropped:
// E2 82 C3 A9 loses its unfinished first character and still gives 130 for the second.
INSTANTIATE_TEST_SUITE_P(
    Terminals, KeyDecoderTable,
    ::testing::Values(
        // xterm and tmux, normal cursor mode
        Case{"xterm", "\x1bOP", {kF1}}, Case{"xterm", "\x1b[A", {kUp}}, Case{"xterm", "\x1b[B", {kDown}},
        Case{"xterm", "\x1b[C", {kRight}}, Case{"xterm", "\x1b[D", {kLeft}}, Case{"xterm", "\x1b[H", {kHome}},
        Case{"xterm", "\x1b[F", {kEnd}}, Case{"xterm", "\x1b[2~", {kIns}}, Case{"xterm", "\x1b[3~", {kDel}},
        Case{"xterm", "\x1b[1;5D", {kCtrlLeft}}, Case{"xterm", "\x1b[1;5C", {kCtrlRight}},
        Case{"xterm", "\x1b[1;2P", {84 * 256}},  // Shift+F1 is not F1
        // application cursor mode
        Case{"xterm app", "\x1bOA", {kUp}}, Case{"xterm app", "\x1bOD", {kLeft}}, Case{"xterm app", "\x1bOH", {kHome}},
        Case{"xterm app", "\x1bOF", {kEnd}},
        // tmux
        Case{"tmux", "\x1b[1~", {kHome}}, Case{"tmux", "\x1b[4~", {kEnd}}, Case{"tmux", "\x1b[11~", {kF1}},
        // the Linux console
        Case{"linux", "\x1b[[A", {kF1}}, Case{"linux", "\x1b[[E", {63 * 256}}, Case{"linux", "\x1b[1~", {kHome}},
        // rxvt
        Case{"rxvt", "\x1b[11~", {kF1}}, Case{"rxvt", "\x1b[7~", {kHome}}, Case{"rxvt", "\x1b[8~", {kEnd}},
        Case{"rxvt", "\x1bOd", {kCtrlLeft}}, Case{"rxvt", "\x1bOc", {kCtrlRight}}, Case{"rxvt", "\x1b[d", {kLeft}},
        // Alt + letter, plain keys, Backspace both ways
        Case{"any",
             "\x1b"
             "c",
             {kAltC}},
        Case{"any",
             "\x1b"
             "C",
             {kAltC}},
        Case{"any", "a", {97}}, Case{"any", "\x19", {25}}, Case{"any", "\x11", {17}}, Case{"any", "\x7f", {8}},
        Case{"any", "\x08", {8}}, Case{"any", "\r", {13}},
        // UTF-8 typed characters map to CP437; ones without a code are refused
        Case{"utf8", "\xC3\xA9", {130}}, Case{"utf8", "\xC2\xBD", {171}}, Case{"utf8", "\xE2\x82\xAC", {kUntypable}},
        Case{"utf8", "\xE2\x98\xBA", {kUntypable}},  // a control glyph is not typeable: refused, not lost
        // broken and unknown input never turns into keys
        Case{"broken",
             "\xC3"
             "a",
             {97}},
        Case{"broken", "\x80\xBF", {}}, Case{"broken", "\xC0\xAF", {}},
        Case{"broken",
             "\xE9"
             "s",
             {'s'}},
        Case{"broken", "\xE0\x80\xAF", {}}, Case{"broken", "\xED\xA0\x80", {}}, Case{"broken", "\xF4\x90\x80\x80", {}},
        Case{"broken", "\xE2\x82\xC3\xA9", {130}}, Case{"broken", "\xC3\x1b[A", {kUp}},
        Case{"utf8", "\xF0\x9F\x98\x80", {kUntypable}}, Case{"unknown", "\x1b[?1;2c", {}},
        Case{"unknown", "\x1b[<0;10;5M", {}}, Case{"unknown", "\x1b[99~x", {'x'}},
        Case{"unknown",
             "\x1b]11;rgb:0000/0000/0000\x07"
             "b",
             {'b'}},
        Case{"unknown", "\x1b[200~", {}}, Case{"cut off", "\x1b[1;", {}}),
    CASE_NAMES(terminal, true));

TEST(KeyDecoder, LoneEscapeWaitsForItsTimeout) {
  KeyDecoder d;
  std::vector<int> keys;
  d.Feed(27, 100, keys);
  // One millisecond before the limit nothing may come out. At exactly the limit, below, the Escape
  // is delivered.
  d.Tick(100 + KeyDecoder::kEscapeTimeoutMs - 1, keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(d.Pending());
  d.Tick(100 + KeyDecoder::kEscapeTimeoutMs, keys);
  EXPECT_EQ(keys, std::vector<int>{27});
  EXPECT_FALSE(d.Pending());
  // Bounds the constant from both sides: a longer wait makes the Escape key feel slow, and a
  // shorter one may split a sequence that arrives in pieces.
  EXPECT_LE(KeyDecoder::kEscapeTimeoutMs, 50);
  EXPECT_GE(KeyDecoder::kEscapeTimeoutMs, 25);
}

TEST(KeyDecoder, EscapeThenLateLetterIsTwoKeys) {
  KeyDecoder d;
  std::vector<int> keys;
  d.Feed(27, 0, keys);
  // No Tick comes in between, so Feed itself must notice that the time has run out and deliver the
  // Escape before the letter.
  d.Feed('c', 200, keys);  // long after the timeout: not Alt+C
  EXPECT_EQ(keys, (std::vector<int>{27, 'c'}));
}

// Each round is 5 bytes and 3 keys, so 1000 bytes must give 600 keys, with none dropped or
// reordered.
TEST(KeyDecoder, PastedBurstKeepsEveryKeyInOrder) {
  std::string burst;
  std::vector<int> expected;
  for (int i = 0; i < 200; ++i) {
    burst += "ab\x1b[B";
    expected.insert(expected.end(), {'a', 'b', kDown});
  }
  EXPECT_EQ(Decode(burst), expected);
}

TEST(KeyDecoder, OverlongSequenceIsSwallowedWhole) {
  // However long the parameters are, the sequence ends only at "~". Giving up earlier would let
  // the remaining digits through as typed keys.
  std::string s = "\x1b[" + std::string(500, '1') + "~z";
  EXPECT_EQ(Decode(s), std::vector<int>{'z'});
}

// The second Escape does not join the first as an Alt combination. It releases it and starts
// afresh, so ESC ESC [ A is Escape and then Up.
TEST(KeyDecoder, EscEscIsOneEscapeThenTheNext) {
  EXPECT_EQ(Decode("\x1b\x1b"), (std::vector<int>{27, 27}));
  EXPECT_EQ(Decode("\x1b\x1b[A"), (std::vector<int>{27, kUp}));
}

}  // namespace
