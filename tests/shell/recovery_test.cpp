// What the next start says of a change an earlier run left unfinished.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/faults.h"
#include "platform/keys.h"
#include "roster_fixture.h"
#include "shell/startup.h"
#include "store/change.h"

namespace {

using namespace key;

// A roster change of team 1 stopped dead at its `n`th write.
void StopAChange(RosterRun& r, int n) {
  FileFaults faults;
  faults.failAt = n;
  faults.kill = true;
  r.host.drives.faults = &faults;
  try {
    Change change(r.league, "Player Trades");
    PlayerRecord p = ReadPlayer(r.league, 1, 1);
    p.PlayerName = "Moved";
    WritePlayer(r.league, 1, 1, p);
    LogTransaction(r.league, "Team A traded Moved");
    change.Commit();
  } catch (const SimulatedKill&) {
  }
  r.host.drives.faults = nullptr;
}

// Start-up on the same league home, up to the first window after the title.
std::string StartAgain(RosterRun& r, Program& again, ScriptedConsole& console) {
  again.host.drives.Map('C', r.dir.path());
  again.host.systemDate = "03-03-1995";
  console.Type('x');  // the title
  return StartupOutcome(again);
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
  StopAChange(r, 13);  // past the record of the change: the files are being written
  ASSERT_TRUE(std::filesystem::exists(r.dir / kJournalName));
  ScriptedConsole console;
  Program again(console);
  EXPECT_EQ(StartAgain(r, again, console), "keys");
  EXPECT_TRUE(Shows(again, "The Program Was Stopped During"));
  EXPECT_TRUE(Shows(again, "Player Trades"));
  EXPECT_TRUE(Shows(again, "The Change Has Now Been Completed"));
  EXPECT_EQ(Trimmed(r.At(1, 1).PlayerName), "Moved");
  EXPECT_EQ(r.Log().back(), "Team A traded Moved");
  EXPECT_FALSE(std::filesystem::exists(r.dir / kJournalName));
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
  StopAChange(r, 5);  // the marker is down, the record not yet
  ScriptedConsole console;
  Program again(console);
  EXPECT_EQ(StartAgain(r, again, console), "keys");
  EXPECT_TRUE(Shows(again, "Player Trades"));
  EXPECT_TRUE(Shows(again, "The Change Was Undone: Nothing Of It Was Kept"));
  EXPECT_EQ(r.Files(), before);
}

TEST(Recovery, ARecordThatCannotBeFinishedStopsTheProgramChangingNothing) {
  RosterRun r;
  StopAChange(r, 13);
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
  EXPECT_EQ(StartAgain(r, ended, keyed), "end");
  EXPECT_EQ(r.Files(), stopped);
}

}  // namespace
