// Code page 437 at the program's edges: glyphs for the terminal and the
// printer spool, and typed UTF-8 turned back into CP437 codes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The Unicode code point the terminal shows for a CP437 code (255 shows as a blank).
char32_t Cp437Glyph(uint8_t code);

// UTF-8 bytes of the glyph of one CP437 code.
std::string_view Cp437Utf8(uint8_t code);

// A CP437 text as UTF-8, each byte by its glyph.
std::string Cp437ToUtf8(std::string_view text);

// A league's text (a name field) as others read it: the screen's padding
// code 255 is a blank, the blanks at both ends go.
std::string LeagueTextUtf8(std::string cp437);

// The CP437 code of a typed character, or -1 when the code page has none.
// Control glyphs (codes 1-31, 127) are not typeable.
int Cp437FromCodePoint(char32_t cp);

// A UTF-8 text as CP437; a character without a code, and each broken
// sequence, becomes '?'.
std::string Utf8ToCp437(std::string_view text);
