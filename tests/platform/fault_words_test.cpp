// Run-time faults in words: the host's errors and the program's own, each
// with the file it happened on and what was being done to it.
#include "platform/fault_words.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "fixture.h"

namespace {

namespace fs = std::filesystem;

// An err of 0 stands for a fault the program found itself, with no host error behind it, and an
// empty path for a fault that names no file.
RuntimeFault Fault(int code, int err, const std::string& path = "", FileStep step = FileStep::kUse) {
  RuntimeFault f{code};
  f.hostError = err;
  f.path = path;
  f.step = step;
  return f;
}

TEST(FaultWords, EachFaultSaysWhatFailedOnWhichFile) {
  // These three exist on disk because some cases below carry no host error: code 75 with error 0
  // is expected to say pipe, file in the way or link, and only the path itself can tell them
  // apart. The /l paths need not exist.
  TempDir dir;
  const std::string pipe = dir / "changes.dat", file = dir / "changes", link = dir / "mgmt.dat";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::ofstream(file) << "x";
  // The target does not exist, so the text about a link has to come from the link itself and not
  // from what it leads to.
  fs::create_symlink("elsewhere", link);
  // Neither number is enough alone. ENOENT reads as a missing file under code 53 but as a missing
  // folder under code 76, and code 75 reads differently for ELOOP, for EXDEV and for no host
  // error.
  const struct {
    RuntimeFault fault;
    std::string said;
  } cases[] = {
      {Fault(61, ENOSPC, "/l/mgmt.dat", FileStep::kWrite), "could not write /l/mgmt.dat: the disk is full"},
      {Fault(70, EROFS, "/l/team1.dat", FileStep::kWrite), "could not write /l/team1.dat: the disk is read-only"},
      {Fault(70, EACCES, "/l/brntr.jnl", FileStep::kRemove), "could not remove /l/brntr.jnl: permission denied"},
      {Fault(53, ENOENT, "/l/team2.dat", FileStep::kOpen), "could not open /l/team2.dat: there is no such file"},
      {Fault(76, ENOENT, "/l/season/team2.dat", FileStep::kOpen),
       "could not open /l/season/team2.dat: its folder is missing"},
      {Fault(76, ENOTDIR, "/l/season/x", FileStep::kRead),
       "could not read /l/season/x: a part of its path is not a folder"},
      {Fault(57, EIO, "/l/x", FileStep::kRead), "could not read /l/x: an input/output error of the disk"},
      {Fault(67, EMFILE, "/l/x", FileStep::kOpen), "could not open /l/x: too many files are open"},
      {Fault(75, ELOOP, "/l/x", FileStep::kOpen),
       "could not open /l/x: it is a link, and the league's files are never opened through a link"},
      {Fault(58, EEXIST, "/l/archive/1995", FileStep::kRename),
       "could not rename /l/archive/1995: a file of that name is in the way"},
      {Fault(75, EXDEV, "/l/x", FileStep::kRename), "could not rename /l/x: invalid cross-device link"},
      // The program's own findings, with no host error behind them.
      {Fault(61, 0, "/l", FileStep::kWrite), "could not write /l: the disk is too full for it"},
      {Fault(75, 0, pipe, FileStep::kWrite), "could not write " + pipe + ": it is a pipe, not a plain file"},
      {Fault(75, 0, file, FileStep::kMakeFolder),
       "could not make the folder " + file + ": a file of that name is in the way"},
      {Fault(75, 0, link, FileStep::kRead),
       "could not read " + link + ": it is a link, and the league's files are never opened through a link"},
      {Fault(76, 0, "C:\\SEASON\\MGMT.DAT", FileStep::kUse),
       "could not use C:\\SEASON\\MGMT.DAT: it cannot be reached (a drive that is not mapped, a folder on the way that "
       "is a link, or a name above its drive's root)"},
      {Fault(58, 0, "/l/archive/1995", FileStep::kRename),
       "could not rename /l/archive/1995: a file or folder of that name is in the way"},
      // No file named: the reason alone.
      {Fault(61, ENOSPC), "the disk is full"},
      {Fault(76, 0), "a folder of the league is missing"},
      {Fault(5, 0), "the program met an error of its own (error 5): please report it"},
      // A name with a control character in it shows its picture.
      {Fault(61, ENOSPC, "/l/\x1b[2Jx", FileStep::kWrite), "could not write /l/\xE2\x90\x9B[2Jx: the disk is full"},
  };
  // The code and path are printed on a failure, since the rows of the table share one assertion.
  for (const auto& c : cases) EXPECT_EQ(FaultText(c.fault), c.said) << c.fault.code << " " << c.fault.path;
}

// A host error becomes a fault that keeps the error and the file.
TEST(FaultWords, AHostErrorKeepsItsFile) {
  try {
    // ENOENT does not say whether the file or its folder is missing. The caller says so with
    // Missing::kFolder, and the fault then carries kPathNotFound.
    ThrowErrno(ENOENT, Missing::kFolder, "/l/season/mgmt.dat", FileStep::kOpen);
  } catch (const RuntimeFault& f) {
    EXPECT_EQ(f.code, fault::kPathNotFound);
    EXPECT_EQ(FaultText(f), "could not open /l/season/mgmt.dat: its folder is missing");
  }
}

// The host gives the same ENOTDIR for a file, a pipe, a device and a link, so the different words
// must come from a look at the path.
TEST(FaultWords, AFolderThatCannotBeOpenedIsSaidForWhatItIs) {
  TempDir dir;
  const std::string file = dir / "afile", pipe = dir / "pipe", link = dir / "link";
  std::ofstream(file) << "x";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // Leads to a plain file, yet the answer expected is the link, so the path is to be judged
  // without following it.
  fs::create_symlink(file, link);
  // The errors are passed in by hand. The last two rows name a folder that is there and readable,
  // which shows that for EACCES and EIO the words follow the error and not the state of the disk.
  const struct {
    std::string path;
    int err;
    const char* said;
  } cases[] = {
      {dir / "missing", ENOENT, "is missing"},
      {file, ENOTDIR, "is a file, not a folder"},
      {pipe, ENOTDIR, "is a pipe, not a folder"},
      {"/dev/null", ENOTDIR, "is a device, not a folder"},
      {link, ENOTDIR, "is a link, not a folder"},
      {file + "/below", ENOTDIR, "is not a folder (a part of its path is none)"},
      {dir.path(), EACCES, "cannot be read (permission denied)"},
      {dir.path(), EIO, "cannot be opened (an input/output error of the disk)"},
  };
  // FolderProblem gives only the end of a sentence, without the path, so the path is added here to
  // tell which row failed.
  for (const auto& c : cases) EXPECT_EQ(FolderProblem(c.path, c.err), c.said) << c.path;
}

}  // namespace
