#include "cli/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/csv.h"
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

// The rows in sections of the group column's values, in the order met.
std::vector<Section> Sections(const Report& r) {
  std::vector<Section> sections;
  for (const auto& row : r.table.rows) {
    const std::string heading = r.groupColumn >= 0 ? row[static_cast<size_t>(r.groupColumn)] : "";
    if (sections.empty() || sections.back().heading != heading) sections.push_back({heading, {}});
    sections.back().rows.push_back(&row);
  }
  if (sections.empty()) sections.push_back({"", {}});
  return sections;
}

std::vector<size_t> ShownColumns(const Report& r) {
  std::vector<size_t> columns;
  for (size_t c = 0; c < r.table.header.size(); ++c)
    if (static_cast<int>(c) != r.groupColumn) columns.push_back(c);
  return columns;
}

bool Numeric(const Table& t, size_t c) { return c < t.numeric.size() && t.numeric[c]; }

const char* const kStyle =
    "body{font-family:system-ui,-apple-system,'Segoe UI',Roboto,sans-serif;margin:0 auto;padding:1rem;"
    "max-width:72rem;color:#1b1f24;background:#fff;line-height:1.4}"
    "h1{font-size:1.5rem;margin:0 0 .25rem}h2{font-size:1.15rem;margin:1.5rem 0 .5rem}"
    "p{margin:.25rem 0;color:#444}.scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}"
    "table{border-collapse:collapse;font-size:.9rem;min-width:100%}"
    "th,td{padding:.3rem .55rem;border-bottom:1px solid #d8dde3;white-space:nowrap;text-align:left}"
    "th{background:#eef2f6;position:sticky;top:0}td.n,th.n{text-align:right;font-variant-numeric:tabular-nums}"
    "tbody tr:nth-child(even){background:#f8fafc}figure{margin:1rem 0}svg{width:100%;height:auto;max-width:48rem}"
    "@media (max-width:40rem){body{padding:.5rem}table{font-size:.8rem}th,td{padding:.25rem .35rem}}";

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
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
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
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out += text + "\n";
    };
    line(r.table.header);
    if (s.rows.empty()) out += "(none)\n";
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

std::string AsHtml(const Report& r) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
      HtmlEscaped(r.title + " - " + r.subtitle) + "</title>\n<style>" + kStyle +
      "</style>\n</head>\n<body>\n<header>\n<h1>" + HtmlEscaped(r.title) + "</h1>\n<p>" + HtmlEscaped(r.subtitle) +
      "</p>\n";
  for (const std::string& note : r.notes) out += "<p>" + HtmlEscaped(note) + "</p>\n";
  out += "</header>\n<main>\n";
  if (!r.chart.empty()) out += "<figure>\n" + r.chart + "</figure>\n";
  const std::vector<size_t> columns = ShownColumns(r);
  for (const Section& s : Sections(r)) {
    out += "<section>\n";
    if (!s.heading.empty()) out += "<h2>" + HtmlEscaped(s.heading) + "</h2>\n";
    out += "<div class=\"scroll\">\n<table>\n<thead><tr>";
    for (size_t c : columns)
      out += std::string(Numeric(r.table, c) ? "<th class=\"n\">" : "<th>") + HtmlEscaped(r.table.header[c]) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (const auto* row : s.rows) {
      out += "<tr>";
      for (size_t c : columns)
        out += std::string(Numeric(r.table, c) ? "<td class=\"n\">" : "<td>") + HtmlEscaped((*row)[c]) + "</td>";
      out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n</div>\n</section>\n";
  }
  out += "</main>\n</body>\n</html>\n";
  return out;
}

