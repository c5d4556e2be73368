// Terminal input bytes to the program's key codes (character code, or scan
// code x 256). A pure state machine: bytes and the time in milliseconds go
// in, keys come out. Escape sequences are decoded generically (CSI, SS3, the
// Linux console's ESC [ [ x); anything unknown is swallowed whole.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/utf8.h"

class KeyDecoder {
 public:
  // How long a lone ESC waits for the rest of a sequence.
  static constexpr int64_t kEscapeTimeoutMs = 30;

  void Feed(uint8_t byte, int64_t nowMs, std::vector<int>& keys);
  // Completes what the clock decides: a lone ESC, or a broken sequence.
  void Tick(int64_t nowMs, std::vector<int>& keys);
  bool Pending() const { return state_ != State::Ground; }
  int64_t Deadline() const { return deadline_; }
  void Reset();

 private:
  enum class State { Ground, Escape, Csi, LinuxFunction, Ss3, String, StringEscape, Utf8 };

  void Ground(uint8_t byte, int64_t nowMs, std::vector<int>& keys);
  void EscapeByte(uint8_t byte, int64_t nowMs, std::vector<int>& keys);
  void BeginSequence(State state);
  void StringByte(uint8_t byte, int64_t nowMs);
  void Utf8Byte(uint8_t byte, int64_t nowMs, std::vector<int>& keys);
  void SequenceByte(uint8_t byte, int64_t nowMs, std::vector<int>& keys);
  void FinishCsi(uint8_t final, std::vector<int>& keys);
  void FinishSs3(uint8_t final, std::vector<int>& keys);

  State state_ = State::Ground;
  int64_t deadline_ = 0;
  std::string params_;
  bool csiPrivate_ = false;
  bool csiIntermediate_ = false;
  Utf8Decoder utf8_;
};

// The scan code of Alt plus a letter, 0 for other characters.
int AltLetterScanCode(char letter);
