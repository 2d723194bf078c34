// Block files: a whole file inserted at the cursor, and the marked block
// written to a file, replacing it or appended to it.
//
// A file is replaced through the safe writer, as saving does, so a failed
// write leaves the old file as it was; appending writes the old content and
// the block the same way.
#include <cerrno>
#include <string>
#include <vector>

#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/TextEditor.h"
#include "sys/FileAttributes.h"
#include "sys/FileWriter.h"
#include "sys/ReadFile.h"
#include "sys/SafeWriter.h"
#include "tv/Program.h"
#include "tv/dialogs/FileDialog.h"

namespace {
// As large as an editor's buffer can become.
constexpr uint64_t MaxBlockFile = MaxEditorBuffer;
constexpr uint32_t hlBlockFiles = 100;

bool ChooseFile(const char* title, uint16_t actionButton, std::string& name) {
  if (!Application) return false;
  TFileNameRec rec("*.*");
  auto dialog = std::make_unique<TFileDialog>("*.*", title, "~N~ame", actionButton, hlBlockFiles);
  if (Application->ExecuteDialog(std::move(dialog), rec) == cmCancel) return false;
  name = rec.Str();
  return !name.empty();
}

void ReportWrite(const sys::TFileResult& r, std::string& name, int openRequest) {
  if (r.Ok() || r.Status == sys::TFileStatus::Refused) return;
  AskEditorPrompt(r.Status == sys::TFileStatus::CreateError ? openRequest : epWriteError, &name);
}

void ReplaceFile(std::string& name, sys::TByteSpan block) {
  const sys::TByteSpan runs[] = {block};
  ReportWrite(sys::WriteFileSafely(name, runs), name, epCreateError);
}

void AppendToFile(std::string& name, sys::TByteSpan block) {
  std::string old;
  const sys::TFileResult read = sys::ReadWholeFile(name, old, MaxBlockFile);
  if (read.Status == sys::TFileStatus::NoMemory) {
    AskEditorPrompt(epNoMemory, nullptr);
    return;
  }
  if (read.Status == sys::TFileStatus::TooLarge) {
    // Too large to be written whole again: the block goes after its end.
    const sys::TByteSpan tail[] = {block};
    ReportWrite(sys::AppendToFile(name, tail), name, epReadError);
    return;
  }
  if (!read) {
    AskEditorPrompt(epReadError, &name);
    return;
  }
  // A pipe or a device takes only the block; a file is written whole again.
  const std::string_view before = sys::IsRegularFile(name) ? std::string_view(old) : "";
  const sys::TByteSpan runs[] = {sys::TByteSpan(before), block};
  ReportWrite(sys::WriteFileSafely(name, runs), name, epReadError);
}
}  // namespace

void TTextEditor::PasteFromFile() {
  std::string name;
  if (!ChooseFile("Paste from file... ", fdLoadButton, name)) return;
  std::vector<char> data;
  const sys::TFileResult read = sys::ReadWholeFile(name, data, MaxBlockFile);
  if (read.Status == sys::TFileStatus::TooLarge) {
    AskEditorPrompt(epTooLarge, &name);
    return;
  }
  if (read.Status == sys::TFileStatus::NoMemory) {
    AskEditorPrompt(epNoMemory, nullptr);
    return;
  }
  if (!read) {
    AskEditorPrompt(epReadError, &name);
    return;
  }
  // The file is taken in its own form, whatever the window's.
  if (EditorState.DetectTextForms || TextForm() != tfAsIs) {
    const std::string_view file(data.data(), data.size());
    if (uint8_t form = DetectTextForm(file); form != tfAsIs) {
      std::string text;
      DecodeTextForm(file, form, text);
      data.assign(text.begin(), text.end());
    }
  }
  LockUpdates();
  Text.BeginStep();
  Text.InsertChars(data.data(), static_cast<int32_t>(data.size()), true);
  Text.EndStep();
  KeepCursorVisible(false);
  UnlockUpdates();
}

void TTextEditor::CopyToFile() {
  if (!Text.HasBlock() || IsClipboard()) return;
  std::string name;
  if (!ChooseFile("Copy to file... ", fdSaveButton, name)) return;
  const std::string_view text = Text.BlockSpan();
  // Written in the window's form, as a save would write it.
  std::string encoded;
  if (TextForm() != tfAsIs) EncodeTextForm({text}, TextForm(), encoded);
  const sys::TByteSpan block(TextForm() != tfAsIs ? std::string_view(encoded) : text);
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
