#include "cli/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/csv.h"
#include "platform/text.h"
#include "platform/visible_text.h"

namespace {

// Characters, not bytes, of a UTF-8 text.
size_t Width(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Padded(const std::string& text, size_t width, bool right) {
  const std::string blanks(width > Width(text) ? width - Width(text) : 0, ' ');
  return right ? blanks + text : text + blanks;
}

struct Section {
  std::string heading;
  std::vector<const std::vector<std::string>*> rows;
};

// The rows in sections: the report's own, each with its count of rows in
// turn, then one for each value of the group column in the rows left, in
// the order met.
std::vector<Section> Sections(const Report& r) {
  std::vector<Section> sections;
  size_t next = 0;
  for (const Report::Part& part : r.parts) {
    sections.push_back({part.heading, {}});
    for (size_t i = 0; i < part.rows && next < r.table.rows.size(); ++i)
      sections.back().rows.push_back(&r.table.rows[next++]);
  }
  const size_t own = sections.size();
  for (; next < r.table.rows.size(); ++next) {
    const auto& row = r.table.rows[next];
    const std::string heading = r.groupColumn >= 0 ? row[static_cast<size_t>(r.groupColumn)] : "";
    if (sections.size() == own || sections.back().heading != heading) sections.push_back({heading, {}});
    sections.back().rows.push_back(&row);
  }
  if (sections.empty()) sections.push_back({"", {}});
  return sections;
}

bool Holds(const std::vector<int>& columns, size_t c) {
  return std::find(columns.begin(), columns.end(), static_cast<int>(c)) != columns.end();
}

bool IsDetail(const Table& t, size_t c) {
  return std::any_of(t.details.begin(), t.details.end(),
                     [&](const Table::Detail& d) { return d.column == static_cast<int>(c); });
}

// The columns a section shows: all but the group column (and, on the page,
// the details shown under other columns and the columns left off it).
std::vector<size_t> ShownColumns(const Report& r, bool page = false) {
  std::vector<size_t> columns;
  for (size_t c = 0; c < r.table.header.size(); ++c) {
    if (static_cast<int>(c) == r.groupColumn) continue;
    if (page && (IsDetail(r.table, c) || Holds(r.table.offPage, c))) continue;
    columns.push_back(c);
  }
  return columns;
}

bool Numeric(const Table& t, size_t c) { return c < t.numeric.size() && t.numeric[c]; }

// Numbers never wrap; texts wrap where a table would not fit otherwise, so
// that every column shows on a desktop. On a phone a table too wide even so
// scrolls sideways in its own box, with a shade at the right edge while
// there is more to see, its key column kept in view (PageStyle). Rows are
// striped with a see-through colour so that the shade shows through them.
const char* const kStyle =
    "body{font-family:system-ui,-apple-system,'Segoe UI',Roboto,sans-serif;margin:0 auto;padding:1rem;"
    "max-width:72rem;color:#1b1f24;background:#fff;line-height:1.4}"
    "h1{font-size:1.5rem;margin:0 0 .25rem}h2{font-size:1.15rem;margin:1.5rem 0 .5rem}"
    "p{margin:.25rem 0;color:#444}p.empty{margin:.5rem 0;font-style:italic}"
    ".scroll{overflow-x:auto;background:linear-gradient(to right,rgba(255,255,255,0),#fff 70%) 100% 0/2rem 100% "
    "no-repeat local,radial-gradient(farthest-side at 100% 50%,rgba(0,0,0,.2),rgba(0,0,0,0)) 100% 0/.8rem 100% "
    "no-repeat scroll}"
    "table{border-collapse:collapse;font-size:.9rem}"
    "th,td{padding:.3em .45em;border-bottom:1px solid #d8dde3;text-align:left;vertical-align:baseline}"
    "th{background:rgba(17,60,102,.07);font-weight:600}tbody tr:nth-child(even){background:rgba(15,60,110,.025)}"
    ".detail{display:block;font-size:.85em;color:#555}th .detail{font-weight:normal}"
    ".n{text-align:right;font-variant-numeric:tabular-nums}td.n{white-space:nowrap}"
    "figure{margin:1rem 0}figcaption{font-weight:600;margin-bottom:.25rem}"
    "svg{display:block;width:100%;height:auto;max-width:48rem}"
    ".legend{list-style:none;margin:.5rem 0 0;padding:0;display:grid;"
    "grid-template-columns:repeat(auto-fill,minmax(16rem,1fr));gap:.1rem 1rem;font-size:.9rem}"
    ".legend span{display:inline-block;width:1.1rem;height:.3rem;margin-right:.45rem;vertical-align:middle}"
    "@media (max-width:75rem){table{font-size:.85rem}}"
    "@media (max-width:40rem){body{padding:.5rem}table{font-size:.8rem}th,td{padding:.25em .4em}"
    "svg text{font-size:22px}.legend{font-size:.8rem}}";

// The rules of the report's own columns, by their place among the shown
// ones (from 1): the key stays at the left edge of its scrolling box, on
// an opaque ground, wrapped on a phone to a width that leaves room for the
// rest; a ruled column has a line before it. The numbers of a table of
// many columns take no more room than they need, so that what room there
// is goes to the texts (a table of few keeps its natural width).
std::string PageStyle(const std::vector<size_t>& keys, const std::vector<size_t>& ruled, size_t columns) {
  auto cells = [](size_t position) { return ".scroll tr>:nth-child(" + std::to_string(position) + ")"; };
  std::string style = columns > 6 ? ".scroll .n{width:1%}" : "";
  if (!ruled.empty()) {
    for (size_t i = 0; i < ruled.size(); ++i) style += (i ? "," : "") + cells(ruled[i]);
    style += "{border-left:1px solid #d8dde3}";
  }
  for (size_t key : keys) {
    const std::string k = cells(key);
    style += k + "{position:sticky;left:0;z-index:1;background:#fff}.scroll th:nth-child(" + std::to_string(key) +
             "){background:#eef1f4}.scroll tbody tr:nth-child(even)>:nth-child(" + std::to_string(key) +
             "){background:#f9fafb}@media (max-width:40rem){" + k +
             "{min-width:10.5em;box-shadow:inset -1px 0 #b8c2cc}" + k +
             "::after{content:'';position:absolute;top:0;bottom:0;left:100%;width:.4rem;"
             "background:linear-gradient(to right,rgba(0,0,0,.12),rgba(0,0,0,0))}}";
  }
  return style;
}

const char* const kColors[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f",
                               "#bcbd22", "#17becf", "#393b79", "#637939", "#8c6d31", "#843c39", "#7b4173"};

std::string Fixed(double v, int places) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", places, v);
  return text;
}

}  // namespace

