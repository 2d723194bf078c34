#include "sys/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

// Keeps the slash, so a file name can be appended directly: "a/b" gives "a/", and "b" gives an
// empty string.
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

// The names of Name's extended attributes (none where the file system keeps none), or
// the errno of the failure.
int ListAttributes(const std::string& name, int fd, std::vector<std::string>& names) {
  names.clear();
  std::vector<char> list;
  for (;;) {
    const ssize_t size =
        fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(name.c_str(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP ? 0 : errno;
    list.resize(static_cast<std::size_t>(size));
    const ssize_t got = fd >= 0 ? ::flistxattr(fd, list.data(), list.size())
                                : ::listxattr(name.c_str(), list.data(), list.size());
    if (got >= 0) {
      list.resize(static_cast<std::size_t>(got));
      break;
    }
    if (errno != ERANGE) return errno;  // ERANGE: one was added meanwhile
  }
  for (std::size_t i = 0; i < list.size();) {
    std::string one(list.data() + i);
    i += one.size() + 1;
    if (!one.empty()) names.push_back(std::move(one));
  }
  return 0;
}

// Gives the new file Fd the extended attributes of Target, its ACL among them, and
// takes away those it got by itself (a directory's default ACL). 0, or the errno of
// the first that could not be copied.
int CopyAttributes(const std::string& target, int fd) {
  std::vector<std::string> wanted, got;
  if (int error = ListAttributes(target, -1, wanted); error != 0) return error;
  std::vector<char> value;
  for (const std::string& name : wanted) {
    ssize_t size = ::getxattr(target.c_str(), name.c_str(), nullptr, 0);
    if (size >= 0) {
      value.resize(static_cast<std::size_t>(size));
      size = ::getxattr(target.c_str(), name.c_str(), value.data(), value.size());
    }
    if (size < 0) {
      if (errno == ENODATA) continue;  // gone meanwhile
      return errno;
    }
    if (::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(size), 0) != 0)
      return errno;
  }
  if (int error = ListAttributes({}, fd, got); error != 0) return error;
  for (const std::string& name : got) {
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
        ::fremovexattr(fd, name.c_str()) != 0 && errno != ENODATA)
      return errno;
  }
  return 0;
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
  const bool replacing = ::stat(TargetName.c_str(), &st) == 0;
  if (replacing && ::fstat(Fd, &made) == 0 &&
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
  // The ACL comes after the mode, whose group bits it sets as its mask.
  if (replacing && CopyAttributes(TargetName, Fd) != 0) {
    // Attributes a new file cannot have: the caller rewrites the file in place instead.
    Discard();
    return TFileResult::Failure(TFileStatus::CreateError, EPERM);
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
  // Without an open temporary file there is nothing to finish; a second Finish therefore fails as
  // well and removes the file the first one completed.
  if (Error && (Fd < 0 || Finished)) Error = TFileResult::Failure(TFileStatus::WriteError, EBADF);
  // The bytes must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete contents.
  if (Error && ::fsync(Fd) != 0) Error = TFileResult::Failure(TFileStatus::WriteError, errno);
  if (Fd >= 0) {
    // A close can report a late write error; it counts only if nothing failed before.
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
