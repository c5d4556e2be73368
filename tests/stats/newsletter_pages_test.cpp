// The newsletter's pages: 62 counted lines to a page, and each form feed at
// the exact line the count puts it, for the log, the fees and the notes, on
// both sides of every limit.
#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "stats/newsletter.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kFeed = "\f";

Lines Repeat(size_t n, const std::string& line) { return Lines(n, line); }

// The report's lines, the log's or the copy's, joined in order.
Lines Cat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A log of its heading and `n` transactions, "t1" to "tn".
Lines Log(int n) {
  Lines log = {TransactionsHeading()};
  for (int i = 1; i <= n; ++i) log.push_back("t" + std::to_string(i));
  return log;
}

Lines Part(const Lines& all, size_t from, size_t to) { return Lines(all.begin() + from, all.begin() + to); }

const Lines kFeesHeading = {"", CenterText("FEES DUE AND PAYABLE", 79)};
const Lines kNotes = Cat({{CenterText("From The Commissioner's Desk", 78)}, Repeat(15, std::string(10, ' '))});

// A league whose teams `owing` each owe 7.50 and the others nothing.
struct Owing : RosterRun {
  explicit Owing(const std::vector<int>& owing = {}) {
    RecordFile mgmt(host.drives, "mgmt.dat", TeamRecord::kSize);
    for (int team : owing) {
      TeamRecord t = TeamAt(team);
      t.AmountDue = " 7.5";
      mgmt.Write(team, Pack(t));
    }
  }
  static std::string Fee(const std::string& team) { return FieldText(team, 30) + "$   7.50"; }
};

TEST(NewsletterPages, TheLogBreaksBeforeTheLineThatWouldBeThe63rd) {
  Owing none;
  const Lines log = Log(140);
  const struct {
    const char* name;
    Lines report, log, copy;
  } cases[] = {
      {"the heading is the 62nd line, the first transaction the 63rd", Repeat(61, "r"), Log(3),
       Cat({Repeat(61, "r"), {""}, Part(Log(3), 0, 1), {kFeed}, Part(Log(3), 1, 4), {kFeed}})},
      {"the heading would be the 63rd", Repeat(62, "r"), Log(1),
       Cat({Repeat(62, "r"), {""}, {kFeed}, Log(1), {kFeed}})},
      // The line after a break starts the count again at 0: the next break
      // comes 63 lines on.
      {"a log over three pages", Lines(), log,
       Cat({{""}, Part(log, 0, 62), {kFeed}, Part(log, 62, 125), {kFeed}, Part(log, 125, 141), {kFeed}})},
      // A page break of the report starts the count again; it is no line itself.
      {"after the report's own break", Cat({Repeat(30, "r"), {"\xFB"}, Repeat(61, "s")}), Log(1),
       Cat({Repeat(30, "r"), {kFeed}, Repeat(61, "s"), {"", TransactionsHeading(), kFeed, "t1", kFeed}})},
  };
  for (const auto& c : cases) EXPECT_EQ(NewsletterCopy(none.league, c.report, c.log, {}), c.copy) << c.name;
}

TEST(NewsletterPages, AFeeLineBreaksAfterItselfWhenItIsThe63rd) {
  const std::string a = Owing::Fee("Team A"), b = Owing::Fee("Team B"), c3 = Owing::Fee("Team C");
  const struct {
    const char* name;
    size_t reportLines;
    std::vector<int> owing;
    Lines fees;  // what follows the report and its blank line
  } cases[] = {
      {"the last fee is the 62nd line", 58, {1, 2}, Cat({kFeesHeading, {a, b}, {"", kFeed}})},
      {"the last fee is the 63rd line", 59, {1, 2}, Cat({kFeesHeading, {a, b}, {kFeed}, {"", kFeed}})},
      {"a fee in the middle is the 63rd line", 60, {1, 2, 3}, Cat({kFeesHeading, {a}, {kFeed}, {b, c3}, {"", kFeed}})},
  };
  for (const auto& c : cases) {
    Owing league(c.owing);
    EXPECT_EQ(NewsletterCopy(league.league, Repeat(c.reportLines, "r"), {}, {}),
              Cat({Repeat(c.reportLines, "r"), {""}, c.fees}))
        << c.name;
  }
}

// The notes begin a page of their own when more than 45 lines are printed
// before them: the fees' lines count, the blanks around them do not.
TEST(NewsletterPages, TheNotesGoOverWhenMoreThan45LinesAreDown) {
  const Lines notes(15, "");
  const std::string a = Owing::Fee("Team A"), b = Owing::Fee("Team B"), c3 = Owing::Fee("Team C");
  const struct {
    const char* name;
    size_t reportLines;
    std::vector<int> owing;
    Lines before;  // what comes between the report's blank line and the notes
  } cases[] = {
      {"45 report lines", 45, {}, {}},
      {"46 report lines", 46, {}, {kFeed}},
      {"41 report lines and two fees", 41, {1, 2}, Cat({kFeesHeading, {a, b}, {""}})},
      {"41 report lines and three fees", 41, {1, 2, 3}, Cat({kFeesHeading, {a, b, c3}, {""}, {kFeed}})},
  };
  for (const auto& c : cases) {
    Owing league(c.owing);
    EXPECT_EQ(NewsletterCopy(league.league, Repeat(c.reportLines, "r"), {}, notes),
              Cat({Repeat(c.reportLines, "r"), {""}, c.before, kNotes, {kFeed}}))
        << c.name;
  }
}

}  // namespace