std::string HtmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

namespace {

// Every text of the report as a terminal may show it: league texts and
// history lines can hold anything.
Report ForTerminal(const Report& report) {
  Report r = report;
  r.title = Visible(r.title);
  r.subtitle = Visible(r.subtitle);
  for (std::string& note : r.notes) note = Visible(note);
  for (std::string& name : r.table.header) name = Visible(name);
  for (auto& row : r.table.rows)
    for (std::string& cell : row) cell = Visible(cell);
  return r;
}

// A text cell that a spreadsheet would take for a formula is kept as text.
std::string SpreadsheetText(const std::string& cell) {
  return !cell.empty() && std::string("=+-@\t\r").find(cell[0]) != std::string::npos ? "'" + cell : cell;
}

}  // namespace

std::string AsText(const Report& report) {
  const Report r = ForTerminal(report);
  std::string out = r.title + "\n" + r.subtitle + "\n";
  for (const std::string& note : r.notes) out += note + "\n";
  const std::vector<size_t> columns = ShownColumns(r);
  std::vector<size_t> widths(r.table.header.size(), 0);
  for (size_t c : columns) {
    widths[c] = Width(r.table.header[c]);
    for (const auto& row : r.table.rows) widths[c] = std::max(widths[c], Width(row[c]));
  }
  for (const Section& s : Sections(r)) {
    out += "\n";
    if (!s.heading.empty()) out += s.heading + "\n";
    auto line = [&](const std::vector<std::string>& cells) {
      std::string text;
      for (size_t i = 0; i < columns.size(); ++i) {
        const size_t c = columns[i];
        text += (i ? "  " : "") + Padded(cells[c], widths[c], Numeric(r.table, c));
      }
      out += Trimmed(text) + "\n";
    };
    if (s.rows.empty()) {
      out += r.empty + "\n";
      continue;
    }
    line(r.table.header);
    for (const auto* row : s.rows) line(*row);
  }
  return out;
}

