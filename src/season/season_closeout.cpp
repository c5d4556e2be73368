#include "season/season_closeout.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "platform/printed_page.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "roster/marking.h"
#include "rules/kept_salaries.h"
#include "rules/prize_shares.h"
#include "rules/standings_history.h"
#include "stats/run_refusals.h"
#include "stats/standings_screens.h"
#include "store/change.h"
#include "store/change_history.h"
#include "store/league_files.h"
#include "store/league_state.h"
#include "store/season_archive.h"
#include "ui/dialogs.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/printer_check.h"
#include "ui/screen_frame.h"
#include "ui/split_line.h"
#include "values/money.h"
#include "values/numbers.h"

namespace {

constexpr const char* kModule = "end season";
constexpr const char* kFreeAgents = "FreeAgnt.tmp";
constexpr int kRosterLimit = 18;

const char* const kWarning =
    "   Using the END SEASON option will reset all player statistics to"
    " zero and release any players that have played out their options"
    " or whose guaranteed contracts have come to an end. #This option will also"
    " reset the prize fund to zero in preparation for the coming season."
    "#Before you continue you must have a list from each owner of the 18 or fewer players"
    " that will compromise the Off Season Roster for his team.";

// The close-out as it goes: the closing year and whether anyone was released.
struct Closing {
  int year = 0;
  bool released = false;
};

bool Continue(Ui& ui) {
  ClearScreen(ui);
  SetColor(ui, color::kBlue, color::kCyan);
  for (int row = 3; row <= 24; ++row) PrintAt(ui, row, 1, std::string(80, ' '));
  std::string rest = kWarning;
  for (int row = 4; !rest.empty(); ++row) {
    std::string line = rest;
    SplitLine(line, rest, 72);
    PrintAt(ui, row, 4, line);
  }
  int answer = 2;
  Verify(ui, 12, 27, "Continue?", "", answer, topic::kConfirm);
  if (answer != 1) return false;
  ClearScreen(ui);
  DrawBox(ui, 10, 10, 13, 70);
  PrintAt(ui, 11, 11, CenterText("Preparing to Reset Statistics", 59));
  PrintAt(ui, 12, 11, CenterText("Press <ESC> to Exit or Any Other Key to Continue", 59));
  return WaitKey(ui) != key::kEsc;
}

// What would stop the standings (a stat update stopped half-way, a roster
// file missing) stops the close-out before anything is kept or changed:
// never a distribution from the standings of an earlier day. The standings
// show their own refusal.
bool StandingsCanRun(Ui& ui, League& league) {
  if (!StatUpdateStopped(league) && MissingRosterTeam(league) == 0) return true;
  CalculateStandings(ui, league);
  return false;
}

// A step of the season's copy in the archive (`keep`); when the disk
// refuses it, the close-out stops and its change is dropped, the copy too.
bool Kept(Ui& ui, int year, const std::function<void()>& keep) {
  try {
    keep();
    return true;
  } catch (const RuntimeFault& fault) {
    Refuse(ui, 10, 18,
           {CenterText("The " + std::to_string(year) + " Season Could Not Be Archived", 44),
            CenterText("(Error" + NumberText(static_cast<float>(fault.code)) + ")", 44),
            CenterText("The Season Was Not Closed Out", 44)});
    return false;
  }
}

void ShowDistribution(Ui& ui, League& league) {
  const std::array<Cents, 4> shares = PrizeShares(ToCents(ReadHeader(league).PrizeFund));
  ClearScreen(ui);
  const std::vector<StandingRecord> order = ReadStandingFile(league, "Standing.tmp");
  DrawBox(ui, 6, 10, 15, 70);
  PrintAt(ui, 7, 11, CenterText("PRIZE FUND DISTRIBUTION", 59));
  PrintAt(ui, 8, 14, "Place       Team                          Prize Money");
  // Only the places a team holds: a league of three shows three.
  for (int k = 1; k <= 4 && k <= league.TeamCount && k <= static_cast<int>(order.size()); ++k) {
    const int team = order[static_cast<size_t>(k - 1)].Team;
    const std::string name = team >= 1 && team <= league.TeamCount ? league.TeamNames[team] : std::string();
    PrintAt(ui, 8 + k, 16, NumberText(static_cast<float>(k)) + std::string(8, ' ') + name);
    PrintAt(ui, 8 + k, 56, FormatNumber("$####.##", ToDollars(shares[static_cast<size_t>(k - 1)])));
  }
  WaitKey(ui);
}

// Every slot starts the new season with the spending limit and nothing due.
void ResetMoney(Change& change) {
  League& league = change.league();
  for (int slot = 1; slot <= kTeamSlots; ++slot) {
    TeamRecord team = ReadTeam(league, slot);
    team.AmountDue = "00 00 00";
    team.Funds = ToDollars(ToCents(league.Config.SpendingLimit));
    WriteTeam(change, slot, team);
  }
}

void ResetHeader(Change& change) {
  League& league = change.league();
  LeagueHeader header = ReadHeader(league);
  SetLeagueState(header, LeagueState::Idle());
  header.PrizeFund = 0;
  WriteHeader(change, header);
}

// Why a player goes to the free agents: his contract ran out, or he was left
// off the off-season roster (his line is indented).
enum class Released { kContractRunOut, kLeftOff };

void ListReleased(Change& change, Closing& c, const PlayerRecord& p, int team, Released why) {
  League& league = change.league();
  AppendLeagueLine(change, kFreeAgents,
                   (why == Released::kLeftOff ? std::string(8, ' ') : std::string()) + Trimmed(p.PlayerName) +
                       " released by " + league.TeamNames[team]);
  c.released = true;
}

void ExpireContractsAndClearStats(Ui& ui, Change& change, Closing& c) {
  League& league = change.league();
  ClearScreen(ui);
  DrawBox(ui, 10, 10, 13, 70);
  PrintAt(ui, 11, 11, CenterText("Resetting Statistics and Releasing Free Agents", 59));
  for (int t = 1; t <= league.TeamCount; ++t) {
    PrintAt(ui, 12, 11, CenterText(league.TeamNames[t], 59));
    for (int r = 1; r <= kReleasedBattersRow; ++r) {
      PlayerRecord p = ReadPlayer(league, t, r);
      if (r <= kRosterRows && !ReadsAsEmpty(p.PlayerName) && c.year >= p.ContractThrough) {
        ListReleased(change, c, p, t, Released::kContractRunOut);
        ClearPlayerHeader(p);
      }
      ClearPlayerStats(p);
      WritePlayer(change, t, r, p);
    }
  }
}

// ESC with no mark at all would release the whole roster: asked first.
bool ReleaseEveryone(Ui& ui, League& league, int team) {
  ClearScreen(ui);
  DrawBox(ui, 10, 10, 13, 70);
  PrintAt(ui, 11, 11, CenterText(league.TeamNames[team], 59));
  PrintAt(ui, 12, 11, CenterText("No Player Is Marked For The Off-Season Roster", 59));
  int answer = 2;
  Verify(ui, 16, 27, "Release Every Player", "Of This Team?", answer, topic::kConfirm);
  return answer == 1;
}

// A guaranteed contract is released only when its fee is agreed to; the
// fee is owed, it does not come out of the team's funds.
bool ReleaseGuaranteed(Ui& ui, Change& change, int team, const PlayerRecord& p, int year) {
  const Cents fee = ReleaseFee(p, year);
  ClearScreen(ui);
  DrawBox(ui, 10, 10, 14, 70);
  PrintAt(ui, 11, 11, CenterText(UpperCase(Trimmed(p.PlayerName)) + " is under a guaranteed contract", 59));
  PrintAt(ui, 12, 21, CenterText("Before Releasing This Player", 39));
  PrintAt(ui, 13, 21, CenterText("a fee of $" + BareMoneyText(fee) + " must be paid>", 39));
  int answer = 2;
  Verify(ui, 16, 27, "Release This Player?", "", answer, topic::kReleaseGuaranteed);
  if (answer != 1) return false;
  // Added even when it is 0: what is due is then the sum's text, " 0".
  ChargeFee(change, team, fee, FeeFunds::kKept);
  return true;
}

void OffSeasonRoster(Ui& ui, Change& change, Closing& c, int team) {
  League& league = change.league();
  for (;;) {
    const Marks marks = TagPlayer(ui, league, team, "Mark the players who will make up the off-season roster.",
                                  topic::kOffSeasonMarking);
    bool anyMarked = false;
    for (int r = 1; r <= kRosterRows; ++r) anyMarked = anyMarked || marks[r] == 1;
    if (!anyMarked && CountRosterPlayers(league, team) > 0 && !ReleaseEveryone(ui, league, team)) continue;
    for (int r = 1; r <= kRosterRows; ++r) {
      if (marks[r] == 1) continue;
      const PlayerRecord p = ReadPlayer(league, team, r);
      if (ReadsAsEmpty(p.PlayerName)) continue;
      if (p.Guaranteed == 1 && !ReleaseGuaranteed(ui, change, team, p, c.year)) continue;
      ListReleased(change, c, p, team, Released::kLeftOff);
      WritePlayer(change, team, r, EmptyRow());
    }
    if (CountRosterPlayers(league, team) <= kRosterLimit) return;
    ClearScreen(ui);
    DrawBox(ui, 10, 10, 13, 70);
    PrintAt(ui, 11, 11, CenterText(league.TeamNames[team] + " still over 18 player limit", 59));
    PrintAt(ui, 12, 11, CenterText("Press Any Key to Continue Roster Check", 59));
    WaitKey(ui);
  }
}

// The new free agents, then what every team owes; a form feed after each
// 63 counted lines and at the end.
void PrintFreeAgents(Ui& ui, League& league) {
  PrinterCheck(ui);
  const std::vector<std::string> list = ReadLeagueLines(league, kFreeAgents);
  PrintJob job(ui.host.printer);
  PageCount page(kPageLines);
  auto counted = [&](const std::string& line) {
    job.Line(line);
    if (page.Counted()) job.FormFeed();
  };
  for (const std::string& line : list) counted(line);
  job.Line("");
  job.Line("FEES DUE AND PAYABLE");
  for (int t = 1; t <= league.TeamCount; ++t) {
    const TeamRecord team = ReadTeam(league, t);
    counted(FieldText(team.TeamName, 30) + FormatNumber("$####.##", ToDollars(AmountDueOf(team))));
  }
  if (page.Lines() > 0) job.FormFeed();
  job.Close();
}

}  // namespace

