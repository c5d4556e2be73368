// Writes a full league into a folder, for the browser check of the export
// pages: 15 teams with long names (accents, an ampersand, an apostrophe,
// angle brackets), 30 players each with a season's statistics, funds and
// amounts due of four digits, a transactions log, and the standings history
// of a season's weeks with a race that changes places.
//
//   full_league FOLDER          the full league
//   full_league FOLDER --empty  the same teams with no players, no
//                               transactions and no history
//   full_league FOLDER --scoring 5x5|LIST
//                               the full league scored in 5 x 5 or in a
//                               list of categories ("R,HR,OBP,W,K/9"),
//                               its extra statistics kept
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/scripted_console.h"
#include "rules/scoring.h"
#include "rules/standings_history.h"
#include "rules/standings_ranking.h"
#include "shell/program.h"
#include "store/change.h"
#include "store/league_files.h"
#include "store/position_table.h"
#include "values/date_text.h"
#include "values/money.h"

namespace {

// Team t takes entry t - 1. The text is UTF-8 and goes through Cp before it enters a record. The
// array's size is kTeamSlots, so a list with fewer names would still compile but end in null
// pointers, which a std::string cannot be built from.
const char* const kTeams[kTeamSlots] = {"Kalamazoo Kangaroo Courtiers",
                                        "Los Niños de Peñarol Béisbol",
                                        "The Ypsilanti Yardbirds",
                                        "Bad News Bearded Accountants",
                                        "Señor Smoke's Fastball Club",
                                        "Duluth Dumpster Divers & Co.",
                                        "Walla Walla Sweet Onions",
                                        "Saskatoon Berry Pickers",
                                        "Timbuktu Tumbleweeds",
                                        "Oshkosh B'Gosh Overalls",
                                        "Punxsutawney Groundhogs",
                                        "Kokomo <Koalas>",
                                        "Zanzibar Zephyrs",
                                        "Mudville Nine",
                                        "Schenectady Scallywags"};
// Parallel to kTeams: the owner at an index belongs to the team at the same index.
const char* const kOwners[kTeamSlots] = {"Bartholomew Featherstonehaugh",
                                         "Ramón Ibáñez Olivares",
                                         "Lee Chu",
                                         "Anneliese Vandersloot",
                                         "Dee Pine",
                                         "Casey Stengelbaum",
                                         "Mary-Kate Ott",
                                         "Jean-François Côté",
                                         "Ann Bay",
                                         "Wojciech Brzeczyszczyk",
                                         "Pat Quinn",
                                         "Siobhán Ní Bhriain",
                                         "Sam Ozawa",
                                         "Casey",
                                         "Maximilian Oberhausen"};
// This list and kLast must keep at least 30 entries each: the code below picks from them with a
// literal % 30, not with the arrays' sizes.
const char* const kFirst[] = {"Iván",   "Fernando", "Roberto",   "Sandy", "Kirby",  "Ken",    "Dennis", "Orel",
                              "Rafael", "Bartolo",  "Alejandro", "Juan",  "Mickey", "Tony",   "Edgar",  "Cecil",
                              "Julio",  "Ozzie",    "Dwight",    "Chili", "B. J.",  "Benito", "Félix",  "Ruben",
                              "Andrés", "Dante",    "Moisés",    "Omar",  "Wally",  "Salomón"};
const char* const kLast[] = {"Rodríguez", "Valenzuela", "Clemente", "Alomar Jr.", "Puckett", "Griffey Jr.",
                             "Eckersley", "Hershiser",  "Palmeiro", "Colón",      "Peña",    "Marichal",
                             "Tettleton", "Fernández",  "Martínez", "Fielder",    "Franco",  "Guillén",
                             "Gooden",    "Davis",      "Surhoff",  "Santiago",   "Jose",    "Sierra",
                             "Galarraga", "Bichette",   "Alou",     "Vizquel",    "Joyner",  "Torres"};

// One byte per character comes out, so lengths and cuts taken after the conversion count
// characters, not UTF-8 bytes.
std::string Cp(const std::string& utf8) { return Utf8ToCp437(utf8); }

// The team's season at a fraction of its length: each team its own pace,
// so that the race changes places over the weeks.
int Part(int full, int team, int week, int weeks) {
  // The sine shifts a team's pace by up to 35 percent, and the last factor shrinks that shift to
  // nothing by the final week. The cast of week is needed: as integers, week / weeks would be 0
  // until the end. For team 1 at week 13 of 26 the pace is about 1.17, so a full 100 stands at 59
  // where an even pace gives 50.
  const double pace = 1.0 + 0.35 * std::sin(static_cast<double>(team) * 1.7) * (1.0 - double(week) / weeks);
  // In the last week the pace is exactly 1 and the result is full itself. With a shift of at most
  // 0.35 the running total never falls from one week to the next, as a season's total must not.
  return static_cast<int>(std::lround(full * pace * week / weeks));
}

// Ten pitchers, fourteen starting batters, three reserves of each kind;
// statistics made so that categories have ties (shared, half points).
PlayerRecord Rostered(int team, int row, int week, int weeks) {
  // Everything is computed from team, row and week, with no random numbers, so each run writes the
  // same league. Rows are expected from 1 to 30, teams from 1 up.
  PlayerRecord p = EmptyRow();
  // The first name repeats every ten rows, but the last name's step of 11 shares no factor with
  // 30, so thirty rows get thirty different last names and no full name comes twice in a team.
  // Team 1, row 1 has n = 10 and last name 12: Alejandro Tettleton.
  const int n = (team * 7 + row * 3) % 30;
  // The cut to 20 comes after the conversion, so it cannot split an accented letter in two.
  p.PlayerName = Cp(std::string(kFirst[n]) + " " + kLast[(team + row * 11) % 30]).substr(0, 20);
  // The modulus and the added 1 keep the club code between 1 and LastCode().
  p.MlTeam = static_cast<int16_t>(1 + (team + row) % ClubTable::Original().LastCode());
  const bool pitcher = row <= 10 || (row >= 25 && row <= 27);
  // Rows 1 to 10 keep their number, rows 11 to 24 move up by one to 12 to 25, and the position 11
  // they step over goes to the reserve pitchers in rows 25 to 27. Rows 28 to 30, the reserve
  // batters, get 26. This must agree with the pitcher test above, which decides what the Stat
  // fields mean.
  p.Position = static_cast<int16_t>(row <= 10 ? row : row <= 24 ? row + 1 : row <= 27 ? 11 : 26);
  // Whole salaries run from 1 to 45, and each fourth row adds a half, so that amounts with a
  // fraction occur too: team 3, row 4 gets 13.5.
  p.Salary = static_cast<float>(1 + (team * row) % 45) + (row % 4 == 0 ? 0.5f : 0.0f);
  p.ContractThrough = static_cast<int16_t>(1995 + (team + row) % 3);
  p.Guaranteed = static_cast<int16_t>((team + row) % 5 == 0 ? 1 : 0);
  p.Acquired = Cp("Drafted 03-12-1995");
  const int t = team % 8;  // teams t and t + 8 are alike in several categories: ties
  if (pitcher) {
    p.Stat1Total = static_cast<int16_t>(Part(4 + (t * 3 + row) % 9, team, week, weeks));
    // Nonzero only for rows 8 to 10, and the amount depends on the team alone, so those three
    // pitchers have equal figures.
    p.Stat2Total = static_cast<int16_t>(row > 7 && row <= 10 ? Part(5 + (t * 5) % 13, team, week, weeks) : 0);
    // Kept in a variable because the figures below are percentages of it. They therefore grow with
    // the innings from week to week, and the rates stay nearly steady.
    const int innings = Part(70 + (team * 13 + row * 7) % 90, team, week, weeks);
    // The fraction is 0, .1 or .2 and no more, as in baseball's way of writing the outs of an
    // unfinished inning.
    p.Stat3Total = static_cast<float>(innings) + 0.1f * static_cast<float>((team + row) % 3);
    // Multiplied before the integer division, which drops the remainder. Team 1, row 1 ends with
    // 70 + 20 = 90 innings, and 88 percent of that is 79.
    p.Stat4Total = static_cast<int16_t>(innings * (85 + (team * 3) % 20) / 100);
    p.Stat5Total = static_cast<int16_t>(innings * (38 + (team * 5) % 14) / 100);
    p.Stat6Total = static_cast<int16_t>(innings * (30 + (team + row) % 12) / 100);
    p.ExtraTotal[extra::kLosses] = static_cast<int16_t>(Part(2 + (t * 5 + row) % 9, team, week, weeks));
    p.ExtraTotal[extra::kHolds] = static_cast<int16_t>(row > 5 ? Part((t * 3 + row) % 15, team, week, weeks) : 0);
    p.ExtraTotal[extra::kStrikeoutsPitched] = static_cast<int16_t>(innings * (60 + (team * 7 + row) % 50) / 100);
  } else {
    const int atBats = Part(380 + (team * 17 + row * 23) % 200, team, week, weeks);
    p.Stat1Total = static_cast<int16_t>(atBats);
    // Between 240 and 309 per thousand at bats, so hits cannot exceed at bats. Team 1, row 11 ends
    // the season with 450 at bats at 262 per thousand: 117 hits.
    p.Stat2Total = static_cast<int16_t>(atBats * (240 + (team * 11 + row) % 70) / 1000);
    p.Stat3Total = static_cast<float>(Part(5 + (t * 4 + row) % 30, team, week, weeks));
    p.Stat4Total = static_cast<int16_t>(Part(30 + (team * 9 + row * 5) % 80, team, week, weeks));
    p.Stat5Total = static_cast<int16_t>(Part((t * 7 + row * 3) % 40, team, week, weeks));
    // The statistics beyond the six, kept only in a league whose scoring needs them.
    const int hits = p.Stat2Total;
    p.ExtraTotal[extra::kRuns] = static_cast<int16_t>(atBats * (10 + (team + row) % 8) / 100);
    p.ExtraTotal[extra::kDoubles] = static_cast<int16_t>(hits * (15 + (t + row) % 10) / 100);
    p.ExtraTotal[extra::kTriples] = static_cast<int16_t>(hits * ((t * 3 + row) % 5) / 100);
    p.ExtraTotal[extra::kWalks] = static_cast<int16_t>(atBats * (6 + (team * 5 + row) % 9) / 100);
    // This figure and the next take no part of the season: they stand at their full value from the
    // first week, unlike the others.
    p.ExtraTotal[extra::kHitByPitch] = static_cast<int16_t>((team + row * 3) % 9);
    p.ExtraTotal[extra::kSacrificeFlies] = static_cast<int16_t>((t * 2 + row) % 7);
    p.ExtraTotal[extra::kCaughtStealing] = static_cast<int16_t>(p.Stat5Total / 3);
    p.ExtraTotal[extra::kStrikeouts] = static_cast<int16_t>(atBats * (12 + (team * 3 + row * 7) % 15) / 100);
  }
  // Must stay after both branches, since Totals(p) takes the figures just filled in.
  if (row >= 25) SetBench(p, Totals(p));  // a reserve's season counts on the bench
  return p;
}

// Rewrites all roster rows with the season's totals up to this week, in a single change. The
// totals are cumulative, so a later week replaces an earlier one and nothing is added up.
void Rosters(League& league, int week, int weeks) {
  Change change(league, "Stat Update");
  for (int t = 1; t <= kTeamSlots; ++t)
    for (int row = 1; row <= kRosterRows; ++row) WritePlayer(change, t, row, Rostered(t, row, week, weeks));
  change.Commit();
}

// Expects drive C to be mapped already. With empty set, the teams, their names and the config are
// the same, but the money is plain and the log gets its heading alone.
void Setup(League& league, bool empty) {
  Change change(league, "Set up");
  LeagueConfig config;
  config.DataPath = "C:\\";
  config.SpendingLimit = 260;
  config.TradeFee = 25;
  config.FreeAgentFee = 50;
  config.RosterMoveFee = 10;
  config.ContractYears = 3;
  WriteConfig(change, config);
  // The League object is filled by hand beside the change, because later steps of the same run
  // work from that object.
  league.Config = config;
  league.TeamCount = kTeamSlots;
  for (int t = 1; t <= kTeamSlots; ++t) {
    TeamRecord team = FreeSlot(config.SpendingLimit);
    team.TeamName = Cp(kTeams[t - 1]);
    team.OwnerName = Cp(kOwners[t - 1]);
    // The step of 7 gives the fifteen teams different sums from 1000 to 5021.50; team 1 gets
    // 3010.75. Team 9 alone is overdrawn, 1861.75 - 2600 = -738.25, so that a page has a negative
    // amount to show.
    team.Funds = empty ? 260 : 1000.0 + 287.25 * ((t * 7) % 15) - (t == 9 ? 2600 : 0);
    SetAmountDue(team, empty ? Cents{} : ToCents(1050.0 + 125.5 * (t % 6)));
    // Indexed by team number from 1, and already converted, so the log lines below can join these
    // names to other converted text.
    league.TeamNames[static_cast<size_t>(t)] = team.TeamName;
    league.OwnerNames[static_cast<size_t>(t)] = team.OwnerName;
    WriteTeam(change, t, team);
    WriteNewRoster(change, t);
  }
  LeagueHeader header;
  header.LeagueName = Cp("Greater Kalamazoo Rotisserie");
  header.CommissionerName = Cp("Bartholomew Featherstonehaugh");
  header.PrizeFund = empty ? 0 : 9876.5;
  header.LeagueState = "00";
  WriteHeader(change, header);
  // The heading has to be in place before the loop logs its lines below it.
  WriteLeagueLines(change, "transact.dat", {TransactionsHeading()});
  // Trades, releases and signings, as the program words them.
  for (int i = 0; !empty && i < 40; ++i) {
    const std::string& team = league.TeamNames[static_cast<size_t>(1 + i % kTeamSlots)];
    const std::string& other = league.TeamNames[static_cast<size_t>(1 + (i * 4 + 3) % kTeamSlots)];
    // Months run from 5 to 8 and days stop at 28, so the date exists in each month and value() has
    // something to return. For i = 20 it is June 5.
    const Date date = DateOf(1995, 5 + i / 12, 1 + (i * 3) % 28).value();
    const std::string player = Cp(std::string(kFirst[i % 30]) + " " + kLast[(i * 7) % 30]);
    // The remainder of i picks one of three wordings, so each i logs one line. Signings are dated
    // with DateText, the other two with ShortDate.
    if (i % 3 == 0) LogTransaction(change, team + " traded " + player + " to " + other + " " + ShortDate(date));
    if (i % 3 == 1) LogTransaction(change, player + " released by " + team + " " + ShortDate(date));
    if (i % 3 == 2) LogTransaction(change, player + " signed as free agent by " + team + " " + DateText(date));
  }
  change.Commit();
}

}  // namespace

