// The menu bar with its four pull-downs: every operation starts here and
// comes back here.
#pragma once
#include <string>
#include <vector>

#include "shell/program.h"

// The items of pull-down 1-4 as they stand now (the draft and close-out
// items are worked out from the league header and the year).
std::vector<std::string> PullDownItems(Program& program, int pullDown);

// Enters the main menu as start-up does (no team selected, keys discarded,
// first pull-down) and runs it until Exit to DOS ends the program.
void MainMenu(Program& program);
