// One run of the program, from start-up to its end, and everything it holds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/today.h"
#include "platform/host.h"
#include "store/league.h"
#include "ui/ui.h"

// The run context in its parts: the host, today's date, the screen's
// state and the open league. Tests build a fresh one per case.
struct Program {
  explicit Program(Console& console) : host(console), ui(host, today), league(host.drives) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Host host;
  Today today;
  Ui ui;
  League league;

  // The main menu's own state: the pull-down that opens next, and Exit to DOS.
  int16_t CurrentPullDown = 1;
  bool QuitRequested = false;
};

// How a run ended: the lines to show once the terminal is back (a stop's
// message, or the error report), and the exit status.
struct RunOutcome {
  std::vector<std::string> lines;
  int status = 0;
};

// Runs the program. Every run-time error is reported by the error handler
// before the end, and the run then ends with status 1.
RunOutcome RunProgram(Program& program);
