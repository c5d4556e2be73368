// The position table, indexed by code 1-26 (any other code reads as an
// empty name).
#pragma once
#include <string>

// Long names are padded with code 255 (a blank on screen) to 8 characters
// for codes 1-11 and 9 for codes 12-26.
const std::string& PositionLongName(int code);
const std::string& PositionShortName(int code);
