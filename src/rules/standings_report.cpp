/*
 * Lays the standings out as lines of text, category by category, with a running line count
 * deciding where a page break goes.
 */
#include "rules/standings_report.h"

#include "platform/printed_page.h"
#include "platform/text.h"
#include "values/numbers.h"

std::string PlaceLine(const Place& place, const League& league, bool withPoints) {
  std::string line = FieldText(league.TeamNames[place.team], 32) + NumberText(place.value);
  // Pads but never cuts: a longer name and value push the points to the right.
  if (line.size() < 45) line.resize(45, ' ');
  if (withPoints) line += NumberText(place.points);
  return line;
}

std::vector<std::string> StandingsReport(const Standings& s, const League& league, const std::string& leagueName,
                                         const std::string& commissioner, const std::string& dateLong) {
  std::vector<std::string> report = {CenterText(Trimmed(leagueName), 79),
                                     CenterText("Commissioner : " + Trimmed(commissioner), 79), " ",
                                     CenterText("Standings as of " + dateLong, 79), " "};
  PageCount page(kPageLines, 8);
  for (const Category& c : s.categories) {
    // The league standings carry no rule, so they get neither heading nor points column; their
    // value is already the total.
    const bool scored = c.rule != nullptr;
    report.push_back(" ");
    report.push_back(std::string(40, ' ') + c.title);
    page.Add(2);
    if (scored) {
      // The 8 blanks match the indent of the place lines and the 45 their padding, which puts the
      // heading over the points.
      report.push_back(std::string(8, ' ') + std::string(45, ' ') + "Points");
      page.Add();
    }
    for (const Place& p : c.places) {
      report.push_back(std::string(8, ' ') + PlaceLine(p, league, scored));
      page.Add();
    }
    // The next category begins a new page when this one has room for fewer
    // lines than there are teams.
    if (page.Room() < league.TeamCount) {
      report.push_back(std::string(1, kReportPageBreak));
      page.NewPage();
    }
  }
  return report;
}
