#include "platform/key_decoder.h"

#include <cstdlib>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/text.h"

namespace {

using namespace scan;
constexpr int kPgUp = kPageUp, kPgDn = kPageDown, kIns = kInsert, kDel = kDelete;
constexpr size_t kMaxParams = 32;

int Key(int scanCode) { return ExtendedKey(scanCode); }

enum Mod { kPlain = 0, kShift = 1, kAlt = 2, kCtrl = 4 };

// The xterm modifier parameter (1 + bits: shift 1, alt 2, ctrl 4) to the one
// modifier the PC keyboard would report: Alt over Ctrl over Shift.
int ModifierOf(int param) {
  if (param < 2) return kPlain;
  int bits = param - 1;
  if (bits & 2) return kAlt;
  if (bits & 4) return kCtrl;
  if (bits & 1) return kShift;
  return kPlain;
}

// Scan code of a cursor-block key under a modifier.
int CursorKey(int scan, int mod) {
  if (mod == kCtrl) {
    switch (scan) {
      case kLeft: return kCtrlLeft;
      case kRight: return kCtrlRight;
      case kEnd: return 117;
      case kPgDn: return 118;
      case kHome: return 119;
      case kPgUp: return 132;
      case kUp: return 141;
      case kCenter: return 143;
      case kDown: return 145;
      case kIns: return 146;
      case kDel: return 147;
    }
  }
  if (mod == kAlt) {
    switch (scan) {
      case kHome: return 151;
      case kUp: return 152;
      case kPgUp: return 153;
      case kLeft: return 155;
      case kRight: return 157;
      case kEnd: return 159;
      case kDown: return 160;
      case kPgDn: return 161;
      case kIns: return 162;
      case kDel: return 163;
    }
  }
  return scan;
}

// How far a modifier moves a key's code from the unmodified one.
struct ModifierSteps {
  int shift, ctrl, alt;
};

int Modified(int base, int mod, const ModifierSteps& steps) {
  switch (mod) {
    case kShift: return base + steps.shift;
    case kCtrl: return base + steps.ctrl;
    case kAlt: return base + steps.alt;
    default: return base;
  }
}

// Function key n (1-12) under a modifier: F1-F10 and F11-F12 are two runs
// of codes, each with its own steps.
int FunctionKey(int n, int mod) {
  if (n <= 10) return Modified(kF1 + n - 1, mod, {25, 35, 45});
  return Modified(kF11 + n - 11, mod, {2, 4, 6});
}

// Splits "a;b" into numbers; missing ones are 0.
void SplitParams(const std::string& params, int& first, int& second) {
  first = 0;
  second = 0;
  const char* p = params.c_str();
  char* end = nullptr;
  first = static_cast<int>(std::strtol(p, &end, 10));
  if (*end == ';') second = static_cast<int>(std::strtol(end + 1, nullptr, 10));
}

// The final letters that CSI and SS3 share: the cursor block and F1-F4.
int SharedFinal(uint8_t final, int mod) {
  switch (final) {
    case 'A': return CursorKey(kUp, mod);
    case 'B': return CursorKey(kDown, mod);
    case 'C': return CursorKey(kRight, mod);
    case 'D': return CursorKey(kLeft, mod);
    case 'H': return CursorKey(kHome, mod);
    case 'F': return CursorKey(kEnd, mod);
    case 'E': return CursorKey(kCenter, mod);
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return FunctionKey(final - 'P' + 1, mod);
  }
  return 0;
}

int TildeKey(int code, int mod) {
  switch (code) {
    case 1:
    case 7: return CursorKey(kHome, mod);
    case 2: return CursorKey(kIns, mod);
    case 3: return CursorKey(kDel, mod);
    case 4:
    case 8: return CursorKey(kEnd, mod);
    case 5: return CursorKey(kPgUp, mod);
    case 6: return CursorKey(kPgDn, mod);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return FunctionKey(code - 10, mod);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return FunctionKey(code - 11, mod);
    case 23:
    case 24: return FunctionKey(code - 12, mod);
    // rxvt's shifted function keys
    case 25:
    case 26: return FunctionKey(code - 22, kShift);
    case 28:
    case 29: return FunctionKey(code - 23, kShift);
    case 31:
    case 32:
    case 33:
    case 34: return FunctionKey(code - 24, kShift);
  }
  return 0;
}

}  // namespace

