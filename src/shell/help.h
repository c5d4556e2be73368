// Context help on F1.
#pragma once

struct Run;

// Shows run.HelpTopic and returns when a key has been pressed, the screen as it was.
void ShowHelp(Run& run);
