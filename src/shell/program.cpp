#include "shell/program.h"

#include <new>

#include "platform/clock.h"
#include "platform/faults.h"
#include "run.h"
#include "shell/error_handler.h"
#include "shell/startup.h"

std::vector<std::string> RunProgram(Run& run) {
  std::vector<std::string> farewell;
  try {
    try {
      Startup(run);
    } catch (const RuntimeFault& f) {
      ErrorHandler(run, f.code);
    } catch (const std::bad_alloc&) {
      ErrorHandler(run, fault::kOutOfMemory);
    }
  } catch (const ProgramEnd& end) {
    farewell = end.farewell;
  } catch (const RuntimeFault& f) {
    // A fault while the report itself was shown: nothing more can be said on screen.
    farewell = {"ERROR " + std::to_string(f.code) + " IN MODULE " + run.ModuleName};
  }
  run.console.Finish(run.screen);
  return farewell;
}

void ConfigureHost(Run& run, const std::string& startDirectory, char** environment) {
  run.drives.Map('C', startDirectory);
  run.drives.Select('C');
  run.printer.target = startDirectory + "/brntr.prn";
  for (char** e = environment; e && *e; ++e) {
    std::string entry = *e;
    size_t eq = entry.find('=');
    if (eq == std::string::npos) continue;
    std::string name = entry.substr(0, eq), value = entry.substr(eq + 1);
    const std::string drivePrefix = "BRANTOR_DRIVE_";
    if (name.size() == drivePrefix.size() + 1 && name.compare(0, drivePrefix.size(), drivePrefix) == 0) {
      char letter = name.back();
      if (((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && !value.empty())
        run.drives.Map(letter, value);
    } else if (name == "BRANTOR_PRINTER" && !value.empty()) {
      run.printer.target = value;
    } else if (name == "BRANTOR_SOUND") {
      run.soundOn = value != "off";
    }
  }
  run.drives.Select('C');
  run.systemDate = SystemDateText();
}
