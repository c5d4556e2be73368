#include "ui/line_wrap.h"

#include <algorithm>

#include "platform/text.h"

WrappedLine WrapTyped(const std::string& line, int at, char ch, int width) {
  const size_t w = static_cast<size_t>(std::max(width, 1));
  const size_t p = std::min(static_cast<size_t>(std::max(at, 0)), line.size());
  const std::string all = line.substr(0, p) + ch + line.substr(p);
  const size_t typedEnd = p + 1;  // the cursor's place in `all`
  // The last blank that leaves at most the width before it; one at the very
  // start would leave nothing, so the word is cut at the width instead.
  const size_t blank = all.find_last_of(' ', w);
  const bool atBlank = blank != std::string::npos && blank > 0;
  const size_t keptEnd = atBlank ? blank : w;
  const size_t nextStart = atBlank ? blank + 1 : w;
  WrappedLine out;
  out.kept = Trimmed(all.substr(0, keptEnd));
  out.carried = Trimmed(all.substr(nextStart));
  out.onNextLine = typedEnd > keptEnd;
  out.cursor = out.onNextLine ? static_cast<int>(typedEnd - std::min(typedEnd, nextStart)) : static_cast<int>(typedEnd);
  return out;
}