int AltLetterScanCode(char letter) {
  static const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static const int starts[] = {16, 30, 44};
  const char c = LowerLetter(letter);
  for (int r = 0; r < 3; ++r)
    for (int i = 0; rows[r][i]; ++i)
      if (rows[r][i] == c) return starts[r] + i;
  return 0;
}

void KeyDecoder::Reset() {
  state_ = State::Ground;
  params_.clear();
  utf8_.Reset();
}

void KeyDecoder::Tick(int64_t nowMs, std::vector<int>& keys) {
  if (state_ == State::Ground || nowMs < deadline_) return;
  if (state_ == State::Escape) keys.push_back(27);
  if (state_ == State::Ss3) keys.push_back(Key(kAltO));
  // A sequence cut off by the clock is broken: nothing of it is a key.
  Reset();
}

void KeyDecoder::Feed(uint8_t byte, int64_t nowMs, std::vector<int>& keys) {
  if (state_ != State::Ground && nowMs >= deadline_) Tick(nowMs, keys);
  switch (state_) {
    case State::Ground: Ground(byte, nowMs, keys); return;
    case State::Escape: EscapeByte(byte, nowMs, keys); return;
    case State::Csi:
      if (byte == '[' && params_.empty() && !csiPrivate_ && !csiIntermediate_) {
        state_ = State::LinuxFunction;
        return;
      }
      SequenceByte(byte, nowMs, keys);
      return;
    case State::LinuxFunction:
      if (byte >= 'A' && byte <= 'E') keys.push_back(Key(FunctionKey(byte - 'A' + 1, kPlain)));
      Reset();
      return;
    case State::Ss3: SequenceByte(byte, nowMs, keys); return;
    case State::String:
    case State::StringEscape: StringByte(byte, nowMs); return;
    case State::Utf8: Utf8Byte(byte, nowMs, keys); return;
  }
}

// The byte after ESC: a sequence begins, or it is Alt with a letter.
void KeyDecoder::EscapeByte(uint8_t byte, int64_t nowMs, std::vector<int>& keys) {
  deadline_ = nowMs + kEscapeTimeoutMs;
  if (byte == '[') {
    BeginSequence(State::Csi);
  } else if (byte == 'O') {
    BeginSequence(State::Ss3);
  } else if (byte == ']') {
    state_ = State::String;
  } else if (byte == 27) {
    keys.push_back(27);  // ESC ESC: the first one stands alone
  } else {
    int scan = AltLetterScanCode(static_cast<char>(byte));
    if (scan) keys.push_back(Key(scan));
    state_ = State::Ground;  // Alt with anything but a letter has no use here
  }
}

void KeyDecoder::BeginSequence(State state) {
  state_ = state;
  params_.clear();
  csiPrivate_ = false;
  csiIntermediate_ = false;
}

// A byte of an operating system command, swallowed up to its BEL or its string
// terminator, ESC and a backslash.
void KeyDecoder::StringByte(uint8_t byte, int64_t nowMs) {
  deadline_ = nowMs + kEscapeTimeoutMs;
  if (state_ == State::StringEscape)
    state_ = byte == '\\' ? State::Ground : State::String;
  else if (byte == 7)
    Reset();
  else if (byte == 27)
    state_ = State::StringEscape;
}

// A byte of a character beyond ASCII: its code page 437 key when it is whole.
void KeyDecoder::Utf8Byte(uint8_t byte, int64_t nowMs, std::vector<int>& keys) {
  switch (utf8_.Feed(byte)) {
    case Utf8Decoder::Step::kMore: return;
    case Utf8Decoder::Step::kChar: {
      const int code = Cp437FromCodePoint(utf8_.CodePoint());
      keys.push_back(code > 0 ? code : key::kUntypable);
      Reset();
      return;
    }
    case Utf8Decoder::Step::kBroken:
      // A broken character is no key; the byte that broke it is read afresh.
      Reset();
      Ground(byte, nowMs, keys);
      return;
  }
}

