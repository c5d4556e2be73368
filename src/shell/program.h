// One run of the program, from start-up to its end.
#pragma once
#include <string>
#include <vector>

struct Run;

// Runs the program; returns the lines to show once the terminal is back.
// Every run-time error is reported by the error handler before the end.
std::vector<std::string> RunProgram(Run& run);

// Drives, printer, sound and today's date from the environment; drive C:
// is `startDirectory`.
void ConfigureHost(Run& run, const std::string& startDirectory, char** environment);
