#include "sys/SafeWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sys/AtomicFileWriter.h"
#include "sys/FileAttributes.h"
#include "sys/Paths.h"
#include "sys/ReadFile.h"
#include "sys/Symlinks.h"
#include "sys/SystemNames.h"
#include "sys/WriteFault.h"

namespace sys {

namespace {

TFileResult Fail(TFileStatus status, int error) { return TFileResult::Failure(status, error); }

std::uint64_t TotalSize(std::span<const TByteSpan> runs) {
  std::uint64_t size = 0;
  for (const TByteSpan& run : runs) size += run.Size;
  return size;
}

// Writes the part of the runs that lies in [From, To) of the whole. Counted: at the file
// offset, as new space (a full disk stops it); else at its place over owned space.
int WriteRange(int fd, std::span<const TByteSpan> runs, std::uint64_t from, std::uint64_t to,
               bool counted) {
  std::uint64_t pos = 0;
  for (const TByteSpan& run : runs) {
    const std::uint64_t a = std::max(pos, from);
    const std::uint64_t b = std::min(pos + run.Size, to);
    if (a < b) {
      const char* p = static_cast<const char*>(run.Data) + (a - pos);
      const std::size_t n = static_cast<std::size_t>(b - a);
      int error = counted ? WriteAll(fd, p, n) : WriteAllAt(fd, p, n, static_cast<off_t>(a));
      if (error != 0) return error;
    }
    pos += run.Size;
  }
  return 0;
}

// Rewrites the file where it is: room for the new size first, then the bytes.
TFileResult RewriteInPlace(const std::string& target, std::span<const TByteSpan> runs) {
  int fd = ::open(NameToSystem(target).c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return Fail(TFileStatus::CreateError, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail(TFileStatus::CreateError, EINVAL);
  }
  const std::uint64_t oldSize = static_cast<std::uint64_t>(st.st_size);
  const std::uint64_t newSize = TotalSize(runs);
  int error = 0;
  if (newSize > oldSize) {
    error = ReserveSpace(fd, static_cast<off_t>(oldSize), static_cast<off_t>(newSize - oldSize));
    if (error == EOPNOTSUPP) {
      // No reservation here: the new end is written first, which takes the space.
      error = ::lseek(fd, static_cast<off_t>(oldSize), SEEK_SET) < 0
                  ? errno
                  : WriteRange(fd, runs, oldSize, newSize, true);
    }
    if (error != 0) {
      int ignored = ::ftruncate(fd, static_cast<off_t>(oldSize));
      (void)ignored;
      ::close(fd);
      return Fail(TFileStatus::WriteError, error);
    }
  }
  error = WriteRange(fd, runs, 0, newSize, false);
  if (error == 0 && newSize < oldSize && ::ftruncate(fd, static_cast<off_t>(newSize)) != 0)
    error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? TFileResult::Success() : Fail(TFileStatus::WriteError, error);
}

// A character device or a pipe takes the bytes as they come.
TFileResult WriteToDevice(const std::string& target, std::span<const TByteSpan> runs) {
  int fd = ::open(NameToSystem(target).c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return Fail(TFileStatus::CreateError, errno);  // a FIFO without a reader: ENXIO
  int error = 0;
  for (const TByteSpan& run : runs) {
    error = WriteAll(fd, run.Data, run.Size);
    if (error != 0) break;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? TFileResult::Success() : Fail(TFileStatus::WriteError, error);
}

bool OthersFileInStickyDirectory(const std::string& target, const struct stat& st) {
  if (st.st_uid == ::geteuid()) return false;
  std::string dir = NameToSystem(DirectoryOf(target));
  struct stat d {};
  return ::stat(dir.empty() ? "." : dir.c_str(), &d) == 0 && (d.st_mode & S_ISVTX);
}

int CopyFileInto(const std::string& from, int to) {
  int in = ::open(NameToSystem(from).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return errno;
  std::vector<char> buffer(1 << 20);
  int error = 0;
  for (;;) {
    ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    error = WriteAll(to, buffer.data(), static_cast<std::size_t>(n));
    if (error != 0) break;
  }
  ::close(in);
  return error;
}

// A new file beside BackupName holding Target's text: a hard link to it, else a copy
// (Copy forces the copy). Its name is in the system's bytes; empty when neither could
// be made.
std::string BackupTemp(const std::string& target, const std::string& backupName, bool copy) {
  const std::string bytes = NameToSystem(backupName);
  std::string pattern = DirectoryOf(bytes) + "." + FileNameOf(bytes) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {};
  std::string temp = name.data();
  if (!copy) {
    // The name was free a moment ago; a link needs it free again.
    ::close(fd);
    fd = -1;
    if (::unlink(temp.c_str()) == 0 && ::link(NameToSystem(target).c_str(), temp.c_str()) == 0)
      return temp;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return {};
  }
  struct stat st {};
  int error = CopyFileInto(target, fd);
  if (error == 0 && ::stat(NameToSystem(target).c_str(), &st) == 0) {
    int ignored = ::fchown(fd, st.st_uid, st.st_gid);
    (void)ignored;
    ::fchmod(fd, st.st_mode & 07777);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return temp;
  ::unlink(temp.c_str());
  return {};
}

// Something that is not a plain file (a directory, a link to a device) holds the
// backup's name: it is not taken for a backup.
bool BackupNameHeld(const std::string& backup) {
  struct stat st {};
  return ::stat(backup.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Gives the finished backup Temp its name. False when it cannot go there (the name is
// held, or it is someone else's file in a sticky directory); Temp is then gone.
bool PlaceBackup(const std::string& temp, const std::string& backupName) {
  const std::string backup = NameToSystem(backupName);
  if (!BackupNameHeld(backup) && std::rename(temp.c_str(), backup.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

// The backup put in place before the new text is: an older backup is swapped out to
// Temp's name, so that it can come back if the new text cannot be put in place.
enum class TBackupPlaced { Failed, Placed, Swapped };

TBackupPlaced PlaceBackupFirst(const std::string& temp, const std::string& backupName) {
  const std::string backup = NameToSystem(backupName);
  struct stat st {};
  if (::lstat(backup.c_str(), &st) == 0 && !BackupNameHeld(backup)) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, backup.c_str(), RENAME_EXCHANGE) == 0)
      return TBackupPlaced::Swapped;
    // Without the exchange the older backup goes now.
    if (errno != EINVAL && errno != ENOSYS) {
      ::unlink(temp.c_str());
      return TBackupPlaced::Failed;
    }
  }
  return PlaceBackup(temp, backupName) ? TBackupPlaced::Placed : TBackupPlaced::Failed;
}

// The backup for a rewrite in place: a copy under a new name, else the old text written
// into an existing backup file where it is. False when neither worked.
bool BackupBeforeRewrite(const std::string& target, const std::string& backupName,
                         const struct stat& targetStat) {
  std::string temp = BackupTemp(target, backupName, true);
  if (!temp.empty() && PlaceBackup(temp, backupName)) return true;
  struct stat st {};
  if (::stat(NameToSystem(backupName).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      (st.st_dev == targetStat.st_dev && st.st_ino == targetStat.st_ino) || !(st.st_mode & S_IWUSR))
    return false;
  std::vector<char> old;
  if (!ReadWholeFile(target, old)) return false;
  const TByteSpan runs[] = {{old.data(), old.size()}};
  return RewriteInPlace(backupName, runs).Ok();
}

bool Confirm(const std::function<bool()>& question, bool unanswered) {
  return question ? question() : unanswered;
}

}  // namespace

TFileResult WriteFileSafely(const std::string& name, std::span<const TByteSpan> bytes,
                            const TSaveOptions& options) {
  if (name.empty()) return Fail(TFileStatus::CreateError, ENOENT);
  const std::string target = ResolveSymlinks(name);
  struct stat st {};
  if (::stat(NameToSystem(target).c_str(), &st) != 0) {
    if (errno != ENOENT) return Fail(TFileStatus::CreateError, errno);
    // A new file: nothing to keep.
    TAtomicFileWriter writer;
    if (TFileResult opened = writer.Open(target, FileModeFor(target)); !opened) return opened;
    for (const TByteSpan& run : bytes) writer.Write(run);
    if (TFileResult finished = writer.Finish(); !finished) return finished;
    return writer.Commit();
  }
  if (S_ISDIR(st.st_mode)) return Fail(TFileStatus::CreateError, EISDIR);
  if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return WriteToDevice(target, bytes);
  if (!S_ISREG(st.st_mode)) return Fail(TFileStatus::CreateError, ENXIO);

  const bool backup = !options.BackupName.empty() && options.BackupName != target;
  // The new text keeps the mode as it is: a Yes to the read-only question writes the
  // file, it does not widen who may write it.
  const mode_t mode = st.st_mode & 07777;
  bool readOnly = !(st.st_mode & S_IWUSR);
  // Without a backup to take the old file's place the read-only question comes first.
  if (readOnly && !backup) {
    if (!Confirm(options.ConfirmReadOnly, false)) return Fail(TFileStatus::Refused, EACCES);
    readOnly = false;
  }

  if (st.st_nlink <= 1 && !OthersFileInStickyDirectory(target, st)) {
    TAtomicFileWriter writer;
    TFileResult opened = writer.Open(target, mode);
    if (opened) {
      for (const TByteSpan& run : bytes) writer.Write(run);
      if (TFileResult finished = writer.Finish(); !finished) return finished;
      // The backup goes in first: one that cannot be made or placed is asked about
      // while the old file is still there.
      std::string temp;
      TBackupPlaced placed = TBackupPlaced::Failed;
      if (backup) {
        temp = BackupTemp(target, options.BackupName, false);
        if (!temp.empty()) placed = PlaceBackupFirst(temp, options.BackupName);
        if (placed == TBackupPlaced::Failed && !Confirm(options.ConfirmNoBackup, true))
          return Fail(TFileStatus::Refused, EEXIST);
      }
      // The old file stays under its name: a read-only one is asked about now.
      if (readOnly && placed == TBackupPlaced::Failed && !Confirm(options.ConfirmReadOnly, false))
        return Fail(TFileStatus::Refused, EACCES);
      TFileResult committed = writer.Commit();
      if (placed == TBackupPlaced::Swapped) {
        // The older backup comes back when the new text did not go in.
        const std::string backupBytes = NameToSystem(options.BackupName);
        if (!committed)
          ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, backupBytes.c_str(), RENAME_EXCHANGE);
        ::unlink(temp.c_str());
      }
      return committed;
    }
    // Only a directory that takes no new file, or an owner a new file cannot have,
    // leads to the rewrite in place.
    if (opened.Errno != EACCES && opened.Errno != EPERM) return opened;
  }

  if (backup && !BackupBeforeRewrite(target, options.BackupName, st) &&
      !Confirm(options.ConfirmNoBackup, true))
    return Fail(TFileStatus::Refused, EEXIST);
  if (readOnly && !Confirm(options.ConfirmReadOnly, false))
    return Fail(TFileStatus::Refused, EACCES);
  if (mode & S_IWUSR) return RewriteInPlace(target, bytes);
  // Writable only for the time of the rewrite.
  const std::string system = NameToSystem(target);
  ::chmod(system.c_str(), mode | S_IWUSR);
  TFileResult written = RewriteInPlace(target, bytes);
  ::chmod(system.c_str(), mode);
  return written;
}

TFileResult WriteFileSafely(const std::string& name, std::initializer_list<TByteSpan> bytes,
                            const TSaveOptions& options) {
  return WriteFileSafely(name, std::span<const TByteSpan>(bytes.begin(), bytes.size()), options);
}

}  // namespace sys
