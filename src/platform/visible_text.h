// Text read from a file on its way to a terminal: a control character in a
// name cell must not retitle, clear or forge lines on the user's screen,
// and one huge cell must not flood it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// As many characters as any name, club or log line of a league needs.
constexpr size_t kVisibleLength = 120;

// A UTF-8 text as a terminal may show it: each C0 control character and
// DEL as its picture (U+2400-U+2421: ESC shows as U+241B, CR as U+240D),
// what has no picture (a C1 control, a bidirectional override, a line or
// paragraph separator, a byte that is no UTF-8) as U+FFFD, and the text cut
// after `limit` characters with U+2026 to show that it was cut.
std::string Visible(std::string_view text, size_t limit = kVisibleLength);
