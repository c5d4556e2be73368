/*
 * Ranks the league's teams from their players' active statistics, shows the result and stores it.
 * ComputeStandings sums the rosters into one TeamTotals per team, CategoryValues turns those sums
 * into figures, and RankCategory orders and scores them; the points won in the eight statistics
 * are then ranked as the ninth category. CalculateStandings drives the run: refusals first, then
 * the computation and its windows, and the writing last, so a refused run stores nothing. Totals
 * and values are indexed by team number from 1 with entry 0 unused, while places are indexed from
 * 0 in ranking order.
 */
#include "stats/standings.h"

#include <ctime>
#include <random>

#include "calendar/numbers.h"
#include "platform/colors.h"
#include "platform/text.h"
#include "stats/standings_history.h"
#include "store/change.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/screen_frame.h"
#include "ui/window.h"

namespace {

struct CategoryRule {
  const char* title;
  bool lowerIsBetter;
};

// Row k - 1 describes category k, so the order must match the cases in CategoryValues. The last
// row has to stay the league standings, because the code treats category kCategories as the
// ranking of summed points. A row left out would give a null title, which std::string cannot take.
constexpr CategoryRule kRules[kCategories] = {
    {"PITCHER'S WINS", false}, {"PITCHER'S SAVES", false}, {"PITCHER'S ERA", true},
    {"PITCHER'S RATIO", true}, {"BATTING AVERAGE", false}, {"HOME RUNS", false},
    {"RUNS BATTED IN", false}, {"STOLEN BASES", false},    {"LEAGUE STANDINGS", false},
};

constexpr int kReportPageLines = 62;
constexpr char kPageBreak = '\xFB';

// Adds one roster row to its team's sums. The position decides which half of the totals grows, so
// a pitcher's row never touches the batting sums.
void Add(TeamTotals& t, const PlayerRecord& row) {
  const StatLine a = Active(row);
  // Empty rows carry position 0 and nothing to add; they count as pitcher rows.
  if (row.Position <= 11) {
    t.wins += a.Wins();
    t.saves += a.Saves();
    t.earnedRuns += a.EarnedRuns();
    t.hitsPlusWalks += a.HitsAllowed() + a.Walks();
    // Innings hold thirds as .1 and .2, so plain addition would be wrong: 10.2 and 5.2 make 16.1,
    // not 15.4.
    t.innings = AddInnings(t.innings, a.Innings());
  } else {
    t.atBats += a.AtBats();
    t.hits += a.Hits();
    // The running total stays within int16_t (RoundedInt16 holds it there), so it is exact as a float.
    t.homeRuns = RoundedInt16(static_cast<float>(t.homeRuns) + a.HomeRuns());
    t.runsBattedIn += a.RunsBattedIn();
    t.stolenBases += a.StolenBases();
  }
}

// The sign turns a count of decimals into a power of ten: 3 places go to RoundTo as -3.
float Rounded(double value, int places) { return static_cast<float>(RoundTo(value, -places)); }

// One window and report line: the team's name, its value and its points.
std::string PlaceLine(const Place& place, const League& league, bool withPoints) {
  std::string line = FieldText(league.TeamNames[place.team], 32) + NumberText(place.value);
  // Brings the points under the "Points" heading, which the window and the report both set 45
  // columns in. A longer line is left uncut.
  if (line.size() < 45) line.resize(45, ' ');
  if (withPoints) line += NumberText(place.points);
  return line;
}

// The number counts from 1. The last category shows no points column, since its values are already
// the point totals.
void ShowCategory(Ui& ui, const Category& c, int number, const League& league) {
  ClearScreen(ui);
  std::vector<std::string> lines = {CenterText(c.title, 49),
                                    number < kCategories ? std::string(45, ' ') + "Points" : ""};
  for (const Place& p : c.places) lines.push_back(PlaceLine(p, league, number < kCategories));
  using namespace color;
  Windows(ui,
          MessageStyle()
              .At(4, 10)
              .WithFrameColors(kYellow, kBlue)
              .WithTextColors(kWhite, kBlue)
              .WithBottomTitleColors(kYellow, kBlue),
          lines, "", " Press Any Key ");
  WaitKey(ui);
}

void ProgressScreen(Ui& ui) {
  ClearScreen(ui);
  DrawBox(ui, 10, 20, 14, 60);
  PrintAt(ui, 11, 21, CenterText("Calculating League Standings", 39));
  PrintAt(ui, 12, 21, CenterText("Please Stand By", 39));
  ShowNow(ui);
}

// The diamond that moves while the rosters are read.
void Progress(Ui& ui, std::minstd_rand& random) {
  // All five cells are printed each time, so the blanks wipe out the previous mark.
  std::string marks(5, ' ');
  marks[std::uniform_int_distribution<int>(0, 4)(random)] = '\x04';
  PrintAt(ui, 13, 38, marks);
}

}  // namespace

