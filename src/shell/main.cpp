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
#include "platform/host.h"
#include "platform/terminal_console.h"
#include "shell/program.h"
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
  // One program at a time on a league, its data folder included (another
  // home's configuration may name it): two would overwrite each other's changes.
  LeagueLock lock(FolderLock::kExclusive);
  if (!lock.Take(cwd)) {
    std::fprintf(stderr, "brantor: the league in %s is already open in another Brantor; finish there first\n", cwd);
    return 1;
  }
  Drives drives;
  ConfigureDrives(drives, cwd, environ);
  const std::string data = DataFolderOf(drives);
  if (!lock.Take(data)) {
    std::fprintf(stderr,
                 "brantor: the league's data folder %s is already open in another Brantor; finish there first\n",
                 data.c_str());
    return 1;
  }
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
