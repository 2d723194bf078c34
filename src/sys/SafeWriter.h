// The one way the program writes a file that may already exist: texts, block files, the
// desktop file, palettes, the dictionary and the table store.
//
// Whatever happens, the name holds a whole file: the old one or the new one.
//   - A regular file is replaced by a finished, flushed temporary file beside it (its
//     owner, group and permission bits copied), renamed over the name. The old file
//     becomes the backup by a hard link (or a copy) put in place before the rename; an
//     older backup is swapped out for it and removed only once the new text is in place.
//   - It is rewritten in place instead when a replacement would make it another file:
//     more than one hard link, an owner or group a new file cannot be given, someone
//     else's file in a sticky directory, or a directory that takes no new file. The
//     backup is then a copy made first, and the space the new text needs beyond the
//     old end is reserved before a byte of the old text is overwritten, so that a full
//     disk leaves the old file whole.
//   - A character device or a FIFO with a reader is written where it is (no temporary
//     file, no backup). A FIFO without a reader, a directory and any other special file
//     fail with CreateError; nothing ever waits for a reader.
//   - A file whose owner has no write permission is not written over (Refused) unless
//     the caller's ConfirmReadOnly says yes, even where it could be written anyway (as
//     root). Where a backup takes the old file's place, the old file stays whole under
//     the backup's name and nothing is asked. Either way the new text keeps the file's
//     permission bits.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "sys/FileResult.h"

namespace sys {

struct TSaveOptions {
  // Where the old text goes ("" for no backup; never the target itself).
  std::string BackupName;
  // Asked when a target marked read-only would be written over (no backup takes the
  // old file's place); Yes writes it and leaves it read-only. Without it, such a target
  // is refused.
  std::function<bool()> ConfirmReadOnly;
  // Asked, before anything is written over, when a backup was wanted but could not be
  // made or put under its name (someone else's old backup in a sticky directory); No
  // refuses the save. Without it, the save goes on without a backup.
  std::function<bool()> ConfirmNoBackup;
};

// Writes Bytes to the file Name leads to (a symbolic link stays a link and its target
// gets the text; a dangling link creates the file it points to). A new file gets the
// umask's permission bits. Failure: CreateError (the file could not be created or
// opened), WriteError (writing failed; the old file is as it was), Refused.
TFileResult WriteFileSafely(const std::string& name, std::span<const TByteSpan> bytes,
                            const TSaveOptions& options = {});
TFileResult WriteFileSafely(const std::string& name, std::initializer_list<TByteSpan> bytes,
                            const TSaveOptions& options = {});

}  // namespace sys
