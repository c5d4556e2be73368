#include "stats/roster_printout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/printed_page.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "rules/extra_stats.h"
#include "rules/scoring.h"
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

// The values match the order of the items in ChooseForm's menu, since PrintRoster casts the
// outcome straight to this type.
enum Form { kContractData = 1, kAllStats, kActiveOnly };

const char* const kModule = "Print Roster";
// The heading's lines that the page's count starts with.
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

// Where a line's six figures begin (after the name, or the position and
// "Active:   "), and where the lines of figures that go on under them begin.
constexpr int kFiguresColumn = 29;
constexpr int kGoOnColumn = 27;
// An extra statistic's cell: "  ###", its short name over the digits.
constexpr int kExtraCellWidth = 5;

// The extra statistics that a section's lines show after the six: those
// the league's scoring needs, beside the six while the page has room, the
// rest on lines of their own whose first digits stand under the first
// figure's.
class ExtraColumns {
 public:
  // `sixWidth`: the width of the section's six figures.
  ExtraColumns(std::vector<const ExtraStatRule*> rules, int sixWidth) : rules_(std::move(rules)) {
    int end = kFiguresColumn - 1 + sixWidth;
    for (size_t k = 0; k < rules_.size(); ++k) {
      if (end + kExtraCellWidth > kPrintWidth) {
        ++lines_;
        end = kGoOnColumn - 1;
      }
      end += kExtraCellWidth;
      cells_.push_back({lines_, end});
    }
  }

  // The lines each line of figures goes on with.
  int GoOnLines() const { return lines_; }

  // The section's column heading, the six's `heading` first: each short
  // name ends over its cell's digits.
  std::vector<std::string> Heading(const std::string& heading) const {
    std::vector<std::string> lines = {heading};
    for (size_t k = 0; k < rules_.size(); ++k) {
      if (static_cast<size_t>(cells_[k].line) == lines.size()) lines.emplace_back();
      std::string& text = lines.back();
      const int start = cells_[k].end - static_cast<int>(std::string(rules_[k]->name).size());
      text += Blanks(std::max(1, start - static_cast<int>(text.size()))) + rules_[k]->name;
    }
    return lines;
  }

  // A line of figures, `six` the line up to the end of its six, and the
  // lines it goes on with.
  std::vector<std::string> Figures(const std::string& six, const StatLine& s) const {
    std::vector<std::string> lines = {six};
    for (size_t k = 0; k < rules_.size(); ++k) {
      if (static_cast<size_t>(cells_[k].line) == lines.size()) lines.push_back(Blanks(kGoOnColumn - 1));
      lines.back() += Blanks(kExtraCellWidth - 3) + FormatNumber("###", s.Extra(rules_[k]->slot));
    }
    return lines;
  }

 private:
  struct Cell {
    int line;  // 0 beside the six, then the lines under them
    int end;   // the column of its last digit
  };
  std::vector<const ExtraStatRule*> rules_;
  std::vector<Cell> cells_;
  int lines_ = 0;
};

StatLine ActiveFigures(const PlayerRecord& p) {
  StatLine active = Active(p);
  if (InPitcherSection(p)) active.s3 = (Innings::Of(p.Stat3Total) - Innings::Of(p.Stat3Bench)).Figure();
  return active;
}

