// Key codes: a character code, or an extended key's scan code x 256.
#pragma once

namespace key {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kCtrlQ = 17;
constexpr int kCtrlY = 25;
constexpr int kAltC = 11776;
constexpr int kF1 = 15104;
constexpr int kHome = 18176;
constexpr int kUp = 18432;
constexpr int kLeft = 19200;
constexpr int kRight = 19712;
constexpr int kEnd = 20224;
constexpr int kDown = 20480;
constexpr int kInsert = 20992;
constexpr int kDelete = 21248;
constexpr int kCtrlLeft = 29440;
constexpr int kCtrlRight = 29696;
}  // namespace key