std::string AsCsv(const Report& r) {
  std::string out = CsvLine(r.table.header);
  for (const auto& row : r.table.rows) {
    std::vector<std::string> cells = row;
    for (size_t c = 0; c < cells.size(); ++c)
      if (!Numeric(r.table, c)) cells[c] = SpreadsheetText(cells[c]);
    out += CsvLine(cells);
  }
  return out;
}

namespace {

// The page's head and the report's title, subtitle and notes.
std::string PageTop(const Report& r, const std::string& pageStyle) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
      HtmlEscaped(r.title + " - " + r.subtitle) + "</title>\n<style>" + kStyle + pageStyle +
      "</style>\n</head>\n<body>\n<header>\n<h1>" + HtmlEscaped(r.title) + "</h1>\n<p>" + HtmlEscaped(r.subtitle) +
      "</p>\n";
  for (const std::string& note : r.notes) out += "<p>" + HtmlEscaped(note) + "</p>\n";
  return out + "</header>\n";
}

// A cell of the page's table, the details of its column under its text.
std::string PageCell(const Table& t, const char* tag, size_t c, const std::vector<std::string>& cells) {
  std::string details;
  for (const Table::Detail& d : t.details)
    if (d.under == static_cast<int>(c))
      details += "<span class=\"detail\">" + HtmlEscaped(cells[static_cast<size_t>(d.column)]) + "</span>";
  return std::string("<") + tag + (Numeric(t, c) ? " class=\"n\">" : ">") + HtmlEscaped(cells[c]) + details + "</" +
         tag + ">";
}

// The group of columns kept apart that holds column `c`, or -1.
int GroupOf(const Table& t, size_t c) {
  for (size_t g = 0; g < t.apart.size(); ++g)
    if (Holds(t.apart[g], c)) return static_cast<int>(g);
  return -1;
}

// The group a row fills: the first with a cell that is not empty (the
// first when it fills none).
size_t GroupOfRow(const Table& t, const std::vector<std::string>& row) {
  for (size_t g = 0; g < t.apart.size(); ++g)
    for (int c : t.apart[g])
      if (!row[static_cast<size_t>(c)].empty()) return g;
  return 0;
}

// The columns of each table a section's rows go in: one of every shown
// column, or one for each group kept apart, without the other groups'.
std::vector<std::vector<size_t>> PageTables(const Table& t, const std::vector<size_t>& shown) {
  if (t.apart.empty()) return {shown};
  std::vector<std::vector<size_t>> tables(t.apart.size());
  for (size_t g = 0; g < tables.size(); ++g)
    for (size_t c : shown)
      if (GroupOf(t, c) < 0 || GroupOf(t, c) == static_cast<int>(g)) tables[g].push_back(c);
  return tables;
}

std::string PageTable(const Table& t, const std::vector<const std::vector<std::string>*>& rows,
                      const std::vector<size_t>& columns) {
  std::string out = "<div class=\"scroll\">\n<table>\n<thead><tr>";
  for (size_t c : columns) out += PageCell(t, "th", c, t.header);
  out += "</tr></thead>\n<tbody>\n";
  for (const auto* row : rows) {
    out += "<tr>";
    for (size_t c : columns) out += PageCell(t, "td", c, *row);
    out += "</tr>\n";
  }
  return out + "</tbody>\n</table>\n</div>\n";
}