// Empty until ComputeStandings has filled the last category.
std::vector<int> Standings::Order() const {
  std::vector<int> order;
  for (const Place& p : categories[kCategories - 1].places) order.push_back(p.team);
  return order;
}

// Handles the eight statistics only; category 9 would come back as zeros, so its values are passed
// to RankCategory directly.
std::vector<float> CategoryValues(const std::vector<TeamTotals>& totals, int category) {
  std::vector<float> values(totals.size(), 0);
  for (size_t t = 1; t < totals.size(); ++t) {
    const TeamTotals& x = totals[t];
    // The innings are divided as the plain value they hold (1000.2 as 1000.2).
    switch (category) {
      case 1: values[t] = Rounded(x.wins, 0); break;
      case 2: values[t] = Rounded(x.saves, 0); break;
      // Earned runs per nine innings: 35 runs in 100 innings give 35 / 100 * 9 = 3.15. A team
      // without innings gets 0 instead of a division by zero.
      case 3: values[t] = x.innings == 0 ? 0 : Rounded(static_cast<float>(x.earnedRuns) / x.innings * 9.0f, 3); break;
      case 4: values[t] = x.innings == 0 ? 0 : Rounded(static_cast<float>(x.hitsPlusWalks) / x.innings, 4); break;
      case 5:
        // Both counts are whole numbers, so without the casts 27 hits in 100 at bats would divide
        // to 0 instead of 0.27.
        values[t] = x.atBats == 0 ? 0 : Rounded(static_cast<float>(x.hits) / static_cast<float>(x.atBats), 5);
        break;
      case 6: values[t] = static_cast<float>(x.homeRuns); break;
      case 7: values[t] = static_cast<float>(x.runsBattedIn); break;
      case 8: values[t] = static_cast<float>(x.stolenBases); break;
    }
  }
  return values;
}

std::vector<Place> RankCategory(const std::vector<float>& values, bool lowerIsBetter) {
  // Entry 0 is not a team, but it must be there: an empty vector would make n negative and the
  // size below enormous.
  const int n = static_cast<int>(values.size()) - 1;
  std::vector<Place> places(static_cast<size_t>(n));
  for (int t = 1; t <= n; ++t) places[static_cast<size_t>(t - 1)] = Place{t, values[static_cast<size_t>(t)], 0};
  auto better = [lowerIsBetter](float a, float b) { return lowerIsBetter ? a < b : a > b; };
  // Neighbours change places only on a strictly better value, so ties keep team order.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = n; j >= i + 1; --j)
      if (better(places[static_cast<size_t>(j - 1)].value, places[static_cast<size_t>(j - 2)].value))
        std::swap(places[static_cast<size_t>(j - 1)], places[static_cast<size_t>(j - 2)]);
  // Places tied on a value share the mean of their place points.
  for (int p = 1; p <= n;) {
    // Here p and last count places from 1, so places[last] is the place after last. The loop ends
    // with last on the final place of the tie, or on p itself when there is none.
    int last = p;
    while (last < n && places[static_cast<size_t>(last)].value == places[static_cast<size_t>(p - 1)].value) ++last;
    double sum = 0;
    for (int q = p; q <= last; ++q) sum += 16 - q;
    // Two teams tied for second and third share (14 + 13) / 2 = 13.5 points each; an untied second
    // place gets 14.
    float points = static_cast<float>(RoundTo(sum / (last - p + 1), -2));
    for (int q = p; q <= last; ++q) places[static_cast<size_t>(q - 1)].points = points;
    p = last + 1;
  }
  return places;
}

Standings ComputeStandings(League& league) {
  Standings s;
  s.totals.assign(static_cast<size_t>(league.TeamCount) + 1, TeamTotals{});
  for (int t = 1; t <= league.TeamCount; ++t)
    for (int row = 1; row <= kReleasedBattersRow; ++row)
      Add(s.totals[static_cast<size_t>(t)], ReadPlayer(league, t, row));
  std::vector<float> totalPoints(s.totals.size(), 0);
  // The statistics must come before the standings, because the ninth pass ranks the points that
  // the first eight have added up.
  for (int k = 1; k <= kCategories; ++k) {
    Category& c = s.categories[static_cast<size_t>(k - 1)];
    c.title = kRules[k - 1].title;
    c.lowerIsBetter = kRules[k - 1].lowerIsBetter;
    c.places = RankCategory(k < kCategories ? CategoryValues(s.totals, k) : totalPoints, c.lowerIsBetter);
    // Places are in ranking order, so the points are credited through p.team and not by position
    // in the list.
    if (k < kCategories)
      for (const Place& p : c.places) totalPoints[static_cast<size_t>(p.team)] += p.points;
  }
  return s;
}

