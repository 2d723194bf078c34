// Writes a replacement for a file into a temporary file beside it, so that the file on
// disk is either the old one or the whole new one, never a torn mix.
//
// The rename is a separate step so that a caller can move the old file to its backup
// between a successful write and the rename:
//   TAtomicFileWriter w;  w.Open(target, mode);  w.Write(..);  w.Finish();
//   (backup)  w.Commit();
// A writer destroyed before Commit removes its temporary file, and so does a program
// stopped by a signal (DiscardUnfinishedWrites).
#pragma once

#include <sys/types.h>

#include <string>

#include "sys/FileResult.h"

namespace sys {

class TAtomicFileWriter {
 public:
  TAtomicFileWriter() = default;
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

  // Creates the temporary file in Target's directory with the permission bits Mode and
  // an existing Target's owner, group and extended attributes (its ACL among them).
  // Failure: CreateError, for instance when the directory takes no new file (EACCES) or
  // the owner or an attribute cannot be given (EPERM).
  TFileResult Open(const std::string& target, mode_t mode);

  // Appends bytes; after the first failure every call returns that WriteError. A stop
  // signal recorded meanwhile fails it with EINTR: the program is about to end, and the
  // text goes to its emergency copy instead.
  TFileResult Write(TByteSpan bytes);

  // Flushes the bytes to disk and closes the temporary file. Failure: WriteError, and
  // the temporary file is gone.
  TFileResult Finish();

  // Renames the finished temporary file onto the target. Failure: WriteError, and the
  // temporary file is gone; also when a stop signal has come since Write.
  TFileResult Commit();

  // Removes the temporary file; the target stays as it was.
  void Discard();

  // Both in the system's bytes (see SystemNames.h).
  const std::string& Target() const { return TargetName; }
  const std::string& TempName() const { return TempFileName; }

 private:
  std::string TargetName;
  std::string TempFileName;
  int Fd = -1;
  bool Finished = false;
  TFileResult Error;
  // Every writer with a temporary file, for DiscardUnfinishedWrites.
  TAtomicFileWriter* Prev = nullptr;
  TAtomicFileWriter* Next = nullptr;
  void Link();
  void Unlink();
  friend void DiscardUnfinishedWrites();
};

// Removes the temporary file of every writer not yet committed (the program is ending
// without unwinding).
void DiscardUnfinishedWrites();

}  // namespace sys
