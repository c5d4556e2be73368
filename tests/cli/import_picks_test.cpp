#include "cli/import_picks.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/keys.h"
#include "rules/draft_order.h"
#include "season/player_draft.h"
#include "store/change.h"
#include "verb_fixture.h"

namespace {

using namespace key;

// One pick as the file gives it and as the screens take it.
struct Pick {
  int team;         // the team that takes him
  // The price has to stay the last cell, empty or not, because Csv blanks it for a draft league by
  // cutting after the last comma.
  const char* row;  // the file's cells after the team: player,club,position,role,price
  // Names the team in different ways, so that each is read: "Team A", "team a" and "1" are one
  // team.
  const char* teamCell;
  const char* typed;               // the name as typed (code page 437)
  // The same amount as in the row, though it may be spelled otherwise: "$12.50" there is "12.5"
  // here. Empty is $0 on both routes.
  const char* price;               // as typed at an auction
  // These must be the codes that the row's own words come to, or the two leagues differ: RES with
  // role P is 11, SP on a team with no starter is 1, Texas Rangers is 13.
  int position, club;              // what the choosers are given
  // In the order of the file's headings: five values for a batter (AB to SB), six for a pitcher (W
  // to BB).
  std::vector<const char*> stats;  // typed into the stat input screen, in the season
};

// Team A keeps Dave Stewart, a Starter whose contract runs out this season.
const std::vector<Pick> kPicks = {
    {2, "Kirby Puckett,MIN,OF,,25", "Team B", "Kirby Puckett", "25", 21, 9, {"220", "75", "12", "50", "5"}},
    {1, "Bob Welch,OAK,1,,$12.50", "team a", "Bob Welch", "12.5", 1, 11, {"12", "0", "40.1", "35", "12", "9"}},
    {1, "Iván Rodríguez,Texas Rangers,C,,1", "1", "Iv\xA0n Rodr\xA1guez", "1", 12, 13, {"80", "20", "1", "9", "0"}},
    {3, "Tom Glavine,Braves,SP,,30", "Team C", "Tom Glavine", "30", 1, 15, {"10", "0", "70.2", "60", "20", "18"}},
    {1,
     "Dennis Eckersley,Oakland Athletics,RES,P,",
     "Team A",
     "Dennis Eckersley",
     "",
     11,
     11,
     {"", "3", "", "", "", ""}},
    {4, "Barry Bonds,PIT,26,,7", "Team D", "Barry Bonds", "7", 26, 23, {"100", "30", "8", "20", "10"}},
    {2, "Ozzie Smith,STL,SS,,5", "2", "Ozzie Smith", "5", 17, 24, {"90", "25", "0", "8", "6"}},
};

// One starting point for the comparison. LeagueFor builds it twice, once for the keys and once for
// the file, so both routes begin from equal leagues.
struct Variant {
  const char* name;
  bool draft;
  const char* held;  // the league state of a held draft, or none
  const char* date;
  // Ends both routes alike: the screens get the Close Out keys, the command gets --close.
  bool close;
};

// In " 3  2 02" the first number is the round and the second the picks already made in it, so the
// next pick is the third of round 3. A held auction has 0 and -1 in those places.
const std::vector<Variant> kVariants = {
    {"a new auction", false, nullptr, "03-03-1995", false},
    {"a held auction", false, " 0 -1 02", "03-03-1995", false},
    {"a new draft in the season", true, nullptr, "04-15-1995", false},
    {"a held draft", true, " 3  2 02", "03-03-1995", false},
    {"a new auction closed out", false, nullptr, "03-03-1995", true},
    {"a held draft closed out", true, " 3  2 02", "03-03-1995", true},
};

// Dave Stewart sits at Starter (1) in Team A's first row, so Bob Welch, picked at 1, meets a
// holder who must move to the reserve, and Team A's new players start at row 2.
struct PickRun : VerbRun {
  explicit PickRun(bool draft = false) : VerbRun(4, draft) {
    Player kept("Dave Stewart", 1);
    kept.club = 11;
    kept.contractThrough = 1995;
    // Charged when a new auction begins: Team A's $350 less 20 is 330, and picks at 12.5, 1 and 0
    // bring it to the $316.5 of the trial report.
    kept.salary = draft ? 0 : 20;
    Put(1, 1, kept);
  }
  // Puts the league in the middle of a draft without running one. The header is read, changed in
  // two fields and written back, so its other fields keep their values.
  void Hold(const std::string& state) {
    LeagueHeader h = HeaderNow();
    h.DraftHeld = 1;
    h.LeagueState = state;
    RecordFile(host.drives, "mgmt.dat", LeagueHeader::kSize).Write(kHeaderRecord, Pack(h));
    if (league.IsDraftLeague()) {
      RecordFile f(host.drives, "Draft.Dat", StandingRecord::kSize);
      int k = 1;
      // Record 1 is the team that picks first: here team 3, then 4, 1 and 2.
      for (int t : {3, 4, 1, 2}) f.Write(k++, Pack(StandingRecord{static_cast<int16_t>(t), 0}));
    }
  }
  // Gives one place to each team from slot 1 on. Team records share mgmt.dat with the header but
  // are opened with their own record size, which must match the record being written.
  void Places(std::initializer_list<float> places) {
    int slot = 1;
    for (float p : places) {
      TeamRecord t = TeamAt(slot);
      t.Place = p;
      RecordFile(host.drives, "mgmt.dat", TeamRecord::kSize).Write(slot++, Pack(t));
    }
  }
  void Keys(std::initializer_list<int> keys) { console.Type(keys); }
  // An empty text still types its Enter, which is how a player without a price gets past the price
  // field.
  void Typed(const std::string& text) {
    console.TypeText(text.c_str());
    console.Type(kEnter);
  }
  void Down(int times) {
    for (int i = 0; i < times; ++i) console.Type(kDown);
  }
  // The two choosers: a pitcher's code from the left menu, a batter's from
  // the right; a club of the American League from the left, else the right.
  void Choose(int position, int club) {
    // The first entry of either menu needs no Down, and the right one starts just after the
    // pitchers' reserve, 11. Position 21 is Right and 21 - 11 - 1 = 9 Downs; position 1 is Enter
    // alone.
    if (position > kPitcherReserve) Keys({kRight});
    Down(position > kPitcherReserve ? position - kPitcherReserve - 1 : position - 1);
    Keys({kEnter});
    // Clubs 1 to 14 are counted from the top of the left menu, later ones from the top of the
    // right: 9 is 8 Downs, 24 is Right and 24 - 15 = 9 Downs.
    if (club > 14) Keys({kRight});
    Down(club > 14 ? club - 15 : club - 1);
    Keys({kEnter});
  }
  // The picks typed into the screens, then the draft left at the team menu
  // of the next pick by Quit for Today, or closed out.
  void TypePicks(const std::vector<Pick>& picks, int teamsBefore, bool inSeason, bool close) {
    const bool draft = league.IsDraftLeague();
    // Counts the picks within the round, starting from those already made. With four teams and 2
    // made, the seven picks run 3, 4, 1, 2, 3, 4, 1, so the extra Enter comes before the third and
    // the seventh. A missing or surplus one would send the keys after it to the wrong menus.
    int pick = teamsBefore;
    auto nextTeam = [&] {
      if (!draft) return;
      if (++pick > league.TeamCount) {
        pick = 1;
        Keys({kEnter});  // Begin Another Round? YES
      }
    };
    for (const Pick& p : picks) {
      nextTeam();
      // The picks need not follow the draft order, so the team is chosen by hand for each, even
      // when its turn has come anyway.
      if (draft) {
        Down(5);
        Keys({kEnter});  // Select Another Team
      }
      Down(p.team - 1);
      Keys({kEnter});  // the team
      Keys({kEnter});  // Select Player
      Typed(p.typed);
      if (!draft) Typed(p.price);
      Choose(p.position, p.club);
      Keys({kEnter});  // Is Data Correct? YES
      if (inSeason) {
        // An empty value types only Ctrl-Y and Enter, so Eckersley's six values still pass through
        // six fields.
        for (const char* v : p.stats) {
          Keys({kCtrlY});
          console.TypeText(v);
          Keys({kEnter});
        }
        Keys({kEnter});  // Is Data Correct? YES
      }
    }
    // Quitting is done from the menu of the next pick, so the turn moves on once more and the
    // round question is answered if the last pick ended a round.
    nextTeam();
    if (!draft) Keys({kEnter});  // a purchasing team
    Keys({kUp, kEnter});         // Quit Drafting
    if (close)
      Keys({kDown, kDown, kEnter, kEnter});  // Close Out, YES
    else
      Keys({kDown, kEnter});  // Quit for Today
  }
  std::string Csv(const std::vector<Pick>& picks, bool emptyTeamForOrder = false) const {
    std::string csv = "team,player,club,position,role,price,AB,H,HR,RBI,SB,W,SV,IP,HA,ER,BB\n";
    for (const Pick& p : picks) {
      std::string stats;
      // Eleven statistics cells follow the price in each row: a batter fills the first five and
      // leaves six empty, a pitcher leaves five empty and fills six. The position code decides,
      // and 11 still counts as a pitcher.
      const bool pitcher = p.position <= kPitcherReserve;
      if (!pitcher) {
        for (const char* v : p.stats) stats += std::string(",") + v;
        stats += ",,,,,,";
      } else {
        stats = ",,,,,";
        for (const char* v : p.stats) stats += std::string(",") + v;
      }
      std::string cells = p.row;
      // The comma itself is kept: "OF,,25" becomes "OF,,". The price column stays, so the
      // statistics after it keep their places, while a price above 0 would block a draft league's
      // import.
      if (league.IsDraftLeague()) cells.erase(cells.rfind(',') + 1);  // no price
      csv += std::string(emptyTeamForOrder ? "" : p.teamCell) + "," + cells + stats + "\n";
    }
    return csv;
  }
  // picks.csv lies only in the imported league, so it is dropped before the two sets of files are
  // compared.
  std::map<std::string, std::string> LeagueFiles() const {
    auto files = Files();
    files.erase("picks.csv");
    return files;
  }
};

std::unique_ptr<PickRun> LeagueFor(const Variant& v) {
  auto r = std::make_unique<PickRun>(v.draft);
  r->Places({1, 2, 3, 4});  // a new draft's order: 2, 1, 4, 3
  if (v.held) r->Hold(v.held);
  return r;
}

// The same picks typed into the pick screens and imported from a file
// leave every file of the league the same, byte for byte.
TEST(ImportPicks, TheSameBytesAsThePickScreens) {
  for (const Variant& v : kVariants) {
    // The date starts with its month, so comparing text is enough: "04-15-1995" is not below "04",
    // "03-03-1995" is. The CSV carries statistics in every variant but the screens get them only
    // in the season, so equal files in March also show that the import leaves those cells out.
    const bool inSeason = std::string(v.date) >= "04";
    auto typed = LeagueFor(v);
    SetToday(typed->today, DateFromText(v.date).value());
    // Must agree with the second number of the held draft's state. A held auction gets 2 as well,
    // to no effect, since only a draft counts turns.
    const int picksBefore = v.held ? 2 : 0;
    // The whole script is queued first; PlayerDraft then runs and consumes it.
    typed->TypePicks(kPicks, picksBefore, inSeason, v.close);
    PlayerDraft(typed->ui, typed->league);
    // Keys left over would mean that the script and the screens fell out of step, and the
    // comparison below would be with some other session.
    ASSERT_EQ(typed->console.KeysLeft(), 0u) << v.name;

    auto imported = LeagueFor(v);
    imported->File("picks.csv", imported->Csv(kPicks));
    std::vector<std::string> args = {"import-picks", "--apply", "picks.csv"};
    if (v.close) args.push_back("--close");
    ASSERT_EQ(imported->Run(args, v.date), 0) << v.name << "\n" << imported->out << imported->err;
    EXPECT_EQ(imported->LeagueFiles(), typed->LeagueFiles()) << v.name << "\n" << imported->out;
    EXPECT_EQ(imported->err, "") << v.name;
    // The file gives the name in UTF-8 and the roster keeps it in code page 437, where á is A0 and
    // í is A1. He is in row 3, after Stewart and Welch.
    EXPECT_EQ(Trimmed(imported->At(1, 3).PlayerName), "Iv\xA0n Rodr\xA1guez") << v.name;
    EXPECT_EQ(imported->HeaderNow().DraftHeld, v.close ? 0 : 1) << v.name;
    if (v.close) {
      EXPECT_EQ(imported->HeaderNow().LeagueState, "00 00 00");
      EXPECT_FALSE(LeagueFileExists(imported->league, kDraftFile));
    }
  }
}

// In a draft league an empty team is the team whose pick it is.
TEST(ImportPicks, ADraftRowWithoutATeamIsThePicksTeam) {
  auto r = std::make_unique<PickRun>(true);
  r->Hold(" 3  2 02");  // picks 3 and 4 of the order 3, 4, 1, 2: teams 1 and 2
  r->File("picks.csv", "team,player,club,position\n,Kirby Puckett,MIN,OF\n,Ozzie Smith,STL,SS\n");
  ASSERT_EQ(r->Run({"import-picks", "--apply", "picks.csv"}), 0) << r->out;
  EXPECT_EQ(Trimmed(r->At(1, 2).PlayerName), "Kirby Puckett");
  EXPECT_EQ(Trimmed(r->At(2, 1).PlayerName), "Ozzie Smith");
  EXPECT_EQ(Trimmed(r->At(2, 1).Acquired), " 1995 Player Draft   Round 3");
  EXPECT_EQ(r->HeaderNow().LeagueState, " 4  0 02");  // the round ended: the next begins
}

TEST(ImportPicks, TheTrialRunListsTeamByTeamAndWritesNothing) {
  PickRun r;
  r.File("picks.csv", r.Csv(kPicks));
  const auto before = r.Files();
  ASSERT_EQ(r.Run({"import-picks", "picks.csv"}, "03-03-1995"), 0) << r.out << r.err;
  EXPECT_EQ(r.Files(), before);
  for (const char* line : {
           "A new auction begins.\n",
           "Kept players: 1 option year marked, $20 of kept salaries charged.\n",
           "Team A\n  Bob Welch: Starter (1), Oakland Athletics, $12.5\n"
           "  Iván Rodríguez: Catcher (12), Texas Rangers, $1\n"
           "  Dennis Eckersley: Reserve (11), Oakland Athletics, $0\n  Funds after: $316.5\n",
           "Team B\n  Kirby Puckett: Outfield (21), Minnesota Twins, $25\n",
           "  Ozzie Smith: ShortStop (17), St Louis Cardinals, $5\n  Funds after: $320\n",
           "  1 earlier holder moves to the reserve:\n"
           "    picks.csv:3: Team A: Bob Welch takes Starter (1) from Dave Stewart *, now Reserve (11)\n",
           "  4 teams' rosters stay below the active positions:\n    Team A: 2 of the 24 active positions held\n",
           "Nothing was written (a trial run): --apply takes 7 players and leaves the auction held, as Quit for "
           "Today does (close it out in the program, or with --close).\n",
       })
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.out.find("Blocking"), std::string::npos) << r.out;

