#include "cli/exports.h"

#include <gtest/gtest.h>

#include "platform/csv.h"
#include "platform/visible_text.h"
#include "rules/scoring.h"
#include "rules/standings_history.h"
#include "rules/standings_ranking.h"
#include "store/change.h"
#include "values/date_text.h"
#include "values/numbers.h"
#include "verb_fixture.h"

namespace {

// Three teams with a pitcher and a batter each; team B's name needs escaping.
struct ExportRun : VerbRun {
  ExportRun() : VerbRun(3) {
    Rename(2, "Sox & <Co>");
    // Wins and hits differ from team to team, so those two categories have a clear order, while
    // the pitchers' other figures are equal and give ties. The tests below count on both: team B
    // leads in wins with 9 and in average with 75 hits in 200 at-bats.
    const float wins[] = {7, 9, 5}, hits[] = {60, 75, 70};
    for (int t = 1; t <= 3; ++t) {
      // Teams count from 1 and the arrays from 0, hence t - 1. The pitcher's list starts with
      // wins, and its last four figures are innings, hits allowed, earned runs and walks; the
      // batter's starts with at-bats and hits. Changing a figure here changes the worked values in
      // several tests.
      Rostered(t, 1, "Arm " + std::to_string(t), 1, 9, {wins[t - 1], 1, 80.2f, 70, 30, 25});
      Rostered(t, 2, "Bat " + std::to_string(t), 21, 2, {200, hits[t - 1], 4, 30, 2, 0});
    }
    // A reserve whose bench part does not count.
    Rostered(1, 3, "Bench Bat", 26, 2, {50, 20, 2, 10, 1, 0}, {20, 8, 1, 4, 0, 0});
  }
  // Changes the name in the mgmt.dat record and in the league in memory together, because tests
  // compare a command's output with r.league. The record is read first and written back whole, so
  // the team's other fields keep their values.
  void Rename(int slot, const std::string& name) {
    TeamRecord t = TeamAt(slot);
    t.TeamName = name;
    RecordFile(host.drives, "mgmt.dat", TeamRecord::kSize).Write(slot, Pack(t));
    league.TeamNames[slot] = name;
  }
  // Runs the CSV form and parses it. The raw text stays in out, so a caller can still check the
  // header line or the line ends until the next Run. The status check is an EXPECT because a
  // googletest ASSERT cannot be used in a function that returns a value.
  CsvTable Csv(const std::string& what) {
    EXPECT_EQ(Run({"export", what, "--csv"}), 0) << err;
    return ReadCsv(out, what);
  }
};

// Finds a column by its heading, so tests do not depend on column positions. A missing heading
// marks the test as failed but still returns 0, and the checks that follow then read the first
// column; look at the "no column" message first when several fail together.
size_t Column(const CsvTable& t, const std::string& name) {
  for (size_t c = 0; c < t.header.size(); ++c)
    if (t.header[c] == name) return c;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

TEST(Export, StandingsAreTheStandingsComputationsAndWriteNothing) {
  ExportRun r;
  // Taken before the command, so that a file it creates, changes or removes makes the comparison
  // below fail.
  const auto before = r.Files();
  const CsvTable t = r.Csv("standings");
  EXPECT_EQ(r.Files(), before);  // no News.dat, Standing.tmp, places or history
  EXPECT_EQ(r.out.substr(0, r.out.find_first_of("\r\n")),
            "Place,Team,Owner,Points,W,W pts,SV,SV pts,ERA,ERA pts,Ratio,Ratio pts,AVG,AVG pts,HR,HR pts,RBI,RBI pts,"
            "SB,SB pts");
  const Standings s = ComputeStandings(r.league);
  const std::vector<int> order = s.Order();
  ASSERT_EQ(t.rows.size(), order.size());
  // Order() gives team slots from first place down, so row p must be the team in order[p]. The
  // last category holds the total points, and its p-th place must carry the same total as that
  // row.
  for (size_t p = 0; p < order.size(); ++p) {
    const auto& row = t.rows[p].fields;
    EXPECT_EQ(row[Column(t, "Place")], std::to_string(p + 1));
    EXPECT_EQ(row[Column(t, "Team")], r.league.TeamNames[static_cast<size_t>(order[p])]);
    EXPECT_EQ(std::stof(row[Column(t, "Points")]), s.categories[kCategories - 1].places[p].value);
  }
  for (const CsvRow& row : t.rows) {
    // The innings are used as the decimal number 80.2, not as 80 and two thirds: 30 * 9 / 80.2 =
    // 3.3666, which prints as 3.367, whereas 80 and two thirds would give 3.347. The three equal
    // ERAs get 14 points each, one less than the 15 of a sole first place.
    if (row.fields[Column(t, "Team")] != "Sox & <Co>") continue;  // nine wins, the best average
    EXPECT_EQ(row.fields[Column(t, "Owner")], "Owner 2");
    EXPECT_EQ(row.fields[Column(t, "W")], "9");
    EXPECT_EQ(row.fields[Column(t, "W pts")], "15");
    EXPECT_EQ(row.fields[Column(t, "AVG")], ".375");
    EXPECT_EQ(row.fields[Column(t, "AVG pts")], "15");
    EXPECT_EQ(row.fields[Column(t, "ERA")], "3.367");   // 30 earned runs in 80.2 innings, to 3 places
    EXPECT_EQ(row.fields[Column(t, "ERA pts")], "14");  // all three tied
  }
}

// Every value as the standings screens and News.dat print it: the ERA to
// 3 places, the ratio to 4, the average to 5, in every form of the export.
TEST(Export, StandingsValuesAreTheScreensNumberTexts) {
  ExportRun r;
  const CsvTable t = r.Csv("standings");
  ASSERT_EQ(r.Run({"export", "standings"}), 0);
  // A copy, not a reference: the HTML run below puts its own output into r.out.
  const std::string text = r.out;
  ASSERT_EQ(r.Run({"export", "standings", "--html"}), 0);
  const std::string page = r.out;
  const Standings s = ComputeStandings(r.league);
  size_t checked = 0;
  for (const CsvRow& row : t.rows) {
    int team = 0;
    // The CSV gives names and the places give slots, so the name is looked up to find the slot.
    // The names must differ for this to work, and 0 is no team, which is why it marks a name not
    // found.
    for (int k = 1; k <= 3; ++k)
      if (r.league.TeamNames[static_cast<size_t>(k)] == row.fields[Column(t, "Team")]) team = k;
    ASSERT_NE(team, 0);
    for (int c = 0; c < kCategories; ++c)
      for (const Place& p : s.categories[static_cast<size_t>(c)].places) {
        if (p.team != team) continue;
        // Place, Team, Owner and Points fill columns 0 to 3, and each category then takes two
        // columns, its value and its points. Category 2, for example, is at 4 + 2 * 2 = 8, the
        // ERA. The last category is the total, which stands in Points and has no points column of
        // its own.
        const std::string name = c == kCategories - 1 ? "Points" : t.header[4 + 2 * static_cast<size_t>(c)];
        const std::string value = WithoutLeadingBlank(NumberText(p.value));
        EXPECT_EQ(row.fields[Column(t, name)], value) << name;
        EXPECT_NE(text.find(value), std::string::npos) << value;
        EXPECT_NE(page.find("<td class=\"n\">" + value + "</td>"), std::string::npos) << value;
        if (c < kCategories - 1) {
          EXPECT_EQ(row.fields[Column(t, name + " pts")], WithoutLeadingBlank(NumberText(p.points)));
        }
        ++checked;
      }
  }
  // Three teams in nine categories, the total included. Without the count, places that were
  // missing from the standings would be skipped unseen.
  EXPECT_EQ(checked, 27u);
  // Team A: 72 hits in 230 at-bats (its reserve's bench part left out).
  for (const CsvRow& row : t.rows) {
    // The bench player adds 50 - 20 = 30 at-bats and 20 - 8 = 12 hits to his team's 200 and 60, so
    // the average is 72 / 230 = .31304. The ratio is (70 + 25) / 80.2 = 1.1845.
    if (row.fields[Column(t, "Team")] != "Team A") continue;
    EXPECT_EQ(row.fields[Column(t, "AVG")], ".31304");
    EXPECT_EQ(row.fields[Column(t, "Ratio")], "1.1845");  // 95 hits and walks in 80.2 innings
  }
}

// A text cell that a spreadsheet would run as a formula stays text there;
// numbers, a negative one too, stay numbers, and the other forms show the text.
TEST(Export, CsvTextCellsAreNoFormulas) {
  ExportRun r;
  r.Rename(1, "=HYPERLINK(\"http://x\")");
  r.Rename(2, "+1");
  r.Rename(3, "@SUM(A1)");
  // The same row gets a name that starts with a plus sign and a negative amount, to show that the
  // apostrophe depends on the cell being text and not on its first character alone.
  r.SetFunds(2, -5);
  const CsvTable money = r.Csv("money");
  EXPECT_EQ(money.rows[0].fields[1], "'=HYPERLINK(\"http://x\")");
  EXPECT_EQ(money.rows[1].fields, (std::vector<std::string>{"team", "'+1", "-5.00", "0.00"}));
  EXPECT_EQ(money.rows[2].fields[1], "'@SUM(A1)");
  // The first line starts with a minus sign and gets the apostrophe; the second is ordinary text
  // and must come through unchanged.
  r.File("transact.dat", "-Joe released by Team A 06-01\r\nAl signed 06-02\r\n");
  const CsvTable log = r.Csv("transactions");
  EXPECT_EQ(log.rows[0].fields[0], "'-Joe released by Team A 06-01");
  EXPECT_EQ(log.rows[1].fields[0], "Al signed 06-02");
  ASSERT_EQ(r.Run({"export", "money"}), 0);
  EXPECT_NE(r.out.find("\nteam        =HYPERLINK"), std::string::npos) << r.out;
  ASSERT_EQ(r.Run({"export", "money", "--html"}), 0);
  EXPECT_NE(r.out.find("<td>+1</td>"), std::string::npos);
}

// Texts of the league's files reach the terminal visible and cut; CSV and
// HTML keep them, escaped by their own rules.
TEST(Export, TheTextFormShowsFileTextsAsATerminalMay) {
  ExportRun r;
  {
    Change change(r.league, "Test");
    // A day the file gives in a text of its own (a hand-edited history).
    std::vector<HistoryLine> day = HistoryOf(ComputeStandings(r.league), r.league, DateOf(1995, 6, 1).value(), 1995);
    for (HistoryLine& h : day) h.date = "\x1b]0;owned\x07\x1b[2J";
    RecordHistory(change, day);
    change.Commit();
  }
  ASSERT_EQ(r.Run({"export", "history"}), 0) << r.err;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  EXPECT_NE(r.out.find("\n\u241B]0;owned\u2407\u241B[2J\n"), std::string::npos) << r.out;  // the day's heading
  EXPECT_EQ(r.Csv("history").rows[0].fields[0], "\x1b]0;owned\x07\x1b[2J");
  ASSERT_EQ(r.Run({"export", "history", "--html"}), 0);
  EXPECT_NE(r.out.find("<h2>\x1b]0;owned\x07\x1b[2J</h2>"), std::string::npos);

  const std::string line(500, 'x');
  r.File("transact.dat", "*** TRANSACTIONS ***\r\n" + line + "\r\n");
  ASSERT_EQ(r.Run({"export", "transactions"}), 0);
  EXPECT_NE(r.out.find("\n" + std::string(kVisibleLength, 'x') + "\u2026\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.Csv("transactions").rows[0].fields[0], line);
}

TEST(Export, TheStandingsRefuseWhileAnUpdateIsStopped) {
  ExportRun r;
  LeagueHeader h = r.HeaderNow();
  // The state is written straight into the header record, so the test needs no real update to be
  // broken off. The empty out checked below shows that the refusal comes before a single line of
  // standings is printed.
  h.LeagueState = "03 09 00";
  RecordFile(r.host.drives, "mgmt.dat", LeagueHeader::kSize).Write(kHeaderRecord, Pack(h));
  EXPECT_EQ(r.Run({"export", "standings"}), 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("a stat update is stopped half-way"), std::string::npos);
}

TEST(Export, HtmlIsOneSafePage) {
  ExportRun r;
  ASSERT_EQ(r.Run({"export", "standings", "--html"}), 0);
  const std::string& page = r.out;
  // rfind with start position 0 can match only at the very beginning, so this asks whether the
  // page starts with the doctype.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
  EXPECT_NE(page.find("<h1>Test League</h1>"), std::string::npos);
  EXPECT_NE(page.find("<td>Sox &amp; &lt;Co&gt;<span class=\"detail\">Owner 2</span></td>"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"n\">1</td>"), std::string::npos);
  EXPECT_EQ(page.find("<Co>"), std::string::npos);
  // The page has to stand by itself: no scripts, no absolute links and nothing loaded through a
  // src attribute.
  for (const char* never : {"<script", "http://", "https://", "src="})
    EXPECT_EQ(page.find(never), std::string::npos) << never;
}

TEST(Export, RostersGiveTheActiveStatistics) {
  ExportRun r;
  const CsvTable t = r.Csv("rosters");
  // Two players on each of three teams and team A's reserve, who is third on his team and
  // therefore in row 2.
  ASSERT_EQ(t.rows.size(), 7u);
  const auto& bench = t.rows[2].fields;
  EXPECT_EQ(bench[Column(t, "Player")], "Bench Bat");
  EXPECT_EQ(bench[Column(t, "Position")], "Reserve");
  EXPECT_EQ(bench[Column(t, "Club")], "Boston Red Sox");
  // Active figures are the whole less the bench part: 50 - 20 = 30 at-bats and 20 - 8 = 12 hits.
  // Columns that belong to the other kind of player are empty rather than zero, as W is here and
  // AB is for the pitcher below.
  EXPECT_EQ(bench[Column(t, "AB")], "30");
  EXPECT_EQ(bench[Column(t, "H")], "12");
  EXPECT_EQ(bench[Column(t, "W")], "");
  const auto& arm = t.rows[0].fields;
  EXPECT_EQ(arm[Column(t, "Team")], "Team A");
  EXPECT_EQ(arm[Column(t, "IP")], "80.2");
  EXPECT_EQ(arm[Column(t, "Contract")], "1995");
  EXPECT_EQ(arm[Column(t, "AB")], "");
}

TEST(Export, MoneyAndTransactions) {
  ExportRun r;
  r.SetFunds(1, 312.5);
  TeamRecord a = r.TeamAt(1);
  // The record holds the amount as text with a blank in front; the export reads it as a number and
  // prints it with two decimals, 37.50.
  a.AmountDue = " 37.5";
  RecordFile(r.host.drives, "mgmt.dat", TeamRecord::kSize).Write(1, Pack(a));
  const CsvTable money = r.Csv("money");
  // One row for each of the three teams, then the prize fund.
  ASSERT_EQ(money.rows.size(), 4u);
  EXPECT_EQ(money.rows[0].fields, (std::vector<std::string>{"team", "Team A", "312.50", "37.50"}));
  EXPECT_EQ(money.rows[3].fields[0], "prize fund");
  VerbRun draft(2, true);
  EXPECT_EQ(draft.Run({"export", "money"}), 1);
  EXPECT_NE(draft.err.find("a draft league has no money"), std::string::npos);

  // The centred title line is no transaction, so one row is expected from the two lines.
  r.File("transact.dat", "                              *** TRANSACTIONS ***\r\nBat 1 released by Team A 06-01\r\n");
  const CsvTable log = r.Csv("transactions");
  ASSERT_EQ(log.rows.size(), 1u);
  EXPECT_EQ(log.rows[0].fields[0], "Bat 1 released by Team A 06-01");
}

TEST(Export, HistoryChartsTheSeason) {
  ExportRun r;
  for (const char* date : {"06-01-1995", "06-08-1995"}) {
    Change change(r.league, "Test");
    RecordHistory(change, HistoryOf(ComputeStandings(r.league), r.league, DateFromText(date).value(), 1995));
    change.Commit();
  }
  EXPECT_EQ(r.Csv("history").rows.size(), 6u);
  EXPECT_EQ(r.out.substr(0, r.out.find_first_of("\r\n")),
            "Date,Season,Place,Team,Points,W,W pts,SV,SV pts,ERA,ERA pts,Ratio,Ratio pts,AVG,AVG pts,HR,HR pts,RBI,RBI "
            "pts,SB,SB pts");
  ASSERT_EQ(r.Run({"export", "history", "--html"}), 0);
  const std::string& page = r.out;
  EXPECT_NE(page.find("<svg"), std::string::npos);
  EXPECT_NE(page.find("Total points, 1995 season"), std::string::npos);
  size_t lines = 0;
  for (size_t at = page.find("<polyline"); at != std::string::npos; at = page.find("<polyline", at + 1)) ++lines;
  EXPECT_EQ(lines, 3u);                                                         // one line per team over the two days
  EXPECT_NE(page.find("</span>Sox &amp; &lt;Co&gt;</li>"), std::string::npos);  // in the legend
  EXPECT_NE(page.find("<h2>06-08-1995</h2>"), std::string::npos);
}

// The race's legend lists the teams as the last day's standings do, and
// the x axis labels no two days closer than a label is wide.
TEST(Export, HistoryChartReadsInTheLastDaysOrder) {
  ExportRun r;
  auto day = [&](const char* date) {
    Change change(r.league, "Test");
    RecordHistory(change, HistoryOf(ComputeStandings(r.league), r.league, DateFromText(date).value(), 1995));
    change.Commit();
  };
  day("06-01-1995");
  r.Rostered(3, 1, "Arm 3", 1, 9, {20, 9, 80.2f, 40, 10, 10});  // team C takes the pitching
  r.Rostered(3, 2, "Bat 3", 21, 2, {200, 90, 20, 60, 20, 0});   // and the batting
  day("06-08-1995");
  const CsvTable t = r.Csv("history");
  std::vector<std::string> last;  // the last day's teams by place
  for (const CsvRow& row : t.rows)
    if (row.fields[0] == "06-08-1995") last.push_back(row.fields[Column(t, "Team")]);
  ASSERT_EQ(last.size(), 3u);
  ASSERT_EQ(last[0], "Team C");
  ASSERT_EQ(r.Run({"export", "history", "--html"}), 0);
  size_t at = r.out.find("<ul class=\"legend\">");
  ASSERT_NE(at, std::string::npos);
  for (const std::string& team : last) {
    const size_t next = r.out.find("</span>" + HtmlEscaped(team) + "</li>", at);
    EXPECT_NE(next, std::string::npos) << team;
    at = next;
  }

  for (size_t days = 1; days <= 60; ++days) {
    std::vector<std::string> labels;
    for (size_t d = 0; d < days; ++d) labels.push_back("D" + std::to_string(100 + d));
    const std::string svg = LineChart("Race", labels, {{"A", std::vector<std::optional<float>>(days, 1.0f)}});
    std::vector<double> xs;
    for (size_t p = svg.find("<text x=\""); p != std::string::npos; p = svg.find("<text x=\"", p + 1))
      if (svg.compare(svg.find('>', p) + 1, 1, "D") == 0) xs.push_back(std::stod(svg.substr(p + 9)));
    ASSERT_FALSE(xs.empty());
    EXPECT_NE(svg.find(">" + labels.back() + "</text>"), std::string::npos) << days;  // the last day
    EXPECT_NE(svg.find(">" + labels.front() + "</text>"), std::string::npos) << days;
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 75.0) << days << " days, label " << i;
  }
}

// The "as of" line is today's date, or the one --date gives, checked as
// import-stats checks it.
TEST(Export, DateGivesTheAsOfLine) {
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const std::vector<Case> cases = {
      {{"export", "money"}, "Money as of Thursday, June 8, 1995\n"},
      {{"export", "money", "--date", "06/15/1995"}, "Money as of Thursday, June 15, 1995\n"},
      {{"export", "standings", "--html", "--date=07/04/1995"}, "<p>Standings as of Tuesday, July 4, 1995</p>"},
  };
  for (const Case& c : cases) {
    ExportRun r;
    ASSERT_EQ(r.Run(c.args), 0) << r.err;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
  }
  // The refused dates are a month 13, February 29 in a year that is no leap year, the last day
  // before 1987, and a date without leading zeros. An empty value and a missing one are told
  // apart: the first message names the export command, the second does not.
  const std::vector<Case> refused = {
      {{"export", "money", "--date", "13/01/1995"},
       "brantor: export: --date 13/01/1995 is no date of 1987 or later as MM/DD/YYYY\n"},
      {{"export", "money", "--date", "02/29/1995"},
       "brantor: export: --date 02/29/1995 is no date of 1987 or later as MM/DD/YYYY\n"},
      {{"export", "money", "--date", "12/31/1986"},
       "brantor: export: --date 12/31/1986 is no date of 1987 or later as MM/DD/YYYY\n"},
      {{"export", "money", "--date", "6/8/1995"},
       "brantor: export: --date 6/8/1995 is no date of 1987 or later as MM/DD/YYYY\n"},
      {{"export", "money", "--date="}, "brantor: export: --date needs a date as MM/DD/YYYY\n"},
      {{"export", "money", "--date"}, "brantor: --date needs a value\n"},
  };
  for (const Case& c : refused) {
    ExportRun r;
    EXPECT_EQ(r.Run(c.args), 2) << c.said;
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(r.out, "");
  }
  ExportRun r;
  ASSERT_EQ(r.Run({"export", "--help"}), 0);
  EXPECT_EQ(r.out.rfind("Usage: brantor export WHAT [--csv|--html] [--date MM/DD/YYYY] [--out FILE]\n", 0), 0u);
  ASSERT_EQ(r.Run({"--help"}), 0);
  EXPECT_NE(r.out.find("export standings|rosters|transactions|money|history\n"
                       "                      [--csv|--html] [--date MM/DD/YYYY] [--out FILE]\n"),
            std::string::npos);
}

// A section with nothing in it says so, in the text and on the page, and
// the rosters show every team, one without players too (and two teams of
// one name each with its own players).
TEST(Export, AnEmptySectionSaysSoInWords) {
  ExportRun r;
  // Both of team B's players are overwritten with open places, which leaves the team without
  // players. Team C then takes team A's name, so a roster grouped by name instead of by slot would
  // mix the two.
  r.Rostered(2, 1, "open", 0, 0);
  r.Rostered(2, 2, "open", 0, 0);
  r.Rename(3, "Team A");
  ASSERT_EQ(r.Run({"export", "rosters"}), 0);
  // The second search starts after the first hit and so finds the other heading of the same name.
  // Bench Bat must stand before it and Arm 3 after it.
  const size_t first = r.out.find("\nTeam A\nPlayer "), second = r.out.find("\n\nTeam A\nPlayer ", first + 1);
  ASSERT_NE(second, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Bench Bat"), std::string::npos);
  EXPECT_LT(r.out.find("Bench Bat"), second);
  EXPECT_GT(r.out.find("Arm 3"), second);
  EXPECT_NE(r.out.find("\nSox & <Co>\nNo players on the roster.\n\nTeam A\n"), std::string::npos) << r.out;
  ASSERT_EQ(r.Run({"export", "rosters", "--html"}), 0);
  EXPECT_NE(r.out.find("<h2>Sox &amp; &lt;Co&gt;</h2>\n<p class=\"empty\">No players on the roster.</p>\n</section>\n"
                       "<section>\n<h2>Team A</h2>\n<div class=\"scroll\">"),
            std::string::npos)
      << r.out;
  r.File("transact.dat", "*** TRANSACTIONS ***\r\n");

  struct Case {
    const char* what;
    const char* words;
    const char* header;  // the CSV's, its only line
  };
  for (const Case& c : {Case{"transactions", "No transactions since the last newsletter.", "Transaction\r\n"},
                        Case{"history", "No standings have been calculated yet.", "Date,Season,Place,Team,"}}) {
    ASSERT_EQ(r.Run({"export", c.what}), 0) << r.err;
    // What follows the first blank line must be the sentence and nothing else, so no column
    // headings may be printed above an empty section.
    EXPECT_EQ(r.out.substr(r.out.find("\n\n") + 2), std::string(c.words) + "\n") << c.what;
    ASSERT_EQ(r.Run({"export", c.what, "--html"}), 0);
    EXPECT_NE(r.out.find(std::string("<section>\n<p class=\"empty\">") + c.words + "</p>\n</section>"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("<table"), std::string::npos) << c.what;
    ASSERT_EQ(r.Run({"export", c.what, "--csv"}), 0);
    EXPECT_EQ(r.out.rfind(c.header, 0), 0u) << r.out;
    // The first line end is also the last character, so the header is the only line.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << c.what;
  }
}

// The page leaves out what its headings say already: a day's season, and
// the owner as a column of its own (he is under his team's name); the CSV
// and the text keep every column.
TEST(Export, PagesLeaveOutOnlyWhatTheyShowOtherwise) {
  ExportRun r;
  {
    Change change(r.league, "Test");
    RecordHistory(change, HistoryOf(ComputeStandings(r.league), r.league, DateOf(1995, 6, 1).value(), 1995));
    change.Commit();
  }
  ASSERT_EQ(r.Run({"export", "history", "--html"}), 0);
  EXPECT_EQ(r.out.find(">Season<"), std::string::npos);
  EXPECT_EQ(r.out.find(">1995</td>"), std::string::npos);
  EXPECT_NE(r.out.find("<h2>06-01-1995</h2>"), std::string::npos);
  ASSERT_EQ(r.Run({"export", "history"}), 0);
  EXPECT_NE(r.out.find("Season  Place"), std::string::npos) << r.out;
  ASSERT_EQ(r.Run({"export", "standings", "--html"}), 0);
  EXPECT_EQ(r.out.find("<th>Owner</th>"), std::string::npos);
  EXPECT_NE(r.out.find("<th>Team<span class=\"detail\">Owner</span></th>"), std::string::npos);
  ASSERT_EQ(r.Run({"export", "standings"}), 0);
  EXPECT_NE(r.out.find("Team        Owner"), std::string::npos) << r.out;
}

// A closed season's history from its copies in the archive: the days of
// that season alone (a copy made by an older release may hold others), a
// day that a later copy of the year holds as that copy has it; in every
// form, --out too. A year the archive lacks is an error, a year mistyped a
// usage error.
TEST(Export, HistoryOfAnArchivedSeason) {
  ExportRun r;
  auto archive = [&](const std::string& copy, std::vector<std::pair<const char*, int>> days) {
    std::filesystem::remove(r.dir / kHistoryFile);
    for (const auto& [date, season] : days) {
      Change change(r.league, "Test");
      RecordHistory(change, HistoryOf(ComputeStandings(r.league), r.league, DateFromText(date).value(), season));
      change.Commit();
    }
    std::filesystem::create_directories(r.dir / ("archive/" + copy));
    std::filesystem::rename(r.dir / kHistoryFile, r.dir / ("archive/" + copy + "/" + kHistoryFile));
  };
  archive("1994", {{"09-30-1993", 1993}, {"06-01-1994", 1994}, {"06-08-1994", 1994}});
  r.Rostered(3, 2, "Bat 3", 21, 2, {200, 90, 20, 60, 20, 0});  // team C leads from here on
  archive("1994-2", {{"06-08-1994", 1994}, {"06-15-1994", 1994}});
  archive("1995", {{"06-01-1995", 1995}});
  {
    Change change(r.league, "Test");  // the season under way
    RecordHistory(change, HistoryOf(ComputeStandings(r.league), r.league, DateOf(1996, 6, 1).value(), 1996));
    change.Commit();
  }

  const CsvTable t = r.Csv("history");
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0].fields[0], "06-01-1996");
  ASSERT_EQ(r.Run({"export", "history", "--season", "1994", "--csv"}), 0) << r.err;
  const CsvTable closed = ReadCsv(r.out, "history");
  ASSERT_EQ(closed.rows.size(), 9u);
  const std::vector<std::string> days = {"06-01-1994", "06-08-1994", "06-15-1994"};
  for (size_t k = 0; k < closed.rows.size(); ++k) {
    EXPECT_EQ(closed.rows[k].fields[0], days[k / 3]) << k;
    EXPECT_EQ(closed.rows[k].fields[1], "1994") << k;
  }
  EXPECT_EQ(closed.rows[3].fields[Column(closed, "Team")], "Team C");  // 06-08 as the later copy has it
  EXPECT_NE(closed.rows[0].fields[Column(closed, "Team")], "Team C");

  std::filesystem::create_directories(r.dir / "site");
  ASSERT_EQ(r.Run({"export", "history", "--html", "--season=1994", "--out", "site/1994.html"}), 0) << r.err;
  EXPECT_EQ(r.out, "");
  std::ifstream in(r.dir / "site/1994.html");
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(page.find("Standings history of the 1994 season as of"), std::string::npos);
  EXPECT_NE(page.find("Total points, 1994 season"), std::string::npos);
  EXPECT_NE(page.find("<h2>06-15-1994</h2>"), std::string::npos);
  EXPECT_EQ(page.find("1993"), std::string::npos);
  ASSERT_EQ(r.Run({"export", "history", "--season", "1995"}), 0);
  EXPECT_NE(r.out.find("\n06-01-1995\n"), std::string::npos) << r.out;

  struct Case {
    std::vector<std::string> args;
    int status;
    const char* said;
  };
  for (const Case& c : std::vector<Case>{
           {{"export", "history", "--season", "1993"},
            1,
            "brantor: export: the archive holds no 1993 season (no folder archive/1993 below the data directory)\n"},
           {{"export", "history", "--season", "1996", "--html"},
            1,
            "brantor: export: the archive holds no 1996 season (no folder archive/1996 below the data directory)\n"},
           {{"export", "history", "--season", "94"},
            2,
            "brantor: export: --season needs a year of four digits, such as 1995, not 94\n"},
           {{"export", "history", "--season", "0000"},
            2,
            "brantor: export: --season needs a year of four digits, such as 1995, not 0000\n"},
           {{"export", "standings", "--season", "1994"},
            2,
            "brantor: export: --season goes with history alone (a closed season's standings history)\n"},
           {{"export", "history", "--season"}, 2, "brantor: --season needs a value\n"},
       }) {
    EXPECT_EQ(r.Run(c.args), c.status) << c.said;
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(r.out, "");
  }
  // A copy of the year without a history: no standings that season.
  std::filesystem::create_directories(r.dir / "archive/1992");
  ASSERT_EQ(r.Run({"export", "history", "--season", "1992"}), 0) << r.err;
  EXPECT_NE(r.out.find("No standings were calculated in the 1992 season.\n"), std::string::npos) << r.out;
  ASSERT_EQ(r.Run({"export", "--help"}), 0);
  EXPECT_NE(r.out.find("       brantor export history --season YEAR [--csv|--html] [--out FILE]\n"), std::string::npos);
  ASSERT_EQ(r.Run({"--help"}), 0);
  EXPECT_NE(r.out.find("       brantor export history --season YEAR [--csv|--html] [--out FILE]\n"), std::string::npos);
}

TEST(Export, OutWritesTheFileFromWhereTheCommandWasTyped) {
  ExportRun r;
  // The export does not create folders, so the target's folder has to be made first; the missing
  // one at the end of the test is an error with the system's own message.
  std::filesystem::create_directories(r.dir / "site");
  ASSERT_EQ(r.Run({"export", "rosters", "--html", "--out", "site/rosters.html"}), 0) << r.err;
  EXPECT_EQ(r.out, "");
  std::ifstream in(r.dir / "site/rosters.html");
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(page.find("<h2>Team A</h2>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(r.dir / "site/rosters.html.part"));
  EXPECT_EQ(r.Run({"export", "rosters", "--out", "nowhere/x.txt"}), 1);
  EXPECT_EQ(r.err, "brantor: nowhere/x.txt: cannot be written (No such file or directory)\n");
}

// The league scored in `categories` (5 x 5's points), each team's pitcher
// and batter with extra statistics, the reserve batter with a bench part.
struct ScoredExportRun : ExportRun {
  explicit ScoredExportRun(const char* categories) {
    Scoring scoring = FiveByFive();
    scoring.categories = CategoriesOf(categories);
    Score(scoring);
    for (int t = 1; t <= 3; ++t) {
      // A pitcher's L, HLD, K; a batter's R, 2B, 3B, BB, HBP, SF, CS, SO.
      Extras(t, 1, {static_cast<int16_t>(t), 2, static_cast<int16_t>(60 + t)});
      Extras(t, 2, {static_cast<int16_t>(30 + t), 9, 1, 20, 2, 3, 1, 40});
    }
    Extras(1, 3, {10, 2, 0, 5, 0, 1, 0, 12}, {4, 1, 0, 2, 0, 0, 0, 5});
  }
  void Extras(int team, int row, ExtraSlots totals, ExtraSlots bench = {}) {
    RecordFile(host.drives, kExtraStatsFile, ExtraStatsRecord::kSize)
        .Write(ExtraStatsNumber(team, row), Pack(ExtraStatsRecord{At(team, row).PlayerName, totals, bench}));
  }
};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

const char* const kFiveByFive = "W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB";
const char* const kEveryExtra = "R,HR,RBI,NSB,OBP,SLG,SO,W,L,SVH,K,ERA,WHIP,K/9";

// Beside each role's six, a column for each extra statistic its categories
// need, under its short name, the active count in it; the pitchers' walks
// are BBA beside the batters' BB, as their hits are HA beside H.
TEST(Export, RostersGiveTheExtraStatisticsTheScoringNeeds) {
  const struct {
    const char* categories;
    const char* header;
  } cases[] = {
      {kFiveByFive, "Team,Player,Position,Club,Salary,Contract,Guaranteed,W,SV,IP,HA,ER,BB,K,AB,H,HR,RBI,SB,R"},
      {kEveryExtra,
       "Team,Player,Position,Club,Salary,Contract,Guaranteed,W,SV,IP,HA,ER,BBA,L,HLD,K,AB,H,HR,RBI,SB,R,2B,3B,BB,HBP,"
       "SF,CS,SO"},
  };
  for (const auto& c : cases) {
    ScoredExportRun r(c.categories);
    const CsvTable t = r.Csv("rosters");
    EXPECT_EQ(r.out.substr(0, r.out.find_first_of("\r\n")), c.header);
    ASSERT_EQ(t.rows.size(), 7u);
    const auto& arm = t.rows[0].fields;
    EXPECT_EQ(arm[Column(t, "Player")], "Arm 1");
    EXPECT_EQ(arm[Column(t, "K")], "61");
    EXPECT_EQ(arm[Column(t, "R")], "");
    const auto& bench = t.rows[2].fields;  // the reserve: total less bench
    EXPECT_EQ(bench[Column(t, "Player")], "Bench Bat");
    EXPECT_EQ(bench[Column(t, "R")], "6");
    EXPECT_EQ(bench[Column(t, "AB")], "30");
    EXPECT_EQ(bench[Column(t, "K")], "");
    if (std::string(c.categories) == kEveryExtra) {
      EXPECT_EQ(bench[Column(t, "BB")], "3");
      EXPECT_EQ(bench[Column(t, "SO")], "7");
      EXPECT_EQ(bench[Column(t, "BBA")], "");
      EXPECT_EQ(arm[Column(t, "BBA")], "25");
      EXPECT_EQ(arm[Column(t, "HLD")], "2");
    }
  }
}

// The text and the page give the columns the CSV gives; the page shows each
// team's pitchers and batters in tables of their own, each without the
// other's columns, where the original's has one table a team.
TEST(Export, RostersWithExtraStatisticsInTextAndOnThePage) {
  ScoredExportRun r(kFiveByFive);
  ASSERT_EQ(r.Run({"export", "rosters"}), 0) << r.err;
  const std::vector<std::string> lines = {
      "Player     Position  Club             Salary  Contract  Guaranteed  W  SV    IP  HA  ER  BB   K   AB   H  HR  "
      "RBI  SB   R",
      "Arm 1      Starter   Minnesota Twins    0.00      1995              7   1  80.2  70  30  25  61",
      "Bench Bat  Reserve   Boston Red Sox     0.00      1995                                            30  12   1    "
      "6   1   6"};
  for (const std::string& line : lines) EXPECT_NE(r.out.find("\n" + line + "\n"), std::string::npos) << r.out;
  ASSERT_EQ(r.Run({"export", "rosters", "--html"}), 0);
  const std::string page = r.out;
  EXPECT_EQ(Count(page, "<table>"), 6u);
  const size_t team = page.find("<h2>Team A</h2>"), batters = page.find("<table>", page.find("<table>", team) + 1);
  ASSERT_NE(batters, std::string::npos);
  const std::string pitchers = page.substr(team, batters - team);
  EXPECT_NE(pitchers.find("<th class=\"n\">BB</th><th class=\"n\">K</th></tr>"), std::string::npos) << pitchers;
  EXPECT_EQ(pitchers.find(">AB<"), std::string::npos);
  EXPECT_EQ(pitchers.find("Bat 1"), std::string::npos);
  const std::string batting = page.substr(batters, page.find("</table>", batters) - batters);
  EXPECT_NE(batting.find("<th class=\"n\">SB</th><th class=\"n\">R</th></tr>"), std::string::npos) << batting;
  EXPECT_EQ(batting.find(">W<"), std::string::npos);
  EXPECT_NE(batting.find("<td>Bench Bat</td>"), std::string::npos);
  EXPECT_NE(page.find(".scroll+.scroll{margin-top:1rem}"), std::string::npos);

  ExportRun original;
  ASSERT_EQ(original.Run({"export", "rosters", "--html"}), 0);
  EXPECT_EQ(Count(original.out, "<table>"), 3u);
  EXPECT_EQ(original.out.find(".scroll+.scroll"), std::string::npos);
}

// The standings and the history of a league of its own name its categories
// in its order; on the page, more categories than the original eight show
// each one's points under its value, or the table would not fit a desktop.
TEST(Export, StandingsAndHistoryInTheLeaguesOwnCategories) {
  ScoredExportRun r(kFiveByFive);
  {
    Change change(r.league, "Test");
    RecordHistory(change, HistoryOf(ComputeStandings(r.league), r.league, DateOf(1995, 6, 1).value(), 1995));
    change.Commit();
  }
  const std::string categories =
      "W,W pts,SV,SV pts,K,K pts,ERA,ERA pts,WHIP,WHIP pts,AVG,AVG pts,HR,HR pts,R,R pts,RBI,RBI pts,SB,SB pts";
  const CsvTable standings = r.Csv("standings");
  EXPECT_EQ(r.out.substr(0, r.out.find_first_of("\r\n")), "Place,Team,Owner,Points," + categories);
  const CsvTable history = r.Csv("history");
  EXPECT_EQ(r.out.substr(0, r.out.find_first_of("\r\n")), "Date,Season,Place,Team,Points," + categories);
  // Team C's pitcher struck out the most: 63, for 3 points of 3 teams.
  for (const CsvTable* t : {&standings, &history})
    for (const CsvRow& row : t->rows) {
      if (row.fields[Column(*t, "Team")] != "Team C") continue;
      EXPECT_EQ(row.fields[Column(*t, "K")], "63");
      EXPECT_EQ(row.fields[Column(*t, "K pts")], "3");
    }
  for (const char* what : {"standings", "history"}) {
    ASSERT_EQ(r.Run({"export", what, "--html"}), 0) << r.err;
    EXPECT_NE(r.out.find("<th class=\"n\">K<span class=\"detail\">K pts</span></th>"), std::string::npos) << what;
    EXPECT_NE(r.out.find("<td class=\"n\">63<span class=\"detail\">3</span></td>"), std::string::npos) << what;
    EXPECT_EQ(r.out.find("<th class=\"n\">K pts</th>"), std::string::npos) << what;
    ASSERT_EQ(r.Run({"export", what}), 0);
    EXPECT_NE(r.out.find("   K  K pts  "), std::string::npos) << r.out;
  }
  // Eight categories side by side, as the original's are.
  ScoredExportRun eight("W,SV,K,ERA,AVG,HR,R,SB");
  ASSERT_EQ(eight.Run({"export", "standings", "--html"}), 0);
  EXPECT_NE(eight.out.find("<th class=\"n\">K pts</th>"), std::string::npos);
  EXPECT_EQ(eight.out.find("<span class=\"detail\">K pts"), std::string::npos);
}

// A scoring file that breaks a rule is said in words, naming the file and
// its line, and nothing is exported.
TEST(Export, ABrokenScoringFileIsSaidInWords) {
  for (const char* what : {"standings", "rosters"}) {
    ScoredExportRun r(kFiveByFive);
    r.File(kScoringFile, "categories W,XX\r\n");
    EXPECT_EQ(r.Run({"export", what}), 1) << what;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(
                  "brantor: the league's scoring cannot be read: scoring.cfg, line 1: there is no category \"XX\"", 0),
              0u)
        << r.err;
  }
}

}  // namespace
