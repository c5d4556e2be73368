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
  // The column that names a row (the team, the player): the HTML page keeps
  // it in view while a table too wide for the screen scrolls. -1: none.
  int key = -1;
  // Columns the HTML page shows in the cell of another, under its text,
  // rather than as columns of their own: the team's owner under the team,
  // a category's points under its value.
  struct Detail {
    int column, under;
  };
  std::vector<Detail> details;
  // Columns the HTML page leaves out, as what the page shows already says
  // them (the season of a day under the day's heading).
  std::vector<int> offPage;
  // Columns the page draws a line before, to set groups apart (each
  // category's value and points).
  std::vector<int> ruled;
  // Groups of columns that no row fills two of (the pitchers' statistics
  // and the batters'): the page shows a section's rows in a table for each
  // group, without the other groups' columns, a row in the table of the
  // group it fills. None: one table of every column.
  std::vector<std::vector<int>> apart;
};

struct Report {
  std::string title;               // the league's name
  std::string subtitle;            // what this is, and of when
  std::vector<std::string> notes;  // lines under the subtitle
  Table table;
  // Text and HTML show one section per value of this column (and leave the
  // column out); CSV keeps the table whole. -1: one section.
  int groupColumn = -1;
  // Sections of the report's own, shown even without a row (every team of
  // the rosters): each holds the next `rows` rows of the table, in turn;
  // the rows after them go by the group column.
  struct Part {
    std::string heading;
    size_t rows = 0;
  };
  std::vector<Part> parts;
  // What a section without a row says in place of its table.
  std::string empty = "(none)";
  std::string chart;  // the HTML page's chart (LineChart)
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

// A line for each series over the same points of the x axis, as the inside
// of a <figure>: its caption, an inline SVG and the legend, in the series'
// order; a series may have no value at some points.
struct ChartSeries {
  std::string name;
  std::vector<std::optional<float>> values;
};
std::string LineChart(const std::string& title, const std::vector<std::string>& xLabels,
                      const std::vector<ChartSeries>& series);
