/*
 * Drives PrintRoster through its menu with scripted keys and compares the spool it writes, line by
 * line, with the text expected of each of the three forms. A test fills a league's rows, queues
 * the keys, calls PrintRoster and then reads the spool back. The keys must be queued before the
 * call, since a run that wants one more than it was given ends in KeysExhausted. The expected
 * lines of figures are shared constants, used both for the original scoring and for leagues with
 * extra statistics, where the extra cells are appended to them. Page breaks are checked apart from
 * the text, by the player printed last before each form feed.
 */
#include "stats/roster_printout.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "roster_fixture.h"

namespace {

using namespace key;

// The values are the forms' places in the menu, counted from 1, because Print turns them into key
// presses. A form moved in the menu needs its value moved with it.
enum Form { kContractData = 1, kAllStats, kActiveOnly };

// Adds to the roster fixture what a print needs: choosing a form and reading the spool. `draft` is
// handed on to the fixture and makes the league a draft league.
struct PrintRun : RosterRun {
  explicit PrintRun(bool draft = false) : RosterRun(4, draft) {}
  // Chooses `form` in the menu and prints.
  void Print(int form) {
    // The menu starts on item 1, so a form takes one press fewer than its value: kActiveOnly, 3,
    // takes two downs and then Enter.
    for (int i = 1; i < form; ++i) console.Type(kDown);
    console.Type(kEnter);
    PrintRoster(ui, league, 1);
  }
  // The spool's lines, each form feed an entry "\f" of its own.
  std::vector<std::string> Spool() const {
    std::vector<std::string> out;
    std::string line;
    for (char c : Bytes("brntr.prn")) {
      // A form feed is entered at once, without ending the line being gathered, so it stands in
      // its right place only when it follows a newline, as it does in the expected forms. Text
      // after it starts a new entry.
      if (c == '\f')
        out.push_back("\f");
      else if (c == '\n')
        out.push_back(std::exchange(line, ""));
      else
        line += c;
    }
    // Text without a closing newline is kept as a last entry, so a cut-off line shows up in the
    // comparison instead of vanishing.
    if (!line.empty()) out.push_back(line);
    return out;
  }
  // Every league file but the spool.
  std::map<std::string, std::string> LeagueFiles() const {
    // Taken before and after a print, the two maps must be equal: the spool is the one file that a
    // print may add or change. Erasing it does nothing when it isn't there yet.
    auto files = Files();
    files.erase("brntr.prn");
    return files;
  }
};

// Builds a player with the fields that the forms show. `totals` covers the whole season and
// `bench` the part of it spent on the bench; the active figures aren't stored but come out as the
// difference. A player without `bench` therefore has active figures equal to his totals.
Player Make(const std::string& name, int position, int club, std::array<float, 6> totals, float salary, int contract,
            const std::string& acquired, std::array<float, 6> bench = {}) {
  Player p{name, position};
  p.club = club;
  p.totals = totals;
  p.bench = bench;
  p.salary = salary;
  p.contractThrough = contract;
  p.acquired = acquired;
  return p;
}

// A starter, an empty row, an outfielder, a reserve pitcher with bench
// statistics, a reliever without innings, and the released players' rows;
// with `extras`, each row with the extra statistics of every slot, which
// the league keeps when its scoring needs them.
void SmallRoster(PrintRun& r, bool extras = false) {
  // A pitcher's L, HLD, K; a batter's R, 2B, 3B, BB, HBP, SF, CS, SO.
  auto put = [&](int row, Player p, ExtraSlots totals, ExtraSlots bench = {}) {
    // The comma joins both assignments under the one `if`. Without `extras` the player keeps the
    // extra slots he was made with, and what the caller passed is dropped.
    if (extras) p.extraTotals = totals, p.extraBench = bench;
    r.Put(1, row, p);
  };
  // A pitcher's six totals are W, Sv, IP, HIT, ER and BOB; a batter's are AB, HIT, HR, RBI and SB,
  // with the sixth left at zero. The digit after the point in IP counts thirds of an inning, so
  // 50.1 is fifty and one third.
  put(1, Make("Al Ace", 1, 2, {5, 0, 50.1f, 40, 15, 12}, 25.5f, 1996, " 1995 Player Auction"), {3, 0, 48});
  // Row 2 is left out on purpose, so the forms must pass over an empty row without a gap. This
  // batter stands in front of two pitchers, which shows that the forms sort by kind before they
  // follow the rows.
  put(3, Make("Bo Bat", 21, 15, {100, 30, 5, 20, 3, 0}, 12, 1995, "Signed as Free Agent 03-01-1995"),
      {17, 6, 1, 12, 2, 3, 1, 21});
  // The one player with bench figures, and so the one whose Active, Bench and Total lines all
  // differ. His extras subtract in the same way: K is 19 less 9, or 10 active.
  put(4, Make("Cy Spare", 11, 10, {3, 1, 20.1f, 15, 6, 5}, 1, 1997, " 1995 Player Auction", {1, 1, 10.2f, 8, 3, 2}),
      {2, 1, 19}, {1, 0, 9});
  // Two saves and three hits but no innings: a rate worked out by plain division would divide by
  // zero here.
  put(5, Make("Dee Nought", 6, 26, {0, 2, 0, 3, 2, 1}, 3, 1995, "Signed as Free Agent 02-15-1995"), {0, 4, 3});
  // Rows 31 and 32 gather what released players leave behind. They have no club, contract or
  // salary, and the forms treat them apart from the players in the rows before them.
  put(31, Make("Released Pitchers", 11, 0, {1, 0, 7.2f, 6, 2, 3}, 0, 0, ""), {1, 0, 5});
  put(32, Make("Released Batters", 26, 0, {20, 4, 1, 2, 0, 0}, 0, 0, ""), {2, 1, 0, 3, 0, 0, 0, 6});
}

std::string Centred(const std::string& text) { return CenterText(text, 80); }
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Both headings begin at column 28. The pitchers' ends at column 75, which leaves room for one
// cell of five in a line of 80; the batters' ends at column 60.
const std::string kPitcherHeading = Blanks(27) + "   W    Sv    IP   HIT   ER    BOB   ERA   Ratio";
const std::string kBatterHeading = Blanks(27) + "  AB   HIT   HR   RBI  SB    AVG.";
const std::string kNoPitching = "  0     0    0.0    0    0     0   0.00   0.000";
// ERA is nine times ER over innings, and Ratio is HIT plus BOB over innings: 9 x 15 / 50.33 is
// 2.68, and (40 + 12) / 50.33 is 1.033.
const std::string kAce = "  5     0   50.1   40   15    12   2.68   1.033";
// In thirds, 61 less 32 is 29, or 9.2. The rates fit innings taken as 9.66 and not as an exact 9
// 2/3: 27 / 9.66 prints as 2.80 and 10 / 9.66 as 1.035, where exact thirds would give 2.79 and
// 1.034. A change in how thirds are converted shows up here first.
const std::string kSpareActive = "  2     0    9.2    7    3     3   2.80   1.035";  // 20.1 less 10.2 in thirds
const std::string kSpareBench = "  1     1   10.2    8    3     2   2.53   0.938";
const std::string kSpareTotal = "  3     1   20.1   15    6     5   2.66   0.984";
const std::string kNought = "  0     2    0.0    3    2     1   0.00   0.000";  // no innings: no rates
// Another row that tells .66 from two exact thirds: 9 / 7.66 prints as 1.175, while 9 / 7 2/3
// would print as 1.174.
const std::string kReleasedPitching = "  1     0    7.2    6    2     3   2.35   1.175";
const std::string kBat = "100    30    5   20    3   .300";
const std::string kNoBatting = "  0     0    0    0    0   .000";
const std::string kReleasedBatting = " 20     4    1    2    0   .200";

TEST(PrintRoster, MenuScreen) {
  PrintRun r;
  r.WatchHelp();
  // F1 is the only key, so the help is shown and the menu then runs out of keys. The exception
  // leaves the screen as the menu drew it, ready to be read below.
  r.console.Type(kF1);
  EXPECT_THROW(PrintRoster(r.ui, r.league, 1), KeysExhausted);
  // The frame is 41 wide, a corner on each side of 39 line characters, so the title below is
  // centred in 39 columns from column 21.
  EXPECT_EQ(r.Text(9, 20, 41), "\xC9" + std::string(39, '\xCD') + "\xBB");
  EXPECT_EQ(r.Text(18, 20, 41), "\xC8" + std::string(39, '\xCD') + "\xBC");
  EXPECT_EQ(r.Text(10, 21, 39), CenterText("ROSTER PRINT OUT OPTIONS", 39));
  EXPECT_EQ(r.Text(12, 20, 41), "\xC7" + std::string(39, '\xC4') + "\xB6");
  // The menu's blank frame has its top at row 13, column 23.
  EXPECT_EQ(r.Text(14, 24, 27), " \xAF Print Contract Data \xAE   ");  // the menu starts on item 1
  // The item under the cursor is told from the others by its colours, 15 on 0 against 7 on 1, as
  // well as by its markers.
  EXPECT_EQ(r.Fg(14, 27), 15);
  EXPECT_EQ(r.Bg(14, 27), 0);
  EXPECT_EQ(r.Text(15, 24, 27), "   Print All Stats         ");
  EXPECT_EQ(r.Text(16, 24, 27), "   Print Active Stats Only ");
  EXPECT_EQ(r.Fg(15, 27), 7);
  EXPECT_EQ(r.Bg(15, 27), 1);
  EXPECT_EQ(r.helpShown, std::vector<int>{65});  // the first form's topic
  // Nothing was chosen, so the spool must not exist: showing the menu alone may not create it.
  EXPECT_FALSE(std::filesystem::exists(r.dir / "brntr.prn"));
}

TEST(PrintRoster, EscapePrintsNothing) {
  PrintRun r;
  SmallRoster(r);
  // Files is used here rather than LeagueFiles, so that even an empty spool left behind after Esc
  // would make the maps differ.
  auto before = r.Files();
  r.console.Type(kEsc);
  PrintRoster(r.ui, r.league, 1);
  EXPECT_EQ(r.Files(), before);
}

struct FormCase {
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in a
  // failure, instead of the bytes of the struct.
  friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int form;
  std::vector<std::string> lines;
};

class PrintRosterForms : public testing::TestWithParam<FormCase> {};

TEST_P(PrintRosterForms, ExactLines) {
  PrintRun r;
  SmallRoster(r);
  auto before = r.LeagueFiles();
  r.Print(GetParam().form);
  EXPECT_EQ(r.Spool(), GetParam().lines);
  EXPECT_EQ(r.LeagueFiles(), before);
  // Printing may walk through the league, but the current team must be the same afterwards.
  EXPECT_EQ(r.league.CurrentTeam, 1);
}

// Pitchers come first, in row order, then batters. The contract form leaves the released rows out
// and pads the acquisition text to 50 columns: 20 characters and 30 blanks, or 31 and 19. A salary
// prints without needless decimals, $25.5 beside $1. In all stats a released row has no name of a
// club and no Bench line, so it takes three lines where a player takes four. Active stats only
// puts name and figures on one line.
INSTANTIATE_TEST_SUITE_P(
    SmallRoster, PrintRosterForms,
    testing::Values(FormCase{"contract data",
                             kContractData,
                             {Centred("Team A"),
                              Centred("OWNER: Owner 1"),
                              Centred("PITCHERS"),
                              "        Al Ace              Boston Red Sox           Position: Starter ",
                              "        Acquired:  1995 Player Auction" + Blanks(30),
                              "        Contract Expires:  1996     Salary:  $25.5",
                              "",
                              "        Cy Spare            New York Yankees         Position: Reserve ",
                              "        Acquired:  1995 Player Auction" + Blanks(30),
                              "        Contract Expires:  1997     Salary:  $1",
                              "",
                              "        Dee Nought          San Francisco Giants     Position: Reliever",
                              "        Acquired: Signed as Free Agent 02-15-1995" + Blanks(19),
                              "        Contract Expires:  1995     Salary:  $3",
                              "",
                              "",
                              Centred("BATTERS"),
                              "        Bo Bat              Atlanta Braves           Position: Outfield ",
                              "        Acquired: Signed as Free Agent 03-01-1995" + Blanks(19),
                              "        Contract Expires:  1995     Salary:  $12",
                              "",
                              "\f"}},
                    FormCase{"all stats",
                             kAllStats,
                             {Centred("Team A"),
                              Centred("OWNER: Owner 1"),
                              Centred("PITCHERS"),
                              kPitcherHeading,
                              "        Al Ace              ",
                              "        Starter   Active:   " + kAce,
                              "                   Bench:   " + kNoPitching,
                              "                   Total:   " + kAce,
                              "        Cy Spare            ",
                              "        Reserve   Active:   " + kSpareActive,
                              "                   Bench:   " + kSpareBench,
                              "                   Total:   " + kSpareTotal,
                              "        Dee Nought          ",
                              "        Reliever  Active:   " + kNought,
                              "                   Bench:   " + kNoPitching,
                              "                   Total:   " + kNought,
                              "        Released Pitchers   ",
                              "        Reserve   Active:   " + kReleasedPitching,
                              "                   Total:   " + kReleasedPitching,
                              "",
                              Centred("BATTERS"),
                              kBatterHeading,
                              "        Bo Bat              ",
                              "        Outfield  Active:   " + kBat,
                              "                   Bench:   " + kNoBatting,
                              "                   Total:   " + kBat,
                              "        Released Batters    ",
                              "        Reserve   Active:   " + kReleasedBatting,
                              "                   Total:   " + kReleasedBatting,
                              "\f"}},
                    FormCase{"active stats only",
                             kActiveOnly,
                             {Centred("Team A"), Centred("OWNER: Owner 1"), Centred("ACTIVE STATISTICS"),
                              Centred("PITCHERS"), kPitcherHeading, "        Al Ace              " + kAce,
                              "        Cy Spare            " + kSpareActive, "        Dee Nought          " + kNought,
                              "        Released Pitchers   " + kReleasedPitching, "", Centred("BATTERS"),
                              kBatterHeading, "        Bo Bat              " + kBat,
                              "        Released Batters    " + kReleasedBatting, "\f"}}),
    CASE_NAMES(name, false));

TEST(PrintRoster, DraftLeagueContractHasNoSalary) {
  PrintRun r(true);
  r.Put(1, 1, Make("Al Ace", 1, 2, {}, 0, 1996, " 1995 Player Draft   Round 1"));
  r.Print(kContractData);
  std::vector<std::string> spool = r.Spool();
  // Asserted, not expected, because the next line indexes the spool. Entry 5 follows the team, the
  // owner, the section title and the player's first two lines.
  ASSERT_GE(spool.size(), 6u);
  EXPECT_EQ(spool[5], "        Contract Expires:  1996 ");
}

// Ten pitchers in rows 1-10 and twenty batters in rows 11-30.
void FullRoster(PrintRun& r) {
  // Each pitcher's position is his row number, 1 to 10. Batters use row + 1, that is 12 to 31,
  // which passes over 11, a position that prints as a pitcher's Reserve. The released rows aren't
  // put here, yet the statistics forms are still expected to print them.
  for (int row = 1; row <= 10; ++row) r.Put(1, row, Player("Pitcher " + std::to_string(row), row));
  for (int row = 11; row <= 30; ++row) r.Put(1, row, Player("Batter " + std::to_string(row), row + 1));
}

// The player printed last before each form feed.
std::vector<std::string> LastBeforeFormFeeds(const std::vector<std::string>& spool) {
  std::vector<std::string> out;
  // Kept across form feeds and not cleared, so a page without any player repeats the name from the
  // page before. Two equal names at the end thus mean that a page filled up exactly as the form
  // ended.
  std::string last;
  for (const std::string& line : spool) {
    if (line == "\f") out.push_back(last);
    // The name field is 20 wide after a margin of 8, and a line with the name alone is exactly 28
    // long. The length test keeps substr from throwing on an empty line or on the form feed.
    std::string name = line.size() >= 28 ? Trimmed(line.substr(8, 20)) : "";
    // Finding the prefix at position 0 picks out the player lines. Lines of figures have a
    // position such as "Reserve" in the same columns, and the section titles are in capitals, so
    // neither matches.
    if (name.rfind("Pitcher ", 0) == 0 || name.rfind("Batter ", 0) == 0 || name.rfind("Released ", 0) == 0) last = name;
  }
  return out;
}

struct PagingCase {
  friend void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int form;
  std::vector<std::string> lastOnPage;
};

class PrintRosterPaging : public testing::TestWithParam<PagingCase> {};

// The page count starts at 5 and passes 55 after the 13th player of four
// lines (57), then again 14 players later; the form ends with a form feed.
TEST_P(PrintRosterPaging, FormFeeds) {
  PrintRun r;
  FullRoster(r);
  r.Print(GetParam().form);
  std::vector<std::string> spool = r.Spool();
  EXPECT_EQ(LastBeforeFormFeeds(spool), GetParam().lastOnPage);
  EXPECT_EQ(spool.back(), "\f");
}

// After a form feed the count starts again from 0: 13 players make 52 lines and the 14th makes 56,
// which passes 55. Active stats only takes one line for each of 32 names, 5 + 32 = 37, so its one
// form feed is the closing one.
INSTANTIATE_TEST_SUITE_P(
    FullRoster, PrintRosterPaging,
    testing::Values(PagingCase{"contract data", kContractData, {"Batter 13", "Batter 27", "Batter 30"}},
                    // The released pitchers come 11th, behind the ten pitchers.
                    PagingCase{"all stats", kAllStats, {"Batter 12", "Batter 26", "Released Batters"}},
                    PagingCase{"active stats only", kActiveOnly, {"Released Batters"}}),
    CASE_NAMES(name, false));

TEST(PrintRoster, PrinterNotReadyIsTheJobsFault) {
  PrintRun r;
  SmallRoster(r);
  // The printer's target lies in a directory that doesn't exist, so opening it fails.
  r.host.printer.target = r.dir / "no-such-dir/brntr.prn";
  // Enter chooses the first form and no key is left for the message, so the run stops with "Turn
  // On Printer" still on the screen.
  r.console.Type(kEnter);
  EXPECT_THROW(PrintRoster(r.ui, r.league, 1), KeysExhausted);
  EXPECT_TRUE(r.Shows("Turn On Printer"));

  // This time the 'x' answers the message. The printer is still not ready, and the print must give
  // up with a device fault rather than ask again.
  r.console.Type({kEnter, 'x'});
  try {
    PrintRoster(r.ui, r.league, 1);
    // Reached only if PrintRoster returns normally. It records a failure without throwing, so the
    // handler below can't swallow it.
    ADD_FAILURE() << "printed to a printer that is not ready";
  } catch (const RuntimeFault& fault) {
    EXPECT_EQ(fault.code, fault::kDeviceFault);
  }
  // The module name must still be the print's own after the fault, so that whoever reports the
  // fault can name the job.
  EXPECT_EQ(r.ui.ModuleName, "Print Roster");
  EXPECT_FALSE(std::filesystem::exists(r.dir / "no-such-dir"));
}

// The contract data name each player's club by the league's table: in a
// league of today's clubs the longest names keep the column after them.
TEST(PrintRoster, TodaysClubNames) {
  PrintRun r;
  // The club table is switched before the players are put and printed, since the club numbers
  // below are meant for that table.
  r.UseTodaysClubs();
  r.Put(1, 1, Make("Al Ace", 1, 30, {}, 5, 1996, " 1995 Player Auction"));
  r.Put(1, 2, Make("Bo Bat", 21, 22, {}, 5, 1996, " 1995 Player Auction"));
  r.Put(1, 3, Make("Cal Cleve", 12, 5, {}, 5, 1996, " 1995 Player Auction"));
  r.Print(kContractData);
  const std::vector<std::string> lines = r.Spool();
  // Looks for a whole line, so the padding counts too: the club field is 25 wide, and
  // "Philadelphia Phillies", with 21 characters, still leaves four blanks before the position.
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("        Al Ace              Tampa Bay Rays           Position: Starter "));
  EXPECT_TRUE(has("        Bo Bat              Philadelphia Phillies    Position: Outfield "));
  EXPECT_TRUE(has("        Cal Cleve           Cleveland Guardians      Position: Catcher  "));
}

