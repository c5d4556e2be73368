// Comma-separated files as RFC 4180 describes them, in UTF-8: the weekly
// totals read from spreadsheets, the exports and the standings history.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct CsvRow {
  std::vector<std::string> fields;  // as many as the header has columns
  int line;                         // the 1-based line of the file where the record starts
};

struct CsvTable {
  std::vector<std::string> header;  // the column names, blanks cut
  std::vector<CsvRow> rows;
};

// Why a file could not be read: one line for the user, naming the file and,
// where there is one, the line ("week.csv:12: a quoted field is not closed").
struct CsvError {
  std::string message;
};

// The longest record read (a line, or the lines a quoted field spans): a
// table of statistics has lines of a few hundred bytes, and a record longer
// than this is refused before it is held.
constexpr size_t kLongestCsvRecord = size_t{1} << 20;

// The records of a file's bytes; the first record is the header. Blank lines
// and records of nothing but empty fields are skipped; a record shorter than
// the header is padded with empty fields. Unquoted fields lose their outer
// blanks; quoted ones are kept exactly, line ends and all. Throws CsvError.
CsvTable ReadCsv(const std::string& bytes, const std::string& fileName);

// The same a record at a time, for files too large to hold as a table:
// `header` is called once, then `row` for each record.
void ReadCsvRows(const std::string& bytes, const std::string& fileName,
                 const std::function<void(const std::vector<std::string>&)>& header,
                 const std::function<void(const CsvRow&)>& row);

// Where each record of `text` begins from `from` on (a record is a line, or
// the lines a quoted field spans; blank lines are records too), without
// reading the fields: the way to the last records of a long file. False
// when a quoted field is not closed.
bool CsvRecordStarts(std::string_view text, size_t from, std::vector<size_t>& starts);

// The fields of the one record that begins at `offset`, as ReadCsv reads
// them (a blank line gives one empty field). Throws CsvError.
std::vector<std::string> CsvRecordAt(const std::string& bytes, size_t offset, const std::string& fileName);

// One record ending in CR LF. A field is quoted only when it must be for
// ReadCsv to give it back unchanged.
std::string CsvLine(const std::vector<std::string>& fields);
