/*
 * Runs the program's screen and keyboard on a real terminal. Input bytes pass from ReadAvailable
 * through the decoder into keys_, from which ReadKey serves; output goes from the painter through
 * Write. The signal handlers share the global flags and terminal settings with the class: most
 * just set a flag, which HandleSignals later turns into a ProgramEnd or a full repaint, while the
 * stop and crash handlers restore the terminal themselves. The painter must be invalidated
 * whenever something else may have changed the screen.
 */
#include "platform/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <vector>

#include "platform/faults.h"

namespace {

// State the signal handlers need; a terminal is one per process.
volatile sig_atomic_t g_endSignal = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_continued = 0;
// Set while the terminal is in raw mode, so that LeaveRawMode does its work once whether a handler
// or Restore gets there first.
volatile sig_atomic_t g_rawActive = 0;
termios g_saved{};
termios g_raw{};

// Autowrap is switched off here because the painter counts on the cursor staying in the last
// column after a write there.
constexpr char kEnterSequence[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
constexpr char kLeaveSequence[] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

// Goes on after a partial write or an interrupting signal; on another error the rest of the data
// is dropped.
void WriteAll(const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(STDOUT_FILENO, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void LeaveRawMode() {
  if (!g_rawActive) return;
  WriteAll(kLeaveSequence, sizeof kLeaveSequence - 1);
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
  g_rawActive = 0;
}

void EnterRawMode() {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_raw);
  WriteAll(kEnterSequence, sizeof kEnterSequence - 1);
  g_rawActive = 1;
}

void OnEnd(int sig) { g_endSignal = sig; }
void OnResize(int) { g_resized = 1; }

void OnStop(int) {
  int saved = errno;
  LeaveRawMode();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  // SIGTSTP is blocked while its own handler runs, so without this the raise would not stop the
  // process here, with the terminal restored.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);
  // Here again after SIGCONT.
  struct sigaction sa {};
  sa.sa_handler = OnStop;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTSTP, &sa, nullptr);
  EnterRawMode();
  // EnterRawMode has cleared the screen, so the painter's record of it no longer holds.
  g_continued = 1;
  errno = saved;
}

void OnContinue(int) { g_continued = 1; }

void OnCrash(int sig) {
  LeaveRawMode();
  signal(sig, SIG_DFL);
  // The signal is blocked until this handler returns; then the default action ends the process
  // with the terminal already restored.
  raise(sig);
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a signal wakes the key wait
  sigaction(sig, &sa, nullptr);
}

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool TerminalSize(int& rows, int& cols) {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) return false;
  rows = ws.ws_row;
  cols = ws.ws_col;
  return true;
}

bool LargeEnough() {
  int rows = 0, cols = 0;
  if (!TerminalSize(rows, cols)) return true;  // no size known: assume it fits
  return rows >= kScreenRows && cols >= kScreenCols;
}

}  // namespace

bool StandardStreamsAreTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

TerminalConsole::TerminalConsole() {
  // The saved settings must be in place before the handlers are installed, since OnStop and
  // OnCrash may write them back.
  tcgetattr(STDIN_FILENO, &g_saved);
  g_raw = g_saved;
  // Raw keys, but ISIG stays so that Ctrl+C ends the run cleanly; IXON and
  // IEXTEN off so that Ctrl+Q, Ctrl+S, Ctrl+V and Ctrl+Y reach the program.
  g_raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
  g_raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  g_raw.c_lflag |= ISIG;
  g_raw.c_cflag |= CS8;
  // With both at 0 a read returns at once; the waiting is done in poll.
  g_raw.c_cc[VMIN] = 0;
  g_raw.c_cc[VTIME] = 0;
#ifdef VDSUSP
  g_raw.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif
  Install(SIGINT, OnEnd);
  Install(SIGQUIT, OnEnd);
  Install(SIGTERM, OnEnd);
  Install(SIGHUP, OnEnd);
  Install(SIGWINCH, OnResize);
  Install(SIGTSTP, OnStop);
  Install(SIGCONT, OnContinue);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL}) Install(sig, OnCrash);
  // A write to a pipe whose reader has gone then returns an error instead of ending the process.
  signal(SIGPIPE, SIG_IGN);
  EnterRawMode();
  active_ = true;
}

TerminalConsole::~TerminalConsole() { Restore(); }

void TerminalConsole::Restore() {
  if (!active_) return;
  active_ = false;
  LeaveRawMode();
  // Replies the terminal may still send must not reach the shell.
  tcdrain(STDOUT_FILENO);
  pollfd p{STDIN_FILENO, POLLIN, 0};
  char buf[256];
  // Discards input until 20 ms pass without more.
  while (poll(&p, 1, 20) > 0 && ::read(STDIN_FILENO, buf, sizeof buf) > 0) {
  }
  tcflush(STDIN_FILENO, TCIFLUSH);
}

void TerminalConsole::Write(const std::string& bytes) { WriteAll(bytes.data(), bytes.size()); }

void TerminalConsole::HandleSignals() {
  // Thrown here and not in the handler, so that the stack unwinds from ordinary code. SIGINT,
  // number 2, gives exit status 130.
  if (g_endSignal) throw ProgramEnd{{}, 128 + g_endSignal};
  if (g_resized || g_continued) {
    g_resized = 0;
    g_continued = 0;
    painter_.Invalidate();  // its next paint clears the screen first
  }
}

