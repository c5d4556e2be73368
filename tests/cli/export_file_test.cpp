#include "cli/export_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "verb_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every entry of a folder, links as links: what an export left behind.
std::map<std::string, std::string> Entries(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    entries[name] = e.is_symlink()     ? "-> " + fs::read_symlink(e.path()).string()
                    : e.is_directory() ? "/"
                                       : Read(e.path());
  }
  return entries;
}

struct OutRun : VerbRun {
  OutRun() : VerbRun(2) {}
  int Export(const std::string& target) { return Run({"export", "money", "--csv", "--out", target}); }
  std::string Money() {
    EXPECT_EQ(Run({"export", "money", "--csv"}), 0) << err;
    return out;
  }
};

TEST(ExportOut, NeverAFileOfTheLeagueNorANameItWouldTake) {
  const std::vector<std::string> names = {
      "mgmt.dat",     "MGMT.DAT",        "Team2.dat",   "team12.dat",   "brntr.cfg",   "brntr.hlp", "BrNtr.Doc",
      "brntr.jnl",    "brntr.op",        "brntr.prn",   "transact.dat", "news.dat",    "NEWS.DAT",  "standing.dat",
      "Standing.tmp", "draft.dat",       "history.dat", "FreeAgnt.tmp", "temp.tmp",    "any.tmp",   "mgmt.dat~",
      "archive",      "sub/../mgmt.dat", "./team1.dat", "scoring.cfg",  "EXTSTATS.DAT"};
  for (const std::string& name : names) {
    OutRun r;
    fs::create_directories(r.dir / "sub");
    const auto before = Entries(r.dir.path());
    EXPECT_EQ(r.Export(name), 1) << name;
    EXPECT_EQ(r.err, "brantor: " + name + ": the league keeps a file of that name there; name another file\n") << name;
    EXPECT_EQ(Entries(r.dir.path()), before) << name;  // nothing replaced, nothing created, nothing left aside
  }
}

TEST(ExportOut, NoWayRoundTheLeaguesNames) {
  OutRun r;
  TempDir caller;
  fs::create_symlink(r.dir / "mgmt.dat", caller / "report.csv");  // a link to a league file
  fs::create_symlink(r.dir.path(), caller / "league");            // a link to the league's folder
  const auto before = Entries(r.dir.path());
  for (const std::string& path : {caller / "report.csv", caller / "league/mgmt.dat", caller / "league/news.dat",
                                  r.dir / "../" + fs::path(r.dir.path()).filename().string() + "/team1.dat"}) {
    EXPECT_EQ(r.Export(path), 1) << path;
    EXPECT_NE(r.err.find("the league keeps a file of that name there"), std::string::npos) << r.err;
  }
  EXPECT_EQ(Entries(r.dir.path()), before);
  EXPECT_TRUE(fs::is_symlink(caller / "report.csv"));
  // A name of its own beside the league's files is the user's.
  EXPECT_EQ(r.Export(caller / "league/money.csv"), 0) << r.err;
  EXPECT_EQ(Read(r.dir / "money.csv"), r.Money());
}

// The history of changes and the season archive are the league's whole:
// nothing is written in or below them, whatever its name.
TEST(ExportOut, TheDataFolderTheHistoryAndTheSeasonArchivesAreTheLeagues) {
  LeagueRun season(2, false, "C:\\SEASON");  // a league whose files lie in SEASON/
  VerbSetting setting;
  setting.home = season.dir.path();
  setting.callerDirectory = season.dir.path();
  setting.systemDate = "06-08-1995";
  auto run = [&](const std::string& out, std::string& said) {
    std::ostringstream o, e;
    const int status = RunCommand({"export", "money", "--out", out}, setting, o, e);
    said = e.str();
    return status;
  };
  std::string said;
  // Where the close-out keeps last season, and the history of changes before its first change.
  for (const char* name : {"SEASON/archive", "SEASON/Changes"}) {
    EXPECT_EQ(run(name, said), 1) << name;
    EXPECT_NE(said.find("the league keeps a file of that name there"), std::string::npos) << said;
  }
  fs::create_directories(season.dir / "SEASON/Archive/1994");
  std::ofstream(season.dir / "SEASON/Archive/1994/mgmt.dat") << "last season";
  for (const char* name : {"SEASON/mgmt.dat", "SEASON/Transact.dat", "SEASON/../SEASON/team2.dat"}) {
    EXPECT_EQ(run(name, said), 1) << name;
    EXPECT_NE(said.find("the league keeps a file of that name there"), std::string::npos) << said;
  }
  fs::create_directories(season.dir / "SEASON/changes");
  std::ofstream(season.dir / "SEASON/changes/changes.dat") << "the season's changes";
  fs::create_directories(season.dir / "SEASON/Archive/.unfinished");
  fs::create_directory_symlink(season.dir / "SEASON/Archive", season.dir / "seasons");
  const auto before = season.Tree();
  for (const char* name : {"SEASON/changes/changes.dat", "SEASON/changes/notes.txt", "SEASON/Archive/1994/mgmt.dat",
                           "SEASON/Archive/1994/news.dat", "SEASON/Archive/1994/money.txt", "SEASON/Archive/2027",
                           "SEASON/Archive/2027-2", "SEASON/Archive/.unfinished/money.txt", "seasons/1994/money.txt"}) {
    EXPECT_EQ(run(name, said), 1) << name;
    EXPECT_NE(said.find("lies in a folder of the league's own; name a file outside it"), std::string::npos) << said;
  }
  EXPECT_EQ(season.Tree(), before);
  EXPECT_EQ(season.Bytes("SEASON/mgmt.dat").size(), 16u * 80);
  EXPECT_FALSE(fs::exists(season.dir / "SEASON/Transact.dat"));
  // Beside them, a name of the user's own is written.
  EXPECT_EQ(run("SEASON/money.txt", said), 0) << said;
  EXPECT_NE(Read(season.dir / "SEASON/money.txt").find("Prize fund"), std::string::npos);
}