int ChooseForm(Ui& ui) {
  ClearScreen(ui);
  DrawBox(ui, 9, 20, 18, 60);
  PrintAt(ui, 10, 21, CenterText("ROSTER PRINT OUT OPTIONS", 39));
  // The rule is 41 characters long and so reaches from the box's left edge in column 20 to its
  // right edge in column 60.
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
  RosterPrintout(PrintJob& job, Form form, bool draftLeague, const ClubTable& clubs, const Scoring& scoring)
      : job_(job),
        form_(form),
        draft_(draftLeague),
        clubs_(clubs),
        pitchers_(ExtraStatsNeeded(scoring, StatSide::kPitching), static_cast<int>(PitcherFigures({}).size())),
        batters_(ExtraStatsNeeded(scoring, StatSide::kBatting), static_cast<int>(BatterFigures({}).size())),
        // The page's count starts with the heading already on it.
        page_(kRosterPageLines, kHeadingLines + (form == kContractData ? 0 : pitchers_.GoOnLines())) {}

  void Heading(const std::string& team, const std::string& owner) {
    job_.Line(CenterText(team, kPrintWidth));
    job_.Line(CenterText("OWNER: " + owner, kPrintWidth));
    // In this form the three heading lines and the two that open the pitchers' section make up the
    // five with which the page count starts.
    if (form_ == kActiveOnly) job_.Line(CenterText("ACTIVE STATISTICS", kPrintWidth));
  }

  enum class Side { kPitchers, kBatters };
  void Section(Side side, const std::vector<PlayerRecord>& rows) {
    const bool pitchers = side == Side::kPitchers;
    if (!pitchers) job_.Line("");
    job_.Line(CenterText(pitchers ? "PITCHERS" : "BATTERS", kPrintWidth));
    if (form_ != kContractData)
      Lines(ExtrasOf(pitchers).Heading(Blanks(27) + (pitchers ? "   W    Sv    IP   HIT   ER    BOB   ERA   Ratio"
                                                              : "  AB   HIT   HR   RBI  SB    AVG.")));
    const int last = form_ == kContractData ? kRosterRows : kReleasedBattersRow;
    for (int row = 1; row <= last && row <= static_cast<int>(rows.size()); ++row) {
      const PlayerRecord& p = rows[static_cast<size_t>(row - 1)];
      if (ReadsAsEmpty(p.PlayerName) || InPitcherSection(p) != pitchers) continue;
      Entry(p, row > kRosterRows);
    }
  }

 private:
  const ExtraColumns& ExtrasOf(bool pitchers) const { return pitchers ? pitchers_ : batters_; }

  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) job_.Line(line);
  }

  void Entry(const PlayerRecord& p, bool releasedRow) {
    const std::string name = Blanks(8) + FieldText(p.PlayerName, 20);
    const bool pitcher = InPitcherSection(p);
    const ExtraColumns& extras = ExtrasOf(pitcher);
    // A line of figures after `lead`, and the lines its extra statistics go on on.
    auto figures = [&](const std::string& lead, const StatLine& s) {
      Lines(extras.Figures(lead + (pitcher ? PitcherFigures(s) : BatterFigures(s)), s));
    };
    const int figureLines = 1 + extras.GoOnLines();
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
        figures(Blanks(8) + FieldText(PositionLongName(p.Position), 10) + "Active:   ", ActiveFigures(p));
        // The released players' rows keep totals only.
        if (!releasedRow) figures(Blanks(18) + " Bench:   ", Bench(p));
        figures(Blanks(18) + " Total:   ", Totals(p));
        Count(1 + 3 * figureLines);
        break;
      case kActiveOnly:
        figures(name, ActiveFigures(p));
        Count(figureLines);
        break;
    }
  }

  void Count(int lines) {
    // Runs after a player's lines are out, so a form feed from here never splits an entry.
    if (page_.Counted(lines)) job_.FormFeed();
  }

  PrintJob& job_;
  const Form form_;
  const bool draft_;
  const ClubTable& clubs_;
  const ExtraColumns pitchers_, batters_;
  PageCount page_;
};

}  // namespace

void PrintRoster(Ui& ui, League& league, int team) {
  const ModuleScope scope(ui, kModule);
  const int choice = ChooseForm(ui);
  if (choice < kContractData || choice > kActiveOnly) return;

  std::vector<PlayerRecord> rows;
  for (int row = 1; row <= kReleasedBattersRow; ++row) rows.push_back(ReadPlayer(league, team, row));
  const Scoring scoring = ReadScoring(league);

  PrinterCheck(ui);
  // A printer still not ready fails here, as the run-time error it is.
  PrintJob job(ui.host.printer);
  RosterPrintout printout(job, static_cast<Form>(choice), league.IsDraftLeague(), league.clubs, scoring);
  printout.Heading(league.TeamNames[team], league.OwnerNames[team]);
  printout.Section(RosterPrintout::Side::kPitchers, rows);
  printout.Section(RosterPrintout::Side::kBatters, rows);
  job.FormFeed();
  job.Close();
}
