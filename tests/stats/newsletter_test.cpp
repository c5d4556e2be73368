#include "stats/newsletter.h"

#include <gtest/gtest.h>

#include "platform/faults.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "roster_fixture.h"
#include "rules/scoring.h"
#include "rules/standings_ranking.h"
#include "store/change.h"
#include "undo_check.h"

namespace {

using namespace key;

struct NewsRun : RosterRun {
  explicit NewsRun(int teams = 4) : RosterRun(teams) {
    WriteTextFile(host.drives, "news.dat", {"REPORT ONE", "\xFB", "REPORT TWO"});
    WriteTextFile(host.drives, "transact.dat", {TransactionsHeading(), "Team A traded X to Team B 03-03"});
    Owes(2, " 12.5");
  }
  void Owes(int team, const std::string& amount) {
    TeamRecord t = TeamAt(team);
    t.AmountDue = amount;
    RecordFile(host.drives, "mgmt.dat", 80).Write(team, Pack(t));
  }
  std::string Printed() const { return Bytes("brntr.prn"); }
  // No notes, `copies` copies.
  void Answers(const char* copies) {
    console.Type({kRight, kEnter, kCtrlY});
    console.TypeText(copies);
    console.Type(kEnter);
  }
};

// The text a copy becomes on the printer: lines end "\n", form feeds are "\f".
std::string AsPrinted(const std::vector<std::string>& copy) {
  std::string out;
  for (const std::string& line : copy) out += line == "\f" ? "\f" : line + "\n";
  return out;
}

TEST(Newsletter, WhatOneCopyHolds) {
  NewsRun n;
  std::vector<std::string> copy = NewsletterCopy(n.league, {"REPORT ONE", "\xFB", "REPORT TWO"},
                                                 {TransactionsHeading(), "a trade"}, {"Note one", ""});
  std::vector<std::string> expected = {"REPORT ONE",
                                       "\f",
                                       "REPORT TWO",
                                       "",
                                       TransactionsHeading(),
                                       "a trade",
                                       "",
                                       CenterText("FEES DUE AND PAYABLE", 79),
                                       FieldText("Team B", 30) + "$  12.50",
                                       "",
                                       CenterText("From The Commissioner's Desk", 78),
                                       std::string(10, ' ') + "Note one",
                                       std::string(10, ' '),
                                       "\f"};
  EXPECT_EQ(copy, expected);
  // A log of its heading alone is not printed; nobody owing, no fees section; no notes screen, no notes.
  n.Owes(2, "-5");
  std::vector<std::string> bare = NewsletterCopy(n.league, {"R"}, {TransactionsHeading()}, {});
  EXPECT_EQ(bare, (std::vector<std::string>{"R", "", "\f"}));
}

TEST(Newsletter, PageBreaksOfTheLogAndTheFees) {
  NewsRun n;
  // 62 report lines (the blank after them is not counted): the log's first
  // line would be the 63rd, so a form feed comes before it.
  std::vector<std::string> report(62, "r");
  std::vector<std::string> copy = NewsletterCopy(n.league, report, {TransactionsHeading(), "a trade"}, {});
  EXPECT_EQ(copy[63], "\f");
  EXPECT_EQ(copy[64], TransactionsHeading());
  // A fee line that takes the count past 62 gets its form feed after it:
  // 60 lines, the fees' two heading lines make 62, the fee line 63.
  std::vector<std::string> almost(60, "r");
  std::vector<std::string> fees = NewsletterCopy(n.league, almost, {TransactionsHeading()}, {});
  EXPECT_EQ(fees[63], FieldText("Team B", 30) + "$  12.50");
  EXPECT_EQ(fees[64], "\f");
}

// Whether the log is printed is told by what it holds, not by its length;
// a log that lost its heading is printed under it.
TEST(Newsletter, TheLogIsPrintedWhenItHoldsATransaction) {
  NewsRun n;
  const std::string heading = TransactionsHeading();
  const struct {
    const char* name;
    std::vector<std::string> log, printed;
  } cases[] = {
      {"no log", {}, {}},
      {"the heading alone", {heading}, {}},
      {"the heading and a blank line", {heading, "   "}, {}},
      {"a heading without its blanks", {"*** TRANSACTIONS ***"}, {}},
      {"one transaction", {heading, "a release"}, {heading, "a release"}},
      {"a lone transaction without the heading", {"a release"}, {heading, "a release"}},
      {"two without the heading", {"a release", "a trade"}, {heading, "a release", "a trade"}},
  };
  n.Owes(2, " 0");
  for (const auto& c : cases) {
    std::vector<std::string> expected = {"R", ""};
    expected.insert(expected.end(), c.printed.begin(), c.printed.end());
    expected.push_back("\f");
    EXPECT_EQ(NewsletterCopy(n.league, {"R"}, c.log, {}), expected) << c.name;
  }
}

// A release after a newsletter, in the same session, is in the next one.
TEST(Newsletter, ATransactionAfterANewsletterIsInTheNext) {
  NewsRun n;
  n.Answers("1");
  PrintNewsletter(n.ui, n.league);
  ASSERT_FALSE(std::filesystem::exists(n.dir / "transact.dat"));
  {
    Change release(n.league, "Release Player");
    LogTransaction(release, "Costly Bat released by Team A 03-03");
    release.Commit();
  }
  EXPECT_EQ(n.Log(), (std::vector<std::string>{TransactionsHeading(), "Costly Bat released by Team A 03-03"}));
  std::filesystem::remove(n.dir / "brntr.prn");
  WriteTextFile(n.host.drives, "news.dat", {"REPORT"});
  n.Answers("1");
  PrintNewsletter(n.ui, n.league);
  EXPECT_NE(n.Printed().find(TransactionsHeading() + "\nCostly Bat released by Team A 03-03\n"), std::string::npos)
      << n.Printed();
  EXPECT_FALSE(std::filesystem::exists(n.dir / "transact.dat"));
}

TEST(Newsletter, CopiesAreTheSameAndThePeriodCloses) {
  NewsRun n;
  std::vector<std::string> one = NewsletterCopy(n.league, ReadTextFile(n.host.drives, "news.dat"),
                                                ReadTextFile(n.host.drives, "transact.dat"), {});
  n.Answers("2");
  PrintNewsletter(n.ui, n.league);
  EXPECT_EQ(n.Printed(), AsPrinted(one) + AsPrinted(one));
  EXPECT_FALSE(std::filesystem::exists(n.dir / "news.dat"));
  EXPECT_FALSE(std::filesystem::exists(n.dir / "transact.dat"));
}

TEST(Newsletter, TheNotesScreen) {
  NewsRun n;
  n.console.Type(kEnter);  // notes: YES
  n.console.TypeText("First note");
  n.console.Type(kEnter);
  n.console.TypeText("Second note");
  n.console.Type({kUp, kUp, kEsc});  // up from line 2, up at line 1 stays; ESC ends
  n.console.Type({kCtrlY, '1', kEnter});
  PrintNewsletter(n.ui, n.league);
  std::string printed = n.Printed();
  EXPECT_NE(printed.find(CenterText("From The Commissioner's Desk", 78) + "\n" + std::string(10, ' ') + "First note\n" +
                         std::string(10, ' ') + "Second note\n"),
            std::string::npos);
  NewsRun screen;
  screen.WatchHelp();
  screen.console.Type({kEnter, kF1});
  EXPECT_THROW(PrintNewsletter(screen.ui, screen.league), KeysExhausted);
  EXPECT_EQ(screen.Text(4, 4, 74), CenterText("From the Commissioner's Desk", 74));
  EXPECT_EQ(screen.Text(19, 10, 60), std::string(60, '\xB0'));
  EXPECT_EQ(screen.helpShown, std::vector<int>{81});  // the notes' topic
}

// The count shown is replaced by what is typed: with the cursor on the 1 of
// "12", Backspace twice (nothing before it) and 1 print one copy, not 12.
TEST(Newsletter, TypingACountReplacesTheOneShown) {
  NewsRun n(12);
  const std::vector<std::string> one = NewsletterCopy(n.league, ReadTextFile(n.host.drives, "news.dat"),
                                                      ReadTextFile(n.host.drives, "transact.dat"), {});
  n.console.Type({kRight, kEnter});  // no notes
  n.console.Type({kBackspace, kBackspace, '1', kEnter});
  PrintNewsletter(n.ui, n.league);
  EXPECT_EQ(n.Printed(), AsPrinted(one));
}

// The notes as printed: their heading and the lines that hold something.
std::vector<std::string> PrintedNotes(const NewsRun& n) {
  const std::string printed = n.Printed();
  const std::string heading = CenterText("From The Commissioner's Desk", 78) + "\n";
  std::vector<std::string> lines;
  size_t at = printed.find(heading);
  if (at == std::string::npos) return lines;
  for (at += heading.size(); at < printed.size() && printed[at] != '\f';) {
    const size_t end = printed.find('\n', at);
    const std::string line = printed.substr(at, end - at);
    if (line != std::string(10, ' ')) lines.push_back(line.substr(10));
    at = end + 1;
  }
  return lines;
}

// A note typed on past the end of its line goes on to the next, with the
// word being typed; a line that cannot go on beeps and says so, and keeps
// what it holds.
TEST(Newsletter, ALongNoteGoesOnToTheNextLine) {
  NewsRun n;
  n.console.Type(kEnter);  // notes: YES
  n.console.TypeText(
      "Trades close on July 31. Send your roster moves to the commissioner by Sunday night, and pay every fee you "
      "owe before the last week.");
  n.console.Type({kEnter, kEsc});
  n.Answers("1");
  PrintNewsletter(n.ui, n.league);
  EXPECT_EQ(PrintedNotes(n), (std::vector<std::string>{"Trades close on July 31. Send your roster moves to the",
                                                       "commissioner by Sunday night, and pay every fee you owe",
                                                       "before the last week."}));
  EXPECT_EQ(n.console.bells, 0);

  // The last line, and a line whose next holds a note already.
  for (bool last : {true, false}) {
    NewsRun full;
    full.console.Type(kEnter);
    if (last) {
      for (int i = 0; i < 14; ++i) full.console.Type(kDown);
    } else {
      full.console.Type(kDown);
      full.console.TypeText("Second");
      full.console.Type(kUp);
    }
    full.console.TypeText((std::string(60, 'a') + "bc").c_str());
    EXPECT_THROW(PrintNewsletter(full.ui, full.league), KeysExhausted) << last;
    EXPECT_EQ(full.console.bells, 2) << last;
    EXPECT_EQ(full.Text(21, 10, 60), CenterText("This Line Is Full", 60)) << last;
    EXPECT_EQ(full.Text(last ? 19 : 5, 10, 60), std::string(60, 'a')) << last;
    if (!last) {
      EXPECT_EQ(full.Text(6, 10, 6), "Second");
    }
  }
}

TEST(Newsletter, CopiesZeroOrBelow) {
  NewsRun zero;
  auto before = zero.Files();
  zero.Answers("0");
  PrintNewsletter(zero.ui, zero.league);
  EXPECT_EQ(zero.Files(), before);  // nothing printed, nothing deleted
  NewsRun below;
  below.Answers("-1");
  EXPECT_THROW(PrintNewsletter(below.ui, below.league), KeysExhausted);
  EXPECT_TRUE(below.Shows("How Many Copies? "));  // asked again
  EXPECT_EQ(below.Text(11, 49, 2), "4\xB0");      // the team count's digits, no blank
}

TEST(Newsletter, RefusedWhileAStatUpdateIsStopped) {
  NewsRun n;
  {
    RecordFile mgmt(n.host.drives, "mgmt.dat", 80);
    LeagueHeader h = Unpacked<LeagueHeader>(mgmt.Read(16));
    h.LeagueState = "03 16 00";
    mgmt.Write(16, Pack(h));
  }
  auto before = n.Files();
  EXPECT_THROW(PrintNewsletter(n.ui, n.league), KeysExhausted);
  EXPECT_TRUE(n.Shows("      Before Beginning Newsletter "));
  n.console.Type('k');
  PrintNewsletter(n.ui, n.league);
  EXPECT_EQ(n.Files(), before);
}

TEST(Newsletter, WithoutAReportTheStandingsComeFirst) {
  NewsRun n;
  std::filesystem::remove(n.dir / "news.dat");
  for (int k = 0; k < kCategories; ++k) n.console.Type('x');
  n.Answers("1");
  PrintNewsletter(n.ui, n.league);
  EXPECT_NE(n.Printed().find("LEAGUE STANDINGS"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(n.dir / "news.dat"));
}

// A league of its own scoring prints the standings it keeps in News.dat:
// its own categories in its order, 15 teams' three to a page (the first
// page counts from 8, a category of 15 teams takes 18 lines), every page
// within 62 lines and every line within 80 columns.
TEST(Newsletter, ALeagueOfItsOwnScoringPrintsItsCategories) {
  const struct {
    const char* categories;
    std::vector<std::vector<std::string>> pages;  // the categories' titles, page by page
  } cases[] = {
      {"W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB",
       {{"PITCHER'S WINS", "PITCHER'S SAVES", "PITCHER'S STRIKEOUTS"},
        {"PITCHER'S ERA", "PITCHER'S RATIO", "BATTING AVERAGE"},
        {"HOME RUNS", "RUNS SCORED", "RUNS BATTED IN"},
        {"STOLEN BASES", "LEAGUE STANDINGS"}}},
      {"R,HR,RBI,NSB,OBP,SLG,SO,W,L,SVH,K,ERA,WHIP,K/9",
       {{"RUNS SCORED", "HOME RUNS", "RUNS BATTED IN"},
        {"NET STOLEN BASES", "ON-BASE PERCENTAGE", "SLUGGING PERCENTAGE"},
        {"BATTERS' STRIKEOUTS", "PITCHER'S WINS", "PITCHER'S LOSSES"},
        {"SAVES PLUS HOLDS", "PITCHER'S STRIKEOUTS", "PITCHER'S ERA"},
        {"PITCHER'S RATIO", "STRIKEOUTS PER NINE INNINGS", "LEAGUE STANDINGS"},
        {}}},  // the log and the fees
  };
  for (const auto& c : cases) {
    NewsRun n(15);
    Scoring scoring = FiveByFive();
    scoring.categories = CategoriesOf(c.categories);
    n.Score(scoring);
    std::filesystem::remove(n.dir / "news.dat");
    for (size_t k = 0; k <= scoring.categories.size(); ++k) n.console.Type('x');
    n.Answers("1");
    PrintNewsletter(n.ui, n.league);
    std::vector<std::vector<std::string>> pages;
    const std::string printed = n.Printed();
    for (std::string_view page : SplitAt(printed, '\f')) {
      if (page.empty()) continue;  // after the last form feed
      pages.emplace_back();
      const std::vector<std::string_view> lines = SplitAt(page, '\n');
      EXPECT_LE(lines.size(), 62u + 1) << c.categories << ", page " << pages.size();  // the last line's end
      for (std::string_view line : lines) {
        EXPECT_LE(line.size(), 80u) << line;
        // A category's title: 40 blanks before it.
        if (line.size() > 40 && line.find_first_not_of(' ') == 40) pages.back().emplace_back(line.substr(40));
      }
    }
    EXPECT_EQ(pages, c.pages) << c.categories;
    EXPECT_NE(n.Printed().find(TransactionsHeading()), std::string::npos);
  }
}

TEST(Newsletter, AFailedPrintKeepsTheReportAndTheLog) {
  NewsRun n;
  n.host.printer.target = n.dir.path();  // a folder: the spool cannot be opened
  auto before = n.Files();
  n.Answers("1");
  n.console.Type('k');  // "Turn On Printer"
  EXPECT_THROW(PrintNewsletter(n.ui, n.league), RuntimeFault);
  EXPECT_EQ(n.Files(), before);
}

// The report and the log it deletes come back with its undo.
TEST(Newsletter, UndoneFromTheHistory) {
  NewsRun n;
  n.Answers("1");
  ExpectUndoneAndRedone(
      n, [&] { PrintNewsletter(n.ui, n.league); },
      "the standings report (news.dat) deleted; the transactions log (transact.dat) deleted");
  EXPECT_FALSE(std::filesystem::exists(n.dir / "news.dat"));
}

}  // namespace