void CloseOutSeason(Ui& ui, League& league) {
  const ModuleScope scope(ui, kModule);
  if (RefusedWhileDraftHeld(ui, league, "Before Closing Out The Season")) return;
  if (!Continue(ui)) return;
  if (!StandingsCanRun(ui, league)) return;
  Closing c;
  c.year = ui.today.CurrentYear;

  // From here on the close-out runs to its end, and the league changes as
  // one, the copy of last season with it: a close-out that is stopped or
  // refused leaves no season in the archive.
  Change change(league, kModule);
  // The new season's history of changes begins with the close-out itself.
  StartHistoryAnew(change);
  if (!Kept(ui, c.year, [&] { ArchiveSeason(change, c.year); })) return;
  if (!CalculateStandings(ui, league)) return;
  // The season's history, its final standings with it, stays in the archive alone.
  if (!Kept(ui, c.year, [&] { StartNextSeasonHistory(change); })) return;
  if (!league.IsDraftLeague()) {
    ShowDistribution(ui, league);
    ResetMoney(change);
  }
  ResetHeader(change);
  // The next draft charges the kept salaries against the new spending limit.
  SetKeptSalariesSeason(change, 0);
  WriteLeagueLines(change, kFreeAgents, {CenterText("Newly Released Free Agents", 80)});
  ExpireContractsAndClearStats(ui, change, c);
  for (int t = 1; t <= league.TeamCount; ++t) OffSeasonRoster(ui, change, c, t);
  change.Commit();

  if (c.released) {
    ClearScreen(ui);
    int answer = 1;
    Verify(ui, 8, 27, "Print Out List of", "Free Agents & Fees Due?", answer, topic::kConfirm);
    if (answer == 1) PrintFreeAgents(ui, league);
  }
}
