/*
 * Writes print-outs through one stdio stream, which is either a spool file opened for appending or
 * the input of a shell command. The constructor throws unless the stream opens, so Line and
 * FormFeed count on out_ being set and must not be called after Close.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/faults.h"

namespace {

bool IsCommand(const PrinterSettings& s) { return !s.target.empty() && s.target[0] == '|'; }

// The spool file opened for appending; -1 when it cannot be.
int OpenSpool(const PrinterSettings& settings) {
  if (settings.followLinks) return ::open(settings.target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  // Never through a link, and never waiting on a pipe planted in its place.
  int fd = ::open(settings.target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  struct stat st {};
  // Testing the open descriptor rather than the path means the file checked is the one written to.
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    return -1;
  }
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

int HostPrinterStatus(const PrinterSettings& settings) {
  constexpr int kReady = 144, kNotReady = 8;
  // A command is only checked for text after the '|', not run: "|" alone gives 8.
  if (IsCommand(settings)) return settings.target.size() > 1 ? kReady : kNotReady;
  int fd = OpenSpool(settings);
  if (fd < 0) return kNotReady;
  ::close(fd);
  return kReady;
}

PrintJob::PrintJob(const PrinterSettings& settings) {
  pipe_ = IsCommand(settings);
  if (pipe_) {
    // The command is the user's own setting, run as the user's print command.
    out_ = ::popen(settings.target.substr(1).c_str(), "w");
  } else if (int fd = OpenSpool(settings); fd >= 0) {
    out_ = ::fdopen(fd, "a");
    if (!out_) ::close(fd);
  }
  if (!out_) throw RuntimeFault{fault::kDeviceFault};
}

PrintJob::~PrintJob() {
  if (!out_) return;
  if (pipe_)
    ::pclose(out_);
  else
    std::fclose(out_);
}

void PrintJob::Line(const std::string& cp437Text) {
  std::string text = Cp437ToUtf8(cp437Text) + "\n";
  if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) throw RuntimeFault{fault::kDeviceFault};
}

void PrintJob::FormFeed() {
  if (std::fputc('\f', out_) == EOF) throw RuntimeFault{fault::kDeviceFault};
}

void PrintJob::Close() {
  if (!out_) return;
  int rc = pipe_ ? ::pclose(out_) : std::fclose(out_);
  // Cleared before the throw, so the destructor does not close the stream again. Output is
  // buffered, so an earlier failed write may show only in rc.
  out_ = nullptr;
  if (rc != 0) throw RuntimeFault{fault::kDeviceFault};
}
