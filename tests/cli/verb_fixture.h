// A league for the command-line verbs: the roster fixture's files, and the
// verbs run on them as the program would run them, output captured.
#pragma once
#include <fstream>
#include <sstream>

#include "cli/commands.h"
#include "roster_fixture.h"

struct VerbRun : RosterRun {
  explicit VerbRun(int teams = 4, bool draft = false) : RosterRun(teams, draft) {}

  std::string out, err;
  FileFaults* faults = nullptr;

  int Run(std::vector<std::string> args, const std::string& date = "06-08-1995") {
    VerbSetting setting;
    setting.home = dir.path();
    setting.callerDirectory = dir.path();
    setting.systemDate = date;
    setting.faults = faults;
    setting.clock = [date] { return date + " 12:00:00"; };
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