std::string PageSection(const Report& r, const Section& s, const std::vector<std::vector<size_t>>& tables) {
  std::string out = "<section>\n";
  if (!s.heading.empty()) out += "<h2>" + HtmlEscaped(s.heading) + "</h2>\n";
  if (s.rows.empty()) return out + "<p class=\"empty\">" + HtmlEscaped(r.empty) + "</p>\n</section>\n";
  for (size_t g = 0; g < tables.size(); ++g) {
    std::vector<const std::vector<std::string>*> rows;
    for (const auto* row : s.rows)
      if (tables.size() == 1 || GroupOfRow(r.table, *row) == g) rows.push_back(row);
    if (!rows.empty()) out += PageTable(r.table, rows, tables[g]);
  }
  return out + "</section>\n";
}

// The places (from 1) that `wanted` columns take in the tables, each once:
// the tables of groups kept apart share the page's style.
std::vector<size_t> Places(const std::vector<std::vector<size_t>>& tables, const std::vector<int>& wanted) {
  std::vector<size_t> places;
  for (const std::vector<size_t>& columns : tables)
    for (int column : wanted) {
      const auto at = std::find(columns.begin(), columns.end(), static_cast<size_t>(column));
      if (column < 0 || at == columns.end()) continue;
      const size_t place = static_cast<size_t>(at - columns.begin()) + 1;
      if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
    }
  return places;
}

}  // namespace

std::string AsHtml(const Report& r) {
  const std::vector<std::vector<size_t>> tables = PageTables(r.table, ShownColumns(r, true));
  size_t widest = 0;
  for (const std::vector<size_t>& columns : tables) widest = std::max(widest, columns.size());
  std::string style = PageStyle(Places(tables, {r.table.key}), Places(tables, r.table.ruled), widest);
  if (tables.size() > 1) style += ".scroll+.scroll{margin-top:1rem}";  // a section's tables one under another
  std::string out = PageTop(r, style) + "<main>\n";
  if (!r.chart.empty()) out += "<figure>\n" + r.chart + "</figure>\n";
  for (const Section& s : Sections(r)) out += PageSection(r, s, tables);
  return out + "</main>\n</body>\n</html>\n";
}

namespace {

// Which points of the x axis are labelled: at most about eight, evenly,
// the last always, and none closer before it than the others are apart.
std::vector<bool> LabelledPoints(size_t count) {
  const size_t every = std::max<size_t>(1, (count + 7) / 8);
  std::vector<bool> labelled(count, false);
  for (size_t i = 0; i < count; ++i) labelled[i] = i + 1 == count || (i % every == 0 && count - 1 - i >= every);
  return labelled;
}

constexpr double kWidth = 720, kLeft = 48, kRight = 28, kTop = 16, kPlotHeight = 300;
constexpr double kHeight = kTop + kPlotHeight + 32;

// Where the chart puts a point: the x axis's points evenly across, the
// values on a grid of round steps around them, at most six of them.
struct ChartScale {
  double low = 0, high = 1, step = 1;
  size_t points = 0;

