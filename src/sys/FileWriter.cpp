/*
 * Appends runs of bytes to a file in one pass of open, write and close. Both AppendToFile forms
 * end in WriteOpened, which stops at the first run that fails.
 */
#include "sys/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "sys/SystemNames.h"
#include "sys/WriteFault.h"

namespace sys {

namespace {

TFileResult WriteOpened(const std::string& name, int flags, std::span<const TByteSpan> bytes) {
  if (name.empty()) return TFileResult::Failure(TFileStatus::CreateError, ENOENT);
  // Without O_CREAT a missing file gives CreateError with ENOENT instead of a new file.
  int fd = ::open(NameToSystem(name).c_str(), flags | O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                  0666);
  if (fd < 0) return TFileResult::Failure(TFileStatus::CreateError, errno);
  int error = 0;
  for (const TByteSpan& span : bytes) {
    error = WriteAll(fd, span.Data, span.Size);
    if (error != 0) break;
  }
  // Closing can report a write error that came late; an error from the writing itself came first
  // and is kept.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return TFileResult::Failure(TFileStatus::WriteError, error);
  return TFileResult::Success();
}

// The span only points into the list's array, so it must not outlive the caller's list.
std::span<const TByteSpan> AsSpan(std::initializer_list<TByteSpan> bytes) {
  return {bytes.begin(), bytes.size()};
}

}  // namespace

TFileResult AppendToFile(const std::string& name, std::span<const TByteSpan> bytes) {
  return WriteOpened(name, O_APPEND, bytes);
}

TFileResult AppendToFile(const std::string& name, std::initializer_list<TByteSpan> bytes) {
  return AppendToFile(name, AsSpan(bytes));
}

}  // namespace sys
