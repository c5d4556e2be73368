// Cutting a paragraph into screen lines.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Cuts the first line of at most `width` characters from `text` (which
// then holds that line) and puts what is left into `rest`. A line ends at
// a "#" within the width (not in the first position: the next line then
// starts with three blanks) or at the last blank within it; a longer word
// is cut at the width. Lines are padded to the width, except one ended by "#".
void SplitLine(std::string& text, std::string& rest, int width);

// A reason or a notice in lines of at most `width` characters, each cut at
// its last blank within the width (a longer word at the width); at most
// `most` lines, and what does not fit them is left off.
std::vector<std::string> LinesAtBlanks(std::string text, size_t width, size_t most);
