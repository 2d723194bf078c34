// A test hook that makes every file write of this library fail after a number of bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sys {

// From now on, writes succeed for Bytes more bytes and then fail with ENOSPC, as a full
// disk would. A negative value switches the fault off again (the default).
void FailWritesAfter(std::int64_t bytes);

// Writes all Size bytes to Fd, retrying short writes and EINTR, honouring FailWritesAfter.
// Returns 0 on success, else the errno of the failure.
int WriteAll(int fd, const void* data, std::size_t size);

}  // namespace sys
