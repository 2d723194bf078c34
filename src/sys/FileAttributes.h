// Questions about a file on disk and its permission bits.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace sys {

// True when Name is not empty and names a file that can be opened for reading.
bool FileExists(const std::string& name);

// True when Name can be opened for reading and writing (open with O_RDWR succeeds).
bool CanOpenReadWrite(const std::string& name);

// True when Name exists and its owner has no write permission: the read-only attribute.
bool IsReadOnly(const std::string& name);

// Gives the owner write permission (u+w); false when that failed.
bool MakeWritable(const std::string& name);

bool IsDirectory(const std::string& name);

// The permission bits a replacement of Name should get: Name's own when it exists, else
// what a newly created file gets under the current umask.
mode_t FileModeFor(const std::string& name);

// What tells one state of a file on disk from another: which file the name leads to,
// its size, its modification time and its status-change time to the nanosecond. The
// last one no program can set back: a rewrite that keeps size and modification time
// (touch -d) still shows.
struct TFileIdentity {
  bool Exists = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  time_t Seconds = 0;
  long Nanoseconds = 0;
  time_t ChangeSeconds = 0;
  long ChangeNanoseconds = 0;
  bool operator==(const TFileIdentity&) const = default;
};

// The identity of the file Name leads to (Exists false when there is none).
TFileIdentity IdentityOf(const std::string& name);
// The identity a stat or fstat call gave.
TFileIdentity IdentityOf(const struct stat& st);

// True when Name leads to something (through links): a file, a directory, a device.
bool Exists(const std::string& name);

// True when Name leads to a regular file (through links).
bool IsRegularFile(const std::string& name);

// True when Name exists and holds no byte.
bool IsEmptyFile(const std::string& name);

}  // namespace sys
