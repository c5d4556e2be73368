// The 16-colour text palette by name (PC numbering: 1 blue, 4 red).
// Foregrounds of 16 and above blink.
#pragma once

namespace color {
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kCyan = 3;
constexpr int kRed = 4;
constexpr int kMagenta = 5;
constexpr int kBrown = 6;
constexpr int kGrey = 7;
constexpr int kLightCyan = 11;
constexpr int kYellow = 14;
constexpr int kWhite = 15;
constexpr int kBlinking = 16;
constexpr int kBlinkingYellow = kBlinking + kYellow;
}  // namespace color