// These are scoring categories, not columns. Between them they call for every extra slot: OBP
// needs BB, HBP and SF, SLG needs 2B and 3B, NSB needs CS, and SVH needs HLD. ERA or HR add
// nothing, as the six figures already supply them.
const char* const kEveryExtra = "R,HR,RBI,NSB,OBP,SLG,SO,W,L,SVH,K,ERA,WHIP,K/9";

// The league scored in `categories` (with 5 x 5's points rule).
void Score(PrintRun& r, const char* categories) {
  // Starts from the 5 x 5 scoring and replaces its categories alone, so the rest of the rules stay
  // the same from case to case.
  Scoring scoring = FiveByFive();
  scoring.categories = CategoriesOf(categories);
  r.Score(scoring);
}

// The small roster in a league of its own scoring, with its extra statistics.
void ScoredRoster(PrintRun& r, const char* categories) {
  // The scoring is set before the rows are put, because the league keeps the extra statistics only
  // when its scoring needs them.
  Score(r, categories);
  SmallRoster(r, true);
}

// The indent of a line that goes on. Its first cell of five ends at column 31, the second at
// column 36.
const std::string kGoOn = Blanks(26);

struct ScoredCase {
  friend void PrintTo(const ScoredCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  const char* categories;
  int form;
  std::vector<std::string> lines;
};

class PrintRosterExtras : public testing::TestWithParam<ScoredCase> {};

// Each line of figures shows the extra statistics that the scoring needs
// after the six, headed by their short names, in cells of five that end at
// the 80th column at most; what does not fit goes on under the six. The
// counts are total less bench, as the six are.
TEST_P(PrintRosterExtras, ExactLines) {
  PrintRun r;
  ScoredRoster(r, GetParam().categories);
  const auto before = r.LeagueFiles();
  r.Print(GetParam().form);
  const std::vector<std::string> spool = r.Spool();
  EXPECT_EQ(spool, GetParam().lines);
  // Equality already fixes the text; this bound also catches an expected table that was itself
  // written too wide.
  for (const std::string& line : spool) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(r.LeagueFiles(), before);
}

// A pitcher's line is 28 + 47 = 75 wide, so one cell fills it to 80 and the next must go on below.
// A batter's is 28 + 31 = 59: four cells reach 79, and a fifth would reach 84. The batters' R
// heading has four characters instead of five because the point of "AVG." already takes the first
// column of its cell. The order of the columns follows the slots, not the order in which the
// categories are listed.
INSTANTIATE_TEST_SUITE_P(
    ScoredLeague, PrintRosterExtras,
    testing::Values(
        // 5 x 5: the pitchers' K fills the line to its 80th column, the batters' R follows their average.
        ScoredCase{"5 x 5 all stats",
                   "W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB",
                   kAllStats,
                   {Centred("Team A"),
                    Centred("OWNER: Owner 1"),
                    Centred("PITCHERS"),
                    kPitcherHeading + "    K",
                    "        Al Ace              ",
                    "        Starter   Active:   " + kAce + "   48",
                    "                   Bench:   " + kNoPitching + "    0",
                    "                   Total:   " + kAce + "   48",
                    "        Cy Spare            ",
                    "        Reserve   Active:   " + kSpareActive + "   10",
                    "                   Bench:   " + kSpareBench + "    9",
                    "                   Total:   " + kSpareTotal + "   19",
                    "        Dee Nought          ",
                    "        Reliever  Active:   " + kNought + "    3",
                    "                   Bench:   " + kNoPitching + "    0",
                    "                   Total:   " + kNought + "    3",
                    "        Released Pitchers   ",
                    "        Reserve   Active:   " + kReleasedPitching + "    5",
                    "                   Total:   " + kReleasedPitching + "    5",
                    "",
                    Centred("BATTERS"),
                    kBatterHeading + "   R",
                    "        Bo Bat              ",
                    "        Outfield  Active:   " + kBat + "   17",
                    "                   Bench:   " + kNoBatting + "    0",
                    "                   Total:   " + kBat + "   17",
                    "        Released Batters    ",
                    "        Reserve   Active:   " + kReleasedBatting + "    2",
                    "                   Total:   " + kReleasedBatting + "    2",
                    "\f"}},
        ScoredCase{"5 x 5 active stats only",
                   "W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB",
                   kActiveOnly,
                   {Centred("Team A"), Centred("OWNER: Owner 1"), Centred("ACTIVE STATISTICS"), Centred("PITCHERS"),
                    kPitcherHeading + "    K", "        Al Ace              " + kAce + "   48",
                    "        Cy Spare            " + kSpareActive + "   10",
                    "        Dee Nought          " + kNought + "    3",
                    "        Released Pitchers   " + kReleasedPitching + "    5", "", Centred("BATTERS"),
                    kBatterHeading + "   R", "        Bo Bat              " + kBat + "   17",
                    "        Released Batters    " + kReleasedBatting + "    2", "\f"}},
        // Every extra statistic: one of the pitchers' and four of the
        // batters' beside the six, the others on a line under them.
        ScoredCase{"every extra statistic, all stats",
                   kEveryExtra,
                   kAllStats,
                   {Centred("Team A"),
                    Centred("OWNER: Owner 1"),
                    Centred("PITCHERS"),
                    kPitcherHeading + "    L",
                    kGoOn + "  HLD    K",
                    "        Al Ace              ",
                    "        Starter   Active:   " + kAce + "    3",
                    kGoOn + "    0   48",
                    "                   Bench:   " + kNoPitching + "    0",
                    kGoOn + "    0    0",
                    "                   Total:   " + kAce + "    3",
                    kGoOn + "    0   48",
                    "        Cy Spare            ",
                    "        Reserve   Active:   " + kSpareActive + "    1",
                    kGoOn + "    1   10",
                    "                   Bench:   " + kSpareBench + "    1",
                    kGoOn + "    0    9",
                    "                   Total:   " + kSpareTotal + "    2",
                    kGoOn + "    1   19",
                    "        Dee Nought          ",
                    "        Reliever  Active:   " + kNought + "    0",
                    kGoOn + "    4    3",
                    "                   Bench:   " + kNoPitching + "    0",
                    kGoOn + "    0    0",
                    "                   Total:   " + kNought + "    0",
                    kGoOn + "    4    3",
                    "        Released Pitchers   ",
                    "        Reserve   Active:   " + kReleasedPitching + "    1",
                    kGoOn + "    0    5",
                    "                   Total:   " + kReleasedPitching + "    1",
                    kGoOn + "    0    5",
                    "",
                    Centred("BATTERS"),
                    kBatterHeading + "   R   2B   3B   BB",
                    kGoOn + "  HBP   SF   CS   SO",
                    "        Bo Bat              ",
                    "        Outfield  Active:   " + kBat + "   17    6    1   12",
                    kGoOn + "    2    3    1   21",
                    "                   Bench:   " + kNoBatting + "    0    0    0    0",
                    kGoOn + "    0    0    0    0",
                    "                   Total:   " + kBat + "   17    6    1   12",
                    kGoOn + "    2    3    1   21",
                    "        Released Batters    ",
                    "        Reserve   Active:   " + kReleasedBatting + "    2    1    0    3",
                    kGoOn + "    0    0    0    6",
                    "                   Total:   " + kReleasedBatting + "    2    1    0    3",
                    kGoOn + "    0    0    0    6",
                    "\f"}}),
    CASE_NAMES(name, false));

// The contract data show no statistics: a league of its own prints them as
// a league of the original scoring does.
TEST(PrintRoster, ContractDataOfAScoredLeagueAreTheOriginals) {
  PrintRun original, scored;
  SmallRoster(original);
  ScoredRoster(scored, kEveryExtra);
  // The two spools are compared with each other; the text itself is fixed by the contract data
  // case of PrintRosterForms.
  original.Print(kContractData);
  scored.Print(kContractData);
  EXPECT_EQ(scored.Spool(), original.Spool());
}

// The page's count takes a player's lines with those his extra statistics
// go on on, and the line the pitchers' heading goes on on: every extra
// statistic makes seven lines of a player of all stats, so that 6 + 8 x 7
// passes 55 after the 8th; two lines of one of active stats only, 6 +
// 25 x 2 after the 25th. In 5 x 5 the page is the original's.
TEST(PrintRoster, ExtraLinesCountOnThePage) {
  // The limit must be passed, not just reached: with every extra, seven players make 6 + 49 = 55
  // and the page goes on. The next pages hold eight each, 8 x 7 = 56, with a released row counted
  // like a player. The last eight end with the released batters, so that page's form feed is
  // followed at once by the closing one, and the name appears twice.
  const struct {
    const char* name;
    const char* categories;
    int form;
    std::vector<std::string> lastOnPage;
  } cases[] = {
      {"every extra, all stats",
       kEveryExtra,
       kAllStats,
       {"Pitcher 8", "Batter 15", "Batter 23", "Released Batters", "Released Batters"}},
      {"every extra, active stats only", kEveryExtra, kActiveOnly, {"Batter 24", "Released Batters"}},
      {"5 x 5, all stats",
       "W,SV,K,ERA,WHIP,AVG,HR,R,RBI,SB",
       kAllStats,
       {"Batter 12", "Batter 26", "Released Batters"}},
  };
  for (const auto& c : cases) {
    // Each case gets a run of its own, so no scoring, keys or spool carry over from the case
    // before.
    PrintRun r;
    Score(r, c.categories);
    FullRoster(r);
    r.Print(c.form);
    // The name is added by hand, since a plain loop, unlike a parameterized test, doesn't say
    // which case failed.
    EXPECT_EQ(LastBeforeFormFeeds(r.Spool()), c.lastOnPage) << c.name;
  }
}

}  // namespace