std::string LineChart(const std::string& title, const std::vector<std::string>& xLabels,
                      const std::vector<ChartSeries>& series) {
  constexpr double kWidth = 720, kLeft = 48, kRight = 28, kTop = 32, kPlotHeight = 260;
  const double legendTop = kTop + kPlotHeight + 44;
  const size_t legendRows = (series.size() + 2) / 3;
  const double height = legendTop + 20.0 * static_cast<double>(legendRows) + 8;
  double low = 0, high = 1;
  bool any = false;
  for (const ChartSeries& s : series)
    for (const auto& v : s.values)
      if (v) {
        low = any ? std::min(low, static_cast<double>(*v)) : *v;
        high = any ? std::max(high, static_cast<double>(*v)) : *v;
        any = true;
      }
  // A grid of round steps around the values, at most six of them.
  double step = 1;
  for (double candidate : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
    step = candidate;
    if (std::ceil(high / step) - std::floor(low / step) <= 6) break;
  }
  low = std::floor(low / step) * step;
  high = std::max(low + step, std::ceil(high / step) * step);
  const int gridLines = static_cast<int>(std::lround((high - low) / step));
  const double plotWidth = kWidth - kLeft - kRight;
  auto x = [&](size_t i) {
    return xLabels.size() <= 1 ? kLeft + plotWidth / 2
                               : kLeft + plotWidth * static_cast<double>(i) / static_cast<double>(xLabels.size() - 1);
  };
  auto y = [&](double v) { return kTop + kPlotHeight * (high - v) / (high - low); };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Fixed(kWidth, 0) + " " +
                    Fixed(height, 0) + "\" role=\"img\" aria-label=\"" + HtmlEscaped(title) +
                    "\" font-family=\"system-ui,sans-serif\" font-size=\"12\">\n";
  svg += "<title>" + HtmlEscaped(title) + "</title>\n";
  svg += "<text x=\"" + Fixed(kLeft, 0) + "\" y=\"20\" font-size=\"14\" font-weight=\"bold\">" + HtmlEscaped(title) +
         "</text>\n";
  for (int line = 0; line <= gridLines; ++line) {
    const double v = low + step * line;
    svg += "<line x1=\"" + Fixed(kLeft, 1) + "\" x2=\"" + Fixed(kWidth - kRight, 1) + "\" y1=\"" + Fixed(y(v), 1) +
           "\" y2=\"" + Fixed(y(v), 1) + "\" stroke=\"#d8dde3\"/>\n";
    svg += "<text x=\"" + Fixed(kLeft - 6, 1) + "\" y=\"" + Fixed(y(v) + 4, 1) +
           "\" text-anchor=\"end\" fill=\"#444\">" + Fixed(v, 0) + "</text>\n";
  }
  const size_t labelEvery = std::max<size_t>(1, (xLabels.size() + 7) / 8);
  for (size_t i = 0; i < xLabels.size(); ++i)
    if (i % labelEvery == 0 || i + 1 == xLabels.size())
      svg += "<text x=\"" + Fixed(x(i), 1) + "\" y=\"" + Fixed(kTop + kPlotHeight + 18, 1) +
             "\" text-anchor=\"middle\" fill=\"#444\">" + HtmlEscaped(xLabels[i]) + "</text>\n";
  for (size_t k = 0; k < series.size(); ++k) {
    const std::string color = kColors[k % (sizeof kColors / sizeof kColors[0])];
    std::string points;
    for (size_t i = 0; i < series[k].values.size() && i < xLabels.size(); ++i)
      if (series[k].values[i])
        points += (points.empty() ? "" : " ") + Fixed(x(i), 1) + "," + Fixed(y(*series[k].values[i]), 1);
    if (points.find(' ') != std::string::npos)
      svg += "<polyline fill=\"none\" stroke=\"" + color + "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    for (size_t i = 0; i < series[k].values.size() && i < xLabels.size(); ++i)
      if (series[k].values[i])
        svg += "<circle cx=\"" + Fixed(x(i), 1) + "\" cy=\"" + Fixed(y(*series[k].values[i]), 1) +
               "\" r=\"3\" fill=\"" + color + "\"><title>" +
               HtmlEscaped(series[k].name + ", " + xLabels[i] + ": " + Fixed(*series[k].values[i], 1)) +
               "</title></circle>\n";
    const double lx = kLeft + 220.0 * static_cast<double>(k % 3), ly = legendTop + 20.0 * static_cast<double>(k / 3);
    svg += "<rect x=\"" + Fixed(lx, 1) + "\" y=\"" + Fixed(ly - 10, 1) + "\" width=\"14\" height=\"4\" fill=\"" +
           color + "\"/>\n<text x=\"" + Fixed(lx + 20, 1) + "\" y=\"" + Fixed(ly - 4, 1) + "\">" +
           HtmlEscaped(series[k].name) + "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}
