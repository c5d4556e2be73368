#include "stats/roster_printout.h"

#include <string>
#include <vector>

#include "platform/printed_page.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "store/league_files.h"
#include "store/position_table.h"
#include "store/records.h"
#include "ui/help_topics.h"
#include "ui/module_scope.h"
#include "ui/printer_check.h"
#include "ui/screen_frame.h"
#include "ui/window.h"
#include "values/money.h"
#include "values/numbers.h"

namespace {

enum Form { kContractData = 1, kAllStats, kActiveOnly };

const char* const kModule = "Print Roster";
// The page's count starts with the heading already on it.
constexpr int kHeadingLines = 5;
constexpr int kPrintWidth = 80;

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

std::string PitcherFigures(const StatLine& s) {
  const auto hitsAndWalks = static_cast<int16_t>(s.HitsAllowed() + s.Walks());
  return FormatNumber("###", s.Wins()) + Blanks(3) + FormatNumber("###", s.Saves()) + Blanks(2) +
         FormatNumber("###.#", s.InningsPitched().Figure()) + Blanks(2) + FormatNumber("###", s.HitsAllowed()) +
         Blanks(2) + FormatNumber("###", s.EarnedRuns()) + Blanks(3) + FormatNumber("###", s.Walks()) + Blanks(2) +
         FormatNumber("##.##", EarnedRunAverage(s.InningsPitched(), s.EarnedRuns())) + Blanks(3) +
         FormatNumber("#.###", PitchingRatio(s.InningsPitched(), hitsAndWalks));
}

std::string BatterFigures(const StatLine& s) {
  return FormatNumber("###", s.AtBats()) + Blanks(3) + FormatNumber("###", s.Hits()) + Blanks(2) +
         FormatNumber("###", s.HomeRuns()) + Blanks(2) + FormatNumber("###", s.RunsBattedIn()) + Blanks(2) +
         FormatNumber("###", s.StolenBases()) + Blanks(3) + FormatNumber(".###", BattingAverage(s.AtBats(), s.Hits()));
}

// The pitchers' section takes every row of the pitchers' side. A damaged row
// without a position lands there too, so its innings are still subtracted in
// thirds like the rest of the section.
bool InPitcherSection(const PlayerRecord& p) { return OnPitchersSide(p.Position); }

StatLine ActiveFigures(const PlayerRecord& p) {
  StatLine active = Active(p);
  if (InPitcherSection(p)) active.s3 = (Innings::Of(p.Stat3Total) - Innings::Of(p.Stat3Bench)).Figure();
  return active;
}

int ChooseForm(Ui& ui) {
  ClearScreen(ui);
  DrawBox(ui, 9, 20, 18, 60);
  PrintAt(ui, 10, 21, CenterText("ROSTER PRINT OUT OPTIONS", 39));
  PrintAt(ui, 12, 20, "\xC7" + std::string(39, '\xC4') + "\xB6");
  const int outcome =
      Menu(ui, MenuStyle().At(13, 23).WithFrame(FrameType::Blank),
           {"Print Contract Data", "Print All Stats", "Print Active Stats Only"}, {.helpBase = topic::kRosterPrintBase})
          .outcome;
  CloseWindow(ui);
  return outcome;
}

class RosterPrintout {
 public:
  RosterPrintout(PrintJob& job, Form form, bool draftLeague, const ClubTable& clubs)
      : job_(job), form_(form), draft_(draftLeague), clubs_(clubs) {}

  void Heading(const std::string& team, const std::string& owner) {
    job_.Line(CenterText(team, kPrintWidth));
    job_.Line(CenterText("OWNER: " + owner, kPrintWidth));
    if (form_ == kActiveOnly) job_.Line(CenterText("ACTIVE STATISTICS", kPrintWidth));
  }

  enum class Side { kPitchers, kBatters };
  void Section(Side side, const std::vector<PlayerRecord>& rows) {
    const bool pitchers = side == Side::kPitchers;
    if (!pitchers) job_.Line("");
    job_.Line(CenterText(pitchers ? "PITCHERS" : "BATTERS", kPrintWidth));
    if (form_ != kContractData)
      job_.Line(Blanks(27) +
                (pitchers ? "   W    Sv    IP   HIT   ER    BOB   ERA   Ratio" : "  AB   HIT   HR   RBI  SB    AVG."));
    const int last = form_ == kContractData ? kRosterRows : kReleasedBattersRow;
    for (int row = 1; row <= last && row <= static_cast<int>(rows.size()); ++row) {
      const PlayerRecord& p = rows[static_cast<size_t>(row - 1)];
      if (ReadsAsEmpty(p.PlayerName) || InPitcherSection(p) != pitchers) continue;
      Entry(p, row > kRosterRows);
    }
  }

 private:
  void Entry(const PlayerRecord& p, bool releasedRow) {
    const std::string name = Blanks(8) + FieldText(p.PlayerName, 20);
    auto figures = [&](const StatLine& s) { return InPitcherSection(p) ? PitcherFigures(s) : BatterFigures(s); };
    switch (form_) {
      case kContractData:
        job_.Line(name + FieldText(clubs_.FullName(p.MlTeam), 25) + "Position: " + PositionLongName(p.Position));
        job_.Line(Blanks(8) + "Acquired: " + FieldText(p.Acquired, 50));
        job_.Line(Blanks(8) + "Contract Expires: " + NumberText(static_cast<float>(p.ContractThrough)) + " " +
                  (draft_ ? "" : "    Salary:  $" + BareMoneyText(ToCents(p.Salary))));
        job_.Line("");
        Count(4);
        break;
      case kAllStats:
        job_.Line(name);
        job_.Line(Blanks(8) + FieldText(PositionLongName(p.Position), 10) + "Active:   " + figures(ActiveFigures(p)));
        // The released players' rows keep totals only.
        if (!releasedRow) job_.Line(Blanks(18) + " Bench:   " + figures(Bench(p)));
        job_.Line(Blanks(18) + " Total:   " + figures(Totals(p)));
        Count(4);
        break;
      case kActiveOnly:
        job_.Line(name + figures(ActiveFigures(p)));
        Count(1);
        break;
    }
  }

  void Count(int lines) {
    if (page_.Counted(lines)) job_.FormFeed();
  }

  PrintJob& job_;
  const Form form_;
  const bool draft_;
  const ClubTable& clubs_;
  PageCount page_{kRosterPageLines, kHeadingLines};
};

}  // namespace

void PrintRoster(Ui& ui, League& league, int team) {
  const ModuleScope scope(ui, kModule);
  const int choice = ChooseForm(ui);
  if (choice < kContractData || choice > kActiveOnly) return;

  std::vector<PlayerRecord> rows;
  for (int row = 1; row <= kReleasedBattersRow; ++row) rows.push_back(ReadPlayer(league, team, row));

  PrinterCheck(ui);
  // A printer still not ready fails here, as the run-time error it is.
  PrintJob job(ui.host.printer);
  RosterPrintout printout(job, static_cast<Form>(choice), league.IsDraftLeague(), league.clubs);
  printout.Heading(league.TeamNames[team], league.OwnerNames[team]);
  printout.Section(RosterPrintout::Side::kPitchers, rows);
  printout.Section(RosterPrintout::Side::kBatters, rows);
  job.FormFeed();
  job.Close();
}
