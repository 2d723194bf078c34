/*
 * Wraps single system calls on names, turning away empty ones before the disk is touched. Deleting
 * and renaming report only success or not, while CreateEmptyFile keeps the errno.
 */
#include "sys/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "sys/SystemNames.h"

namespace sys {

bool DeleteFile(const std::string& name) {
  return !name.empty() && ::unlink(NameToSystem(name).c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  return !from.empty() && !to.empty() &&
         std::rename(NameToSystem(from).c_str(), NameToSystem(to).c_str()) == 0;
}

TFileResult CreateEmptyFile(const std::string& name) {
  if (name.empty()) return TFileResult::Failure(TFileStatus::CreateError, ENOENT);
  // O_EXCL makes the check for an existing file and the creation one step; a link under that name
  // counts as existing too.
  int fd = ::open(NameToSystem(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return TFileResult::Failure(TFileStatus::CreateError, errno);
  if (::close(fd) != 0) return TFileResult::Failure(TFileStatus::WriteError, errno);
  return TFileResult::Success();
}

}  // namespace sys
