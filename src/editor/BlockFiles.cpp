// Block files: a whole file inserted at the cursor, and the marked block
// written to a file, replacing it or appended to it.
//
// A file is replaced through a temporary file beside it and a rename, as
// saving does, so a failed write leaves the old file as it was; appending
// writes the old content and the block the same way.
#include <cerrno>
#include <string>
#include <vector>

#include "editor/EditorPrompt.h"
#include "editor/TextEditor.h"
#include "sys/AtomicFileWriter.h"
#include "sys/FileAttributes.h"
#include "sys/FileWriter.h"
#include "sys/ReadFile.h"
#include "tv/Program.h"
#include "tv/dialogs/FileDialog.h"

namespace {
// As large as an editor's buffer can become.
constexpr uint64_t MaxBlockFile = 512u * 1024 * 1024;
constexpr uint32_t hlBlockFiles = 100;

bool ChooseFile(const char* title, uint16_t actionButton, std::string& name) {
  if (!Application) return false;
  TFileNameRec rec("*.*");
  auto dialog = std::make_unique<TFileDialog>("*.*", title, "~N~ame", actionButton, hlBlockFiles);
  if (Application->ExecuteDialog(std::move(dialog), &rec) == cmCancel) return false;
  name = rec.Str();
  return !name.empty();
}

// Where the directory takes no new file but the file itself may be
// changed, it is written in place by `inPlace`.
template <class TInPlace>
sys::TFileResult WriteWhole(const std::string& name, std::span<const sys::TByteSpan> runs,
                            TInPlace inPlace) {
  sys::TFileResult r = sys::WriteFileAtomic(name, runs);
  if (r.Status == sys::TFileStatus::CreateError && (r.Errno == EACCES || r.Errno == EPERM) &&
      sys::CanOpenReadWrite(name))
    r = inPlace();
  return r;
}

void ReportWrite(const sys::TFileResult& r, std::string& name, int openRequest) {
  if (r.Ok()) return;
  AskEditorPrompt(r.Status == sys::TFileStatus::CreateError ? openRequest : epWriteError, &name);
}

void ReplaceFile(std::string& name, sys::TByteSpan block) {
  const sys::TByteSpan runs[] = {block};
  ReportWrite(WriteWhole(name, runs, [&] { return sys::WriteFileInPlace(name, runs); }), name,
              epCreateError);
}

void AppendToFile(std::string& name, sys::TByteSpan block) {
  std::string old;
  const sys::TFileResult read = sys::ReadWholeFile(name, old, MaxBlockFile);
  if (read.Status == sys::TFileStatus::NoMemory) {
    AskEditorPrompt(epNoMemory, nullptr);
    return;
  }
  const sys::TByteSpan tail[] = {block};
  auto inPlace = [&] { return sys::AppendToFile(name, tail); };
  if (read.Status == sys::TFileStatus::TooLarge) {
    ReportWrite(inPlace(), name, epReadError);
    return;
  }
  if (!read) {
    AskEditorPrompt(epReadError, &name);
    return;
  }
  const sys::TByteSpan runs[] = {sys::TByteSpan(old), block};
  ReportWrite(WriteWhole(name, runs, inPlace), name, epReadError);
}
}  // namespace

void TTextEditor::PasteFromFile() {
  std::string name;
  if (!ChooseFile("Paste from file... ", fdLoadButton, name)) return;
  std::vector<char> data;
  const sys::TFileResult read = sys::ReadWholeFile(name, data, MaxBlockFile);
  if (read.Status == sys::TFileStatus::NoMemory || read.Status == sys::TFileStatus::TooLarge) {
    AskEditorPrompt(epNoMemory, nullptr);
    return;
  }
  if (!read) {
    AskEditorPrompt(epReadError, &name);
    return;
  }
  LockUpdates();
  InsertChars(data.data(), static_cast<int32_t>(data.size()), true);
  KeepCursorVisible(false);
  UnlockUpdates();
}

void TTextEditor::CopyToFile() {
  if (!HasBlock() || IsClipboard()) return;
  std::string name;
  if (!ChooseFile("Copy to file... ", fdSaveButton, name)) return;
  const sys::TByteSpan block(TextBuffer.Span(BlockStart, BlockEnd),
                             static_cast<size_t>(BlockEnd - BlockStart));
  // A file that exists but may not be written is not replaced behind the
  // user's back (a read-only mark counts even where it could be overridden).
  if (sys::IsReadOnly(name) || sys::IsDirectory(name)) {
    AskEditorPrompt(epCreateError, &name);
    return;
  }
  if (sys::CanOpenReadWrite(name)) {
    switch (AskEditorPrompt(epFileExists, &name)) {
      case cmOK:
        ReplaceFile(name, block);
        break;
      case cmYes:
        AppendToFile(name, block);
        break;
      default:
        break;
    }
    return;
  }
  if (sys::FileExists(name)) {
    AskEditorPrompt(epCreateError, &name);
    return;
  }
  ReplaceFile(name, block);
}
