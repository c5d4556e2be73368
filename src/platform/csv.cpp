#include "platform/csv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "platform/text.h"
#include "platform/utf8.h"
#include "platform/visible_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A file name or a column name can hold anything: the message shows it as a terminal may.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  std::string message = Visible(file);
  if (line > 0) message += ":" + std::to_string(line);
  throw CsvError{message + ": " + what};
}

// The 1-based line that the byte at `offset` is on; CR LF, LF and a lone CR each end a line.
int LineAt(std::string_view s, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (s[i] == '\n' || (s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n'))) ++line;
  }
  return line;
}

// The separator a one-column header line gives away, if it was not a comma.
const char* ForeignSeparator(std::string_view line) {
  line = WithoutOuterSpace(line);
  if (line.find(',') != std::string_view::npos) return nullptr;
  size_t semicolons = 0, tabs = 0;
  for (char c : line) {
    semicolons += c == ';';
    tabs += c == '\t';
  }
  if (semicolons == 0 && tabs == 0) return nullptr;
  return semicolons >= tabs ? "semicolons" : "tabs";
}

// The bytes that end an unquoted field's text: a separator, a line end, or a stray quote.
constexpr auto kStops = [] {
  std::array<bool, 256> stops{};
  for (unsigned char c : {',', '\r', '\n', '"'}) stops[c] = true;
  return stops;
}();

struct Record {
  std::vector<std::string> fields;
  int line = 0;
  bool empty = true;  // nothing but unquoted empty fields: a blank line or ",,,"
};

class Reader {
 public:
  Reader(std::string_view text, const std::string& file) : s_(text), file_(file) {}

  bool AtEnd() const { return i_ >= s_.size(); }
  size_t Position() const { return i_; }
  int Line() const { return line_; }

  // The next record, up to and including its line end.
  Record Next() {
    Record r;
    Next(r);
    return r;
  }

  // The same into `r`, whose strings are filled again: a long file's rows
  // cost no memory of their own.
  void Next(Record& r) {
    r.line = line_;
    r.empty = true;
    start_ = i_;
    startLine_ = line_;
    size_t count = 0;
    for (;;) {
      if (count == r.fields.size()) r.fields.emplace_back();
      std::string& field = r.fields[count++];
      while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
      if (i_ < s_.size() && s_[i_] == '"') {
        Quoted(count, field);
        r.empty = false;
      } else {
        Unquoted(count, field);
        if (!field.empty()) r.empty = false;
      }
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
        continue;
      }
      EndLine();
      r.fields.resize(count);
      return;
    }
  }

 private:
  // At a CR or LF (or the end): step over one line end.
  void EndLine() {
    if (i_ >= s_.size()) return;
    if (s_[i_] == '\r' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') ++i_;
    ++i_;
    ++line_;
  }

  void Unquoted(size_t field, std::string& text) {
    size_t start = i_;
    while (i_ < s_.size() && !kStops[static_cast<unsigned char>(s_[i_])]) ++i_;
    CheckLength(i_);
    if (i_ < s_.size() && s_[i_] == '"') {
      Fail(file_, line_, "field " + std::to_string(field) + " has a quote in the middle but does not begin with one");
    }
    size_t end = i_;
    while (end > start && IsBlank(s_[end - 1])) --end;
    text.assign(s_.data() + start, end - start);
  }

  // From the opening quote to the separator after the closing one. The text
  // goes over in runs between quotes, so a long field costs its length.
  void Quoted(size_t field, std::string& text) {
    int opened = line_;
    text.clear();
    size_t run = ++i_;
    for (;;) {
      size_t quote = s_.find('"', run);
      CheckLength(quote == std::string_view::npos ? s_.size() : quote);
      if (quote == std::string_view::npos) Fail(file_, opened, "a quoted field is not closed");
      line_ += LineEnds(run, quote);
      text.append(s_.substr(run, quote - run));
      if (quote + 1 < s_.size() && s_[quote + 1] == '"') {
        text += '"';
        run = quote + 2;
        continue;
      }
      i_ = quote + 1;
      break;
    }
    while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
    if (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '\r' && s_[i_] != '\n') {
      Fail(file_, line_, "field " + std::to_string(field) + " has text after its closing quote");
    }
  }

  // Before a field's text is taken: the record up to `end` is not too long to hold.
  void CheckLength(size_t end) const {
    if (end - start_ > kLongestCsvRecord)
      Fail(file_, startLine_, "the line is longer than " + std::to_string(kLongestCsvRecord) + " bytes");
  }

  // The line ends in [from, to): every LF, and every CR that no LF follows.
  int LineEnds(size_t from, size_t to) const {
    std::string_view span = s_.substr(from, to - from);
    auto ends = std::count(span.begin(), span.end(), '\n');
    for (size_t cr = span.find('\r'); cr != std::string_view::npos; cr = span.find('\r', cr + 1)) {
      if (from + cr + 1 >= s_.size() || s_[from + cr + 1] != '\n') ++ends;
    }
    return static_cast<int>(ends);
  }

  std::string_view s_;
  const std::string& file_;
  size_t i_ = 0;
  size_t start_ = 0;  // where the record being read begins, and on which line
  int startLine_ = 1;
  int line_ = 1;
};

// The header line's text up to its first line end, for telling a file split
// by semicolons or tabs from a one-column one.
std::string_view FirstLine(std::string_view text, size_t start) {
  size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::vector<std::string> Header(Reader& reader, std::string_view text, const std::string& file) {
  for (bool first = true;;) {
    if (reader.AtEnd()) Fail(file, 0, "the file is empty");
    size_t start = reader.Position();
    int line = reader.Line();
    Record r;
    try {
      r = reader.Next();
    } catch (const CsvError&) {
      // Quotes in a file split by something else can trip the comma reading first.
      if (const char* separator = ForeignSeparator(FirstLine(text, start))) {
        Fail(file, line, std::string("the columns are separated by ") + separator + ", not commas");
      }
      throw;
    }
    if (r.empty) continue;
    // Spreadsheets may open the file with a line that names its separator.
    bool separatorLine = first && r.fields.size() == 2 && SameIgnoringCase(r.fields[0], "sep=") && r.fields[1].empty();
    first = false;
    if (separatorLine) continue;
    if (r.fields.size() == 1) {
      if (const char* separator = ForeignSeparator(FirstLine(text, start))) {
        Fail(file, line, std::string("the columns are separated by ") + separator + ", not commas");
      }
    }
    std::unordered_set<std::string> seen;
    for (size_t k = 0; k < r.fields.size(); ++k) {
      std::string& name = r.fields[k];
      name = std::string(WithoutOuterSpace(name));
      if (name.empty()) Fail(file, line, "column " + std::to_string(k + 1) + " has no name");
      if (!seen.insert(UpperCase(name)).second) Fail(file, line, "the column \"" + Visible(name) + "\" is named twice");
    }
    return std::move(r.fields);
  }
}

}  // namespace

void ReadCsvRows(const std::string& bytes, const std::string& fileName,
                 const std::function<void(const std::vector<std::string>&)>& header,
                 const std::function<void(const CsvRow&)>& row) {
  if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) Fail(fileName, 0, "not a text file");
  std::string_view text(bytes);
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
    Fail(fileName, LineAt(text, bad), "the text is not UTF-8");
  }

  Reader reader(text, fileName);
  const std::vector<std::string> names = Header(reader, text, fileName);
  header(names);
  const size_t columns = names.size();
  CsvRow record;
  Record r;
  while (!reader.AtEnd()) {
    reader.Next(r);
    if (r.empty) continue;
    if (r.fields.size() > columns) {
      Fail(fileName, r.line,
           std::to_string(r.fields.size()) + " fields but only " + std::to_string(columns) +
               (columns == 1 ? " column" : " columns") + " in the header");
    }
    r.fields.resize(columns);
    record.fields.swap(r.fields);
    record.line = r.line;
    row(record);
    record.fields.swap(r.fields);  // back, to be filled again
  }
}

