/*
 * Answers questions about a path by asking the system afresh on each call; nothing is cached.
 * Names are converted with NameToSystem first, and an empty name counts as no file. Most functions
 * read stat, which follows links, while FileExists and CanOpenReadWrite really open the file, so
 * the process's own rights decide.
 */
#include "sys/FileAttributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sys/SystemNames.h"

namespace sys {

namespace {

bool CanOpen(const std::string& name, int flags) {
  if (name.empty()) return false;
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer.
  int fd = ::open(NameToSystem(name).c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  // A directory can be opened for reading, so it has to be ruled out here.
  bool isFile = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  ::close(fd);
  return isFile;
}

}  // namespace

bool FileExists(const std::string& name) { return CanOpen(name, O_RDONLY); }

bool CanOpenReadWrite(const std::string& name) { return CanOpen(name, O_RDWR); }

bool IsReadOnly(const std::string& name) {
  struct stat st {};
  if (name.empty() || ::stat(NameToSystem(name).c_str(), &st) != 0) return false;
  // Looks at the owner's bit alone, whoever is running the program.
  return (st.st_mode & S_IWUSR) == 0;
}

bool MakeWritable(const std::string& name) {
  struct stat st {};
  const std::string bytes = NameToSystem(name);
  if (name.empty() || ::stat(bytes.c_str(), &st) != 0) return false;
  // The mask drops the file type bits and keeps the rest: 0444 becomes 0644.
  return ::chmod(bytes.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool IsDirectory(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(NameToSystem(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

mode_t FileModeFor(const std::string& name) {
  struct stat st {};
  if (!name.empty() && ::stat(NameToSystem(name).c_str(), &st) == 0) return st.st_mode & 07777;
  // umask can only be read by setting it, so the old value is put back at once. With a mask of 022
  // the result is 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

TFileIdentity IdentityOf(const std::string& name) {
  struct stat st {};
  // Two missing files yield equal identities, both with Exists false.
  if (name.empty() || ::stat(NameToSystem(name).c_str(), &st) != 0) return {};
  return IdentityOf(st);
}

TFileIdentity IdentityOf(const struct stat& st) {
  // The values are positional and must follow the field order of TFileIdentity.
  return {true,
          st.st_dev,
          st.st_ino,
          st.st_size,
          st.st_mtim.tv_sec,
          st.st_mtim.tv_nsec,
          st.st_ctim.tv_sec,
          st.st_ctim.tv_nsec};
}

bool Exists(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(NameToSystem(name).c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(NameToSystem(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsEmptyFile(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(NameToSystem(name).c_str(), &st) == 0 && st.st_size == 0;
}

}  // namespace sys
