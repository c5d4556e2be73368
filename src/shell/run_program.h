// One run of the program, from start-up to its end.
#pragma once
#include <string>
#include <vector>

#include "shell/program.h"

// How a run ended: the lines to show once the terminal is back (a stop's
// message, or the error report), and the exit status.
struct RunOutcome {
  std::vector<std::string> lines;
  int status = 0;
};

// Runs the program. Every run-time error is reported by the error handler
// before the end, and the run then ends with status 1.
RunOutcome RunProgram(Program& program);
