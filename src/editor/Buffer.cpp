// The gap buffer: construction, the text's state and the invariants.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "editor/EditorGlobals.h"
#include "editor/EditorPrompt.h"
#include "editor/TextEditor.h"
#include "tv/ScrollBar.h"

TTextEditor::TTextEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TEditorIndicator* indicator, int32_t bufferSize)
    : TView(bounds) {
  InitState();
  HorzScrollBar = hScrollBar;
  VertScrollBar = vScrollBar;
  Indicator = indicator;
  BufferSize = bufferSize > 0 ? bufferSize : 0;
  UndoEnabled = true;
  AllocBuffer();
  if (Buffer)
    Usable = true;
  else
    ReportNoBuffer();
  SetTextLength(0);
  TakeOptions();
}

TTextEditor::~TTextEditor() {
  if (Clipboard == this) Clipboard = nullptr;
  FreeBuffer();
}

void TTextEditor::InitState() {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evKeyDown | evCommand | evBroadcast | evMouseWheel;
  ShowCursor();
}

void TTextEditor::ReportNoBuffer() {
  AskEditorPrompt(epNoMemory, nullptr);
  BufferSize = 0;
  Usable = false;
}

bool TTextEditor::Valid(uint16_t) { return Usable; }

void TTextEditor::AllocBuffer() {
  // A shortage is reported by the caller, never by an exception.
  Buffer = new (std::nothrow) char[static_cast<size_t>(BufferSize)];
}

void TTextEditor::FreeBuffer() {
  delete[] Buffer;
  Buffer = nullptr;
}

bool TTextEditor::ResizeBuffer(int32_t newSize) { return newSize <= BufferSize; }

bool TTextEditor::IsClipboard() const { return Clipboard == this; }

void TTextEditor::SetTextLength(int32_t length) {
  length = std::clamp(length, 0, BufferSize);
  TextLength = length;
  GapLength = BufferSize - length;
  BlockStart = BlockEnd = CursorOffset = 0;
  CursorPoint = {0, 0};
  ScrollPoint = {0, 0};
  TextLimit = {MaxLineWidth, CountLineBreaks(Buffer + GapLength, length) + 1};
  CachedLine = CachedLineOffset = 0;
  UndoDeleted = UndoInserted = 0;
  Modified = false;
  CheckInvariants();
  RequestUpdate(upView);
}

std::string TTextEditor::Text() const {
  std::string s;
  if (!Buffer) return s;
  s.reserve(static_cast<size_t>(TextLength));
  s.append(Buffer, static_cast<size_t>(CursorOffset));
  s.append(Buffer + CursorOffset + GapLength, static_cast<size_t>(TextLength - CursorOffset));
  return s;
}

bool TTextEditor::InvariantsHold(std::string* why) const {
  auto fail = [why](const char* what) {
    if (why) *why = what;
    return false;
  };
  if (TextLength < 0 || GapLength < 0 || GapLength != BufferSize - TextLength)
    return fail("GapLength = BufferSize - TextLength");
  if (!(0 <= BlockStart && BlockStart <= BlockEnd && BlockEnd <= TextLength))
    return fail("0 <= BlockStart <= BlockEnd <= TextLength");
  if (CursorOffset != BlockStart && CursorOffset != BlockEnd)
    return fail("the cursor is at one end of the block");
  if (UndoDeleted < 0 || UndoDeleted > GapLength) return fail("0 <= UndoDeleted <= GapLength");
  if (UndoInserted < 0 || UndoInserted > CursorOffset)
    return fail("0 <= UndoInserted <= CursorOffset");
  // The counting checks cost the whole text; they run on small texts only,
  // so that a debug build stays usable on large files.
  if (TextLength <= (1 << 16)) {
    if (TextLimit.Y != CountLineBreaksIn(0, TextLength) + 1) return fail("lines = CR count + 1");
    if (CursorPoint.Y != CountLineBreaksIn(0, CursorOffset))
      return fail("cursor line = CR count before the cursor");
    int32_t start = LineStartOf(CursorOffset);
    if (CursorPoint.X != ColumnOf(start, CursorOffset)) return fail("cursor column");
    if (CachedLineOffset < 0 || CachedLineOffset > TextLength ||
        CachedLine != CountLineBreaksIn(0, CachedLineOffset))
      return fail("cached line");
  }
  return true;
}

void TTextEditor::CheckInvariants() const {
#ifndef NDEBUG
  std::string why;
  if (!InvariantsHold(&why)) {
    std::fprintf(stderr, "editor invariant broken: %s\n", why.c_str());
    std::abort();
  }
#endif
}
