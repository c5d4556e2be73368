// A key pressed with more than one modifier reports the one the PC keyboard
// would: Alt over Ctrl over Shift, so that Ctrl+Alt+Left is Alt+Left and
// never the field editor's word move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/keys.h"

namespace {

std::vector<int> Decode(const std::string& bytes) {
  KeyDecoder d;
  std::vector<int> keys;
  for (unsigned char b : bytes) d.Feed(b, 0, keys);
  d.Tick(1000, keys);
  return keys;
}

// The scan codes of one key under each modifier the PC keyboard reports.
struct Under {
  const char* name;
  std::string prefix, final;  // the sequence is prefix + modifier + final
  int plain, shift, ctrl, alt;
};

// The modifier reported for xterm's parameters 1 to 8 (1 + Shift 1, Alt 2,
// Ctrl 4): none, Shift, Alt, Shift+Alt, Ctrl, Shift+Ctrl, Ctrl+Alt, all three.
constexpr char kReported[] = "PSAACCAA";

int Expected(const Under& k, int param) {
  switch (kReported[param - 1]) {
    case 'P': return k.plain;
    case 'S': return k.shift;
    case 'C': return k.ctrl;
    default: return k.alt;
  }
}

TEST(KeyModifiers, AltOutranksCtrlAndCtrlOutranksShift) {
  const Under keys[] = {
      {"Left", "\x1b[1;", "D", scan::kLeft, scan::kLeft, scan::kCtrlLeft, 155},
      {"Right", "\x1b[1;", "C", scan::kRight, scan::kRight, scan::kCtrlRight, 157},
      {"Home", "\x1b[1;", "H", scan::kHome, scan::kHome, 119, 151},
      {"Delete", "\x1b[3;", "~", scan::kDelete, scan::kDelete, 147, 163},
      {"F1", "\x1b[1;", "P", scan::kF1, 84, 94, 104},
      {"F12", "\x1b[24;", "~", scan::kF11 + 1, 136, 138, 140},
      {"F1 of an old xterm", "\x1bO", "P", scan::kF1, 84, 94, 104},
  };
  for (const Under& k : keys) {
    for (int param = 1; param <= 8; ++param) {
      const std::string bytes = k.prefix + std::to_string(param) + k.final;
      EXPECT_EQ(Decode(bytes), std::vector<int>{ExtendedKey(Expected(k, param))}) << k.name << " modifier " << param;
    }
  }
}

// The keys the program acts on, pinned by name: with Alt held as well,
// Ctrl+Left and Ctrl+Right are not the word moves.
TEST(KeyModifiers, CtrlAltArrowsAreNotTheWordMoves) {
  EXPECT_EQ(Decode("\x1b[1;7D"), std::vector<int>{ExtendedKey(155)});
  EXPECT_EQ(Decode("\x1b[1;7C"), std::vector<int>{ExtendedKey(157)});
  EXPECT_EQ(Decode("\x1b[1;8D"), std::vector<int>{ExtendedKey(155)});  // Shift too
  EXPECT_EQ(Decode("\x1b[1;6D"), std::vector<int>{key::kCtrlLeft});    // Shift+Ctrl stays Ctrl
}

}  // namespace
