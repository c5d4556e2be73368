#include "shell/program.h"

#include <new>

#include "platform/clock.h"
#include "platform/faults.h"
#include "platform/text.h"
#include "shell/error_handler.h"
#include "shell/startup.h"

namespace {

// A stop's message on the base screen, where the program ends.
void ShowNote(Screen& screen, const ScreenNote& note) {
  if (note.row == 0) return;
  screen.SetActivePage(0);
  screen.SetVisiblePage(0);
  screen.Locate(note.row, note.col);
  screen.SetColor(note.fg, note.bg);
  screen.Print(note.text);
}

}  // namespace

RunOutcome RunProgram(Program& program) {
  RunOutcome outcome;
  try {
    try {
      Startup(program);
    } catch (const RuntimeFault& f) {
      // A failed change names its operation, not the window entered last.
      if (!f.module.empty()) program.ui.ModuleName = f.module;
      outcome.status = 1;
      outcome.lines = ErrorHandler(program.ui, f.code);
      outcome.lines[0] = Stripped(outcome.lines[0]);
    } catch (const std::bad_alloc&) {
      outcome.status = 1;
      outcome.lines = ErrorHandler(program.ui, fault::kOutOfMemory);
    }
  } catch (const ProgramEnd& end) {
    ShowNote(program.host.screen, end.note);
    if (!end.farewell.empty()) outcome.lines = end.farewell;
    if (end.status != 0) outcome.status = end.status;
  } catch (const RuntimeFault& f) {
    // A fault while the report itself was shown: nothing more can be said on screen.
    outcome.status = 1;
    outcome.lines = {"ERROR " + std::to_string(f.code) + " IN MODULE " + program.ui.ModuleName};
  }
  program.host.console.Finish(program.host.screen);
  return outcome;
}

void ConfigureHost(Host& host, const std::string& startDirectory, char** environment) {
  host.drives.Map('C', startDirectory);
  host.drives.Select('C');
  host.printer.target = startDirectory + "/brntr.prn";
  for (char** e = environment; e && *e; ++e) {
    std::string entry = *e;
    size_t eq = entry.find('=');
    if (eq == std::string::npos) continue;
    std::string name = entry.substr(0, eq), value = entry.substr(eq + 1);
    const std::string drivePrefix = "BRANTOR_DRIVE_";
    if (name.size() == drivePrefix.size() + 1 && name.compare(0, drivePrefix.size(), drivePrefix) == 0) {
      char letter = name.back();
      if (((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && !value.empty())
        host.drives.Map(letter, value);
    } else if (name == "BRANTOR_PRINTER" && !value.empty()) {
      host.printer.target = value;
    } else if (name == "BRANTOR_SOUND") {
      host.soundOn = value != "off";
    }
  }
  host.drives.Select('C');
  host.systemDate = SystemDateText();
}