CsvTable ReadCsv(const std::string& bytes, const std::string& fileName) {
  CsvTable table;
  ReadCsvRows(
      bytes, fileName, [&](const std::vector<std::string>& names) { table.header = names; },
      [&](const CsvRow& row) { table.rows.push_back(row); });
  return table;
}

bool CsvRecordStarts(std::string_view text, size_t from, std::vector<size_t>& starts) {
  const char* base = text.data();
  const size_t n = text.size();
  // The next of each byte that matters, found by memchr: a long file costs
  // its quotes and line ends, not its every byte.
  auto next = [&](char c, size_t at) {
    const void* p = at < n ? std::memchr(base + at, c, n - at) : nullptr;
    return p ? static_cast<size_t>(static_cast<const char*>(p) - base) : n;
  };
  if (from < n) starts.push_back(from);
  bool quoted = false;
  size_t quote = next('"', from), lf = next('\n', from), cr = next('\r', from);
  for (size_t at; (at = std::min({quote, lf, cr})) < n;) {
    if (at == quote) {
      // A quote doubled inside a quoted field turns it off and on again.
      quoted = !quoted;
      quote = next('"', at + 1);
      continue;
    }
    // A record ends at LF, or at a CR that no LF follows.
    const bool ends = at == lf || at + 1 >= n || base[at + 1] != '\n';
    if (!quoted && ends && at + 1 < n) starts.push_back(at + 1);
    if (at == lf)
      lf = next('\n', at + 1);
    else
      cr = next('\r', at + 1);
  }
  return !quoted;
}

std::vector<std::string> CsvRecordAt(const std::string& bytes, size_t offset, const std::string& fileName) {
  Reader reader(std::string_view(bytes).substr(offset), fileName);
  return reader.Next().fields;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  bool allEmpty = true;
  for (const std::string& f : fields) allEmpty = allEmpty && f.empty();
  for (size_t k = 0; k < fields.size(); ++k) {
    const std::string& f = fields[k];
    if (k > 0) line += ',';
    bool quote = f.find_first_of(",\"\r\n") != std::string::npos ||
                 (!f.empty() && (IsBlank(f.front()) || IsBlank(f.back()))) || (allEmpty && k == 0);
    if (!quote) {
      line += f;
      continue;
    }
    line += '"';
    for (char c : f) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line + "\r\n";
}
