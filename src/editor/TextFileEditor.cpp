// The file editor's buffer, loading, events and stored record; saving is in
// TextFileSave.cpp.
#include "editor/TextFileEditor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "editor/EditorCommands.h"
#include "editor/EditorPrompt.h"
#include "sys/FileAttributes.h"
#include "sys/InputFile.h"
#include "sys/Paths.h"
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
  ReplaceBaseBuffer();
  if (!fileName.empty()) {
    FileName = sys::FullPath(fileName);
    if (Usable) FileValid = LoadFile();
  }
}

TTextFileEditor::TTextFileEditor(TStream& s) : TTextEditor(s) {
  // The stored buffer size is of no use: the file decides.
  ReplaceBaseBuffer();
  FileName = s.ReadStr();
  FileValid = s.Ok() && Usable && LoadFile();
  int32_t start = s.ReadInt32();
  int32_t end = s.ReadInt32();
  int32_t cursor = s.ReadInt32();
  // A file that shrank since gets no selection.
  if (s.Ok() && FileValid && 0 <= start && start <= end && end <= TextLength) {
    SetBlock(start, end, cursor == start);
    KeepCursorVisible(true);
  }
}

TTextFileEditor::~TTextFileEditor() {
  // The base destructor would free with its own FreeBuffer.
  FreeBuffer();
  BufferSize = 0;
}

void TTextFileEditor::ReplaceBaseBuffer() {
  // The base constructor allocated with its own AllocBuffer (virtual calls
  // do not reach this class there); this buffer is a malloc block.
  TTextEditor::FreeBuffer();
  BufferSize = BufferUnit;
  AllocBuffer();
  if (Buffer) {
    Usable = true;
  } else {
    BufferSize = 0;
    Usable = false;
    AskEditorPrompt(epNoMemory, nullptr);
  }
  SetTextLength(0);
}

void TTextFileEditor::AllocBuffer() {
  Buffer = static_cast<char*>(std::malloc(static_cast<size_t>(std::max(BufferSize, 1))));
}

void TTextFileEditor::FreeBuffer() {
  std::free(Buffer);
  Buffer = nullptr;
}

int32_t TTextFileEditor::GrownSize(int32_t size, int32_t current) {
  int64_t slack = RoundToUnit(int64_t{current} + current / 2);
  return static_cast<int32_t>(
      std::max<int64_t>(RoundToUnit(size), std::min<int64_t>(slack, MaxBufferSize)));
}

bool TTextFileEditor::ShouldShrink(int32_t size, int32_t current) {
  return current > BufferUnit && int64_t{RoundToUnit(size)} * 4 <= current;
}

bool TTextFileEditor::ResizeBuffer(int32_t newSize) {
  if (newSize < 0 || newSize > MaxBufferSize) return false;
  if (RoundToUnit(newSize) > BufferSize) return SetBufferSize(GrownSize(newSize, BufferSize));
  // A failed shrink keeps the larger buffer, which still holds the text.
  if (ShouldShrink(newSize, BufferSize))
    SetBufferSize(std::min(BufferSize, GrownSize(newSize, RoundToUnit(newSize))));
  return true;
}

bool TTextFileEditor::SetBufferSize(int32_t size) {
  if (size == BufferSize) return true;
  if (!Buffer) return false;
  // What lies at the end of the buffer: the undo characters kept in the gap
  // and the text behind the gap.
  const size_t tail = static_cast<size_t>(TextLength - CursorOffset + UndoDeleted);
  if (static_cast<size_t>(size) < static_cast<size_t>(CursorOffset) + tail) return false;
  const size_t oldSize = static_cast<size_t>(BufferSize);
  const size_t newSize = static_cast<size_t>(size);
  if (newSize > oldSize) {
    char* grown = static_cast<char*>(std::realloc(Buffer, newSize));
    if (!grown) return false;
    Buffer = grown;
    std::memmove(Buffer + newSize - tail, Buffer + oldSize - tail, tail);
  } else {
    std::memmove(Buffer + newSize - tail, Buffer + oldSize - tail, tail);
    char* shrunk = static_cast<char*>(std::realloc(Buffer, newSize));
    if (!shrunk) {
      std::memmove(Buffer + oldSize - tail, Buffer + newSize - tail, tail);
      return false;
    }
    Buffer = shrunk;
  }
  BufferSize = size;
  GapLength = BufferSize - TextLength;
  return true;
}

bool TTextFileEditor::LoadFile() {
  if (FileName.empty()) return false;
  // The old text goes first, so that resizing has nothing to move.
  SetTextLength(0);
  sys::TInputFile file;
  // A file without write permission is refused even where it could be
  // opened for writing (root): it is marked read-only.
  if (!file.Open(FileName, true) || sys::IsReadOnly(FileName)) {
    AskEditorPrompt(epReadError, &FileName);
    return false;
  }
  const uint64_t size = file.Size();
  if (size > static_cast<uint64_t>(MaxBufferSize) || !SetBufferSize(RoundToUnit(int64_t(size)))) {
    AskEditorPrompt(epNoMemory, nullptr);
    return false;
  }
  size_t got = 0;
  const size_t n = static_cast<size_t>(size);
  if (!file.Read(Buffer + BufferSize - n, n, got) || got != n) {
    AskEditorPrompt(epReadError, &FileName);
    return false;
  }
  file.Close();
  SetTextLength(static_cast<int32_t>(n));
  return true;
}

void TTextFileEditor::HandleEvent(TEvent& event) {
  TTextEditor::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmSave:
      Save();
      break;
    case cmSaveAs:
      SaveAs();
      break;
    default:
      return;
  }
  ClearEvent(event);
}

bool TTextFileEditor::Valid(uint16_t command) {
  if (command == cmValid) return TTextEditor::Valid(command) && FileValid;
  if (!Modified) return true;
  uint16_t answer = FileName.empty() ? AskEditorPrompt(epSaveUntitled, nullptr)
                                     : AskEditorPrompt(epSaveModified, &FileName);
  if (answer == cmYes) return Save();
  if (answer == cmNo) {
    Modified = false;
    RequestUpdate(upCursor);
    return true;
  }
  return false;
}

void TTextFileEditor::UpdateCommandStates() {
  TTextEditor::UpdateCommandStates();
  for (uint16_t c : {cmSave, cmSaveAs, cmConvertFile}) SetCommandState(c, true);
}

void TTextFileEditor::Store(TStream& s) const {
  TTextEditor::Store(s);
  // A path too long for the record is stored as none: the window is then
  // dropped on restore, never reopened on a cut name.
  s.WriteStr(FileName.size() <= 255 ? FileName : std::string());
  s.WriteInt32(BlockStart);
  s.WriteInt32(BlockEnd);
  s.WriteInt32(CursorOffset);
}

void TTextFileEditor::SetConvertMap(const uint8_t* map) { std::memcpy(ConvertMap, map, 256); }

void TTextFileEditor::TranslateText() {
  if (TextLength == 0 || !Buffer) return;
  // With the whole text behind the gap the lines can be counted anew, which
  // the map may have changed (a CR mapped to another byte).
  SetBlock(0, 0, true);
  auto* text = reinterpret_cast<uint8_t*>(Buffer + GapLength);
  for (int32_t i = 0; i < TextLength; ++i) text[i] = ConvertMap[text[i]];
  bool modified = Modified;
  SetTextLength(TextLength);
  Modified = modified;
}
