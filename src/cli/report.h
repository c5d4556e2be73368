// A table of the league's figures and the three forms it goes out in: text
// for the terminal, CSV for spreadsheets, and one self-contained HTML page.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // UTF-8, a cell for every column
  std::vector<bool> numeric;                   // right-aligned columns
};

struct Report {
  std::string title;               // the league's name
  std::string subtitle;            // what this is, and of when
  std::vector<std::string> notes;  // lines under the subtitle
  Table table;
  // Text and HTML show one section per value of this column (and leave the
  // column out); CSV keeps the table whole. -1: one section.
  int groupColumn = -1;
  std::string chart;  // an inline SVG for the HTML page
};

// Texts shown as a terminal may show them (platform/visible_text.h).
std::string AsText(const Report& report);
// RFC 4180 with a header row; a text cell that begins with =, +, -, @, a tab
// or a CR has an apostrophe put in front, so that a spreadsheet does not
// take it for a formula (number cells stay as they are).
std::string AsCsv(const Report& report);
// One page: inline CSS, no scripts, nothing fetched; readable on a phone.
std::string AsHtml(const Report& report);

std::string HtmlEscaped(const std::string& text);

// A line for each series over the same points of the x axis, with a legend;
// a series may have no value at some points.
struct ChartSeries {
  std::string name;
  std::vector<std::optional<float>> values;
};
std::string LineChart(const std::string& title, const std::vector<std::string>& xLabels,
                      const std::vector<ChartSeries>& series);
