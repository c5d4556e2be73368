// The club and position tables, indexed by code 1-26 (any other code reads
// as an empty name).
#pragma once
#include <string>

// Codes 1-14 are the American League, 15-26 the National League.
const std::string& ClubFullName(int code);  // city, one blank, nickname
const std::string& ClubNickname(int code);
// Long names are padded with code 255 (a blank on screen) to 8 characters
// for codes 1-11 and 9 for codes 12-26.
const std::string& PositionLongName(int code);
const std::string& PositionShortName(int code);

constexpr int kFirstNationalClub = 15;
constexpr int kLastClub = 26;
