// Texts that the program keeps scrambled and shows through Decode: every
// code is raised by a fixed offset.
#pragma once
#include <array>
#include <cstddef>
#include <string>

constexpr int kScrambleOffset = 7;

template <size_t N>
struct ScrambledText {
  std::array<char, N> bytes{};
  constexpr explicit ScrambledText(const char (&plain)[N]) {
    for (size_t i = 0; i + 1 < N; ++i)
      bytes[i] = static_cast<char>(static_cast<unsigned char>(plain[i]) + kScrambleOffset);
  }
  std::string Stored() const { return std::string(bytes.data(), N - 1); }
};