  // A new draft's order and statistics to date are made in the trial too, and dropped.
  PickRun draft(true);
  draft.File("picks.csv", draft.Csv(kPicks));
  const auto files = draft.Files();
  ASSERT_EQ(draft.Run({"import-picks", "picks.csv"}, "04-15-1995"), 0) << draft.out << draft.err;
  EXPECT_EQ(draft.Files(), files);
  EXPECT_NE(draft.out.find("Draft order: Team C, Team D, Team A, Team B.\n"), std::string::npos) << draft.out;
  // Team C is first in the order, yet Puckett goes to Team B as pick 1: picks are numbered by the
  // rows, and a team named in the row takes the turn.
  EXPECT_NE(draft.out.find("Team B\n  round 1, pick 1: Kirby Puckett: Outfield (21), Minnesota Twins\n"),
            std::string::npos)
      << draft.out;
}

TEST(ImportPicks, AShortNameTakesAFreeSlotOrTheReserve) {
  PickRun r;
  r.Hold(" 0 -1 02");
  // With Stewart's code 1 these fill all five starter slots and rows 1 to 5, so the file's two new
  // players of Team A land in rows 6 and 7.
  for (int code = 2; code <= 5; ++code) r.Put(1, code, Player("Starter " + std::to_string(code), code));
  r.Rostered(2, 1, "Ken Griffey Jr", 21, 12);
  // Columns are found by their headings: here they stand in another order, and the extra one is
  // passed over.
  r.File("picks.csv",
         "price,position,player,team,club,extra\n"
         "1,SP,Sp Five,Team A,BAL,x\n"      // the first free slot of five: Stewart holds 1, so none
         "1,of,Outfielder,Team A,BAL,x\n"   // case aside: 21
         "1,OF,Ken Griffey,Team C,BAL,x\n"  // his son is a Mariner, not an Oriole
         "1,OF,Ken Griffey,Team C,SEA,x\n");
  ASSERT_EQ(r.Run({"import-picks", "--apply", "picks.csv"}), 0) << r.out;
  EXPECT_EQ(r.At(1, 6).Position, 11);
  EXPECT_EQ(r.At(1, 7).Position, 21);
  EXPECT_NE(r.out.find("  1 player is given his reserve code, every slot of his kind held:\n"
                       "    picks.csv:2: Team A: Sp Five: every SP slot is held; Reserve (11)\n"),
            std::string::npos)
      << r.out;
  // The two Ken Griffey rows are two men because their clubs differ; the same name and club twice
  // would block the file. A near name is only reported, and the import goes through.
  EXPECT_NE(r.out.find("  1 player's name is near a rostered player's of his club (the same man?):\n"
                       "    Ken Griffey (Seattle Mariners): Team B has Ken Griffey Jr\n"),
            std::string::npos)
      << r.out;
}

