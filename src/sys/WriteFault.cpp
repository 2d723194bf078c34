/*
 * Loops over write and pwrite until the whole block is out, and reserves disk space ahead of
 * writing. WriteAll and ReserveSpace draw on one shared budget, WritesLeft, so the simulated full
 * disk stops both, while WriteAllAt leaves it alone because its space is already the file's.
 * Failures come back as the returned error number.
 */
#include "sys/WriteFault.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace sys {

namespace {
std::int64_t WritesLeft = -1;  // negative: no fault injected
// How long a pipe or device may refuse bytes before the write gives up.
constexpr int StallMs = 5000;
}  // namespace

void FailWritesAfter(std::int64_t bytes) { WritesLeft = bytes; }

int WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    std::size_t chunk = size;
    if (WritesLeft >= 0) {
      if (WritesLeft == 0) return ENOSPC;
      // Cutting the chunk to the budget lets the bytes before the limit through: with 10 left, a
      // block of 25 writes 10 and the next round returns ENOSPC.
      if (static_cast<std::uint64_t>(WritesLeft) < chunk)
        chunk = static_cast<std::size_t>(WritesLeft);
    }
    ssize_t n = ::write(fd, p, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        // A pipe or device opened without blocking: wait a while for room.
        pollfd out{fd, POLLOUT, 0};
        int ready = ::poll(&out, 1, StallMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ETIMEDOUT;
        continue;
      }
      return errno;
    }
    if (n == 0) return EIO;
    if (WritesLeft >= 0) WritesLeft -= n;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int WriteAllAt(int fd, const void* data, std::size_t size, off_t offset) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::pwrite(fd, p, size, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    p += n;
    offset += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int ReserveSpace(int fd, off_t offset, off_t size) {
  if (size <= 0) return 0;
  if (WritesLeft >= 0) {
    if (WritesLeft < size) return ENOSPC;
    WritesLeft -= size;
  }
  int error = ::posix_fallocate(fd, offset, size);
  // posix_fallocate returns its error and does not set errno. Both codes that can mean an
  // unsupported reservation become the single one callers test for.
  if (error == EINVAL || error == EOPNOTSUPP) return EOPNOTSUPP;
  return error;
}

}  // namespace sys
