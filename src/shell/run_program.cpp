#include "shell/run_program.h"

#include <new>

#include "platform/faults.h"
#include "platform/text.h"
#include "shell/error_handler.h"
#include "shell/startup.h"

RunOutcome RunProgram(Program& program) {
  RunOutcome outcome;
  // The routine the report names: the one the fault passed through last.
  std::string module;
  try {
    try {
      Startup(program);
    } catch (const RuntimeFault& f) {
      // A failed change names its operation, not the routine that asked for it.
      module = f.module.empty() ? program.ui.ModuleName : f.module;
      outcome.status = 1;
      outcome.lines = ErrorHandler(program.ui, f.code, module);
      outcome.lines[0] = Stripped(outcome.lines[0]);
    } catch (const ScoringError& e) {
      // Checked at the start: changed by hand since, it ends the run as it would have ended the start.
      StopForScoring(program.ui, program.league, e);
    } catch (const std::bad_alloc&) {
      module = program.ui.ModuleName;
      outcome.status = 1;
      outcome.lines = ErrorHandler(program.ui, fault::kOutOfMemory, module);
    }
  } catch (const ProgramEnd& end) {
    if (!end.farewell.empty()) outcome.lines = end.farewell;
    if (end.status != 0) outcome.status = end.status;
  } catch (const RuntimeFault& f) {
    // A fault while the report itself was shown: nothing more can be said on screen.
    outcome.status = 1;
    outcome.lines = {"ERROR " + std::to_string(f.code) + " IN MODULE " + module};
  }
  program.host.console.Finish(program.host.screen);
  return outcome;
}
