/*
 * Exercises printer readiness, the window shown when the printer is not ready, the text a print
 * job spools, and the length and sounding of tunes. The printer tests steer the outcome through
 * host.printer.target, which takes a file path or, after a bar, a command. Where no key has been
 * typed, the wait throws KeysExhausted and leaves the window on the screen to be read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/sound.h"
#include "ui/printer_check.h"

namespace {

TEST(PrinterStatus, ReadyWhenTheSpoolOpens) {
  TestRun t;
  EXPECT_EQ(PrinterStatus(t.host, 1), 0);
  // The parent directory does not exist, so the spool file cannot be created and the status is 8
  // instead of 0.
  t.host.printer.target = t.dir / "no-such-dir/brntr.prn";
  EXPECT_EQ(PrinterStatus(t.host, 1), 8);
  t.host.printer.target = "|cat >/dev/null";
  EXPECT_EQ(PrinterStatus(t.host, 1), 0);
}

TEST(PrinterCheck, ReadyPrinterShowsNothing) {
  TestRun t;
  const ModuleScope caller(t.ui, "News Letter");
  PrinterCheck(t.ui);
  EXPECT_EQ(t.console.waits, 0);
  EXPECT_EQ(t.ui.ModuleName, "News Letter");
}

TEST(PrinterCheck, NotReadyAsksForTheKeyThenClears) {
  TestRun t;
  t.host.printer.target = t.dir / "no-such-dir/brntr.prn";
  EXPECT_THROW(PrinterCheck(t.ui), KeysExhausted);
  EXPECT_EQ(t.ui.ModuleName, "Printer Check");  // what a fault in the wait would name
  EXPECT_EQ(t.Text(11, 21, 39), CenterText(std::string("Turn On Printer"), 39));
  EXPECT_EQ(t.Text(12, 21, 39), CenterText(std::string("Press Any Key When Ready"), 39));
  EXPECT_EQ(t.Text(10, 20, 1), "\xC9");
  EXPECT_EQ(t.Text(13, 60, 1), "\xBC");
  EXPECT_EQ(t.Fg(11, 30), 15);
  EXPECT_EQ(t.Bg(11, 30), 1);
  // The target is still bad, yet one key is enough to return: the check does not hold the user
  // until the printer is ready. A second wait would run out of keys and throw.
  t.console.Type('x');
  PrinterCheck(t.ui);
  EXPECT_FALSE(t.Shows("Turn On Printer"));
}

TEST(PrintJob, WritesUtf8LinesAndFormFeeds) {
  TestRun t;
  {
    PrintJob job(t.host.printer);
    // The box bytes are code page 437 and are spooled as UTF-8: C9 becomes U+2554, CD U+2550 and
    // BB U+2557.
    job.Line("\xC9\xCD\xBB Standings");
    job.FormFeed();
    job.Close();
  }
  std::vector<std::string> lines = ReadTextFile(t.host.drives, "brntr.prn");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "\u2554\u2550\u2557 Standings");
  EXPECT_EQ(lines[1], "\f");
}

// The league home's spool is never written through a link (nor waited on
// as a pipe): the printer is not ready instead. A file the user names for
// the printer is the user's, link or not.
TEST(PrintJob, TheLeagueSpoolIsNeverALink) {
  TestRun t;
  TempDir elsewhere;
  std::ofstream(elsewhere / "precious") << "keep\n";
  std::filesystem::create_symlink(elsewhere / "precious", t.dir / "brntr.prn");
  EXPECT_EQ(PrinterStatus(t.host, 1), 8);
  EXPECT_THROW(PrintJob{t.host.printer}, RuntimeFault);
  std::filesystem::remove(t.dir / "brntr.prn");
  ASSERT_EQ(::mkfifo((t.dir / "brntr.prn").c_str(), 0644), 0);
  EXPECT_EQ(PrinterStatus(t.host, 1), 8);
  EXPECT_THROW(PrintJob{t.host.printer}, RuntimeFault);
  t.host.printer.followLinks = true;  // BRANTOR_PRINTER naming a link
  t.host.printer.target = t.dir / "mine.prn";
  std::filesystem::create_symlink(elsewhere / "precious", t.dir / "mine.prn");
  PrintJob job(t.host.printer);
  job.Line("line");
  job.Close();
  std::ifstream in(elsewhere / "precious");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // The old text survives, so the job adds to the file behind the link instead of emptying it.
  EXPECT_EQ(first + "/" + second, "keep/line");
}

TEST(Tunes, LengthsAndSilence) {
  EXPECT_EQ(MusicLengthMs(TuneMusic(1)), 250);  // six 64ths of 25 ms and a 16th of 100 ms
  EXPECT_EQ(MusicLengthMs(TuneMusic(2)), 250);
  // At 120 quarter notes a minute a quarter lasts 60000 / 120 = 500 ms. In the next case an eighth
  // is 250 ms and its dot adds half again, giving 375.
  EXPECT_EQ(MusicLengthMs("T120L4C"), 500);
  EXPECT_EQ(MusicLengthMs("T120C8."), 375);
  TestRun t;
  PlayTune(t.host, 0);
  PlayTune(t.host, 3);
  EXPECT_EQ(t.console.bells, 0);
  PlayTune(t.host, 2);
  EXPECT_EQ(t.console.bells, 1);
  EXPECT_EQ(t.console.pausedMs, 250);
}

}  // namespace
