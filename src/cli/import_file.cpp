#include "cli/import_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "cli/verb_league.h"
#include "platform/descriptor.h"

namespace {

// A table of every major leaguer's season is a few megabytes; a file of
// hundreds is no statistics table, and the memory for it may not be there.
constexpr int64_t kLargestFile = int64_t{256} << 20;

std::string Reason(int err) { return err == ENOENT ? "no such file" : std::strerror(err); }

}  // namespace

// Only a regular file is read: a device or a pipe can give bytes without
// end, and a folder is none.
std::string ReadImportFile(const std::string& path, const std::string& shown) {
  // Not blocking, so that opening a pipe with no writer does not wait for one.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.IsOpen()) throw VerbError{shown + ": the file cannot be read (" + Reason(errno) + ")"};
  const int fd = file.get();
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw VerbError{shown + ": the file cannot be read (" + Reason(errno) + ")"};
  if (S_ISDIR(st.st_mode)) throw VerbError{shown + ": is a folder, not a CSV file"};
  if (!S_ISREG(st.st_mode))
    throw VerbError{shown + ": is not a regular file (a device, a pipe or a socket); name a CSV file"};
  const std::string tooLarge = shown + ": the file is larger than " + std::to_string(kLargestFile >> 20) +
                               " MB, more than any table of statistics";
  if (st.st_size > kLargestFile) throw VerbError{tooLarge};
  std::string bytes;
  try {
    bytes.resize(static_cast<size_t>(st.st_size));
  } catch (const std::bad_alloc&) {
    throw VerbError{shown + ": the file is too large to be held in memory"};
  }
  // The file may have changed its length since: read to its end, no further
  // than the limit. What lies past the size it had is looked for in a small
  // buffer of its own, so the one of the file's size is never copied.
  size_t got = 0;
  for (;;) {
    char more[8192];
    const bool inPlace = got < bytes.size();
    const ssize_t n = inPlace ? ::read(fd, bytes.data() + got, bytes.size() - got) : ::read(fd, more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw VerbError{shown + ": the file cannot be read (" + Reason(errno) + ")"};
    if (n == 0) break;
    if (!inPlace) {
      if (static_cast<int64_t>(got) + n > kLargestFile) throw VerbError{tooLarge};
      bytes.append(more, static_cast<size_t>(n));
    }
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}
