// The keyboard and the display as the program sees them. The terminal and
// the test script are the two implementations.
#pragma once
#include "platform/screen.h"

class Console {
 public:
  virtual ~Console() = default;
  // The next key code (character code, or scan code x 256). With `wait`
  // false, 0 when no key is waiting. Waiting first shows `screen`.
  virtual int ReadKey(const Screen& screen, bool wait) = 0;
  // Discards every key typed ahead.
  virtual void FlushInput() = 0;
  // One audible signal.
  virtual void Bell() = 0;
  // Shows `screen`, then lets `ms` milliseconds pass (tunes wait for their end).
  virtual void Pause(const Screen& screen, int ms) = 0;
  // Shows `screen` as the program ends.
  virtual void Finish(const Screen& screen) = 0;
  // Shows `screen` now, before work that keeps the program from the keys.
  virtual void Show(const Screen& screen) = 0;
  // True when a key is already waiting (typed ahead or pasted).
  virtual bool KeyWaiting() = 0;
  // How many times the program has had to wait for the keyboard: keys read
  // between two of these arrived together.
  virtual long Waits() const = 0;
};
