// Low-level writing with a test hook that makes every file write of this library fail
// after a number of bytes, as a full disk would.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace sys {

// From now on, writes succeed for Bytes more bytes and then fail with ENOSPC, as a full
// disk would. A negative value switches the fault off again (the default).
void FailWritesAfter(std::int64_t bytes);

// Writes all Size bytes to Fd, retrying short writes and EINTR, honouring FailWritesAfter.
// A pipe or device that takes nothing for a few seconds fails with ETIMEDOUT rather than
// hold the program. Returns 0 on success, else the errno of the failure.
int WriteAll(int fd, const void* data, std::size_t size);

// Writes all Size bytes at Offset over space that is already the file's (its old
// bytes, or space reserved by ReserveSpace): a full disk does not stop it.
int WriteAllAt(int fd, const void* data, std::size_t size, off_t offset);

// Gives the file Size bytes from Offset on disk without changing its contents, so that
// writing there later cannot run out of space. Returns 0, ENOSPC, or EOPNOTSUPP where
// the file system cannot reserve (the caller then writes the bytes instead).
int ReserveSpace(int fd, off_t offset, off_t size);

}  // namespace sys
