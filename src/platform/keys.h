// Key codes: a character code, or an extended key's scan code x 256. The
// decoder produces them and the screens compare against them; both use
// these names.
#pragma once

// PC keyboard scan codes of the extended keys.
namespace scan {
constexpr int kShiftTab = 15;
constexpr int kAltO = 24;
constexpr int kAltC = 46;
constexpr int kF1 = 59;
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kPageUp = 73;
constexpr int kLeft = 75;
constexpr int kCenter = 76;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kPageDown = 81;
constexpr int kInsert = 82;
constexpr int kDelete = 83;
constexpr int kCtrlLeft = 115;
constexpr int kCtrlRight = 116;
constexpr int kF11 = 133;
}  // namespace scan

// The key code of an extended key.
constexpr int ExtendedKey(int scanCode) { return scanCode * 256; }

namespace key {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kCtrlQ = 17;
constexpr int kCtrlY = 25;
constexpr int kAltC = ExtendedKey(scan::kAltC);
constexpr int kF1 = ExtendedKey(scan::kF1);
constexpr int kHome = ExtendedKey(scan::kHome);
constexpr int kUp = ExtendedKey(scan::kUp);
constexpr int kLeft = ExtendedKey(scan::kLeft);
constexpr int kRight = ExtendedKey(scan::kRight);
constexpr int kEnd = ExtendedKey(scan::kEnd);
constexpr int kDown = ExtendedKey(scan::kDown);
constexpr int kInsert = ExtendedKey(scan::kInsert);
constexpr int kDelete = ExtendedKey(scan::kDelete);
constexpr int kCtrlLeft = ExtendedKey(scan::kCtrlLeft);
constexpr int kCtrlRight = ExtendedKey(scan::kCtrlRight);
// A character typed that the code page cannot show: refused like any
// key without a meaning.
constexpr int kUntypable = ExtendedKey(254);
}  // namespace key