bool TerminalConsole::ReadAvailable(int timeoutMs) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  int r = poll(&p, 1, timeoutMs);
  if (r <= 0) return false;
  char buf[4096];
  ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
  // poll reported input, so an empty read means end of file, not a lack of keys.
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw ProgramEnd{};  // terminal gone
  std::vector<int> decoded;
  int64_t now = NowMs();
  for (ssize_t i = 0; i < n; ++i) decoder_.Feed(static_cast<uint8_t>(buf[i]), now, decoded);
  keys_.insert(keys_.end(), decoded.begin(), decoded.end());
  // True means that input was handled, not that a key came out: the bytes may be part of a
  // sequence.
  return true;
}

void TerminalConsole::ExpireSequence() {
  if (!decoder_.Pending()) return;
  std::vector<int> decoded;
  decoder_.Tick(NowMs(), decoded);
  keys_.insert(keys_.end(), decoded.begin(), decoded.end());
}

void TerminalConsole::WaitUntilLargeEnough() {
  if (LargeEnough()) return;
  if (!askedResize_) {
    askedResize_ = true;
    Write("\x1b[8;25;80t");  // xterm's window-size request
    // Gives the terminal up to 10 x 20 ms to act on the request before the notice appears.
    for (int i = 0; i < 10 && !LargeEnough(); ++i) poll(nullptr, 0, 20);
    if (LargeEnough()) {
      painter_.Invalidate();
      return;
    }
  }
  while (!LargeEnough()) {
    int rows = 0, cols = 0;
    TerminalSize(rows, cols);
    std::string notice = "Brantor needs a terminal of at least 80 x 25 - please enlarge it";
    if (static_cast<int>(notice.size()) > cols) notice = "Enlarge to 80 x 25";
    if (static_cast<int>(notice.size()) > cols) notice.resize(cols > 0 ? cols : 0);
    // Centres the notice: its 64 characters on 70 columns start at column 4.
    int col = (cols - static_cast<int>(notice.size())) / 2 + 1;
    Write("\x1b[0m\x1b[?25l\x1b[2J\x1b[" + std::to_string(rows / 2 + 1) + ";" + std::to_string(col) + "H" + notice);
    painter_.Invalidate();
    g_resized = 0;
    while (!g_resized && !g_endSignal) {
      // Keys typed meanwhile wait for the screen, as any type-ahead does.
      ReadAvailable(250);
      ExpireSequence();
      if (LargeEnough()) break;
    }
    if (g_endSignal) throw ProgramEnd{{}, 128 + g_endSignal};
  }
  // ReadKey calls HandleSignals straight after this, which turns the flag into an invalidated
  // painter.
  g_resized = 1;  // repaint whole
}

void TerminalConsole::Paint(const Screen& screen) {
  CursorState cursor{screen.Row(), screen.Col(), screen.CursorVisible(), screen.Shape()};
  std::string out = painter_.Paint(screen.VisiblePage(), cursor);
  if (!out.empty()) Write(out);
}

// Queued keys are returned without painting; the screen is brought up to date only when the
// program is about to block for input.
int TerminalConsole::ReadKey(const Screen& screen, bool wait) {
  for (;;) {
    HandleSignals();
    if (!keys_.empty()) {
      int key = keys_.front();
      keys_.pop_front();
      return key;
    }
    WaitUntilLargeEnough();
    HandleSignals();
    if (!keys_.empty()) continue;  // typed while the screen was too small
    if (!wait) {
      ReadAvailable(0);
      ExpireSequence();
      if (keys_.empty()) return 0;
      continue;
    }
    Paint(screen);
    ++waits_;
    int timeout = -1;
    // With nothing pending, -1 blocks until input or a signal. A deadline 20 ms ahead gives 20,
    // one already past gives 0.
    if (decoder_.Pending()) timeout = static_cast<int>(std::max<int64_t>(0, decoder_.Deadline() - NowMs()));
    if (!ReadAvailable(timeout)) ExpireSequence();
  }
}

void TerminalConsole::FlushInput() {
  while (ReadAvailable(0)) {
  }
  tcflush(STDIN_FILENO, TCIFLUSH);
  keys_.clear();
  // Otherwise the start of a flushed sequence would swallow or alter the next key typed.
  decoder_.Reset();
}

void TerminalConsole::Bell() { Write("\a"); }

void TerminalConsole::Pause(const Screen& screen, int ms) {
  Paint(screen);
  int64_t end = NowMs() + ms;
  for (int64_t now = NowMs(); now < end; now = NowMs()) {
    // A signal cuts this sleep short, so the loop works out the remaining time again.
    poll(nullptr, 0, static_cast<int>(end - now));
    HandleSignals();
    // A resize that came after HandleSignals leaves the painter's record stale, so painting waits
    // until the flag is handled.
    if (g_resized == 0) Paint(screen);
  }
}

void TerminalConsole::Show(const Screen& screen) {
  HandleSignals();
  Paint(screen);
}

bool TerminalConsole::KeyWaiting() {
  // An unfinished escape sequence does not count as a key, as its timeout is not applied here.
  if (keys_.empty()) ReadAvailable(0);
  return !keys_.empty();
}

void TerminalConsole::Finish(const Screen& screen) {
  // After Restore the user's own screen is back and must not be painted over.
  if (active_) Paint(screen);
}
