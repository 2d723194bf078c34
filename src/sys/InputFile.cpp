/*
 * Wraps one descriptor together with facts taken by a single fstat at opening. Open drops any
 * earlier file before filling both, and Size reports that snapshot, so later growth shows only
 * through Read. Close returns the fields to their unopened state and also runs from the
 * destructor.
 */
#include "sys/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "sys/SystemNames.h"

namespace sys {

TInputFile::~TInputFile() { Close(); }

TFileResult TInputFile::Open(const std::string& name, bool readWrite) {
  Close();
  if (name.empty()) return TFileResult::Failure(TFileStatus::ReadError, ENOENT);
  // Never waits: a FIFO opens at once and reads what it holds now.
  int fd = ::open(NameToSystem(name).c_str(),
                  (readWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return TFileResult::Failure(TFileStatus::ReadError, errno);
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  // Opening a directory just for reading succeeds, so it is turned away here; Fd is not set yet,
  // hence the direct close.
  if (known && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return TFileResult::Failure(TFileStatus::ReadError, EISDIR);
  }
  Fd = fd;
  if (known) {
    Opened = IdentityOf(st);
    Regular = S_ISREG(st.st_mode);
    ReadOnly = (st.st_mode & S_IWUSR) == 0;
  }
  return TFileResult::Success();
}

void TInputFile::Close() {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
  Opened = {};
  Regular = false;
  ReadOnly = false;
}

std::uint64_t TInputFile::Size() const {
  if (Fd < 0 || Opened.Size < 0) return 0;
  return static_cast<std::uint64_t>(Opened.Size);
}

TFileResult TInputFile::Read(void* buffer, std::size_t capacity, std::size_t& bytesRead) {
  bytesRead = 0;
  if (Fd < 0) return TFileResult::Failure(TFileStatus::ReadError, EBADF);
  char* p = static_cast<char*>(buffer);
  while (bytesRead < capacity) {
    // One read may deliver less than asked, so the loop continues after what has arrived. On an
    // error bytesRead still counts the earlier bytes.
    ssize_t n = ::read(Fd, p + bytesRead, capacity - bytesRead);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) break;  // a pipe with nothing in it now
      return TFileResult::Failure(TFileStatus::ReadError, errno);
    }
    if (n == 0) break;
    bytesRead += static_cast<std::size_t>(n);
  }
  return TFileResult::Success();
}

}  // namespace sys
