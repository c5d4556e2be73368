/*
 * Runs start-up, and then the whole program, on a scripted console and checks the screen cells and
 * state left behind. A test queues its keys first and then starts the run, which goes on until the
 * script is empty or the program ends. An outcome of "keys" therefore means the program was still
 * waiting for input, and the screen read afterwards is the prompt it had reached. To get to a
 * later prompt, a script must first answer each earlier one.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "shell/run_program.h"
#include "values/date_text.h"

namespace {

struct StartupRun : TestRun {
  StartupRun(bool withHelp = true) {
    // Written during construction, so the file is in place before Start() looks for it. Tests
    // passing false get the missing-file message unless they write a help file themselves.
    if (withHelp) std::ofstream(dir / "brntr.hlp") << std::string(700, ' ');
  }
  // Runs start-up; "keys" when the script ran out, "end" for the program's end.
  std::string Start() { return StartupOutcome(program, &farewell); }
  std::vector<std::string> farewell;
};

TEST(Startup, TitleWindowThenPressAnyKey) {
  StartupRun s;
  EXPECT_EQ(s.Start(), "keys");
  EXPECT_EQ(s.Text(10, 20, 1), "\xD5");
  EXPECT_EQ(s.Text(15, 63, 1), "\xBE");  // rows 10-15, columns 20-63
  EXPECT_EQ(s.Text(11, 22, 40), CenterText(std::string("Brantor Fantasy Baseball"), 40));
  EXPECT_EQ(s.Text(12, 22, 40), CenterText(std::string("Release 2.6"), 40));
  EXPECT_EQ(s.Text(14, 22, 40), CenterText(std::string(kNoticeLine), 40));
  EXPECT_EQ(s.Text(24, 1, 79), CenterText(std::string("Press Any Key"), 79));
  // The 13 characters centred in 79 columns leave 33 blanks on each side, so column 34 holds the
  // "P".
  EXPECT_EQ(s.Fg(24, 34), 14);
  EXPECT_EQ(s.Bg(24, 34), 4);
  EXPECT_EQ(s.Row(1), "");  // no title line yet
}

TEST(Startup, DateConfirmationAfterLoading) {
  StartupRun s;
  s.console.Type('x');
  EXPECT_EQ(s.Start(), "keys");
  EXPECT_EQ(s.ui.TitleLine, "Brantor Fantasy Baseball  -  The Commissioner's Program");
  EXPECT_EQ(s.Text(1), CenterText(s.ui.TitleLine, 80));
  EXPECT_EQ(s.Text(6, 5, 71), CenterText(std::string("Many of Brantor's Functions Depend On A Correct Date."), 71));
  EXPECT_EQ(s.Text(8, 5, 71), CenterText(std::string("Today's Date is Friday, March 03,1995"), 71));
  EXPECT_EQ(s.Text(4, 4, 1), "\xC9");
  EXPECT_EQ(s.Text(18, 76, 1), "\xBC");
  EXPECT_EQ(s.Bg(5, 10), 2);
  EXPECT_TRUE(s.Shows("IS DATE CORRECT?"));
  StartupRun help;
  help.NumberedHelp();
  // F1 is pressed while the date question waits, and must open that question's topic, 25; the
  // installation prompt has topic 19.
  help.console.Type({'x', key::kF1});
  EXPECT_EQ(help.Start(), "keys");
  EXPECT_TRUE(help.Shows("Help topic 25."));
  EXPECT_TRUE(s.ui.HelpAvailable);
  EXPECT_EQ(s.league.StartDirectory, "C:\\");
  // The start directory already ends in a backslash, so the file name follows it without a second
  // one.
  EXPECT_EQ(s.ui.HelpFilePath, "C:\\brntr.hlp");
  EXPECT_EQ(s.league.StartDrive, "C:");
}

TEST(Startup, MissingHelpFileEndsAfterAKey) {
  StartupRun s(false);
  s.console.Type('x');
  // With only the title's key typed, the message must still be waiting; the second run adds the
  // key that ends the program.
  EXPECT_EQ(s.Start(), "keys");
  EXPECT_EQ(s.Text(11, 27, 24), "File BRNTR.HLP not found");
  EXPECT_EQ(s.Text(12, 27, 24), "BRNTR.HLP must be in the");
  EXPECT_EQ(s.Text(13, 27, 23), "current drive/directory");
  StartupRun again(false);
  again.console.Type({'x', 'y'});
  EXPECT_EQ(again.Start(), "end");
}

TEST(Startup, HelpFileFoundWhateverItsCase) {
  StartupRun s(false);
  std::ofstream(s.dir / "BRNTR.HLP") << "x";
  s.console.Type('x');
  s.Start();
  EXPECT_TRUE(s.ui.HelpAvailable);
}

TEST(Startup, NoAnswerAsksForTheDate) {
  StartupRun s;
  // Enter alone would accept the date, so Right moves to the other answer first. The six digits
  // are month, day and two-digit year: 04 06 27 becomes April 6, 2027.
  s.console.Type({'x', key::kRight, key::kEnter, '0', '4', '0', '6', '2', '7', key::kEnter});
  EXPECT_EQ(s.Start(), "keys");
  EXPECT_EQ(DateText(s.today.CurrentDate), "04-06-2027");
  EXPECT_EQ(s.today.CurrentDateLong, "Tuesday, April 06,2027");
  EXPECT_EQ(s.today.CurrentYear, 2027);
  // 31 + 28 + 31 + 6 = 96, as 2027 is no leap year.
  EXPECT_EQ(s.today.CurrentDayOfYear, 96);
  EXPECT_EQ(s.host.systemDate, "03-03-1995");  // the system date is not changed
}

TEST(Startup, UnacceptableSystemDateIsAskedBeforeTheTitle) {
  StartupRun s;
  s.host.systemDate = "01-01-1980";
  // No key is queued, so the run stops at its very first wait, which must be the date question.
  EXPECT_EQ(s.Start(), "keys");
  EXPECT_TRUE(s.Shows("01-01-1980 Is NOT a Valid Date"));
  EXPECT_FALSE(s.Shows("Press Any Key"));
}

TEST(Startup, MissingConfigurationPrompt) {
  StartupRun s;
  s.console.Type({'x', key::kEnter});
  EXPECT_EQ(s.Start(), "keys");
  EXPECT_EQ(s.Text(11, 11, 59), CenterText(std::string("C:\\BrNTR.CFG not found"), 59));
  EXPECT_EQ(s.Text(12, 11, 59), CenterText(std::string("This File is Created by the Installation Procedure"), 59));
  EXPECT_EQ(s.Text(13, 11, 59), CenterText(std::string("Press Any Key To Begin Installation"), 59));
  EXPECT_EQ(s.Text(14, 11, 59), CenterText(std::string("Or Press <ESC> to Quit"), 59));
  // The 50-character message leaves blanks at both ends of its 59 columns, so this cell is padding
  // and shows that the colours cover the whole width.
  EXPECT_EQ(s.Bg(12, 12), 2);
  EXPECT_EQ(s.Fg(12, 12), 15);
}

TEST(Startup, F1AtThePromptComesBackToIt) {
  StartupRun s;
  s.NumberedHelp();
  s.console.Type({'x', key::kEnter, key::kF1});
  EXPECT_EQ(s.Start(), "keys");
  EXPECT_TRUE(s.Shows("Help topic 19."));
  EXPECT_TRUE(s.Shows(" Brantor Help "));
  StartupRun back;
  // The extra key is used up closing the help, so the run again ends waiting for input.
  back.console.Type({'x', key::kEnter, key::kF1, 'k'});
  EXPECT_EQ(back.Start(), "keys");
  EXPECT_FALSE(back.Shows(" Brantor Help "));
}

TEST(Startup, EscAtThePromptEndsQuietly) {
  StartupRun s;
  s.console.Type({'x', key::kEnter, key::kEsc});
  EXPECT_EQ(s.Start(), "end");
  EXPECT_TRUE(s.farewell.empty());
}

TEST(Startup, AnotherKeyAtThePromptBeginsTheInstallation) {
  StartupRun s;
  s.console.Type({'x', key::kEnter, 'i'});
  EXPECT_EQ(s.Start(), "keys");
  EXPECT_TRUE(s.Shows("Brantor Installation"));
  EXPECT_EQ(s.ui.ModuleName, "Set up");
}

// A console whose keyboard fails at the first wait, as a device might.
class FailingConsole : public ScriptedConsole {
 public:
  int ReadKey(const Screen& screen, bool wait) override {
    if (wait && !failed_) {
      // Set before the throw, so that the next wait reads the script; otherwise the wait that
      // closes the fault report would fail too.
      failed_ = true;
      throw RuntimeFault{57};
    }
    return ScriptedConsole::ReadKey(screen, wait);
  }

 private:
  bool failed_ = false;
};

TEST(Program, RunTimeFaultIsReportedThenTheProgramEnds) {
  TempDir dir;
  FailingConsole console;
  Program program(console);
  program.host.drives.Map('C', dir.path());
  program.host.systemDate = "03-03-1995";
  console.Type('x');  // the key that closes the report
  RunOutcome outcome = RunProgram(program);
  bool shown = false;
  // Each row is rebuilt from its cells and searched, so the test does not depend on where the
  // report stands.
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string row;
    for (int c = 1; c <= kScreenCols; ++c) row += static_cast<char>(program.host.screen.At(r, c).ch);
    shown = shown || row.find("ERROR 57 IN MODULE Start Up") != std::string::npos;
  }
  EXPECT_TRUE(shown);
  // An empty script shows that the report waited for its key and took it.
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(console.finishes, 1);
  // The report is shown again once the terminal is back, and the run fails.
  ASSERT_FALSE(outcome.lines.empty());
  EXPECT_EQ(outcome.lines[0], "ERROR 57 IN MODULE Start Up");
  EXPECT_EQ(outcome.status, 1);
}

TEST(Program, EndOfTheProgramComesBackFromTheRun) {
  StartupRun s;
  s.console.Type({'x', key::kEnter, key::kEsc});
  RunOutcome outcome = RunProgram(s.program);
  EXPECT_TRUE(outcome.lines.empty());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(s.console.finishes, 1);
}

TEST(Program, HostSettingsFromTheEnvironment) {
  TempDir home, other;
  ScriptedConsole console;
  Host host(console);
  std::string a = "BRANTOR_DRIVE_A=" + other.path(), p = "BRANTOR_PRINTER=|lp", s = "BRANTOR_SOUND=off";
  // The entries point into the three strings, which must outlive the array; the null pointer marks
  // its end.
  char* env[] = {a.data(), p.data(), s.data(), nullptr};
  ConfigureHost(host, home.path(), env);
  EXPECT_TRUE(host.drives.IsValid('A'));
  EXPECT_FALSE(host.drives.IsValid('B'));
  EXPECT_EQ(host.drives.Current(), 'C');
  EXPECT_EQ(host.printer.target, "|lp");
  EXPECT_FALSE(host.soundOn);
  // Only the length of a date such as 03-03-1995 is checked, since the test sets no date of its
  // own.
  EXPECT_EQ(host.systemDate.size(), 10u);
  char* none[] = {nullptr};
  Host plain(console);
  ConfigureHost(plain, home.path(), none);
  EXPECT_EQ(plain.printer.target, home.path() + "/brntr.prn");
  EXPECT_FALSE(plain.printer.followLinks);  // the league's own spool
  EXPECT_TRUE(host.printer.followLinks);    // the user's setting
  EXPECT_TRUE(plain.soundOn);
}

}  // namespace
