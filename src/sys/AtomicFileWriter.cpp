#include "sys/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sys/StopSignals.h"
#include "sys/SystemNames.h"
#include "sys/WriteFault.h"

namespace sys {

namespace {

std::string DirectoryPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncDirectory(const std::string& path) {
  std::string dir = DirectoryPart(path);
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes go out in pieces of this size, so that a stop signal is noticed soon.
constexpr std::size_t PieceSize = std::size_t{1} << 20;

TAtomicFileWriter* Unfinished = nullptr;

}  // namespace

TAtomicFileWriter::~TAtomicFileWriter() { Discard(); }

void TAtomicFileWriter::Link() {
  Prev = nullptr;
  Next = Unfinished;
  if (Next) Next->Prev = this;
  Unfinished = this;
}

void TAtomicFileWriter::Unlink() {
  if (Prev)
    Prev->Next = Next;
  else if (Unfinished == this)
    Unfinished = Next;
  if (Next) Next->Prev = Prev;
  Prev = Next = nullptr;
}

void DiscardUnfinishedWrites() {
  while (Unfinished) Unfinished->Discard();
}

TFileResult TAtomicFileWriter::Open(const std::string& target, mode_t mode) {
  Discard();
  Error = TFileResult::Success();
  Finished = false;
  if (target.empty() || target.back() == '/') {
    return TFileResult::Failure(TFileStatus::CreateError, EINVAL);
  }
  try {
    const std::string bytes = NameToSystem(target);
    std::size_t slash = bytes.rfind('/');
    std::string base = slash == std::string::npos ? bytes : bytes.substr(slash + 1);
    std::string pattern = DirectoryPart(bytes) + "." + base + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return TFileResult::Failure(TFileStatus::CreateError, errno);
    TempFileName = name.data();
    TargetName = bytes;
    Fd = fd;
    Link();
  } catch (...) {
    return TFileResult::Failure(TFileStatus::CreateError, ENOMEM);
  }
  struct stat st {};
  struct stat made {};
  if (::stat(TargetName.c_str(), &st) == 0 && ::fstat(Fd, &made) == 0 &&
      (st.st_uid != made.st_uid || st.st_gid != made.st_gid) &&
      ::fchown(Fd, st.st_uid, st.st_gid) != 0) {
    // The replacement would change hands: the caller rewrites the file in place instead.
    int error = errno;
    Discard();
    return TFileResult::Failure(TFileStatus::CreateError, error);
  }
  if (::fchmod(Fd, mode & 07777) != 0) {
    int error = errno;
    Discard();
    return TFileResult::Failure(TFileStatus::CreateError, error);
  }
  return TFileResult::Success();
}

TFileResult TAtomicFileWriter::Write(TByteSpan bytes) {
  if (!Error) return Error;
  if (Fd < 0 || Finished) return Error = TFileResult::Failure(TFileStatus::WriteError, EBADF);
  const char* p = static_cast<const char*>(bytes.Data);
  for (std::size_t left = bytes.Size; left > 0;) {
    if (StopSignal != 0) return Error = TFileResult::Failure(TFileStatus::WriteError, EINTR);
    const std::size_t n = std::min(left, PieceSize);
    if (int error = WriteAll(Fd, p, n); error != 0)
      return Error = TFileResult::Failure(TFileStatus::WriteError, error);
    p += n;
    left -= n;
  }
  return Error;
}

TFileResult TAtomicFileWriter::Finish() {
  if (Error && (Fd < 0 || Finished)) Error = TFileResult::Failure(TFileStatus::WriteError, EBADF);
  if (Error && ::fsync(Fd) != 0) Error = TFileResult::Failure(TFileStatus::WriteError, errno);
  if (Fd >= 0) {
    if (::close(Fd) != 0 && Error) Error = TFileResult::Failure(TFileStatus::WriteError, errno);
    Fd = -1;
  }
  if (!Error) {
    Discard();
    return Error;
  }
  Finished = true;
  return Error;
}

TFileResult TAtomicFileWriter::Commit() {
  if (!Finished) return TFileResult::Failure(TFileStatus::WriteError, EINVAL);
  if (StopSignal != 0) {
    // Stopping: the text goes to its emergency copy, the old file stays as it was.
    Discard();
    return TFileResult::Failure(TFileStatus::WriteError, EINTR);
  }
  if (std::rename(TempFileName.c_str(), TargetName.c_str()) != 0) {
    TFileResult failed = TFileResult::Failure(TFileStatus::WriteError, errno);
    Discard();
    return failed;
  }
  TempFileName.clear();
  Finished = false;
  Unlink();
  SyncDirectory(TargetName);
  return TFileResult::Success();
}

void TAtomicFileWriter::Discard() {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
  if (!TempFileName.empty()) ::unlink(TempFileName.c_str());
  TempFileName.clear();
  Finished = false;
  Unlink();
}

}  // namespace sys
