#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "fixture.h"
#include "platform/faults.h"
#include "platform/folder_lock.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Drives, CurrentDirectoryPerDrive) {
  TestRun t;
  std::filesystem::create_directories(t.dir / "Season/Week");
  TempDir other;
  t.host.drives.Map('A', other.path());
  EXPECT_EQ(t.host.drives.CurrentDirectory('C'), "C:\\");
  EXPECT_EQ(t.host.drives.ChangeDirectory("C:\\SEASON\\week"), 0);
  EXPECT_EQ(t.host.drives.CurrentDirectory('c'), "C:\\Season\\Week");
  EXPECT_EQ(t.host.drives.CurrentDirectory('A'), "A:\\");
  EXPECT_EQ(t.host.drives.CurrentDirectory('Q'), "");
  EXPECT_EQ(t.host.drives.ChangeDirectory(".."), 0);
  EXPECT_EQ(t.host.drives.CurrentDirectory('C'), "C:\\Season");
  EXPECT_EQ(t.host.drives.ChangeDirectory("..\\..\\..\\.."), 76);  // never above the root
  EXPECT_EQ(t.host.drives.CurrentDirectory('C'), "C:\\Season");
  EXPECT_EQ(t.host.drives.ChangeDirectory(".."), 0);
  EXPECT_EQ(t.host.drives.CurrentDirectory('C'), "C:\\");
  EXPECT_EQ(t.host.drives.ChangeDirectory("C:\\.."), 76);
  EXPECT_EQ(t.host.drives.ChangeDirectory("C:\\NOPE"), 76);
  EXPECT_EQ(t.host.drives.ChangeDirectory("Q:\\"), 76);
  t.host.drives.Select('A');
  EXPECT_EQ(t.host.drives.Current(), 'A');
  t.host.drives.Select('Q');
  EXPECT_EQ(t.host.drives.Current(), 'A');
}

TEST(Drives, NamesMatchWithoutCaseAndNewFilesKeepTheirSpelling) {
  TestRun t;
  std::ofstream(t.dir / "MGMT.DAT") << "x";
  EXPECT_TRUE(FileExists(t.host.drives, "mgmt.dat"));
  EXPECT_TRUE(FileExists(t.host.drives, "C:\\Mgmt.Dat"));
  EXPECT_FALSE(FileExists(t.host.drives, "team1.dat"));
  EXPECT_FALSE(FileExists(t.host.drives, "."));
  EXPECT_FALSE(FileExists(t.host.drives, ""));
  WriteTextFile(t.host.drives, "Transact.dat", {"line"});
  EXPECT_TRUE(std::filesystem::exists(t.dir / "Transact.dat"));
  WriteTextFile(t.host.drives, "TRANSACT.DAT", {"two"});
  EXPECT_EQ(Bytes(t.dir / "Transact.dat"), "two\r\n");
  EXPECT_FALSE(std::filesystem::exists(t.dir / "TRANSACT.DAT"));
  EXPECT_THROW(t.host.drives.HostPath("..\\..\\..\\etc\\passwd"), RuntimeFault);
  EXPECT_FALSE(FileExists(t.host.drives, "..\\..\\etc\\passwd"));
}

TEST(RecordFile, ZeroFilledPastTheEndAndWholeRecordsAtTheirOffset) {
  TestRun t;
  RecordFile f(t.host.drives, "mgmt.dat", 80);
  EXPECT_EQ(f.Length(), 0);
  EXPECT_EQ(f.Read(3), std::string(80, '\0'));
  f.Write(2, "abc");
  EXPECT_EQ(f.Length(), 160);
  std::string bytes = Bytes(t.dir / "mgmt.dat");
  EXPECT_EQ(bytes.substr(80, 3), "abc");
  EXPECT_EQ(bytes.substr(0, 80), std::string(80, '\0'));
  EXPECT_EQ(f.Read(2).substr(0, 4), std::string("abc\0", 4));
  f.Close();
  EXPECT_THROW(f.Read(1), RuntimeFault);
}

