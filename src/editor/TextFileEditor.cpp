// The file editor's buffer, loading, events and stored record; saving is in
// TextFileSave.cpp.
#include "editor/TextFileEditor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "editor/EditorCommandTable.h"
#include "editor/EditorCommands.h"
#include "editor/EditorPrompt.h"
#include "editor/EditorState.h"
#include "editor/TextFormDialog.h"
#include "sys/FileAttributes.h"
#include "sys/InputFile.h"
#include "sys/PageMemory.h"
#include "sys/Paths.h"
#include "sys/ReadFile.h"
#include "sys/SystemNames.h"
#include "tv/Group.h"
#include "tv/objects/Stream.h"

namespace {
int32_t RoundToUnit(int64_t size) {
  constexpr int64_t unit = TTextFileEditor::BufferUnit;
  if (size <= 0) return static_cast<int32_t>(unit);
  return static_cast<int32_t>((size + unit - 1) / unit * unit);
}
}  // namespace

TTextFileEditor::TTextFileEditor(const TRect& bounds, TScrollBar* hScrollBar,
                                 TScrollBar* vScrollBar, TEditorIndicator* indicator,
                                 const std::string& fileName)
    : TTextEditor(bounds, hScrollBar, vScrollBar, indicator, 0) {
  TakeFileBuffer();
  if (!fileName.empty()) {
    FileName = sys::FullPath(fileName);
    FormOnLoad = EditorState.DetectTextForms ? DetectForm : tfAsIs;
    if (Usable) FileValid = LoadFile();
  } else {
    SetTextForm(EditorState.NewTextForm);
  }
}

TTextFileEditor::TTextFileEditor(TStream& s) : TTextEditor(s) {
  // The stored buffer size is of no use: the file decides.
  TakeFileBuffer();
  FileName = sys::StoredName(s.ReadStr());
  // The stored form, when the file still has it.
  FormOnLoad = KnownForm(TextForm());
  FileValid = s.Ok() && Usable && LoadFile();
  int32_t start = s.ReadInt32();
  int32_t end = s.ReadInt32();
  int32_t cursor = s.ReadInt32();
  // A file that shrank since gets no selection.
  if (s.Ok() && FileValid && 0 <= start && start <= end && end <= Text.TextLength()) {
    Text.SetBlock(start, end, cursor == start);
    KeepCursorVisible(true);
  }
}

void TTextFileEditor::TakeFileBuffer() {
  Text.SetGrowthRule(&FileBufferSize);
  AllocBuffer(BufferUnit);
  Text.SetTextLength(0);
}

int32_t TTextFileEditor::GrownSize(int32_t size, int32_t current) {
  // A large buffer grows by whole huge pages, which then move as they are.
  constexpr auto huge = static_cast<int64_t>(sys::HugePageSize);
  const int64_t step = current >= huge ? huge : BufferUnit;
  const int64_t more = std::max<int64_t>(int64_t{size} - current, current / 2);
  const int64_t grown = RoundToUnit(current + (more + step - 1) / step * step);
  return static_cast<int32_t>(
      std::max<int64_t>(RoundToUnit(size), std::min<int64_t>(grown, MaxBufferSize)));
}

bool TTextFileEditor::ShouldShrink(int32_t size, int32_t current) {
  return current > BufferUnit && int64_t{RoundToUnit(size)} * 4 <= current;
}

int32_t TTextFileEditor::FileBufferSize(int32_t need, int32_t current) {
  if (need < 0 || need > MaxBufferSize) return -1;
  if (RoundToUnit(need) > current) return GrownSize(need, current);
  if (ShouldShrink(need, current)) return std::min(current, GrownSize(need, RoundToUnit(need)));
  return current;
}

bool TTextFileEditor::LoadFile() {
  if (FileName.empty()) return false;
  // The old text goes first, so that resizing has nothing to move.
  Text.SetTextLength(0);
  sys::TInputFile file;
  // A file without write permission is refused even where it could be
  // opened for writing (root): it is marked read-only.
  if (!file.Open(FileName, true) || file.IsReadOnly()) {
    AskEditorPrompt(epReadError, &FileName);
    return false;
  }
  const uint64_t size = file.Size();
  if (size > static_cast<uint64_t>(MaxBufferSize)) {
    AskEditorPrompt(epTooLarge, &FileName);
    return false;
  }
  if (!Text.SetSize(RoundToUnit(int64_t(size)))) {
    AskEditorPrompt(epNoMemory, nullptr);
    return false;
  }
  size_t got = 0;
  const size_t n = static_cast<size_t>(size);
  if (!file.Read(Text.Tail(static_cast<int32_t>(n)), n, got) || got != n) {
    AskEditorPrompt(epReadError, &FileName);
    return false;
  }
  // Only a plain file is compared at the next save; a device changes by itself.
  // The file as it was opened: a change while it was read shows then.
  const sys::TFileIdentity identity = file.IsRegular() ? file.Identity() : sys::TFileIdentity();
  file.Close();
  size_t length = n;
  if (!TakeLoadForm(length)) {
    AskEditorPrompt(epNoMemory, nullptr);
    return false;
  }
  Text.SetTextLength(static_cast<int32_t>(length));
  // A text with characters replaced is not the file's any more.
  if (ReplacedChars > 0) {
    Text.Modified = true;
    Text.ForgetSaved();
  }
  DiskIdentity = identity;
  return true;
}

