// What the next start says of a change an earlier run left unfinished.
#include "store/recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "change_record.h"
#include "platform/faults.h"
#include "platform/keys.h"
#include "roster_fixture.h"
#include "shell/startup.h"
#include "store/change.h"
#include "write_stops.h"

namespace {

using namespace key;

// The change stopped dead at its `n`th write.
void StopAChange(RosterRun& r, int n) {
  StopAtWrite(r.host.drives, n, [&] { SmallTradeChange(r); });
}

// Where its writes fall.
ChangeStops Stops() { return StopsOf<RosterRun>(SmallTradeChange); }

// Start-up on the same league home, up to the first window after the title.
std::string StartAgain(RosterRun& r, Program& again, ScriptedConsole& console,
                       std::vector<std::string>* farewell = nullptr) {
  again.host.drives.Map('C', r.dir.path());
  again.host.systemDate = "03-03-1995";
  console.Type('x');  // the title
  return StartupOutcome(again, farewell);
}

std::string Visible(const Program& p, int row) {
  std::string text;
  for (int c = 1; c <= 80; ++c) text += static_cast<char>(p.host.screen.VisiblePage()[Screen::Index(row, c)].ch);
  return text;
}

bool Shows(const Program& p, const std::string& text) {
  for (int row = 1; row <= 25; ++row)
    if (Visible(p, row).find(text) != std::string::npos) return true;
  return false;
}

TEST(Recovery, AChangeStoppedAfterItsRecordIsFinishedAndSaidOnce) {
  RosterRun r;
  StopAChange(r, Stops().filesBegun);  // past the record of the change: the files are being written
  ASSERT_TRUE(std::filesystem::exists(r.dir / kJournalName));
  ScriptedConsole console;
  Program again(console);
  EXPECT_EQ(StartAgain(r, again, console), "keys");
  EXPECT_TRUE(Shows(again, "The Program Was Stopped During"));
  EXPECT_TRUE(Shows(again, "Player Trades"));
  EXPECT_TRUE(Shows(again, "The Change Has Now Been Completed"));
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Moved");
  EXPECT_EQ(r.Log().back(), "Team A traded Moved");
  EXPECT_TRUE(NothingPending(FilesBelow(r.dir.path())));
  // Said once: the start after it has nothing to say.
  ScriptedConsole quiet;
  Program third(quiet);
  quiet.Type({'x'});
  EXPECT_EQ(StartAgain(r, third, quiet), "keys");
  EXPECT_FALSE(Shows(third, "The Program Was Stopped During"));
}

TEST(Recovery, AChangeStoppedBeforeItsRecordIsUndone) {
  RosterRun r;
  auto before = r.Files();
  StopAChange(r, Stops().beforeRecord);  // the marker is down, the record not yet
  ScriptedConsole console;
  Program again(console);
  EXPECT_EQ(StartAgain(r, again, console), "keys");
  EXPECT_TRUE(Shows(again, "Player Trades"));
  EXPECT_TRUE(Shows(again, "The Change Was Undone: Nothing Of It Was Kept"));
  EXPECT_EQ(r.Files(), before);
}

// A league whose last change kept its record for the next, saying nothing
// is pending: a change begins in it, its record is written over it.
std::unique_ptr<RosterRun> KeptRecordLeague() {
  auto r = std::make_unique<RosterRun>();
  Change change(r->league, "Player Edit");
  LogTransaction(change, "Team B signed Moved");
  change.Commit();
  return r;
}

TEST(Recovery, TheRecordKeptSaysNothingUntilAChangeIsBegunInIt) {
  const ChangeStops stops = StopsOf<RosterRun>(KeptRecordLeague, SmallTradeChange);
  {
    auto r = KeptRecordLeague();
    const auto before = r->Files();
    ASSERT_EQ(before.count(kJournalName), 1u);
    EXPECT_FALSE(ChangeLeftUnfinished(r->dir.path()));
    ScriptedConsole console;
    Program again(console);
    EXPECT_EQ(StartAgain(*r, again, console), "keys");
    EXPECT_FALSE(Shows(again, "The Program Was Stopped During"));
    EXPECT_EQ(r->Files(), before);
  }
  const struct {
    int stop;
    const char* said;
  } cases[] = {{stops.beforeRecord, "The Change Was Undone: Nothing Of It Was Kept"},
               {stops.filesBegun, "The Change Has Now Been Completed"}};
  for (const auto& c : cases) {
    auto r = KeptRecordLeague();
    const auto before = r->Files();
    StopAChange(*r, c.stop);
    EXPECT_TRUE(ChangeLeftUnfinished(r->dir.path())) << c.said;
    ScriptedConsole console;
    Program again(console);
    EXPECT_EQ(StartAgain(*r, again, console), "keys");
    EXPECT_TRUE(Shows(again, "Player Trades")) << c.said;
    EXPECT_TRUE(Shows(again, c.said));
    EXPECT_TRUE(NothingPending(r->Files())) << c.said;
    EXPECT_EQ(r->Files() == before, c.stop == stops.beforeRecord) << c.said;
    EXPECT_EQ(Trimmed(r->At(1, 1).PlayerName) == "Moved", c.stop == stops.filesBegun) << c.said;
  }
}

TEST(Recovery, ARecordThatCannotBeFinishedStopsTheProgramChangingNothing) {
  RosterRun r;
  StopAChange(r, Stops().filesBegun);
  auto stopped = r.Files();
  FileFaults readOnly;
  readOnly.failAt = 1;
  readOnly.error = EROFS;
  ScriptedConsole console;
  Program again(console);
  again.host.drives.faults = &readOnly;
  EXPECT_EQ(StartAgain(r, again, console), "keys");
  EXPECT_TRUE(Shows(again, "It Cannot Be Finished Now: ERROR 70"));
  EXPECT_EQ(r.Files(), stopped);
  // The key that closes the window ends the program.
  readOnly = FileFaults{1, EROFS};
  ScriptedConsole keyed;
  Program ended(keyed);
  ended.host.drives.faults = &readOnly;
  keyed.Type('x');
  keyed.Type('k');
  std::vector<std::string> farewell;
  EXPECT_EQ(StartAgain(r, ended, keyed, &farewell), "end");
  EXPECT_EQ(r.Files(), stopped);
  // Once the terminal is back, the line says which file, and why, in words.
  ASSERT_EQ(farewell.size(), 1u);
  EXPECT_EQ(farewell[0].rfind("brantor: Player Trades could not be finished (could not write " + r.dir.path() + "/", 0),
            0u)
      << farewell[0];
  EXPECT_NE(farewell[0].find(": the disk is read-only); nothing was changed"), std::string::npos) << farewell[0];
}

// The league's plain files (a pipe is never opened), by name.
std::map<std::string, std::string> PlainFiles(const RosterRun& r) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(r.dir.path()))
    if (e.is_regular_file()) files[e.path().filename().string()] = r.Bytes(e.path().filename().string());
  return files;
}

