// A league for the command-line verbs: the roster fixture's files, and the
// verbs run on them as the program would run them, output captured.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "roster_fixture.h"
#include "store/change.h"
#include "store/recovery.h"

struct VerbRun : RosterRun {
  explicit VerbRun(int teams = 4, bool draft = false) : RosterRun(teams, draft) {}

  std::string out, err;
  FileFaults* faults = nullptr;
  // The environment the verb sees ("BRANTOR_DRIVE_D=/some/dir"): none unless given.
  std::vector<std::string> environment;

  int Run(std::vector<std::string> args, const std::string& date = "06-08-1995") {
    VerbSetting setting;
    setting.home = dir.path();
    setting.callerDirectory = dir.path();
    setting.systemDate = date;
    setting.faults = faults;
    setting.clock = [date] { return date + " 12:00:00"; };
    std::vector<char*> env;
    for (std::string& e : environment) env.push_back(e.data());
    env.push_back(nullptr);
    setting.environment = env.data();
    std::ostringstream o, e;
    const int status = RunCommand(args, setting, o, e);
    out = o.str();
    err = e.str();
    return status;
  }
  void File(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  // A roster row with its totals (and bench) as given.
  void Rostered(int team, int row, const std::string& name, int position, int club, std::array<float, 6> totals = {},
                std::array<float, 6> bench = {}) {
    Player p(name, position);
    p.club = club;
    p.totals = totals;
    p.bench = bench;
    Put(team, row, p);
  }
};

// What a run of a writing verb left at each of its writes in turn: how many
// stops the next start found as before the verb, and how many as after it.
struct VerbStops {
  int undone = 0, finished = 0;
};

// The verb `args` run on a fresh fixture from `make`, failed (or with `kill`
// killed) at its first write, then its second, and so on until it runs
// through; each time the next start must find the league as before or as
// after. `failed`, when given, checks what a failed run said, with the files
// before it and after a whole run.
template <typename Run>
VerbStops VerbAtEveryWrite(
    const std::function<std::unique_ptr<Run>()>& make, const std::vector<std::string>& args, bool kill,
    const std::function<void(Run&, int status, const std::map<std::string, std::string>& before,
                             const std::map<std::string, std::string>& after, int n)>& failed = {}) {
  std::map<std::string, std::string> after;
  {
    std::unique_ptr<Run> r = make();
    EXPECT_EQ(r->Run(args), 0) << r->out << r->err;
    after = r->Files();
  }
  VerbStops stops;
  for (int n = 1; n < 200; ++n) {
    std::unique_ptr<Run> r = make();
    const auto before = r->Files();
    FileFaults faults;
    faults.failAt = n;
    faults.kill = kill;
    r->faults = &faults;
    int status = -1;
    try {
      status = r->Run(args);
    } catch (const SimulatedKill&) {
    }
    if (status == 0) {
      EXPECT_EQ(r->Files(), after);
      break;
    }
    if (!kill) {
      EXPECT_EQ(status, 1) << r->err;
      if (failed) failed(*r, status, before, after, n);
    }
    RecoverLeague(r->host.drives, "C:\\");
    const auto now = r->Files();
    if (now == before)
      ++stops.undone;
    else if (now == after)
      ++stops.finished;
    else
      ADD_FAILURE() << "neither before nor after at write " << n;
  }
  return stops;
}