TEST(TextFiles, CrLfWrittenAndEitherRead) {
  TestRun t;
  WriteTextFile(t.host.drives, "news.dat", {"one", "", "three"});
  EXPECT_EQ(Bytes(t.dir / "news.dat"), "one\r\n\r\nthree\r\n");
  std::ofstream(t.dir / "unix.txt") << "a\nb\r\nc";
  EXPECT_EQ(ReadTextFile(t.host.drives, "unix.txt"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Files, DeleteAndTheTmpSweep) {
  TestRun t;
  for (const char* name : {"temp.tmp", "Standing.TMP", "keep.dat"}) std::ofstream(t.dir / name) << "x";
  std::filesystem::create_directories(t.dir / "dir.tmp");
  DeleteFilesEndingIn(t.host.drives, ".tmp");
  EXPECT_FALSE(std::filesystem::exists(t.dir / "temp.tmp"));
  EXPECT_FALSE(std::filesystem::exists(t.dir / "Standing.TMP"));
  EXPECT_TRUE(std::filesystem::exists(t.dir / "keep.dat"));
  EXPECT_TRUE(std::filesystem::exists(t.dir / "dir.tmp"));
  DeleteFile(t.host.drives, "KEEP.DAT");
  EXPECT_FALSE(std::filesystem::exists(t.dir / "keep.dat"));
  EXPECT_GT(FreeBytes(t.host.drives, "C:\\"), 0u);
}

TEST(Drives, ALinkedFolderIsNoWayThrough) {
  TestRun t;
  TempDir elsewhere;
  std::filesystem::create_directories(elsewhere / "inside");
  std::ofstream(elsewhere / "inside/secret.dat") << "outside the league home";
  std::filesystem::create_directory_symlink(elsewhere.path(), t.dir / "away");
  EXPECT_FALSE(FileExists(t.host.drives, "C:\\AWAY\\INSIDE\\SECRET.DAT"));
  EXPECT_NE(t.host.drives.ChangeDirectory("C:\\AWAY"), 0);
  EXPECT_THROW(WriteTextFile(t.host.drives, "C:\\AWAY\\x.txt", {"x"}), RuntimeFault);
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "x.txt"));
}

// The archive's copies: a new file only, never through a link; folders made,
// listed and renamed to a name not yet taken.
TEST(HostFiles, NewFilesAndFolders) {
  TestRun t;
  TempDir elsewhere;
  std::ofstream(elsewhere / "target") << "untouched";
  std::filesystem::create_symlink(elsewhere / "target", t.dir / "linked");
  const std::string folder = t.dir / "made";
  hostfile::MakeFolder(t.host.drives, folder);
  EXPECT_TRUE(hostfile::IsFolder(folder));
  EXPECT_FALSE(hostfile::IsFolder(t.dir / "linked"));
  hostfile::WriteNew(t.host.drives, folder + "/copy.dat", std::string("a\0b", 3));
  EXPECT_EQ(Bytes(folder + "/copy.dat"), std::string("a\0b", 3));
  for (const std::string& taken : {folder + "/copy.dat", t.dir / "linked"})
    EXPECT_THROW(hostfile::WriteNew(t.host.drives, taken, "new"), RuntimeFault) << taken;
  EXPECT_EQ(Bytes(elsewhere / "target"), "untouched");
  EXPECT_EQ(hostfile::FolderEntries(folder), std::vector<std::string>{"copy.dat"});
  hostfile::MakeFolder(t.host.drives, t.dir / "other");
  EXPECT_THROW(hostfile::RenameFolder(t.host.drives, folder, t.dir / "other"), RuntimeFault);
  hostfile::RenameFolder(t.host.drives, folder, t.dir / "renamed");
  EXPECT_TRUE(std::filesystem::exists(t.dir / "renamed/copy.dat"));
  EXPECT_THROW(hostfile::MakeFolder(t.host.drives, t.dir / "renamed"), RuntimeFault);
  hostfile::RemoveFolder(t.host.drives, t.dir / "other");
  EXPECT_FALSE(std::filesystem::exists(t.dir / "other"));
}