std::vector<std::string> StandingsReport(const Standings& s, const League& league, const std::string& leagueName,
                                         const std::string& commissioner, const std::string& dateLong) {
  std::vector<std::string> report = {CenterText(Trimmed(leagueName), 79),
                                     CenterText("Commissioner : " + Trimmed(commissioner), 79), " ",
                                     CenterText("Standings as of " + dateLong, 79), " "};
  int lines = 8;
  for (int k = 1; k <= kCategories; ++k) {
    const Category& c = s.categories[static_cast<size_t>(k - 1)];
    report.push_back(" ");
    report.push_back(std::string(40, ' ') + c.title);
    lines += 2;
    if (k < kCategories) {
      report.push_back(std::string(8, ' ') + std::string(45, ' ') + "Points");
      ++lines;
    }
    for (const Place& p : c.places) {
      report.push_back(std::string(8, ' ') + PlaceLine(p, league, k < kCategories));
      ++lines;
    }
    // Looks ahead so that the next category's teams are not split between pages. With 10 teams a
    // category takes 13 lines, the count runs 8, 21, 34, 47, 60, and 60 + 10 exceeds 62, so the
    // first break follows the fourth category.
    if (league.TeamCount + lines > kReportPageLines) {
      report.push_back(std::string(1, kPageBreak));  // the newsletter's form feed
      lines = 0;
    }
  }
  return report;
}

bool StatUpdateStopped(League& league) {
  // Only the first two characters tell the state; substr also accepts a shorter or empty text.
  const std::string state = ReadHeader(league).LeagueState.substr(0, 2);
  return state == "03" || state == "02";
}

// True means the box has been shown and the caller must stop; false means nothing was drawn.
bool RefusedWhileUpdateStopped(Ui& ui, League& league, int col, const std::string& lastLine) {
  if (!StatUpdateStopped(league)) return false;
  Refuse(ui, 10, col, {"        Stat Update In Progress ", "   Please Complete Statistical Update ", lastLine},
         topic::kUpdateStopped);
  return true;
}

bool CalculateStandings(Ui& ui, League& league) {
  const ModuleScope scope(ui, "League Standings");
  if (RefusedWhileUpdateStopped(ui, league, 21, " Before Beginning Standings Calculation ")) return false;
  // Standings without a team, or with a roster made up, would be wrong.
  for (int t = 1; t <= league.TeamCount; ++t) {
    if (TeamFileExists(league, t)) continue;
    Refuse(ui, 10, 18,
           {CenterText("The Roster File " + UpperCase(TeamFileName(t)) + " Of", 44),
            CenterText(league.TeamNames[t], 44), CenterText("Is Missing: No Standings Were Calculated", 44)},
           topic::kUpdateStopped);
    return false;
  }
  ProgressScreen(ui);
  // The seed only affects where the mark appears; no figure depends on it.
  std::minstd_rand random(static_cast<unsigned>(std::time(nullptr)));
  for (int t = 1; t <= league.TeamCount; ++t) Progress(ui, random);
  const Standings s = ComputeStandings(league);
  for (int k = 1; k <= kCategories; ++k) ShowCategory(ui, s.categories[static_cast<size_t>(k - 1)], k, league);

  const LeagueHeader header = ReadHeader(league);
  // Opened before the first write and committed after the last, so the report, the places, the
  // standing file and the history belong to one change.
  Change change(league, "League Standings");
  WriteLeagueLines(league, "News.dat",
                   StandingsReport(s, league, header.LeagueName, header.CommissionerName, ui.today.CurrentDateLong));
  std::vector<StandingRecord> order;
  const std::vector<int> teams = s.Order();
  const Category& final = s.categories[kCategories - 1];
  for (size_t p = 0; p < teams.size(); ++p) {
    // Order() walks the same places, so teams[p] and final.places[p] are the same team.
    order.push_back(StandingRecord{static_cast<int16_t>(teams[p]), final.places[p].value});
    // The record is read first so that writing it back changes only the place.
    TeamRecord team = ReadTeam(league, teams[p]);
    // Tied teams still get different places here, the lower team number first: a tie for the lead
    // is stored as 1 and 2.
    team.Place = static_cast<float>(p + 1);
    WriteTeam(league, teams[p], team);
  }
  WriteStandingFile(league, "Standing.tmp", order);
  RecordHistory(league, HistoryOf(s, league, ui.today.CurrentDate, ui.today.CurrentYear));
  change.Commit();
  return true;
}
