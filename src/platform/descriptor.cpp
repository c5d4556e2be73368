/*
 * Closes a held descriptor once: Close empties the holder first, so the destructor finds nothing
 * left.
 */
#include "platform/descriptor.h"

#include <unistd.h>

Descriptor::~Descriptor() { Reset(-1); }

void Descriptor::Reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

int Descriptor::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

bool Descriptor::Close() { return ::close(Release()) == 0; }
