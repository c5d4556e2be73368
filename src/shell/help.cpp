#include "shell/help.h"

#include "platform/sound.h"
#include "run.h"

void ShowHelp(Run& run) {
  // Until the help window is built, F1 answers every topic with the warning
  // tune, as it does for topic 0 or before the help file is found.
  PlayTune(run, 1);
}
