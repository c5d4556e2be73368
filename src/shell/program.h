// Everything one run of the program holds.
#pragma once
#include <cstdint>

#include "platform/host.h"
#include "store/league.h"
#include "ui/ui.h"
#include "values/today.h"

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
