/*
 * Keeps one window of the file in memory and serves reads and writes from it. Pos is the stream's
 * own position, independent of the descriptor's, since pread and pwrite name their offset; Seek
 * only sets Pos, and the window moves at the next read or write that needs other bytes. Before it
 * moves, FlushBuffer writes it back if Dirty. After a failed open or a Close, Fd is -1 and reading
 * and writing transfer nothing.
 */
#include "tv/objects/BufStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "sys/SystemNames.h"

// The buffer has at least one byte: with none, the loop in WriteBytes could never place a byte and
// would not end.
TBufStream::TBufStream(const std::string& fileName, int mode, size_t bufSize)
    : Buffer(std::max<size_t>(bufSize, 1)) {
  int flags;
  switch (mode) {
    case stCreate:
      flags = O_RDWR | O_CREAT | O_TRUNC;
      break;
    case stOpenRead:
      flags = O_RDONLY;
      break;
    case stOpenWrite:
      flags = O_WRONLY;
      break;
    case stOpen:
      flags = O_RDWR;
      break;
    default:
      Error(stInitError, EINVAL);
      return;
  }
  CanWrite = mode != stOpenRead;
  // A FIFO or a device is never waited for.
  Fd = ::open(sys::NameToSystem(fileName).c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (Fd < 0) {
    Error(stInitError, errno);
    return;
  }
  struct stat st {};
  if (::fstat(Fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    Error(stInitError, S_ISDIR(st.st_mode) ? EISDIR : errno);
    ::close(Fd);
    Fd = -1;
    return;
  }
  FileSize = st.st_size;
}

TBufStream::~TBufStream() { Close(); }

void TBufStream::Close() {
  if (Fd < 0) return;
  // Must come before the descriptor is closed, since pwrite still needs it. Setting Fd to -1
  // afterwards makes a second Close, such as the destructor's, do nothing.
  Flush();
  if (::close(Fd) != 0) Error(stWriteError, errno);
  Fd = -1;
}

int64_t TBufStream::GetSize() {
  // Unwritten bytes may reach past the file's end: with FileSize 10, BufStart 8 and BufLen 6 the
  // size is 14.
  return Dirty ? std::max(FileSize, BufStart + static_cast<int64_t>(BufLen)) : FileSize;
}

void TBufStream::Seek(int64_t pos) {
  if (pos < 0 || pos > GetSize()) {
    Error(stError, static_cast<int32_t>(std::clamp<int64_t>(pos, INT32_MIN, INT32_MAX)));
    return;
  }
  Pos = pos;
}

void TBufStream::Truncate() {
  if (Fd < 0 || !FlushBuffer()) return;
  if (::ftruncate(Fd, Pos) != 0) {
    Error(stWriteError, errno);
    return;
  }
  FileSize = Pos;
  // Cuts the window at the new end so that no removed bytes are read from it: for BufStart 100 and
  // BufLen 50, Pos 120 leaves 20 bytes and Pos 90 leaves none.
  BufLen =
      static_cast<size_t>(std::clamp<int64_t>(Pos - BufStart, 0, static_cast<int64_t>(BufLen)));
}

void TBufStream::Flush() { FlushBuffer(); }

bool TBufStream::FlushBuffer() {
  if (!Dirty) return true;
  // Cleared before writing, so after a failure the window is clean and empty and the same bytes
  // are not tried again.
  Dirty = false;
  size_t done = 0;
  // pwrite may take only part of the bytes, so the rest is sent from where it stopped.
  while (done < BufLen) {
    ssize_t n =
        ::pwrite(Fd, Buffer.data() + done, BufLen - done, BufStart + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Error(stWriteError, n < 0 ? errno : EIO);
      BufLen = 0;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  FileSize = std::max(FileSize, BufStart + static_cast<int64_t>(BufLen));
  return true;
}

size_t TBufStream::ReadBytes(void* buf, size_t count) {
  if (Fd < 0) return 0;
  auto* out = static_cast<unsigned char*>(buf);
  size_t total = 0;
  while (total < count) {
    if (Pos >= BufStart && Pos < BufStart + static_cast<int64_t>(BufLen)) {
      size_t at = static_cast<size_t>(Pos - BufStart);
      size_t n = std::min(count - total, BufLen - at);
      std::memcpy(out + total, Buffer.data() + at, n);
      total += n;
      Pos += static_cast<int64_t>(n);
      continue;
    }
    // The window is about to be refilled from Pos, so pending bytes must be written first.
    if (!FlushBuffer()) break;
    BufStart = Pos;
    BufLen = 0;
    ssize_t n;
    do n = ::pread(Fd, Buffer.data(), Buffer.size(), Pos);
    while (n < 0 && errno == EINTR);
    // End of file and a read error both end in a short count, which TStream::Read turns into
    // stReadError.
    if (n <= 0) break;
    BufLen = static_cast<size_t>(n);
  }
  return total;
}

bool TBufStream::WriteBytes(const void* buf, size_t count) {
  if (Fd < 0 || !CanWrite) return false;
  const auto* in = static_cast<const unsigned char*>(buf);
  while (count > 0) {
    // Bytes go into the buffer when they continue it without a gap.
    int64_t end = BufStart + static_cast<int64_t>(BufLen);
    int64_t limit = BufStart + static_cast<int64_t>(Buffer.size());
    // Pos may equal end, which appends. With 1000 bytes in a 1024-byte window at 0, writing 100
    // more puts 24 here; the window is then flushed and restarted at 1024 for the other 76.
    if (Pos >= BufStart && Pos <= end && Pos < limit) {
      size_t at = static_cast<size_t>(Pos - BufStart);
      size_t n = std::min(count, Buffer.size() - at);
      std::memcpy(Buffer.data() + at, in, n);
      BufLen = std::max(BufLen, at + n);
      Dirty = true;
      Pos += static_cast<int64_t>(n);
      in += n;
      count -= n;
      continue;
    }
    if (!FlushBuffer()) return false;
    BufStart = Pos;
    BufLen = 0;
  }
  return true;
}
