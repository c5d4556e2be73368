/*
 * Feeds scripted keys to the missing-disk prompt and checks the box it draws, the help it opens
 * and the drive left current when Esc ends the program.
 */
#include "shell/insert_disk.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/faults.h"
#include "platform/keys.h"

namespace {

// Keys are queued before each call: F1 opens topic 20 without ending the prompt, then 'x' returns.
// Drive A is selected first, so finding C at the end proves a switch.
TEST(InsertDiskPrompt, AnyKeyReturnsF1HelpsEscEnds) {
  TestRun t;
  TempDir floppy;
  t.host.drives.Map('A', floppy.path());
  t.host.drives.Select('A');
  t.WatchHelp();
  t.console.Type({key::kF1, 'x'});
  InsertDiskPrompt(t.ui, t.league, "  A:\\LEAGUE MGMT.DAT not found", "C:");
  EXPECT_EQ(t.helpShown, std::vector<int>{20});
  EXPECT_EQ(t.Text(11, 21, 39), CenterText(std::string("A:\\LEAGUE MGMT.DAT not found"), 39));
  EXPECT_EQ(t.Text(12, 21, 39), CenterText(std::string("Insert Correct Disk and Press Any Key"), 39));
  EXPECT_EQ(t.Text(13, 21, 39), CenterText(std::string("or Press <ESC> to exit program"), 39));
  EXPECT_EQ(t.Fg(11, 21), 14);
  EXPECT_EQ(t.Bg(11, 21), 4);
  t.console.Type(key::kEsc);
  EXPECT_THROW(InsertDiskPrompt(t.ui, t.league, "x", "C:"), ProgramEnd);
  EXPECT_EQ(t.host.drives.Current(), 'C');  // left on the start-up drive
}

}  // namespace