bool TTextFileEditor::LoadFileInForm(uint8_t form) {
  FormOnLoad = KnownForm(form);
  return LoadFile();
}

void TTextFileEditor::ChooseTextForm() {
  if (FileName.empty() || IsClipboard()) return;
  std::string file;
  if (!sys::ReadWholeFile(FileName, file, static_cast<uint64_t>(MaxBufferSize))) {
    AskEditorPrompt(epReadError, &FileName);
    return;
  }
  const std::vector<TFormChoice> choices = FormChoices(file);
  int current = 0;
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].Form == TextForm()) current = static_cast<int>(i);
  const int chosen = TextFormDialog(choices, current);
  if (chosen < 0 || !Valid(cmClose)) return;
  LoadFileInForm(choices[static_cast<size_t>(chosen)].Form);
  if (Owner) Message(Owner, evBroadcast, cmTitleChanged, nullptr);
}

bool TTextFileEditor::TakeLoadForm(size_t& length) {
  std::string_view file(Text.Tail(static_cast<int32_t>(length)), length);
  MixedLineEnds = false;
  ReplacedChars = 0;
  uint8_t form = FormOnLoad;
  std::string replaced;
  if (FormOnLoad == DetectForm) {
    const TFormGuess guess = GuessTextForm(file);
    MixedLineEnds = guess.MixedLineEnds;
    form = guess.Form;
    if (guess.Unheld > 0) {
      TUnheldInfo info{FileName, guess.Unheld};
      if (AskEditorPrompt(epReplaceUnheld, &info) == cmYes) {
        replaced = ReplaceUnheldUtf8(file, ReplacedChars);
        file = replaced;
        form = GuessTextForm(file).Form;
      }
    }
  }
  if (form != tfAsIs && !FormRoundTrips(file, form)) form = tfAsIs;
  // A reload keeps the form the file got now.
  FormOnLoad = form;
  SetTextForm(form);
  if (form == tfAsIs) {
    ReplacedChars = 0;
    return true;
  }
  if (!IsUtf8Form(form)) {
    // Built in the buffer itself: a large LF file needs no second copy.
    const size_t textLength = EightBitTextLength(file, form);
    if (textLength > static_cast<size_t>(MaxBufferSize)) return false;
    Text.SetTextLength(static_cast<int32_t>(length));
    if (!Text.SetSize(RoundToUnit(static_cast<int64_t>(textLength)))) return false;
    DecodeEightBitInPlace(Text.Tail(0), length, textLength, form);
    length = textLength;
    return true;
  }
  std::string text;
  DecodeTextForm(file, form, text);
  if (text.size() > static_cast<size_t>(MaxBufferSize) ||
      !Text.SetSize(RoundToUnit(static_cast<int64_t>(text.size()))))
    return false;
  std::memcpy(Text.Tail(static_cast<int32_t>(text.size())), text.data(), text.size());
  length = text.size();
  return true;
}

std::string TTextFileEditor::FormSuffix() const {
  std::string suffix = TextFormSuffix(TextForm(), ReplacedChars);
  if (MixedLineEnds) suffix += " (mixed line ends)";
  return suffix;
}

bool TTextFileEditor::Valid(uint16_t command) {
  if (command == cmValid) return TTextEditor::Valid(command) && FileValid;
  if (!Text.Modified) return true;
  uint16_t answer = FileName.empty() ? AskEditorPrompt(epSaveUntitled, nullptr)
                                     : AskEditorPrompt(epSaveModified, &FileName);
  if (answer == cmYes) return Save();
  if (answer == cmNo) {
    Text.Modified = false;
    RequestUpdate(upCursor);
    return true;
  }
  return false;
}

const TEditorCommandTable& TTextFileEditor::CommandTable() const { return FileEditorCommandTable; }

void TTextFileEditor::Store(TStream& s) const {
  TTextEditor::Store(s);
  // A path too long for the record is stored as none: the window is then
  // dropped on restore, never reopened on a cut name.
  s.WriteStr(FileName.size() <= 255 ? FileName : std::string());
  s.WriteInt32(Text.BlockStart());
  s.WriteInt32(Text.BlockEnd());
  s.WriteInt32(Text.CursorOffset());
}

void TTextFileEditor::SetConvertMap(const uint8_t* map) { std::memcpy(ConvertMap, map, 256); }

void TTextFileEditor::TranslateText() { Text.Translate(ConvertMap); }
