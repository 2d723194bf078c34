// Saving a file editor's text.
//
// The new text is written whole into a temporary file beside the target
// and flushed before anything on disk changes; only then does the old file
// become the ".BAK" backup (when backups are on) and the temporary file
// take its name. A failed write (full disk, lost device) thus leaves the
// old file and its old backup as they were.
#include <sys/stat.h>

#include <cerrno>

#include "editor/EditorCommands.h"
#include "editor/EditorPrompt.h"
#include "editor/GlobalOptions.h"
#include "editor/TextFileEditor.h"
#include "sys/AtomicFileWriter.h"
#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/FileWriter.h"
#include "sys/Paths.h"
#include "sys/Symlinks.h"
#include "tv/Group.h"

bool TTextFileEditor::Save() { return FileName.empty() ? SaveAs() : SaveFile(); }

bool TTextFileEditor::SaveAs() {
  std::string name = FileName;
  if (AskEditorPrompt(epSaveAs, &name) == cmCancel || name.empty()) return false;
  FileName = sys::FullPath(name);
  if (Owner) Message(Owner, evBroadcast, cmTitleChanged, nullptr);
  bool result = SaveFile();
  // The clipboard stays untitled; its text went to the chosen file.
  if (IsClipboard()) FileName.clear();
  return result;
}

bool TTextFileEditor::SaveFile() {
  if (FileName.empty() || !TextBuffer.Allocated()) return false;
  // A symbolic link stays a link: its target gets the new text.
  const std::string target = sys::ResolveSymlinks(FileName);
  const bool backups = GlobalOptions & goBackupFiles;
  const sys::TByteSpan text[] = {TextBuffer.Before(), TextBuffer.After()};

  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // A directory is never moved to a backup name nor replaced by the text;
    // a device or a pipe is written where it is, without a backup.
    if (!S_ISDIR(st.st_mode)) return WriteInPlace(target);
    AskEditorPrompt(epCreateError, &FileName);
    return false;
  }

  // Without a backup the read-only file itself would be replaced: ask first.
  // Its replacement gets the write permission; the old file keeps its bits
  // until it is replaced, so that a failed write changes nothing.
  bool addWrite = false;
  if (!backups && sys::IsReadOnly(target)) {
    if (AskEditorPrompt(epReadOnly, &FileName) != cmYes) return false;
    addWrite = true;
  }

  sys::TAtomicFileWriter writer;
  const mode_t mode = sys::FileModeFor(target) | (addWrite ? S_IWUSR : 0);
  if (sys::TFileResult opened = writer.Open(target, mode); !opened) {
    // A directory that takes no new file, around a file that may be
    // changed: the file is rewritten where it is.
    if (opened.Errno == EACCES || opened.Errno == EPERM) {
      // No backup can be made there either: a read-only file is asked about now.
      if (!addWrite && sys::IsReadOnly(target)) {
        if (AskEditorPrompt(epReadOnly, &FileName) != cmYes) return false;
        addWrite = true;
      }
      if (addWrite) sys::MakeWritable(target);
      if (sys::CanOpenReadWrite(target)) return WriteInPlace(target);
    }
    AskEditorPrompt(epCreateError, &FileName);
    return false;
  }
  for (const sys::TByteSpan& run : text) writer.Write(run);
  if (!writer.Finish()) {
    AskEditorPrompt(epWriteError, &FileName);
    return false;
  }

  std::string backup;
  bool moved = false;
  if (backups) {
    backup = sys::ReplaceExtension(target, ".BAK");
    // The rename replaces an old backup; a failure (never saved before, a
    // directory in the way) only means there is no new backup.
    if (backup != target) moved = sys::RenameFile(target, backup);
    if (!moved && sys::IsReadOnly(target)) {
      if (AskEditorPrompt(epReadOnly, &FileName) != cmYes) return false;
      if (::stat(writer.TempName().c_str(), &st) == 0)
        ::chmod(writer.TempName().c_str(), (st.st_mode & 07777) | S_IWUSR);
    }
  }
  if (!writer.Commit()) {
    // The old text goes back under its name.
    if (moved) sys::RenameFile(backup, target);
    AskEditorPrompt(epWriteError, &FileName);
    return false;
  }
  Modified = false;
  RequestUpdate(upCursor);
  return true;
}

bool TTextFileEditor::WriteInPlace(const std::string& target) {
  const sys::TByteSpan text[] = {TextBuffer.Before(), TextBuffer.After()};
  sys::TFileResult written = sys::WriteFileInPlace(target, text);
  if (!written) {
    AskEditorPrompt(written.Status == sys::TFileStatus::CreateError ? epCreateError : epWriteError,
                    &FileName);
    return false;
  }
  Modified = false;
  RequestUpdate(upCursor);
  return true;
}
