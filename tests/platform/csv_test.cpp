/*
 * Pins down what the CSV reader accepts, how it words each refusal, and that the writer's output
 * reads back unchanged. Two tables of cases drive ReadCsv: one compares the header, the fields and
 * the line of each record, the other the exact text of the CsvError. The remaining tests cover
 * CsvLine, the functions that find and read single records by byte offset, and a large file. Line
 * numbers matter throughout, because blank lines and line ends inside quotes make them differ from
 * record numbers.
 */
#include "platform/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"

namespace {

using Fields = std::vector<std::string>;

// What a record should read as. The line is the one it starts on, counted from 1 with the header
// and skipped lines included.
struct Row {
  int line;
  Fields fields;
};

// A file that must be read, with its expected result. The name only labels the case.
struct ReadCase {
  const char* name;
  std::string bytes;
  Fields header;
  std::vector<Row> rows;
};

class ReadCsvCases : public ::testing::TestWithParam<ReadCase> {};

// A CsvError is not caught here, so a refusal fails the case.
TEST_P(ReadCsvCases, GivesHeaderAndRecords) {
  const ReadCase& c = GetParam();
  CsvTable table = ReadCsv(c.bytes, "week.csv");
  EXPECT_EQ(table.header, c.header);
  // Stops the case when the counts differ, since the loop indexes both lists by the same k.
  ASSERT_EQ(table.rows.size(), c.rows.size());
  for (size_t k = 0; k < c.rows.size(); ++k) {
    EXPECT_EQ(table.rows[k].line, c.rows[k].line) << "row " << k;
    EXPECT_EQ(table.rows[k].fields, c.rows[k].fields) << "row " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadCsvCases,
    ::testing::Values(
        ReadCase{"plain", "Name,Team,HR\nJones,BAL,12\n", {"Name", "Team", "HR"}, {{2, {"Jones", "BAL", "12"}}}},
        ReadCase{
            "crlf and no end on the last line", "a,b\r\n1,2\r\n3,4", {"a", "b"}, {{2, {"1", "2"}}, {3, {"3", "4"}}}},
        ReadCase{"lone cr ends lines", "a,b\r1,2\r3,4\r", {"a", "b"}, {{2, {"1", "2"}}, {3, {"3", "4"}}}},
        ReadCase{"byte order mark skipped",
                 "\xEF\xBB\xBF"
                 "a,b\n1,2\n",
                 {"a", "b"},
                 {{2, {"1", "2"}}}},
        ReadCase{"blank lines skipped anywhere",
                 "\n  \n a , b \n\n1,2\n \t \n3,4\n\n\n",
                 {"a", "b"},
                 {{5, {"1", "2"}}, {7, {"3", "4"}}}},
        ReadCase{"records of empty fields skipped", "a,b,c\n,,\n , ,\n1,,\n", {"a", "b", "c"}, {{4, {"1", "", ""}}}},
        ReadCase{"blanks around unquoted fields cut",
                 "a,b\n  Ken  Griffey Jr. ,\t7 \n",
                 {"a", "b"},
                 {{2, {"Ken  Griffey Jr.", "7"}}}},
        ReadCase{"quoted fields keep commas quotes and blanks",
                 "a,b\n\"Smith, John\",\" say \"\"hi\"\" \"\n",
                 {"a", "b"},
                 {{2, {"Smith, John", " say \"hi\" "}}}},
        ReadCase{"blanks around quotes", "a,b\n  \"x\"  ,\t\"y\" \n", {"a", "b"}, {{2, {"x", "y"}}}},
        ReadCase{"line ends inside quotes kept and counted",
                 "a,b\n\"x\r\ny\",1\n\"p\nq\rr\n\",2\n3,4\n",
                 {"a", "b"},
                 {{2, {"x\r\ny", "1"}}, {4, {"p\nq\rr\n", "2"}}, {8, {"3", "4"}}}},
        ReadCase{"a quoted empty field is a record", "a\n\"\"\n", {"a"}, {{2, {""}}}},
        ReadCase{"short records padded", "a,b,c\n1\n1,2\n", {"a", "b", "c"}, {{2, {"1", "", ""}}, {3, {"1", "2", ""}}}},
        ReadCase{"a last comma gives an empty field", "a,b\n1,\n", {"a", "b"}, {{2, {"1", ""}}}},
        ReadCase{"header only", "a,b\r\n", {"a", "b"}, {}},
        ReadCase{"header names cut", "\" Name \",  Team\t\n", {"Name", "Team"}, {}},
        ReadCase{"quoted field ends the file", "a\n\"x\"", {"a"}, {{2, {"x"}}}},
        ReadCase{"utf8 kept",
                 "Name\nPe\xC3\xB1"
                 "a \xE2\x82\xAC \xF0\x9F\x98\x80\n",
                 {"Name"},
                 {{2,
                   {"Pe\xC3\xB1"
                    "a \xE2\x82\xAC \xF0\x9F\x98\x80"}}}},
        ReadCase{
            "a spreadsheet's separator line skipped", "\nSEP=,\r\na,b\r\nsep=,\r\n", {"a", "b"}, {{4, {"sep=", ""}}}},
        ReadCase{"semicolons in a data field", "Note\nrain; delay\n", {"Note"}, {{2, {"rain; delay"}}}}),
    CASE_NAMES(name, false));

// Gives the message of the refusal, or "(read)" when the file was accepted, so that a file wrongly
// accepted shows up as a plain mismatch of text.
std::string Refusal(const std::string& bytes, const std::string& fileName = "week.csv") {
  try {
    ReadCsv(bytes, fileName);
  } catch (const CsvError& e) {
    return e.message;
  }
  return "(read)";
}

// A file that must be refused, with the whole message expected, file name and line included.
struct BadCase {
  const char* name;
  std::string bytes;
  std::string message;
};

class ReadCsvRefusals : public ::testing::TestWithParam<BadCase> {};

TEST_P(ReadCsvRefusals, SayWhereAndWhy) { EXPECT_EQ(Refusal(GetParam().bytes), GetParam().message); }

// The line is where the trouble lies, which need not be where the record starts or where reading
// stopped: an open quote is reported on the line that opens it, text after a closing quote on the
// line of that quote. Faults of the file as a whole carry no line. Column names count as equal
// without regard to case or outer blanks. The strings with NUL bytes pass their length, since a
// string built from a bare literal would end at the first NUL. The size limit is for a record, so
// a quoted field of nothing but line ends also meets it.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadCsvRefusals,
    ::testing::Values(
        BadCase{"open quote", "a,b\n1,2\n\"x,3\n4,5\n", "week.csv:3: a quoted field is not closed"},
        BadCase{"quote inside an unquoted field", "a,b\n1,x\"y\n",
                "week.csv:2: field 2 has a quote in the middle but does not begin with one"},
        BadCase{"text after a closing quote", "a,b\n\"x\"y,2\n",
                "week.csv:2: field 1 has text after its closing quote"},
        BadCase{"text after a closing quote lines later", "a,b\n1,\"x\r\ny\" z\n",
                "week.csv:3: field 2 has text after its closing quote"},
        BadCase{"more fields than columns", "a,b\n1,2\n\n1,2,3\n",
                "week.csv:4: 3 fields but only 2 columns in the header"},
        BadCase{"more fields than one column", "a\n1,2\n", "week.csv:2: 2 fields but only 1 column in the header"},
        BadCase{"empty", "", "week.csv: the file is empty"},
        BadCase{"blank lines only", " \r\n\t\n\n", "week.csv: the file is empty"},
        BadCase{"byte order mark only", "\xEF\xBB\xBF", "week.csv: the file is empty"},
        BadCase{"empty fields only", ",,\n,\n", "week.csv: the file is empty"},
        BadCase{"header name missing", "a,,c\n", "week.csv:1: column 2 has no name"},
        BadCase{"header name blank in quotes", "a,\"  \"\n", "week.csv:1: column 2 has no name"},
        BadCase{"comma after the last header name", "a,b,\n1,2\n", "week.csv:1: column 3 has no name"},
        BadCase{"header name twice", "\n\nName,HR, name\n", "week.csv:3: the column \"name\" is named twice"},
        BadCase{"semicolons", "Name;Team;HR\nJones;BAL;12\n",
                "week.csv:1: the columns are separated by semicolons, not commas"},
        BadCase{"semicolons and quotes", "\n\"Name\";\"Team\"\n",
                "week.csv:2: the columns are separated by semicolons, not commas"},
        BadCase{"a spreadsheet's semicolon line", "sep=;\nName;HR\n",
                "week.csv:1: the columns are separated by semicolons, not commas"},
        BadCase{"tabs", "Name\tTeam\tHR\r\n", "week.csv:1: the columns are separated by tabs, not commas"},
        BadCase{"nul byte", std::string("a,b\n1,\0\n", 7), "week.csv: not a text file"},
        BadCase{"utf16",
                std::string("\xFF\xFE"
                            "a\0,\0b\0",
                            8),
                "week.csv: not a text file"},
        BadCase{"latin1",
                "a\nPe\xF1"
                "a\n",
                "week.csv:2: the text is not UTF-8"},
        BadCase{"overlong form", "a\n\xC0\xAF\n", "week.csv:2: the text is not UTF-8"},
        BadCase{"surrogate", "a\r\n\r\n\xED\xA0\x80\r\n", "week.csv:3: the text is not UTF-8"},
        BadCase{"beyond the last code point", "a\n\xF4\x90\x80\x80\n", "week.csv:2: the text is not UTF-8"},
        BadCase{"cut short at the end", "a\n\xE2\x82", "week.csv:2: the text is not UTF-8"},
        BadCase{"lone cr lines counted", "a\r1\r\xFF", "week.csv:3: the text is not UTF-8"},
        BadCase{"a line too long to hold", "a,b\n1,2\n" + std::string(kLongestCsvRecord, 'x') + ",3\n",
                "week.csv:3: the line is longer than 1048576 bytes"},
        BadCase{"a quoted field too long to hold", "a\n\"" + std::string(kLongestCsvRecord, '\n') + "\"\n1\n",
                "week.csv:2: the line is longer than 1048576 bytes"},
        BadCase{"a header too long to hold", std::string(kLongestCsvRecord + 1, 'a'),
                "week.csv:1: the line is longer than 1048576 bytes"}),
    CASE_NAMES(name, false));

TEST(ReadCsv, MessagesStayOneLine) {
  // Line ends and escapes of a file name or a column name show as their pictures.
  EXPECT_EQ(Refusal("", "odd\nname.csv"), "odd\u240Aname.csv: the file is empty");
  EXPECT_EQ(Refusal("\"a\r\nb\",\"A\r\nB\"\n"), "week.csv:1: the column \"A\u240D\u240AB\" is named twice");
  // A control character is shown as the code point 0x2400 above it: escape, 0x1B, becomes U+241B
  // and bell, 0x07, becomes U+2407. Printed raw, the two could make a terminal act on the name.
  EXPECT_EQ(Refusal("x,\"\x1b]0;t\x07\",\"\x1b]0;T\x07\"\n"),
            "week.csv:1: the column \"\u241B]0;T\u2407\" is named twice");
  // A header made of one field that merely looks split is a one-column file when quoted with commas.
  EXPECT_EQ(ReadCsv("\"a;b\",c\n", "week.csv").header, (Fields{"a;b", "c"}));
}

TEST(CsvLine, QuotesOnlyWhatNeedsIt) {
  // A blank within a field needs no quotes, and every record ends in CRLF.
  EXPECT_EQ(CsvLine({"Jones", "Red Sox", "12"}), "Jones,Red Sox,12\r\n");
  EXPECT_EQ(CsvLine({"Smith, John", "say \"hi\""}), "\"Smith, John\",\"say \"\"hi\"\"\"\r\n");
  // Either half of a CRLF is enough to need quotes, because the reader takes a lone LF or CR as a
  // line end. The bytes inside are written as they are.
  EXPECT_EQ(CsvLine({"two\nlines", "cr\rlf"}), "\"two\nlines\",\"cr\rlf\"\r\n");
  // Outer blanks are quoted because the reader cuts them from unquoted fields.
  EXPECT_EQ(CsvLine({" lead", "trail\t", "in side"}), "\" lead\",\"trail\t\",in side\r\n");
  EXPECT_EQ(CsvLine({"1", "", ""}), "1,,\r\n");
  // A record of empty fields is written so that it is not read as a blank line.
  EXPECT_EQ(CsvLine({"", ""}), "\"\",\r\n");
  // Without the quotes the line would be blank and the reader would skip the record.
  EXPECT_EQ(CsvLine({""}), "\"\"\r\n");
}

// Takes the fields that are hardest to write through CsvLine and ReadCsv together. All records
// have three fields, as the first one is read as the header and a longer one would be refused.
TEST(CsvLine, ReadsBackUnchanged) {
  const std::vector<Fields> records = {
      {"Name", "Note", "Club"},
      {"Smith, John", "say \"hi\"",
       "Pe\xC3\xB1"
       "a"},
      {" lead", "trail ", "\ttab"},
      {"crlf\r\ninside", "lf\nand\rcr", ""},
      {"", "", ""},
      {"\"", ",", "\"\""},
      {"last", "", "row"},
  };
  std::string file;
  for (const Fields& r : records) file += CsvLine(r);
  CsvTable table = ReadCsv(file, "out.csv");
  EXPECT_EQ(table.header, records[0]);
  ASSERT_EQ(table.rows.size(), records.size() - 1);
  // Row k - 1 belongs to record k, because record 0 became the header.
  for (size_t k = 1; k < records.size(); ++k) EXPECT_EQ(table.rows[k - 1].fields, records[k]) << k;
  // Lines count the line ends inside the fields: the record with three takes lines 4 to 7.
  EXPECT_EQ(table.rows[2].line, 4);
  // The record of empty fields. It has a row and a line of its own because CsvLine quoted its
  // first field.
  EXPECT_EQ(table.rows[3].line, 8);
  EXPECT_EQ(table.rows[5].line, 10);
}

// Each record's start, found without reading the fields, is where ReadCsv
// begins the record, and its fields there are the ones ReadCsv gives.
TEST(CsvRecords, StartWhereReadCsvBeginsThem) {
  const std::vector<Fields> records = {
      {"a", "b"}, {"crlf\r\ninside", "x"}, {"say \"hi\"", "lf\nand\rcr"}, {"\"\"", ","}, {"last", "row"}};
  std::string file;
  for (const Fields& r : records) file += CsvLine(r);
  // Two more records that CsvLine would not write: one ended by a lone CR and one with no line end
  // at all. They account for the two extra starts expected below.
  file += "lone,cr\rno,end";
  std::vector<size_t> starts;
  ASSERT_TRUE(CsvRecordStarts(file, 0, starts));
  ASSERT_EQ(starts.size(), records.size() + 2);
  // Reads one record from its byte offset alone, without the header or the records before it.
  for (size_t k = 0; k < records.size(); ++k) EXPECT_EQ(CsvRecordAt(file, starts[k], "x.csv"), records[k]) << k;
  EXPECT_EQ(CsvRecordAt(file, starts[5], "x.csv"), (Fields{"lone", "cr"}));
  EXPECT_EQ(CsvRecordAt(file, starts[6], "x.csv"), (Fields{"no", "end"}));
  // From a record's start on, and a quoted field never closed.
  std::vector<size_t> from;
  // The offsets found from a later start still count from the beginning of the file, and the start
  // itself is the first of them.
  ASSERT_TRUE(CsvRecordStarts(file, starts[3], from));
  EXPECT_EQ(from, std::vector<size_t>(starts.begin() + 3, starts.end()));
  from.clear();
  // An open quote makes the search for starts return false, whereas reading such a record throws.
  EXPECT_FALSE(CsvRecordStarts("a,b\r\n\"open,c\r\n", 0, from));
  EXPECT_THROW(CsvRecordAt("a,\"open\r\n", 0, "x.csv"), CsvError);
}

// The size of the work follows the size of the file: many records, and one
// field of a megabyte made of doubled quotes and line ends.
TEST(ReadCsv, LargeFile) {
  std::string file = "Name,Team,HR\n";
  const int records = 100000;
  // The comma in each name forces quotes, so every record goes through the quoted path as well as
  // the plain one.
  for (int k = 0; k < records; ++k)
    file += "\"Player " + std::to_string(k) + ", Jr.\",BAL," + std::to_string(k % 60) + "\n";
  std::string big;
  // Even turns add a letter and a line end, odd turns a doubled quote, 125000 of each. That is
  // 625000 bytes as written, still below the limit for one record.
  for (int k = 0; k < 250000; ++k) big += k % 2 ? "\"\"" : "a\r\n";
  file += "\"" + big + "\",NYY,1\n";
  CsvTable table = ReadCsv(file, "big.csv");
  ASSERT_EQ(table.rows.size(), static_cast<size_t>(records) + 1);
  // Record 99999 has 99999 % 60 = 39 in its last field.
  EXPECT_EQ(table.rows[records - 1].fields, (Fields{"Player 99999, Jr.", "BAL", "39"}));
  EXPECT_EQ(table.rows[records].line, records + 2);
  const std::string& field = table.rows[records].fields[0];
  // Each doubled quote is read as one character, so 500000 of the 625000 bytes remain.
  EXPECT_EQ(field.size(), 125000u * 3 + 125000u);
  EXPECT_EQ(field.substr(0, 8), "a\r\n\"a\r\n\"");
}

}  // namespace