// What the import reads for the user without a word from the file is
// listed: a club read from a name another club has too ("LA", the Dodgers'
// code and the Angels' city), and a price left empty, taken as $0. A pick
// that costs exactly the funds left is taken.
TEST(ImportPicks, AClubNameSharedAndAnEmptyPriceAreListed) {
  PickRun r;
  r.Hold(" 0 -1 02");
  r.SetFunds(1, 350);
  r.File("picks.csv",
         "team,player,club,position,role,price\n"
         "Team A,Mike Piazza,LA,C,,5\n"
         "Team A,Eric Karros,Dodgers,1B,,\n"
         "Team B,Raul Mondesi,LAD,OF,,0\n"
         "Team A,Joe Carter,TOR,OF,,345\n");
  ASSERT_EQ(r.Run({"import-picks", "--apply", "picks.csv"}), 0) << r.out;
  EXPECT_EQ(r.At(1, 2).MlTeam, 19);
  for (const char* line : {"  1 player's club is read from a name that another club has too:\n"
                           "    picks.csv:2: Team A: Mike Piazza: \"LA\" read as Los Angeles Dodgers\n",
                           "  1 player is taken for $0, the price left empty:\n"
                           "    picks.csv:3: Team A: Eric Karros\n",
                           "  Joe Carter: Outfield (21), Toronto Blue Jays, $345\n  Funds after: $0\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.TeamAt(1).Funds, 0);
  EXPECT_EQ(r.out.find("Raul Mondesi\n"), std::string::npos) << r.out;  // "LAD" and "0" say it all
}

struct Blocked {
  const char* name;
  const char* rows;  // after the header team,player,club,position,role,price
  const char* said;
};

// Each problem blocks the whole file, and is said with its line.
TEST(ImportPicks, EachBlockingProblem) {
  const std::vector<Blocked> cases = {
      {"a team not in the league", "Team Z,Kirby Puckett,MIN,OF,,1\n",
       "picks.csv:2: Kirby Puckett: there is no team \"Team Z\" in the league"},
      {"a team number past the league", "5,Kirby Puckett,MIN,OF,,1\n",
       "picks.csv:2: Kirby Puckett: there is no team 5 in the league (1 to 4)"},
      {"a roster full", "Team D,Kirby Puckett,MIN,OF,,1\n",
       "picks.csv:2: Kirby Puckett: Team D's roster is full (30 players)"},
      {"a price above the funds at that point", "Team A,Joe Carter,TOR,OF,,300\nTeam A,Ozzie Smith,STL,SS,,50.01\n",
       "picks.csv:3: Ozzie Smith: the price $50.01 is above the funds of Team A, $50 at this point of the file"},
      {"a price below 0", "Team A,Kirby Puckett,MIN,OF,,-5\n", "picks.csv:2: Kirby Puckett: price -5 is below 0"},
      {"a price that is no number", "Team A,Kirby Puckett,MIN,OF,,ten\n",
       "picks.csv:2: Kirby Puckett: price \"ten\" is not a number of dollars (and cents)"},
      {"a reserve without its role", "Team A,Kirby Puckett,MIN,RES,,1\n",
       "picks.csv:2: Kirby Puckett: RES without a role: P for the pitchers' reserve, B for the batters'"},
      {"a position that is none", "Team A,Kirby Puckett,MIN,27,,1\n", "position \"27\" is none"},
      {"an empty name", "Team A,,MIN,OF,,1\n", "picks.csv:2: no player's name is given"},
      {"the free-row mark", "Team A, open ,MIN,OF,,1\n", "the name \"open\" reads as the mark of an empty roster row"},
      {"a name too long for the row", "Team A,Kirby Puckett Jones Smith,MIN,OF,,1\n",
       "is longer than the roster's 20 characters"},
      {"a player on a roster", "Team A,kirby puckett*,Twins,OF,,1\n",
       "picks.csv:2: kirby puckett*: already on the roster of Team B"},
      {"a player given twice", "Team A,Ozzie Smith,STL,SS,,1\nTeam C,Ozzie Smith,Cardinals,SS,,1\n",
       "picks.csv:3: Ozzie Smith: taken already, at picks.csv:2"},
      {"a club that is none", "Team A,Ozzie Smith,Springfield,SS,,1\n",
       "picks.csv:2: Ozzie Smith: \"Springfield\" is no major league club"},
      {"a club the table has no code for", "Team A,Ozzie Smith,TB,SS,,1\n",
       "picks.csv:2: Ozzie Smith: the league's club table has no code for \"TB\""},
      {"a combined row's club", "Team A,Ozzie Smith,TOT,SS,,1\n", "\"TOT\" is no major league club"},
  };
  for (const Blocked& c : cases) {
    // A fresh league for each case, prepared for several of them at once: Puckett is on Team B and
    // Team D is full with 30.
    PickRun r;
    // Held, so that no new auction begins and charges Stewart's salary: Team A's 350 less Carter's
    // 300 is exactly $50, and 50.01 is refused by one cent.
    r.Hold(" 0 -1 02");
    r.SetFunds(1, 350);
    r.Rostered(2, 1, "Kirby Puckett", 21, 9);
    r.Fill(4, 1, 30);
    r.File("picks.csv", std::string("team,player,club,position,role,price\n") + c.rows);
    const auto before = r.Files();
    EXPECT_EQ(r.Run({"import-picks", "picks.csv"}), 1) << c.name;
    // Looks for the one message, not for the whole report: a row with Puckett can also bring up
    // his place on Team B.
    EXPECT_NE(r.out.find(c.said), std::string::npos) << c.name << "\n" << r.out;
    EXPECT_NE(r.out.find("Blocking:\n"), std::string::npos) << c.name;
    // The same file with --apply is refused too, and the comparison of files below covers both
    // runs.
    EXPECT_EQ(r.Run({"import-picks", "--apply", "picks.csv"}), 1) << c.name;
    EXPECT_NE(r.out.find("Nothing was written: "), std::string::npos) << c.name;
    EXPECT_EQ(r.Files(), before) << c.name;
  }
}

// What the league's state refuses: the screens' refusals of a new draft,
// a stat update stopped half-way, a price in a draft league, statistics to
// date that are no totals.
TEST(ImportPicks, TheLeaguesStateBlocks) {
  struct Case {
    const char* name;
    bool draft;
    // Runs on the finished PickRun before the file is added, so it can use Hold and the other
    // helpers to bring about the state.
    std::function<void(PickRun&)> make;
    const char* row;
    const char* date;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"the season in progress", false,
       [](PickRun& r) {
         // Small totals on a player of Team C are enough to stop a purchase by Team A: the rule
         // looks at the whole league.
         r.Rostered(3, 1, "Wade Boggs", 16, 2, {3, 1, 0, 0, 0, 0});
       },
       "Team A,Kirby Puckett,MIN,OF,1,,,,,", "03-03-1995",
       "the season is in progress (a rostered player has statistics): close out the season before a new auction"},
      {"a roster over 20", false, [](PickRun& r) { r.Fill(2, 1, 21); }, "Team A,Kirby Puckett,MIN,OF,1,,,,,",
       "03-03-1995", "Team B has 21 players: rosters must be reduced to 20 players or less before a new auction"},
      {"a stat update stopped", false,
       [](PickRun& r) {
         // Hold marks the draft as held and the lines below replace only its state, so this
         // refusal applies to a held auction as well.
         r.Hold(" 0 -1 02");
         LeagueHeader h = r.HeaderNow();
         h.LeagueState = "03 05 00";
         RecordFile(r.host.drives, "mgmt.dat", LeagueHeader::kSize).Write(kHeaderRecord, Pack(h));
       },
       "Team A,Kirby Puckett,MIN,OF,1,,,,,", "03-03-1995",
       "a stat update is stopped half-way: finish it in the program before the draft"},
      {"a price in a draft league", true, [](PickRun&) {}, "Team A,Kirby Puckett,MIN,OF,5,,,,,", "03-03-1995",
       "Kirby Puckett: a draft league pays no price: leave it empty or 0"},
      {"statistics to date that are no totals", true, [](PickRun&) {}, "Team A,Kirby Puckett,MIN,OF,,220,x,1,1,1",
       "04-15-1995", "picks.csv:2: Kirby Puckett: H \"x\" is not a whole number from 0 to 32767"},
  };
  for (const Case& c : cases) {
    PickRun r(c.draft);
    c.make(r);
    r.File("picks.csv", std::string("team,player,club,position,price,AB,H,HR,RBI,SB\n") + c.row + "\n");
    const auto before = r.Files();
    // The date matters to the last case: statistics are taken only in the season, so its bad H
    // needs the April date.
    EXPECT_EQ(r.Run({"import-picks", "--apply", "picks.csv"}, c.date), 1) << c.name << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << c.name << "\n" << r.out;
    EXPECT_EQ(r.Files(), before) << c.name;
  }
  // A held draft goes on whatever the rows hold, as on the screens.
  PickRun held;
  held.Hold(" 0 -1 01");
  // The same Boggs who stops a new auction in the first case above.
  held.Rostered(3, 1, "Wade Boggs", 16, 2, {3, 1, 0, 0, 0, 0});
  held.File("picks.csv", "team,player,club,position,price\nTeam A,Kirby Puckett,MIN,OF,1\n");
  EXPECT_EQ(held.Run({"import-picks", "--apply", "picks.csv"}), 0) << held.out;
  EXPECT_NE(held.out.find("taken without statistics to date"), std::string::npos) << held.out;
}

// Exit code 2 is for a wrong command line, 1 for a file that cannot be used. Each Run replaces out
// and err, so they are checked before the next one.
TEST(ImportPicks, UsageAndFiles) {
  PickRun r;
  EXPECT_EQ(r.Run({"import-picks"}), 2);
  EXPECT_EQ(r.err, "brantor: import-picks: name the CSV file of the picks\n");
  EXPECT_EQ(r.Run({"import-picks", "--now", "a.csv"}), 2);
  EXPECT_EQ(r.Run({"import-picks", "a.csv", "b.csv"}), 2);
  EXPECT_EQ(r.Run({"import-picks", "--help"}), 0);
  EXPECT_NE(r.out.find("Usage: brantor import-picks"), std::string::npos);
  EXPECT_EQ(r.Run({"import-picks", "nowhere.csv"}), 1);
  EXPECT_EQ(r.err, "brantor: nowhere.csv: the file cannot be read (no such file)\n");
  // The role column is not among the required ones, and price is required here because this is an
  // auction: the draft league's file without it is accepted above.
  r.File("picks.csv", "player,club,position\nKirby Puckett,MIN,OF\n");
  EXPECT_EQ(r.Run({"import-picks", "picks.csv"}), 1);
  EXPECT_EQ(r.err,
            "brantor: picks.csv: the columns team, price are missing (a header row of team, player, club, position, "
            "price)\n");
  EXPECT_EQ(r.out, "");
}

// Failed or killed at any write, the picks are undone or whole at the next start.
TEST(ImportPicks, AllOrNothingAtEveryWrite) {
  auto make = [] {
    auto r = std::make_unique<PickRun>(true);
    r->File("picks.csv", r->Csv(kPicks));
    return r;
  };
  for (bool kill : {false, true}) {
    const VerbStops stops = VerbAtEveryWrite<PickRun>(make, {"import-picks", "--apply", "picks.csv"}, kill);
    // Both outcomes must occur, stops early enough to be undone and late enough to be finished;
    // with one of them at 0, a way of recovering would go untried.
    EXPECT_GT(stops.undone, 0);
    EXPECT_GT(stops.finished, 0);
  }
}

}  // namespace
