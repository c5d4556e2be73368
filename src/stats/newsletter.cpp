#include "stats/newsletter.h"

#include <cmath>

#include "platform/colors.h"
#include "platform/printed_page.h"
#include "platform/printer.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "rules/standings_report.h"
#include "stats/run_refusals.h"
#include "stats/standings_screens.h"
#include "store/change.h"
#include "store/league_files.h"
#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/help_topics.h"
#include "ui/line_wrap.h"
#include "ui/module_scope.h"
#include "ui/printer_check.h"
#include "ui/screen_frame.h"
#include "values/money.h"
#include "values/numbers.h"

namespace {

constexpr int kNoteLines = 15;
constexpr int kNoteWidth = 60;
constexpr int kFirstNoteRow = 5, kNoteColumn = 10;
constexpr int kFullRow = kFirstNoteRow + kNoteLines + 1;  // a row left blank under the notes
// The notes begin a new page unless it has room for their heading, their
// lines and one line more.
constexpr int kNotesRoom = 1 + kNoteLines + 1;
const std::string kFormFeed = "\f";

// A line of the notes as the editor leaves it.
void ShowNoteLine(Ui& ui, int line, const std::string& text) {
  SetColor(ui, color::kGrey, color::kBlue);
  PrintAt(ui, line + kFirstNoteRow, kNoteColumn, FieldAsLeft(text, kNoteWidth));
}

// Said under the notes when a line has no room for what is typed and the
// next line cannot take the word either; cleared when the line is left.
void ShowLineFull(Ui& ui, bool shown) {
  SetColor(ui, color::kYellow, color::kBlue);
  PrintAt(ui, kFullRow, kNoteColumn, CenterText(shown ? "This Line Is Full" : "", kNoteWidth));
}

// The commissioner's notes for this issue; empty when none are wanted.
// Typing on past the end of a line goes on to the next one, an empty one,
// with the word being typed; a line that cannot go on says so.
std::vector<std::string> AskNotes(Ui& ui) {
  ClearScreen(ui);
  DrawBox(ui, 3, 2, 24, 78);
  PrintAt(ui, 4, 4, CenterText("From the Commissioner's Desk", 74));
  std::vector<std::string> notes(kNoteLines);
  for (int line = 0; line < kNoteLines; ++line)
    PrintAt(ui, line + kFirstNoteRow, kNoteColumn, std::string(kNoteWidth, kFillChar));
  int line = 0, cursor = 0;
  bool full = false;
  while (line < kNoteLines) {
    std::string& note = notes[static_cast<size_t>(line)];
    int move = kFieldDown, at = 0;
    char typed = 0;
    EditField(ui, note, line + kFirstNoteRow, kNoteColumn, kNoteWidth, move, topic::kNotes,
              {.cursor = cursor, .overflow = &typed, .overflowAt = &at});
    cursor = 0;
    if (full && move != kFieldFull) ShowLineFull(ui, full = false);
    // Esc ends the notes at once, the line left as it was before.
    if (move == kFieldEscape) break;
    if (move != kFieldFull) {
      note = Trimmed(note);
      line = std::max(0, line + move);
      continue;
    }
    const bool nextFree = line + 1 < kNoteLines && Stripped(notes[static_cast<size_t>(line + 1)]).empty();
    if (!nextFree) {
      PlayTune(ui.host, 1);
      ShowLineFull(ui, full = true);
      cursor = at;
      continue;
    }
    const WrappedLine wrapped = WrapTyped(note, at, typed, kNoteWidth);
    note = wrapped.kept;
    notes[static_cast<size_t>(line + 1)] = wrapped.carried;
    ShowNoteLine(ui, line, note);
    ShowNoteLine(ui, line + 1, wrapped.carried);
    if (wrapped.onNextLine) ++line;
    cursor = wrapped.cursor;
  }
  for (std::string& note : notes) note = Trimmed(note);
  return notes;
}

// The number of copies; asked again until it is 0 or more.
int AskCopies(Ui& ui, int teams) {
  for (;;) {
    ClearScreen(ui);
    DrawBox(ui, 8, 20, 13, 60);
    PrintAt(ui, 9, 21, CenterText("Print Newsletter", 39));
    PrintAt(ui, 11, 32, "How Many Copies? ");
    // The count's digits without the blank in front: " 12" would not fit.
    std::string text = BareNumberText(static_cast<float>(teams));
    int move = 1;
    EditField(ui, text, 11, 49, 2, move, topic::kCopies, {.number = true});
    double copies = std::round(NumberFromText(text));
    if (copies >= 0) return static_cast<int>(copies);
  }
}

// A line that counts toward the page: a form feed first when it would go past.
void CountedBefore(std::vector<std::string>& out, PageCount& page, const std::string& line) {
  if (page.Counted()) out.push_back(kFormFeed);
  out.push_back(line);
}

// A line that counts toward the page: a form feed after it when it went past.
void CountedAfter(std::vector<std::string>& out, PageCount& page, const std::string& line) {
  out.push_back(line);
  if (page.Counted()) out.push_back(kFormFeed);
}

// The log as a copy prints it: under its heading (given back to a log that
// lost it), and nothing when it holds no transaction, whatever its length.
std::vector<std::string> PrintedLog(const std::vector<std::string>& log) {
  bool transactions = false;
  for (const std::string& line : log)
    transactions = transactions || !(IsTransactionsHeading(line) || Stripped(line).empty());
  if (!transactions) return {};
  if (IsTransactionsHeading(log.front())) return log;
  std::vector<std::string> printed = {TransactionsHeading()};
  printed.insert(printed.end(), log.begin(), log.end());
  return printed;
}

}  // namespace

