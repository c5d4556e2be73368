#include "shell/program.h"

#include <new>

#include "platform/faults.h"
#include "platform/text.h"
#include "shell/error_handler.h"
#include "shell/startup.h"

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
