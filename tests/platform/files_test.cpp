/*
 * Checks the file layer from drive letters down to host files, and the lock on a league's folder.
 * A DOS-style name goes through Drives, which turns it into a host path, and the functions on
 * text, record and host files then act on that path. The tests work on real temporary folders and
 * mostly look at the result with the standard library, so that the layer is not judged by its own
 * answers. Drives keeps what a name resolved to, and several tests turn on when that memory must
 * be dropped. Faults are injected through a pointer in Drives, which a test must clear again.
 */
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
#include "platform/keys.h"
#include "store/change.h"
#include "store/recovery.h"

namespace {

// Binary mode keeps CR LF and zero bytes as they are. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each drive keeps a current directory of its own, and a refused change leaves it where it was.
// ChangeDirectory returns 0 for success and an error number otherwise, here 76.
TEST(Drives, CurrentDirectoryPerDrive) {
  TestRun t;
  std::filesystem::create_directories(t.dir / "Season/Week");
  TempDir other;
  t.host.drives.Map('A', other.path());
  EXPECT_EQ(t.host.drives.CurrentDirectory('C'), "C:\\");
  EXPECT_EQ(t.host.drives.ChangeDirectory("C:\\SEASON\\week"), 0);
  // The answer has the spelling found on disk, Season and Week, not the one typed.
  EXPECT_EQ(t.host.drives.CurrentDirectory('c'), "C:\\Season\\Week");
  EXPECT_EQ(t.host.drives.CurrentDirectory('A'), "A:\\");
  // A letter that is not mapped has no directory at all, hence an empty string and not a root.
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
  // Selecting a letter that is not mapped is ignored, and the current drive stays A.
  t.host.drives.Select('Q');
  EXPECT_EQ(t.host.drives.Current(), 'A');
}

TEST(Drives, NamesMatchWithoutCaseAndNewFilesKeepTheirSpelling) {
  TestRun t;
  std::ofstream(t.dir / "MGMT.DAT") << "x";
  EXPECT_TRUE(FileExists(t.host.drives, "mgmt.dat"));
  EXPECT_TRUE(FileExists(t.host.drives, "C:\\Mgmt.Dat"));
  EXPECT_FALSE(FileExists(t.host.drives, "team1.dat"));
  // A folder is not a file, and an empty name is none either.
  EXPECT_FALSE(FileExists(t.host.drives, "."));
  EXPECT_FALSE(FileExists(t.host.drives, ""));
  WriteTextFile(t.host.drives, "Transact.dat", {"line"});
  EXPECT_TRUE(std::filesystem::exists(t.dir / "Transact.dat"));
  // The same name in another case must reach the file already there and replace its content, not
  // make a second file beside it.
  WriteTextFile(t.host.drives, "TRANSACT.DAT", {"two"});
  EXPECT_EQ(Bytes(t.dir / "Transact.dat"), "two\r\n");
  EXPECT_FALSE(std::filesystem::exists(t.dir / "TRANSACT.DAT"));
  // HostPath throws for a name that climbs above the root, while FileExists just answers no for
  // such a name.
  EXPECT_THROW(t.host.drives.HostPath("..\\..\\..\\etc\\passwd"), RuntimeFault);
  EXPECT_FALSE(FileExists(t.host.drives, "..\\..\\etc\\passwd"));
}

// What a name resolves to with nothing kept from before: drives of their own on the same folder.
std::string FreshlyResolved(const TestRun& t, const std::string& name) {
  // A new Drives has no remembered names, so its answer comes from a walk of the folder as it is
  // now. It serves as the reference for the long-lived Drives under test.
  Drives fresh;
  fresh.Map('C', t.dir.path());
  return fresh.HostPath(name);
}

// A name resolved once is taken again within the operation, but a change the
// program makes to a folder's content (a file made, deleted or renamed, a
// folder made, renamed or removed) forgets it: the name then resolves as a
// new walk finds it, another spelling or the spelling given.
TEST(Drives, ANameResolvesAgainAfterTheProgramChangesAFolder) {
  // Each case starts in its own folder with the entries of before, looks up name once, makes the
  // change and looks it up again.
  struct Case {
    const char* what;
    std::vector<std::string> before;  // files, and folders ending in '/'
    const char* name;
    std::function<void(const Drives&, const TempDir&)> change;
  };
  // The cases that delete or remove a file start with two files that differ only in case. Once one
  // is gone, the name must resolve to the other, so the test needs a host file system that tells
  // case apart.
  const std::vector<Case> cases = {
      {"a record file made", {}, "TEAM1.DAT", [](const Drives& d, const TempDir&) { RecordFile(d, "team1.dat", 110); }},
      {"a text file written",
       {},
       "TRANSACT.DAT",
       [](const Drives& d, const TempDir&) { WriteTextFile(d, "Transact.dat", {"x"}); }},
      {"a new file",
       {},
       "COPY.DAT",
       [](const Drives& d, const TempDir& dir) { hostfile::WriteNew(d, dir / "copy.dat", "x"); }},
      {"a file written in ranges",
       {},
       "STANDING.DAT",
       [](const Drives& d, const TempDir& dir) {
         hostfile::WriteRanges(d, dir / "standing.dat", {{0, "x"}}, 1);
       }},
      {"a file renamed into place",
       {},
       "NEWS.DAT",
       [](const Drives& d, const TempDir& dir) { hostfile::ReplaceDurably(d, dir / "news.dat", "x"); }},
      {"a file deleted",
       {"Team2.dat", "TEAM2.dat"},
       "team2.dat",
       [](const Drives& d, const TempDir&) { DeleteFile(d, "team2.dat"); }},
      {"a file removed",
       {"Week.csv", "WEEK.csv"},
       "week.csv",
       [](const Drives& d, const TempDir&) { hostfile::Remove(d, d.HostPath("week.csv")); }},
      {"the work files swept",
       {"temp.tmp"},
       "TEMP.TMP",
       [](const Drives& d, const TempDir&) { DeleteFilesEndingIn(d, ".tmp"); }},
      {"a folder made",
       {},
       "ARCHIVE\\1995",
       [](const Drives& d, const TempDir& dir) { hostfile::MakeFolder(d, dir / "archive"); }},
      {"a folder renamed",
       {"staging/mgmt.dat"},
       "SEASON\\MGMT.DAT",
       [](const Drives& d, const TempDir& dir) { hostfile::RenameFolder(d, dir / "staging", dir / "Season"); }},
      {"a folder removed",
       {"Old/"},
       "OLD\\X.DAT",
       [](const Drives& d, const TempDir& dir) { hostfile::RemoveFolder(d, dir / "Old"); }},
  };
  for (const Case& c : cases) {
    TestRun t;
    for (const std::string& entry : c.before) {
      if (entry.back() == '/') {
        std::filesystem::create_directories(t.dir / entry);
      } else {
        // An entry such as staging/mgmt.dat needs its folder first, since an ofstream makes no
        // folders and would fail without a word.
        std::filesystem::create_directories(std::filesystem::path(t.dir / entry).parent_path());
        std::ofstream(t.dir / entry) << "x";
      }
    }
    // This first lookup is what gives Drives something to remember; without it, the last check
    // could not catch a stale name.
    const std::string before = t.host.drives.HostPath(c.name);
    c.change(t.host.drives, t.dir);
    const std::string now = FreshlyResolved(t, c.name);
    // Guards the case itself: if the change did not alter the answer, a stale name and a fresh one
    // would look the same and the check below would prove nothing.
    ASSERT_NE(now, before) << c.what;  // the change is one that the name shows
    EXPECT_EQ(t.host.drives.HostPath(c.name), now) << c.what;
  }
}

// A file that another program makes while this one waits is found by the
// next operation: the work after a key, a change or a trial opened, the
// start's recovery. Within one operation the name keeps what it first found.
TEST(Drives, AFileMadeOutsideIsFoundByTheNextOperation) {
  // Each entry is one event that begins a new operation. The change and the trial are merely
  // opened and dropped at the end of the lambda, so the opening alone has to be enough.
  const std::vector<std::pair<const char*, std::function<void(TestRun&)>>> boundaries = {
      {"a key read",
       [](TestRun& t) {
         // The key is queued first, so that WaitKey finds it and returns.
         t.console.Type(key::kEnter);
         WaitKey(t.ui);
       }},
      {"a change opened", [](TestRun& t) { Change change(t.league, "Test"); }},
      {"a trial opened", [](TestRun& t) { TrialChange trial(t.league); }},
      {"the start's recovery", [](TestRun& t) { RecoverLeague(t.host.drives, "C:\\"); }},
  };
  for (const auto& [what, boundary] : boundaries) {
    TestRun t;
    EXPECT_FALSE(FileExists(t.host.drives, "WEEK.CSV"));
    // Written with the standard library, past the layer, so Drives gets no notice of it, just as
    // with another program.
    std::ofstream(t.dir / "week.csv") << "name,club\n";
    // Still not found, although it is on disk: a failed lookup is remembered as well as a
    // successful one.
    EXPECT_FALSE(FileExists(t.host.drives, "WEEK.CSV")) << what;
    boundary(t);
    EXPECT_TRUE(FileExists(t.host.drives, "WEEK.CSV")) << what;
    EXPECT_EQ(t.host.drives.HostPath("WEEK.CSV"), t.dir / "week.csv") << what;
  }
}

// Records count from 1 and are 80 bytes long here, so record 2 begins at byte 80 and writing it
// makes the file 160 bytes long.
TEST(RecordFile, ZeroFilledPastTheEndAndWholeRecordsAtTheirOffset) {
  TestRun t;
  RecordFile f(t.host.drives, "mgmt.dat", 80);
  EXPECT_EQ(f.Length(), 0);
  // Reading past the end is no error: it gives a whole record of zero bytes.
  EXPECT_EQ(f.Read(3), std::string(80, '\0'));
  f.Write(2, "abc");
  EXPECT_EQ(f.Length(), 160);
  std::string bytes = Bytes(t.dir / "mgmt.dat");
  EXPECT_EQ(bytes.substr(80, 3), "abc");
  // Record 1 was never written, and the gap before record 2 must read as zeros.
  EXPECT_EQ(bytes.substr(0, 80), std::string(80, '\0'));
  // The length 4 is given because a string built from the literal alone would stop at the zero
  // byte.
  EXPECT_EQ(f.Read(2).substr(0, 4), std::string("abc\0", 4));
  f.Close();
  EXPECT_THROW(f.Read(1), RuntimeFault);
}

// Each line written ends in CR LF, an empty one too, and the last line gets its ending as well.
TEST(TextFiles, CrLfWrittenAndEitherRead) {
  TestRun t;
  WriteTextFile(t.host.drives, "news.dat", {"one", "", "three"});
  EXPECT_EQ(Bytes(t.dir / "news.dat"), "one\r\n\r\nthree\r\n");
  // One line ends in LF, one in CR LF and the last in nothing; the three must read alike, with no
  // CR left on b.
  std::ofstream(t.dir / "unix.txt") << "a\nb\r\nc";
  EXPECT_EQ(ReadTextFile(t.host.drives, "unix.txt"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Files, DeleteAndTheTmpSweep) {
  TestRun t;
  for (const char* name : {"temp.tmp", "Standing.TMP", "keep.dat"}) std::ofstream(t.dir / name) << "x";
  // A folder with the swept ending, which the sweep must leave alone, as it deletes files only.
  std::filesystem::create_directories(t.dir / "dir.tmp");
  // The ending is matched without regard to case, so Standing.TMP goes too.
  DeleteFilesEndingIn(t.host.drives, ".tmp");
  EXPECT_FALSE(std::filesystem::exists(t.dir / "temp.tmp"));
  EXPECT_FALSE(std::filesystem::exists(t.dir / "Standing.TMP"));
  EXPECT_TRUE(std::filesystem::exists(t.dir / "keep.dat"));
  EXPECT_TRUE(std::filesystem::exists(t.dir / "dir.tmp"));
  DeleteFile(t.host.drives, "KEEP.DAT");
  EXPECT_FALSE(std::filesystem::exists(t.dir / "keep.dat"));
  EXPECT_GT(FreeBytes(t.host.drives, "C:\\"), 0u);
}

// The link lies inside the drive's folder but leads out of it. Reading, changing directory and
// writing must each stop at the link.
TEST(Drives, ALinkedFolderIsNoWayThrough) {
  TestRun t;
  TempDir elsewhere;
  std::filesystem::create_directories(elsewhere / "inside");
  std::ofstream(elsewhere / "inside/secret.dat") << "outside the league home";
  std::filesystem::create_directory_symlink(elsewhere.path(), t.dir / "away");
  EXPECT_FALSE(FileExists(t.host.drives, "C:\\AWAY\\INSIDE\\SECRET.DAT"));
  EXPECT_NE(t.host.drives.ChangeDirectory("C:\\AWAY"), 0);
  EXPECT_THROW(WriteTextFile(t.host.drives, "C:\\AWAY\\x.txt", {"x"}), RuntimeFault);
  // Looks in the outside folder itself, since an exception alone would not show that nothing was
  // written before it.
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
  // The zero byte inside the content shows that it is written by its length and not cut at the
  // first zero.
  hostfile::WriteNew(t.host.drives, folder + "/copy.dat", std::string("a\0b", 3));
  EXPECT_EQ(Bytes(folder + "/copy.dat"), std::string("a\0b", 3));
  // Both an existing file and a link count as taken, and the check below shows that the link's
  // target was not written through.
  for (const std::string& taken : {folder + "/copy.dat", t.dir / "linked"})
    EXPECT_THROW(hostfile::WriteNew(t.host.drives, taken, "new"), RuntimeFault) << taken;
  EXPECT_EQ(Bytes(elsewhere / "target"), "untouched");
  EXPECT_EQ(hostfile::FolderEntries(folder), std::vector<std::string>{"copy.dat"});
  hostfile::MakeFolder(t.host.drives, t.dir / "other");
  // The folder in the way is empty, and a plain POSIX rename would silently replace it, so the
  // refusal has to come from RenameFolder itself.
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
  // The path is cut at its last slash. A trailing slash therefore leaves an empty name, and
  // /home/league/ has the folder /home/league.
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
  // The link leads to a plain file and is still not one: the path is judged as it stands,
  // unfollowed.
  EXPECT_FALSE(hostfile::IsPlainFile(t.dir / "linked"));
  EXPECT_FALSE(hostfile::IsPlainFile(t.dir.path()));
  EXPECT_FALSE(hostfile::IsPlainFile(t.dir / "missing"));
}

// Counts through /proc, so it works on Linux. The descriptor that the listing itself uses is in
// the count, which does no harm as long as two counts are compared and neither is used alone.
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
  // Four ways of writing, each repeated below with a stop at a different step. WriteNew refuses a
  // name that exists, which is why n.dat is removed before each round.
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
      // A write with fewer steps than n simply finishes, and the count must be even in that case
      // too.
      for (int n = 1; n <= 6; ++n) {
        std::filesystem::remove(t.dir / "n.dat");
        const int before = OpenDescriptors();
        FileFaults faults;
        faults.failAt = n;
        faults.kill = kill;
        // The pointer leads to a local of this round, so it must be cleared before the round ends,
        // or the next file operation would use a dead object.
        t.host.drives.faults = &faults;
        // Both ways of stopping are swallowed, because the test asks about the descriptors and not
        // about how the write ended.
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
  // A plain open of a pipe waits until the other end is opened, so a layer without this check
  // would hang the test and not fail it.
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
  // A refused lock still gives an object. It does not wait, and Held() is how the caller learns
  // that it got nothing.
  FolderLock second(home.path());
  EXPECT_FALSE(second.Held());
  first.reset();  // given back with the holder
  // A new object is needed here: second made its one attempt while first held the folder.
  FolderLock third(home.path());
  EXPECT_TRUE(third.Held());
}

TEST(FolderLock, ReadersShareAndAWriterHoldsAlone) {
  TempDir home;
  FolderLock reader(home.path(), FolderLock::kShared);
  auto other = std::make_unique<FolderLock>(home.path(), FolderLock::kShared);
  EXPECT_TRUE(reader.Held());
  EXPECT_TRUE(other->Held());
  // The unnamed lock lives until the end of the statement, so even one that succeeds, as further
  // down, is given back before the next line.
  EXPECT_FALSE(FolderLock(home.path()).Held());
  EXPECT_FALSE(reader.Change(FolderLock::kExclusive));  // and then it holds nothing
  EXPECT_FALSE(reader.Held());
  other.reset();
  // The same object can try again once the other reader is gone, although its failed change left
  // it with nothing.
  EXPECT_TRUE(reader.Change(FolderLock::kExclusive));
  EXPECT_FALSE(FolderLock(home.path(), FolderLock::kShared).Held());
  // Going back to shared lets readers in again, which the next line shows.
  EXPECT_TRUE(reader.Change(FolderLock::kShared));
  EXPECT_TRUE(FolderLock(home.path(), FolderLock::kShared).Held());
  // Is compares the folder itself and not its spelling: the path through the link has another name
  // but must count as the same home.
  std::filesystem::create_symlink(home.path(), home.path() + "-link");
  EXPECT_TRUE(reader.Is(home.path() + "-link"));
  // The link lies beside the temporary folder, not in it, so it is removed here by hand.
  std::filesystem::remove(home.path() + "-link");
}

}  // namespace
