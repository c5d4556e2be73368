// The CSV reader fed any bytes: it returns rows or throws CsvError, nothing
// else. What it returns holds together: every row has the header's width
// and a line after the one before it, no column name is empty or has outer
// blanks, and the table written back with CsvLine reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/csv.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

void HoldsTogether(const CsvTable& t) {
  Require(!t.header.empty());
  for (const std::string& name : t.header) Require(!name.empty() && !Blank(name.front()) && !Blank(name.back()));
  int line = 0;
  for (const CsvRow& row : t.rows) {
    Require(row.fields.size() == t.header.size());
    Require(row.line > line);
    line = row.line;
  }
}

// Written as the exports write it, with the byte order mark in front.
void ReadsBackTheSame(const CsvTable& t) {
  std::string text = "\xEF\xBB\xBF" + CsvLine(t.header);
  for (const CsvRow& row : t.rows) text += CsvLine(row.fields);
  const CsvTable again = ReadCsv(text, "again.csv");
  Require(again.header == t.header);
  Require(again.rows.size() == t.rows.size());
  for (size_t i = 0; i < t.rows.size(); ++i) Require(again.rows[i].fields == t.rows[i].fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CsvTable table;
  try {
    table = ReadCsv(bytes, "week.csv");
  } catch (const CsvError& e) {
    Require(e.message.rfind("week.csv", 0) == 0);
    return 0;
  }
  HoldsTogether(table);
  ReadsBackTheSame(table);
  return 0;
}
