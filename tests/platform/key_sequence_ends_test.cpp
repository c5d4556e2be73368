// Where an escape sequence ends: the Linux console's function keys are
// ESC [ [ and a letter, and only that; a sequence of the standard shape
// whose final byte is "[" ends there, and the key typed next is a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/keys.h"

namespace {

TEST(KeySequenceEnds, AnIntermediateThenABracketEndsTheSequence) {
  const struct {
    std::string bytes;
    std::vector<int> keys;
  } cases[] = {
      {"\x1b[[A", {key::kF1}},  // the Linux console's F1
      {"\x1b[+[z", {'z'}},      // an intermediate, then "[" as the final byte
      {"\x1b[ [z", {'z'}},
  };
  for (const auto& c : cases) {
    KeyDecoder d;
    std::vector<int> keys;
    for (unsigned char b : c.bytes) d.Feed(b, 0, keys);  // all at once: no timeout ends anything
    EXPECT_EQ(keys, c.keys) << c.bytes.substr(1);
    EXPECT_FALSE(d.Pending()) << c.bytes.substr(1);
  }
}

}  // namespace
