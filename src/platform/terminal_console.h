// The real terminal: raw keyboard, the alternate screen, lazy painting of
// the visible page, signals handled so that the terminal is always restored.
#pragma once
#include <deque>
#include <string>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/painter.h"

class TerminalConsole : public Console {
 public:
  // Takes over standard input and output, which must be a terminal.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  int ReadKey(const Screen& screen, bool wait) override;
  void FlushInput() override;
  void Bell() override;
  void Pause(const Screen& screen, int ms) override;
  void Finish(const Screen& screen) override;
  void Show(const Screen& screen) override;
  bool KeyWaiting() override;
  long Waits() const override { return waits_; }

  // Gives the terminal back (idempotent); the destructor calls it too.
  void Restore();

 private:
  void HandleSignals();
  bool ReadAvailable(int timeoutMs);
  // Completes what the clock decides of a sequence begun (a lone ESC).
  void ExpireSequence();
  void Paint(const Screen& screen);
  void WaitUntilLargeEnough();
  void Write(const std::string& bytes);

  KeyDecoder decoder_;
  Painter painter_;
  std::deque<int> keys_;
  bool active_ = false;
  bool askedResize_ = false;
  long waits_ = 0;
};

// True when standard input and output are both terminals.
bool StandardStreamsAreTerminal();
