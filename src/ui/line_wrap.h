// Typing on past the end of a line, as on a typewriter: the word that no
// longer fits goes on to the next line.
#pragma once
#include <string>

struct WrappedLine {
  std::string kept;     // what stays on the line, trailing blanks cut
  std::string carried;  // what goes on to the next line
  bool onNextLine;      // where the cursor goes: the next line, or this one
  int cursor;           // its position there
};

// `ch` typed at position `at` of `line` (`width` characters, full), which
// has no room for it: the line with `ch` put in is cut at its last blank
// that leaves at most `width` characters (that blank dropped), or at the
// width when no blank does; the cursor stays just after `ch`.
WrappedLine WrapTyped(const std::string& line, int at, char ch, int width);
