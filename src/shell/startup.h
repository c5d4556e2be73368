// The program's entry: tables, title, today's date, the help file and the
// league's configuration.
#pragma once

#include "rules/scoring.h"
#include "shell/program.h"

// The title window's notice line (at most 40 characters).
extern const char* const kNoticeLine;

void Startup(Program& program);

// A scoring that cannot be read, at the start or found so later (a file
// mended by hand while the program runs): the box that names its file and
// line, and the program's end as a failure, nothing more written.
[[noreturn]] void StopForScoring(Ui& ui, const League& league, const ScoringError& error);
