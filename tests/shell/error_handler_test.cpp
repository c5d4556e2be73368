/*
 * Checks the error report as it lands on the screen, and the numbers that host failures carry. The
 * report tests queue one key, call ErrorHandler, then read text back by row, column and width. The
 * last test provokes real file failures and compares the code in each RuntimeFault with the number
 * expected.
 */
#include "shell/error_handler.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/descriptor.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/keys.h"

namespace {

TEST(ErrorHandler, EquipmentFaultText) {
  TestRun t;
  t.console.Type('x');
  ErrorHandler(t.ui, 70, "Select Team");
  EXPECT_EQ(t.Text(6, 17, 60), CenterText(std::string("ERROR 70 IN MODULE Select Team"), 60));
  EXPECT_TRUE(t.Shows("This Error Is Caused By A Fault In Your Equipment"));
  EXPECT_TRUE(t.Shows("Appendix Of The Documentation For Correction"));
  EXPECT_FALSE(t.Shows("Please Report This Error"));
  EXPECT_EQ(t.Text(5, 15, 1), "\xD5");
  EXPECT_EQ(t.Text(12, 15, 1), "\xD4");  // rows 5-12 for six lines
  EXPECT_EQ(t.console.KeysLeft(), 0u);
}

TEST(ErrorHandler, ProgramFaultText) {
  TestRun t;
  t.console.Type('x');
  ErrorHandler(t.ui, 53, "Windows");
  EXPECT_TRUE(t.Shows("ERROR 53 IN MODULE Windows"));
  EXPECT_TRUE(t.Shows(" Please Report This Error And The Circumstances"));
  EXPECT_TRUE(t.Shows("    Vexlo"));
  EXPECT_TRUE(t.Shows(" A corrected version will be rushed to you free of charge"));
  EXPECT_EQ(t.Text(15, 15, 1), "\xD4");  // rows 5-15 for nine lines
}

TEST(ErrorHandler, WhichNumbersAreEquipment) {
  for (int code : {7, 14, 25, 27, 57, 61, 67, 68, 70, 71, 72, 75, 76}) EXPECT_TRUE(IsEquipmentFault(code)) << code;
  for (int code : {5, 6, 11, 52, 53, 62, 0}) EXPECT_FALSE(IsEquipmentFault(code)) << code;
}

// Host failures carry the numbers the report blames.
TEST(Faults, HostErrorsMapToErrorNumbers) {
  TestRun t;
  // Gives 0 when the action throws nothing, so a call that wrongly succeeds shows up as a
  // mismatch.
  auto code = [&](auto action) {
    try {
      action();
    } catch (const RuntimeFault& f) {
      return f.code;
    }
    return 0;
  };
  EXPECT_EQ(code([&] { ReadTextFile(t.host.drives, "missing.dat"); }), 53);
  EXPECT_EQ(code([&] { ReadTextFile(t.host.drives, "nodir\\missing.dat"); }), 76);
  EXPECT_EQ(code([&] { ReadTextFile(t.host.drives, "Q:\\x.dat"); }), 76);
  // sysfs takes no new files, even from root, so the write fails whichever user runs the test.
  t.host.drives.Map('S', "/sys/kernel");
  EXPECT_EQ(code([&] { WriteTextFile(t.host.drives, "S:\\temp.tmp", {"xxx"}); }), 70);
  // A full disk, through the file layer's own write.
  Descriptor full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  // Opening /dev/full succeeds and only writing to it fails, so a failed open must stop the test
  // before it blurs the result.
  ASSERT_TRUE(full.IsOpen());
  EXPECT_EQ(code([&] { hostfile::WriteAll(full, "xxx"); }), 61);
}

}  // namespace
