// An open file descriptor of the host, closed on every way out (a failed
// write, a stop at the test seam) unless it is handed over or closed on
// purpose first.
#pragma once

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Takes `fd` in place of the one held, which is closed.
  void Reset(int fd);
  // Hands the descriptor over: it is no longer closed here.
  int Release();
  // Closes it; false, with errno set, when the close fails (a late write
  // error shows up here).
  bool Close();

 private:
  int fd_ = -1;
};
