// Saving a file editor's text through the program's one safe writer: the
// name always holds a whole file, the old one becomes the ".BAK" backup
// (when backups are on) only once the new text is safely on disk, and a
// failed write leaves the old file and its old backup as they were.
#include <new>

#include "editor/EditorCommands.h"
#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/GlobalOptions.h"
#include "editor/TextFileEditor.h"
#include "sys/FileAttributes.h"
#include "sys/FileOps.h"
#include "sys/Paths.h"
#include "sys/SafeWriter.h"
#include "sys/Symlinks.h"
#include "tv/Group.h"

bool TTextFileEditor::Save() {
  if (FileName.empty()) return SaveAs();
  if (!MayOverwrite()) return false;
  return SaveFile();
}

bool TTextFileEditor::SaveAs() {
  std::string name = FileName;
  if (AskEditorPrompt(epSaveAs, &name) == cmCancel || name.empty()) return false;
  const std::string chosen = sys::FullPath(name);
  // Another name is a new file to this text: nothing to compare with.
  if (chosen == FileName && !MayOverwrite()) return false;
  // The window takes the name even when this save fails; a later save there
  // must not take the old file's identity for that file's.
  if (chosen != FileName) DiskIdentity = sys::TFileIdentity();
  FileName = chosen;
  if (Owner) Message(Owner, evBroadcast, cmTitleChanged, nullptr);
  bool result = SaveFile();
  // The clipboard stays untitled; its text went to the chosen file.
  if (IsClipboard()) FileName.clear();
  return result;
}

bool TTextFileEditor::ChangedOnDisk() const {
  return DiskIdentity.Exists && !FileName.empty() && sys::IdentityOf(FileName) != DiskIdentity;
}

bool TTextFileEditor::MayOverwrite() {
  return !ChangedOnDisk() || AskEditorPrompt(epChangedOnDisk, &FileName) == cmYes;
}

std::array<sys::TByteSpan, 3> TTextFileEditor::TextRuns(std::string& encoded) const {
  const auto runs = Text.Gap().Runs();
  if (TextForm() == tfAsIs) return {runs[0], runs[1], runs[2]};
  EncodeTextForm({runs[0], runs[1], runs[2]}, TextForm(), encoded);
  return {sys::TByteSpan(encoded), sys::TByteSpan(), sys::TByteSpan()};
}

void TTextFileEditor::TakeRecoveredText(const std::string& copy, const std::string& original) {
  FileName = original;
  RecoveredCopy = copy;
  Text.Modified = true;
  Text.ForgetSaved();
  // The identity kept is the copy's: an existing original differs from it.
  if (FileName.empty() || !sys::FileExists(FileName)) DiskIdentity = sys::TFileIdentity();
  if (Owner) Message(Owner, evBroadcast, cmTitleChanged, nullptr);
  RequestUpdate(upCursor);
}

void TTextFileEditor::RememberDiskFile() {
  // Only a plain file is compared at the next save; a device changes by itself.
  DiskIdentity = sys::IsRegularFile(FileName) ? sys::IdentityOf(FileName) : sys::TFileIdentity();
}

bool TTextFileEditor::SaveFile() {
  if (FileName.empty() || !Text.Allocated()) return false;
  sys::TSaveOptions options;
  // The backup lies beside the file a symbolic link leads to.
  if (EditorState.GlobalOptions & goBackupFiles)
    options.BackupName = sys::ReplaceExtension(sys::ResolveSymlinks(FileName), ".BAK");
  options.ConfirmReadOnly = [this] { return AskEditorPrompt(epReadOnly, &FileName) == cmYes; };
  options.ConfirmNoBackup = [this] { return AskEditorPrompt(epNoBackup, &FileName) == cmYes; };
  std::string encoded;
  std::array<sys::TByteSpan, 3> text;
  try {
    text = TextRuns(encoded);
  } catch (const std::bad_alloc&) {
    // No room for the text in its file's form: nothing is written, the text stays.
    AskEditorPrompt(epNoMemory, nullptr);
    return false;
  }
  const bool ours = DiskIdentity.Exists && !ChangedOnDisk();
  const sys::TFileResult written = sys::WriteFileSafely(FileName, text, options);
  if (!written) {
    // The attempt itself touches the file (a backup link changes its status time): a
    // file that was this text's stays so.
    if (ours) RememberDiskFile();
    if (written.Status == sys::TFileStatus::CreateError)
      AskEditorPrompt(epCreateError, &FileName);
    else if (written.Status != sys::TFileStatus::Refused)
      AskEditorPrompt(epWriteError, &FileName);
    return false;
  }
  RememberDiskFile();
  Text.MarkSaved();
  Text.Modified = false;
  if (!RecoveredCopy.empty()) {
    // The text is safe again: its copy has done its work.
    (void)sys::DeleteFile(RecoveredCopy);
    RecoveredCopy.clear();
    if (Owner) Message(Owner, evBroadcast, cmTitleChanged, nullptr);
  }
  RequestUpdate(upCursor);
  return true;
}
