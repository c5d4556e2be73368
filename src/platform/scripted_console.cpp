/*
 * Serves typed-ahead keys first and takes a script key only when told to wait.
 */
#include "platform/scripted_console.h"

int ScriptedConsole::ReadKey(const Screen& screen, bool wait) {
  if (!ahead_.empty()) {
    int key = ahead_.front();
    ahead_.pop_front();
    return key;
  }
  if (!wait) return 0;
  ++waits;
  if (whileWaiting) whileWaiting(screen);
  // Checked after the hook, which may type more keys.
  if (script_.empty()) throw KeysExhausted{};
  int key = script_.front();
  script_.pop_front();
  return key;
}