// Links removed before the folder's clean-up, which would change the modes of what they lead to.
struct LinksRemovedFirst {
  std::vector<std::string> links;
  ~LinksRemovedFirst() {
    std::error_code ec;
    for (const std::string& link : links) fs::remove(link, ec);
  }
};

TEST(ExportOut, ADeviceIsWrittenInPlaceAndItsFailureIsAnError) {
  OutRun r;
  LinksRemovedFirst links{{r.dir / "full", r.dir / "null", r.dir / "stdout"}};
  // Through a link of the test's own: a device is never replaced, and were it
  // replaced it would be the link that went.
  fs::create_symlink("/dev/full", r.dir / "full");
  EXPECT_EQ(r.Export("full"), 1);
  EXPECT_EQ(r.err, "brantor: full: cannot be written (No space left on device)\n");
  EXPECT_TRUE(fs::is_symlink(r.dir / "full"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  fs::create_symlink("/dev/null", r.dir / "null");
  EXPECT_EQ(r.Export("null"), 0) << r.err;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A pipe takes the text as a redirection gives it, and stays a pipe.
  ASSERT_EQ(::mkfifo((r.dir / "pipe").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = Read(r.dir / "pipe"); });
  EXPECT_EQ(r.Export("pipe"), 0) << r.err;
  reader.join();
  EXPECT_EQ(received, r.Money());
  EXPECT_TRUE(fs::is_fifo(r.dir / "pipe"));

  // A link to a descriptor, as /dev/stdout is one, leads to what the descriptor is.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  fs::create_symlink("/proc/self/fd/" + std::to_string(ends[1]), r.dir / "stdout");
  EXPECT_EQ(r.Export("stdout"), 0) << r.err;
  ::close(ends[1]);
  std::string piped;
  char buffer[4096];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) piped.append(buffer, static_cast<size_t>(n));
  ::close(ends[0]);
  EXPECT_EQ(piped, r.Money());
}

TEST(ExportOut, AFileIsReplacedWholeThroughANewFileBesideIt) {
  OutRun r;
  TempDir caller;
  const std::string target = caller / "money.csv";
  std::ofstream(target) << std::string(100000, 'o');  // longer than the export
  ::chmod(target.c_str(), 0640);
  fs::create_hard_link(target, caller / "other-name");
  // The names an earlier version wrote aside, planted as links to a victim.
  std::ofstream(caller / "victim") << "mine";
  fs::create_symlink(caller / "victim", caller / "money.csv.part");
  fs::create_symlink(caller / "victim", caller / "money.csv~");
  EXPECT_EQ(r.Export(target), 0) << r.err;
  EXPECT_EQ(Read(target), r.Money());
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_EQ(Read(caller / "other-name"), std::string(100000, 'o'));  // a new file, not the old one rewritten
  EXPECT_EQ(Read(caller / "victim"), "mine");
  EXPECT_EQ(Entries(caller.path()).size(), 5u);  // nothing left aside

  // A link is followed to the file it names, which is replaced; the link stays.
  fs::create_symlink(target, caller / "link.csv");
  std::ofstream(target) << "old";
  EXPECT_EQ(r.Export(caller / "link.csv"), 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(caller / "link.csv"));
  EXPECT_EQ(Read(target), r.Money());
}

// A write that fails half-way (here a file-size limit the host sets) leaves
// the old file as it was and nothing beside it, and names the host's error.
TEST(ExportOut, AFailedReplacementLeavesTheOldFileAndNothingBeside) {
  OutRun r;
  TempDir caller;
  const std::string target = caller / "money.csv";
  std::ofstream(target) << "old";
  const auto handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int status = r.Export(target);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, handler);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(r.err, "brantor: " + target + ": cannot be written (File too large)\n");
  EXPECT_EQ(Entries(caller.path()), (std::map<std::string, std::string>{{"money.csv", "old"}}));
}

TEST(ExportOut, WhatCannotBeAFile) {
  OutRun r;
  fs::create_directories(r.dir / "site");
  fs::create_symlink(r.dir / "nothing", r.dir / "dangling");
  struct Case {
    std::string out, said;
  };
  for (const Case& c : std::vector<Case>{
           {"site", "brantor: site: is a folder; name a file in it\n"},
           {"site/", "brantor: site/: is a folder; name a file in it\n"},
           {"dangling", "brantor: dangling: is a link to nothing; name the file itself\n"},
           {"nowhere/x.txt", "brantor: nowhere/x.txt: cannot be written (No such file or directory)\n"},
           {"odd\x1b[2J.txt/x", "brantor: odd\u241B[2J.txt/x: cannot be written (No such file or directory)\n"}}) {
    EXPECT_EQ(r.Export(c.out), 1) << c.out;
    EXPECT_EQ(r.err, c.said);
  }
  EXPECT_FALSE(fs::exists(r.dir / "nothing"));
}

TEST(ExportOut, ADashIsStandardOutput) {
  OutRun r;
  const std::string money = r.Money();
  EXPECT_EQ(r.Export("-"), 0) << r.err;
  EXPECT_EQ(r.out, money);
  EXPECT_FALSE(fs::exists(r.dir / "-"));
}

}  // namespace
