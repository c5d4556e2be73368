// Build-time helper: turns data/help/topics.txt into brntr.hlp (700-byte
// records, record n = topic n) and data/instructions.txt into brntr.doc
// (CR LF lines). Both become code page 437.
//
//   build_help help <topics.txt> <brntr.hlp>
//   build_help doc <instructions.txt> <brntr.doc>
//
// Topic source: a line "@N" starts topic N; the lines after it are joined
// with single blanks; an empty line is a paragraph break ("#").
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr size_t kRecord = 700;

bool ReadLines(const char* path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // Sources with CR LF and with plain LF line ends give the same lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Gathers the topics in memory first and opens the target only once they have passed the checks,
// so a topic given twice or too long leaves an existing help file as it was. Returns the exit code
// for main.
int BuildHelp(const char* source, const char* target) {
  std::vector<std::string> lines;
  if (!ReadLines(source, lines)) {
    std::cerr << "build_help: cannot read " << source << "\n";
    return 1;
  }
  std::map<int, std::string> topics;
  int current = 0;
  bool paragraph = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '@') {
      current = std::stoi(line.substr(1));
      if (topics.count(current)) {
        std::cerr << source << ":" << i + 1 << ": topic " << current << " given twice\n";
        return 1;
      }
      topics[current] = "";
      paragraph = false;
      continue;
    }
    if (current == 0) continue;  // remarks before the first topic
    std::string text = Trim(line);
    std::string& topic = topics[current];
    if (text.empty()) {
      // The break is only noted here and written when more text follows. Empty lines before a
      // topic's first text or after its last add nothing, and several in a row make one "#":
      // "one", "two", "", "", "three" becomes "one two#three".
      paragraph = !topic.empty();
      continue;
    }
    if (paragraph)
      topic += "#";
    else if (!topic.empty())
      topic += " ";
    topic += Utf8ToCp437(text);
    paragraph = false;
  }
  int last = topics.empty() ? 0 : topics.rbegin()->first;
  // The highest number sets the size, and numbers left out stay as blank records. With topics 1
  // and 3 the file has 2100 bytes, and topic 3 starts at byte 1400.
  std::string file(static_cast<size_t>(last) * kRecord, ' ');
  for (const auto& [number, text] : topics) {
    // Measured after the conversion, "#" marks included; exactly 700 still fits. A longer text
    // would run into the next topic's record.
    if (text.size() > kRecord) {
      std::cerr << source << ": topic " << number << " has " << text.size() << " characters, over " << kRecord << "\n";
      return 1;
    }
    file.replace(static_cast<size_t>(number - 1) * kRecord, text.size(), text);
  }
  std::ofstream out(target, std::ios::binary);
  out << file;
  return out ? 0 : 1;
}

int BuildDoc(const char* source, const char* target) {
  std::vector<std::string> lines;
  if (!ReadLines(source, lines)) {
    std::cerr << "build_help: cannot read " << source << "\n";
    return 1;
  }
  std::ofstream out(target, std::ios::binary);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Converted before measuring, because a character may take several bytes in UTF-8 but takes
    // one in code page 437, so the size is the number of columns.
    std::string line = Utf8ToCp437(lines[i]);
    if (line.size() > 80) {
      std::cerr << source << ":" << i + 1 << ": line longer than 80 columns\n";
      return 1;
    }
    // The target is open in binary, so these two bytes are written as they stand on every
    // platform.
    out << line << "\r\n";
  }
  return out ? 0 : 1;
}

}  // namespace

// Exit code 2 means a wrong call, 1 a failed build.
int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "help") return BuildHelp(argv[2], argv[3]);
  if (argc == 4 && std::string(argv[1]) == "doc") return BuildDoc(argv[2], argv[3]);
  std::cerr << "usage: build_help help|doc <source> <target>\n";
  return 2;
}