// The folder a write syncs and the name it reports: a bare name lies in the
// working folder, not in the root, and a name in the root lies in "/".
TEST(HostFiles, FolderAndNameOfAPath) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  for (const Case& c : std::initializer_list<Case>{{"/home/league/brntr.jnl", "/home/league", "brntr.jnl"},
                                                   {"/brntr.jnl", "/", "brntr.jnl"},
                                                   {"brntr.jnl", ".", "brntr.jnl"},
                                                   {"archive/1995", "archive", "1995"},
                                                   {"/home/league/", "/home/league", ""},
                                                   {"", ".", ""}}) {
    EXPECT_EQ(hostfile::DirectoryOf(c.path), c.folder) << c.path;
    EXPECT_EQ(hostfile::BaseName(c.path), c.name) << c.path;
  }
  TestRun t;
  std::ofstream(t.dir / "plain") << "x";
  std::filesystem::create_symlink(t.dir / "plain", t.dir / "linked");
  EXPECT_TRUE(hostfile::IsPlainFile(t.dir / "plain"));
  EXPECT_FALSE(hostfile::IsPlainFile(t.dir / "linked"));
  EXPECT_FALSE(hostfile::IsPlainFile(t.dir.path()));
  EXPECT_FALSE(hostfile::IsPlainFile(t.dir / "missing"));
}

int OpenDescriptors() {
  int n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd"); it != std::filesystem::directory_iterator();
       ++it)
    ++n;
  return n;
}

// A write that fails or is stopped between the open and the close gives
// its descriptor back, whichever step it stops at.
TEST(HostFiles, NoDescriptorIsLeftOpenByAFailedWrite) {
  TestRun t;
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"ranges",
       [&] {
         hostfile::WriteRanges(t.host.drives, t.dir / "r.dat", {{0, "abc"}, {8, "de"}}, 10);
       }},
      {"replace", [&] { hostfile::ReplaceDurably(t.host.drives, t.dir / "j.dat", "journal"); }},
      {"new", [&] { hostfile::WriteNew(t.host.drives, t.dir / "n.dat", "copy"); }},
      {"text", [&] { WriteTextFile(t.host.drives, "t.txt", {"x"}); }},
  };
  for (const auto& [name, write] : writes) {
    for (bool kill : {false, true}) {
      for (int n = 1; n <= 6; ++n) {
        std::filesystem::remove(t.dir / "n.dat");
        const int before = OpenDescriptors();
        FileFaults faults;
        faults.failAt = n;
        faults.kill = kill;
        t.host.drives.faults = &faults;
        try {
          write();
        } catch (const RuntimeFault&) {
        } catch (const SimulatedKill&) {
        }
        t.host.drives.faults = nullptr;
        EXPECT_EQ(OpenDescriptors(), before) << name << " stopped at " << n << (kill ? " (kill)" : "");
      }
    }
  }
}

// A pipe where a file should be is refused at once, never waited on.
TEST(HostFiles, APipeIsNoFile) {
  TestRun t;
  const std::string pipe = t.dir / "brntr.jnl";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::string content;
  EXPECT_THROW(hostfile::Read(pipe, content), RuntimeFault);
  EXPECT_THROW(hostfile::WriteRanges(t.host.drives, pipe, {{0, "x"}}, 1), RuntimeFault);
  EXPECT_FALSE(FileExists(t.host.drives, "brntr.jnl"));
}

TEST(FolderLock, OneHolderAtATime) {
  TempDir home;
  auto first = std::make_unique<FolderLock>(home.path());
  EXPECT_TRUE(first->Held());
  FolderLock second(home.path());
  EXPECT_FALSE(second.Held());
  first.reset();  // given back with the holder
  FolderLock third(home.path());
  EXPECT_TRUE(third.Held());
}

TEST(FolderLock, ReadersShareAndAWriterHoldsAlone) {
  TempDir home;
  FolderLock reader(home.path(), FolderLock::kShared);
  auto other = std::make_unique<FolderLock>(home.path(), FolderLock::kShared);
  EXPECT_TRUE(reader.Held());
  EXPECT_TRUE(other->Held());
  EXPECT_FALSE(FolderLock(home.path()).Held());
  EXPECT_FALSE(reader.Change(FolderLock::kExclusive));  // and then it holds nothing
  EXPECT_FALSE(reader.Held());
  other.reset();
  EXPECT_TRUE(reader.Change(FolderLock::kExclusive));
  EXPECT_FALSE(FolderLock(home.path(), FolderLock::kShared).Held());
  EXPECT_TRUE(reader.Change(FolderLock::kShared));
  EXPECT_TRUE(FolderLock(home.path(), FolderLock::kShared).Held());
  std::filesystem::create_symlink(home.path(), home.path() + "-link");
  EXPECT_TRUE(reader.Is(home.path() + "-link"));
  std::filesystem::remove(home.path() + "-link");
}

}  // namespace