std::vector<std::string> NewsletterCopy(League& league, const std::vector<std::string>& report,
                                        const std::vector<std::string>& log, const std::vector<std::string>& notes) {
  std::vector<std::string> out;
  PageCount page(kPageLines);
  for (const std::string& line : report) {
    if (!line.empty() && line[0] == kReportPageBreak) {
      out.push_back(kFormFeed);
      page.NewPage();
    } else {
      out.push_back(line);
      page.Add();
    }
  }
  out.push_back("");
  for (const std::string& line : PrintedLog(log)) CountedBefore(out, page, line);
  std::vector<int> owing;
  for (int t = 1; t <= league.TeamCount; ++t)
    if (AmountDueOf(ReadTeam(league, t)) > Cents{}) owing.push_back(t);
  if (!owing.empty()) {
    out.push_back("");
    out.push_back(CenterText("FEES DUE AND PAYABLE", 79));
    page.Add(2);
    for (int t : owing) {
      TeamRecord team = ReadTeam(league, t);
      CountedAfter(out, page, FieldText(team.TeamName, 30) + FormatNumber("$####.##", ToDollars(AmountDueOf(team))));
    }
    out.push_back("");
  }
  if (!notes.empty()) {
    if (page.Room() < kNotesRoom) out.push_back(kFormFeed);
    out.push_back(CenterText("From The Commissioner's Desk", 78));
    for (const std::string& note : notes) out.push_back(std::string(10, ' ') + note);
  }
  out.push_back(kFormFeed);
  return out;
}

void PrintNewsletter(Ui& ui, League& league) {
  const ModuleScope scope(ui, "News Letter");
  if (RefusedWhileUpdateStopped(ui, league, 10, "      Before Beginning Newsletter ")) return;
  if (!LeagueFileExists(league, "news.dat") && !CalculateStandings(ui, league)) return;
  ClearScreen(ui);
  DrawBox(ui, 10, 20, 20, 60);
  PrintAt(ui, 11, 21, CenterText("Print League Newsletter", 39));
  int answer = 1;
  Verify(ui, 12, 27, "Would You Like To Add", "Commissioner's Notes", answer, topic::kAddNotes);
  std::vector<std::string> notes;
  if (answer == 1) notes = AskNotes(ui);
  const int copies = AskCopies(ui, league.TeamCount);
  if (copies == 0) return;  // nothing printed, nothing deleted
  PrinterCheck(ui);
  const std::vector<std::string> report = ReadLeagueLines(league, "news.dat");
  const bool logThere = LeagueFileExists(league, "transact.dat");
  std::vector<std::string> log;
  if (logThere) log = ReadLeagueLines(league, "transact.dat");
  const std::vector<std::string> copy = NewsletterCopy(league, report, log, notes);
  PrintJob job(ui.host.printer);
  for (int c = 0; c < copies; ++c)
    for (const std::string& line : copy) {
      if (line == kFormFeed)
        job.FormFeed();
      else
        job.Line(line);
    }
  job.Close();
  // Every copy reached the printer: the period is closed.
  Change change(league, "News Letter");
  RemoveLeagueFile(change, "news.dat");
  if (logThere) RemoveLeagueFile(change, "transact.dat");
  change.Commit();
}
