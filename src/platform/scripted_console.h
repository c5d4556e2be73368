// A console for tests: keys come from a script and are handed over when the
// program waits for one; keys typed ahead sit in their own buffer, which
// FlushInput empties. When the program waits and nothing is left, the run
// under test ends with KeysExhausted.
#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/console.h"

struct KeysExhausted {};

class ScriptedConsole : public Console {
 public:
  ScriptedConsole() = default;
  explicit ScriptedConsole(std::initializer_list<int> keys) : script_(keys) {}

  void Type(int key) { script_.push_back(key); }
  void Type(std::initializer_list<int> keys) { script_.insert(script_.end(), keys); }
  void TypeText(const char* text) {
    while (*text) script_.push_back(static_cast<unsigned char>(*text++));
  }
  void TypeAhead(int key) { ahead_.push_back(key); }
  size_t KeysLeft() const { return script_.size() + ahead_.size(); }

  int ReadKey(const Screen& screen, bool wait) override;
  void FlushInput() override {
    ahead_.clear();
    ++flushes;
  }
  void Bell() override { ++bells; }
  void Pause(const Screen&, int ms) override { pausedMs += ms; }
  void Finish(const Screen&) override { ++finishes; }
  void Show(const Screen&) override { ++shows; }
  bool KeyWaiting() override { return !ahead_.empty(); }
  long Waits() const override { return waits; }

  // Run as the program waits for a key, before it is handed over: what a
  // test does outside the program while it runs (a file changed by hand).
  std::function<void(const Screen&)> whileWaiting;

  int bells = 0;
  int pausedMs = 0;
  int flushes = 0;
  int finishes = 0;
  int shows = 0;
  int waits = 0;

 private:
  std::deque<int> script_;
  std::deque<int> ahead_;
};
