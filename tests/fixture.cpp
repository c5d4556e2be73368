/*
 * Turns the way start-up ends, by either of two exceptions or a plain return, into a comparable
 * word.
 */
#include "fixture.h"

#include "platform/faults.h"
#include "shell/startup.h"

std::string StartupOutcome(Program& program, std::vector<std::string>* farewell) {
  try {
    Startup(program);
  } catch (const KeysExhausted&) {
    return "keys";
  } catch (const ProgramEnd& end) {
    if (farewell) *farewell = end.farewell;
    return "end";
  }
  return "returned";
}