  int GridLines() const { return static_cast<int>(std::lround((high - low) / step)); }
  double X(size_t i) const {
    const double plotWidth = kWidth - kLeft - kRight;
    return points <= 1 ? kLeft + plotWidth / 2
                       : kLeft + plotWidth * static_cast<double>(i) / static_cast<double>(points - 1);
  }
  double Y(double v) const { return kTop + kPlotHeight * (high - v) / (high - low); }
};

ChartScale ScaleOf(const std::vector<ChartSeries>& series, size_t points) {
  ChartScale scale;
  scale.points = points;
  double low = 0, high = 1;
  bool any = false;
  for (const ChartSeries& s : series)
    for (const auto& v : s.values)
      if (v) {
        low = any ? std::min(low, static_cast<double>(*v)) : *v;
        high = any ? std::max(high, static_cast<double>(*v)) : *v;
        any = true;
      }
  for (double candidate : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
    scale.step = candidate;
    if (std::ceil(high / scale.step) - std::floor(low / scale.step) <= 6) break;
  }
  scale.low = std::floor(low / scale.step) * scale.step;
  scale.high = std::max(scale.low + scale.step, std::ceil(high / scale.step) * scale.step);
  return scale;
}

std::string Color(size_t k) { return kColors[k % (sizeof kColors / sizeof kColors[0])]; }

// The grid's lines, each with its value at the left.
std::string Grid(const ChartScale& scale) {
  std::string svg;
  for (int line = 0; line <= scale.GridLines(); ++line) {
    const double v = scale.low + scale.step * line;
    svg += "<line x1=\"" + Fixed(kLeft, 1) + "\" x2=\"" + Fixed(kWidth - kRight, 1) + "\" y1=\"" +
           Fixed(scale.Y(v), 1) + "\" y2=\"" + Fixed(scale.Y(v), 1) + "\" stroke=\"#d8dde3\"/>\n";
    svg += "<text x=\"" + Fixed(kLeft - 6, 1) + "\" y=\"" + Fixed(scale.Y(v) + 4, 1) +
           "\" text-anchor=\"end\" fill=\"#444\">" + Fixed(v, 0) + "</text>\n";
  }
  return svg;
}

std::string XLabels(const ChartScale& scale, const std::vector<std::string>& xLabels) {
  std::string svg;
  const std::vector<bool> labelled = LabelledPoints(xLabels.size());
  for (size_t i = 0; i < xLabels.size(); ++i)
    if (labelled[i])
      svg += "<text x=\"" + Fixed(scale.X(i), 1) + "\" y=\"" + Fixed(kTop + kPlotHeight + 24, 1) +
             "\" text-anchor=\"middle\" fill=\"#444\">" + HtmlEscaped(xLabels[i]) + "</text>\n";
  return svg;
}

// A series' line through its values, and a dot at each that names it.
std::string SeriesLine(const ChartScale& scale, const std::vector<std::string>& xLabels, const ChartSeries& series,
                       const std::string& color) {
  const size_t points = std::min(series.values.size(), xLabels.size());
  std::string line;
  for (size_t i = 0; i < points; ++i)
    if (series.values[i])
      line += (line.empty() ? "" : " ") + Fixed(scale.X(i), 1) + "," + Fixed(scale.Y(*series.values[i]), 1);
  std::string svg;
  if (line.find(' ') != std::string::npos)
    svg += "<polyline fill=\"none\" stroke=\"" + color + "\" stroke-width=\"2\" points=\"" + line + "\"/>\n";
  for (size_t i = 0; i < points; ++i)
    if (series.values[i])
      svg += "<circle cx=\"" + Fixed(scale.X(i), 1) + "\" cy=\"" + Fixed(scale.Y(*series.values[i]), 1) +
             "\" r=\"3\" fill=\"" + color + "\"><title>" +
             HtmlEscaped(series.name + ", " + xLabels[i] + ": " + Fixed(*series.values[i], 1)) + "</title></circle>\n";
  return svg;
}

}  // namespace

std::string LineChart(const std::string& title, const std::vector<std::string>& xLabels,
                      const std::vector<ChartSeries>& series) {
  const ChartScale scale = ScaleOf(series, xLabels.size());
  std::string svg = "<figcaption>" + HtmlEscaped(title) + "</figcaption>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Fixed(kWidth, 0) + " " + Fixed(kHeight, 0) +
         "\" role=\"img\" aria-label=\"" + HtmlEscaped(title) +
         "\" font-family=\"system-ui,sans-serif\" font-size=\"12\">\n";
  svg += "<title>" + HtmlEscaped(title) + "</title>\n";
  svg += Grid(scale) + XLabels(scale, xLabels);
  for (size_t k = 0; k < series.size(); ++k) svg += SeriesLine(scale, xLabels, series[k], Color(k));
  svg += "</svg>\n<ul class=\"legend\">\n";
  for (size_t k = 0; k < series.size(); ++k)
    svg += "<li><span style=\"background:" + Color(k) + "\"></span>" + HtmlEscaped(series[k].name) + "</li>\n";
  svg += "</ul>\n";
  return svg;
}