// A byte inside CSI or SS3: parameters, intermediates, the final byte, or
// a byte that breaks the sequence off.
void KeyDecoder::SequenceByte(uint8_t byte, int64_t nowMs, std::vector<int>& keys) {
  deadline_ = nowMs + kEscapeTimeoutMs;
  bool csi = state_ == State::Csi;
  if (byte >= 0x30 && byte <= 0x3F) {
    if (byte == '<' || byte == '=' || byte == '>' || byte == '?') csiPrivate_ = true;
    if (params_.size() < kMaxParams) params_ += static_cast<char>(byte);
  } else if (byte >= 0x20 && byte <= 0x2F) {
    csiIntermediate_ = true;
  } else if (byte >= 0x40 && byte <= 0x7E) {
    if (csi)
      FinishCsi(byte, keys);
    else
      FinishSs3(byte, keys);
    Reset();
  } else if (byte == 27) {
    state_ = State::Escape;
  } else {
    Reset();
    if (byte < 0x20) Ground(byte, nowMs, keys);
  }
}

void KeyDecoder::Ground(uint8_t byte, int64_t nowMs, std::vector<int>& keys) {
  if (byte == 27) {
    state_ = State::Escape;
    deadline_ = nowMs + kEscapeTimeoutMs;
  } else if (byte == 127 || byte == 8) {
    keys.push_back(8);
  } else if (byte == 0) {
    // Ctrl+Space: no key of the program
  } else if (byte < 0x80) {
    keys.push_back(byte);
  } else if (utf8_.Feed(byte) == Utf8Decoder::Step::kMore) {
    state_ = State::Utf8;
    deadline_ = nowMs + kEscapeTimeoutMs;
  }
  // Stray continuation bytes and bytes no character begins with are dropped.
}

void KeyDecoder::FinishCsi(uint8_t final, std::vector<int>& keys) {
  if (csiPrivate_ || csiIntermediate_) return;  // terminal replies, mouse reports
  int first = 0, second = 0;
  SplitParams(params_, first, second);
  int mod = ModifierOf(second);
  int scan = 0;
  switch (final) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'H':
    case 'F':
    case 'E': scan = SharedFinal(final, mod); break;
    case 'G': scan = CursorKey(kCenter, mod); break;
    case 'Z': scan = kShiftTab; break;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      if (first <= 1) scan = SharedFinal(final, mod);  // not a cursor report
      break;
    case '~': scan = TildeKey(first, mod); break;
    case '^': scan = TildeKey(first, kCtrl); break;  // rxvt: Ctrl
    case '$':
      scan = TildeKey(first, kShift);
      break;  // rxvt: Shift
    // rxvt's shifted arrows are the plain arrows on the PC
    case 'a': scan = kUp; break;
    case 'b': scan = kDown; break;
    case 'c': scan = kRight; break;
    case 'd': scan = kLeft; break;
  }
  if (scan) keys.push_back(Key(scan));
}

void KeyDecoder::FinishSs3(uint8_t final, std::vector<int>& keys) {
  if (csiPrivate_ || csiIntermediate_) return;
  int first = 0, second = 0;
  SplitParams(params_, first, second);
  // Old xterms put the modifier right after O (ESC O 5 P).
  int mod = ModifierOf(second ? second : first);
  int scan = SharedFinal(final, mod);
  switch (final) {
    // rxvt's Ctrl+arrows
    case 'a': scan = CursorKey(kUp, kCtrl); break;
    case 'b': scan = CursorKey(kDown, kCtrl); break;
    case 'c': scan = CursorKey(kRight, kCtrl); break;
    case 'd': scan = CursorKey(kLeft, kCtrl); break;
    // the keypad in application mode
    case 'M': keys.push_back(13); return;
    case 'j': keys.push_back('*'); return;
    case 'k': keys.push_back('+'); return;
    case 'l': keys.push_back(','); return;
    case 'm': keys.push_back('-'); return;
    case 'n': keys.push_back('.'); return;
    case 'o': keys.push_back('/'); return;
    default:
      if (final >= 'p' && final <= 'y') {
        keys.push_back('0' + (final - 'p'));
        return;
      }
  }
  if (scan) keys.push_back(Key(scan));
}