// A record that is not used says why and ends the program, changing nothing.
TEST(Recovery, ARefusedRecordIsSaidAndNothingIsChanged) {
  TempDir outside;
  std::ofstream(outside / "precious") << "keep";
  const struct {
    const char* name;
    std::function<void(RosterRun&)> make;
    std::vector<std::string> shown;
  } cases[] = {
      {"a name outside",
       [&](RosterRun& r) {
         std::ofstream(r.dir / kUnderWayName) << "Player Trades\n";
         std::ofstream(r.dir / kJournalName, std::ios::binary)
             << NamedRecord("Player Trades\n1\n" + RecordEntry("D data", "../precious"));
       },
       {"Player Trades", "Its Record (BRNTR.JNL) Names A File", "Outside The League: It Was Not Used",
        "See \"A Refused Recovery\" In The README"}},
      {"a record that cannot be read",
       [&](RosterRun& r) {
         std::ofstream(r.dir / kJournalName, std::ios::binary) << NamedRecord("Player Trades\n1\nD data 99\nx\n");
       },
       {"A Change To The League", "Its Record (BRNTR.JNL) Cannot Be Read:", "It Was Not Used"}},
      {"a pipe",
       [](RosterRun& r) { ::mkfifo((r.dir / kUnderWayName).c_str(), 0644); },
       {"BRNTR.OP Is Not A File: It Was Not Used", "Nothing Was Changed"}},
  };
  for (const auto& c : cases) {
    RosterRun r;
    c.make(r);
    const auto before = PlainFiles(r);
    ScriptedConsole console;
    Program again(console);
    console.Type('k');  // the window's key
    std::vector<std::string> farewell;
    again.host.drives.Map('C', r.dir.path());
    again.host.systemDate = "03-03-1995";
    console.Type('x');
    EXPECT_EQ(StartupOutcome(again, &farewell), "end") << c.name;
    ASSERT_EQ(farewell.size(), 1u) << c.name;
    EXPECT_NE(farewell[0].find("nothing was changed (see the README: a refused recovery)"), std::string::npos)
        << farewell[0];
    EXPECT_EQ(PlainFiles(r), before) << c.name;
    ScriptedConsole shown;
    Program look(shown);
    EXPECT_EQ(StartAgain(r, look, shown), "keys");
    for (const std::string& line : c.shown) EXPECT_TRUE(Shows(look, line)) << c.name << ": " << line;
  }
  std::ifstream in(outside / "precious");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "keep");
}

// A change refused for a full disk is reported then; the next start has
// nothing to say of it.
TEST(Recovery, ARefusedChangeIsNotReportedAsStopped) {
  RosterRun r;
  r.host.drives.FreeBytesProbe = [](const std::string&) -> uint64_t { return 0; };
  EXPECT_THROW(
      {
        Change change(r.league, "Player Trades");
        LogTransaction(change, "Team A traded Moved");
        change.Commit();
      },
      RuntimeFault);
  r.host.drives.FreeBytesProbe = nullptr;
  ScriptedConsole console;
  Program again(console);
  console.Type('x');
  EXPECT_EQ(StartAgain(r, again, console), "keys");
  EXPECT_FALSE(Shows(again, "The Program Was Stopped During"));
  EXPECT_TRUE(Shows(again, "IS DATE CORRECT?"));
}

}  // namespace
