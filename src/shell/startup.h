// The program's entry: tables, title, today's date, the help file and the
// league's configuration.
#pragma once

#include "shell/program.h"

// The title window's notice line (at most 40 characters).
extern const char* const kNoticeLine;

void Startup(Program& program);