// Arguments are checked first, and a bad one ends the run with code 2 before a folder is made.
// After that the order is fixed: map the drive, set up the league, set its scoring, then play the
// weeks.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: full_league FOLDER [--empty | --scoring 5x5|LIST]\n");
    return 2;
  }
  const bool empty = argc > 2 && std::string(argv[2]) == "--empty";
  std::optional<Scoring> scoring;
  if (argc > 3 && std::string(argv[2]) == "--scoring") {
    try {
      // A list replaces just the categories; the rest of the scoring stays as FiveByFive gives it.
      scoring = FiveByFive();
      if (std::string(argv[3]) != "5x5") scoring->categories = CategoriesOf(argv[3]);
    } catch (const ScoringError& e) {
      std::fprintf(stderr, "full_league: %s\n", e.message.c_str());
      return 2;
    }
    // An empty answer means that the scoring is accepted.
    if (const std::string why = ScoringRefusal(*scoring); !why.empty()) {
      std::fprintf(stderr, "full_league: %s\n", why.c_str());
      return 2;
    }
  }
  std::filesystem::create_directories(argv[1]);
  ScriptedConsole console;
  Program program(console);
  League& league = program.league;
  // The league's paths begin with C:, so the letter must lead to the folder before Setup writes.
  program.host.drives.Map('C', std::filesystem::absolute(argv[1]).string());
  program.host.drives.Select('C');
  Setup(league, empty);
  // Comes before the weeks, because the statistics beyond the six are kept only if the scoring
  // asks for them when the rosters are written.
  if (scoring) {
    Change change(league, "Scoring");
    WriteScoring(change, *scoring);
    change.Commit();
  }
  if (empty) return 0;
  // A Calculate Standings every week of the season, each keeping its day.
  constexpr int kWeeks = 26;
  // Weeks go in order and end at kWeeks, where Part gives the full figures, so the rosters left on
  // disk are those of the whole season.
  for (int week = 1; week <= kWeeks; ++week) {
    Rosters(league, week, kWeeks);
    Change change(league, "Calculate Standings");
    // Seven days apart from April 10, so week 26 falls on October 2.
    const Date date = DateOf(1995, 4, 10).value() + 7 * (week - 1);
    // The standings are computed from the rosters that Rosters has just committed, so the two
    // steps cannot change places.
    RecordHistory(change, HistoryOf(ComputeStandings(league), league, date, 1995));
    change.Commit();
  }
  return 0;
}
