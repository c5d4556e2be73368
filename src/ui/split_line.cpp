/*
 * Cuts text into screen lines, either one line per call with the remainder handed back through a
 * reference, or all lines at once up to a limit.
 */
#include "ui/split_line.h"

#include "platform/text.h"

void SplitLine(std::string& text, std::string& rest, int width) {
  size_t w = static_cast<size_t>(width < 1 ? 1 : width);
  size_t mark = text.substr(0, w).find('#', 1);
  if (mark != std::string::npos) {
    rest = "   " + text.substr(mark + 1);
    text = text.substr(0, mark);
    return;
  }
  // The padding makes index w exist for a short text too: "abc" at width 5 finds a blank at 5 and
  // leaves nothing over.
  std::string padded = text + std::string(w, ' ');
  size_t cut = std::string::npos;
  for (size_t i = w; i >= 1; --i) {  // 0-based w is position width + 1
    if (padded[i] == ' ') {
      cut = i;
      break;
    }
  }
  std::string line;
  if (cut != std::string::npos) {
    line = padded.substr(0, cut);
    rest = padded.substr(cut + 1);
  } else {
    line = padded.substr(0, w);
    rest = padded.substr(w);
  }
  line.resize(w, ' ');
  rest = Trimmed(rest);
  text = line;
}

std::vector<std::string> LinesAtBlanks(std::string text, size_t width, size_t most) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < most) {
    // A blank at index `width` still leaves a full line in front of it, so the search starts
    // there.
    size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
    if (cut == std::string::npos || cut == 0) cut = width;
    lines.push_back(text.substr(0, cut));
    text = Stripped(text.substr(cut));
  }
  return lines;
}
