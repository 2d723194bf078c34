#include "sys/WriteFault.h"

#include <unistd.h>

#include <cerrno>

namespace sys {

namespace {
std::int64_t WritesLeft = -1;  // negative: no fault injected
}

void FailWritesAfter(std::int64_t bytes) { WritesLeft = bytes; }

int WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    std::size_t chunk = size;
    if (WritesLeft >= 0) {
      if (WritesLeft == 0) return ENOSPC;
      if (static_cast<std::uint64_t>(WritesLeft) < chunk)
        chunk = static_cast<std::size_t>(WritesLeft);
    }
    ssize_t n = ::write(fd, p, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    if (WritesLeft >= 0) WritesLeft -= n;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace sys
