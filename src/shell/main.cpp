// brantor: the league commissioner's program, run in the league home.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/fault_words.h"
#include "platform/host.h"
#include "platform/terminal_console.h"
#include "shell/run_program.h"
#include "store/league_lock.h"

extern char** environ;

namespace {

// A verb runs in the league home like the program; the files it names are
// the user's, from where the command was typed (./brantor says where).
int RunVerb(int argc, char** argv) {
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd)) {
    std::perror("brantor: cannot read the current directory");
    return 1;
  }
  VerbSetting setting;
  setting.home = cwd;
  const char* caller = std::getenv("BRANTOR_CALLER_DIR");
  setting.callerDirectory = caller && *caller ? caller : cwd;
  setting.environment = environ;
  setting.systemDate = SystemDateText();
  return RunCommand(std::vector<std::string>(argv + 1, argv + argc), setting, std::cout, std::cerr);
}

// The program does not start: one line on standard error.
int Stop(const std::string& why) {
  std::fprintf(stderr, "brantor: %s\n", why.c_str());
  return 1;
}

// A folder of the league that could not be held: another Brantor has it, or
// it is no folder that can be opened, which `named` then names.
int NotHeld(const LeagueLock& lock, const std::string& busy, const std::string& named) {
  return Stop(lock.WhyNotTaken(named, busy + " is already open in another Brantor; finish there first"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return RunVerb(argc, argv);
  if (!StandardStreamsAreTerminal()) {
    std::fprintf(stderr, "brantor: standard input and output must be a terminal\n");
    return 1;
  }
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd)) {
    std::perror("brantor: cannot read the current directory");
    return 1;
  }
  if (const std::string why = DriveCMappedElsewhere(cwd, environ); !why.empty()) return Stop(why);
  // One program at a time on a league, its data folder included (another
  // home's configuration may name it): two would overwrite each other's changes.
  LeagueLock lock(FolderLock::kExclusive);
  if (!lock.Take(cwd)) return NotHeld(lock, std::string("the league in ") + cwd, "the league home " + ShownPath(cwd));
  Drives drives;
  ConfigureDrives(drives, cwd, environ);
  std::string dataPath;
  const std::string data = DataFolderOf(drives, &dataPath);
  if (!lock.Take(data)) return NotHeld(lock, "the league's data folder " + data, DataFolderNamed(dataPath, data));
  RunOutcome outcome;
  {
    TerminalConsole console;
    Program program(console);
    ConfigureHost(program.host, cwd, environ);
    outcome = RunProgram(program);
    console.Restore();
  }
  for (const auto& line : outcome.lines) std::printf("%s\n", Cp437ToUtf8(line).c_str());
  return outcome.status;
}
