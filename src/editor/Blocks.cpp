// The block and the cursor: every movement goes through SetBlock, which
// also moves the gap; and the exchange of blocks with the clipboard.
#include <cstring>

#include "editor/EditorGlobals.h"
#include "editor/TextEditor.h"

void TTextEditor::SetBlock(int32_t newStart, int32_t newEnd, bool cursorAtStart) {
  newStart = std::clamp(newStart, 0, TextLength());
  newEnd = std::clamp(newEnd, newStart, TextLength());
  int32_t p = cursorAtStart ? newStart : newEnd;
  uint8_t flags = upCursor;
  if ((newStart != BlockStart || newEnd != BlockEnd) && (HasBlock() || newStart != newEnd))
    flags = upView;
  if (p != CursorOffset) {
    if (p > CursorOffset)
      CursorPoint.Y += CountLineBreaksIn(CursorOffset, p);
    else
      CursorPoint.Y -= CountLineBreaksIn(p, CursorOffset);
    TextBuffer.MoveGap(p);
    CursorOffset = p;
    CachedLine = CursorPoint.Y;
    CachedLineOffset = LineStartOf(p);
    CursorPoint.X = ColumnOf(CachedLineOffset, p);
    // The undo run ends with the movement.
    TextBuffer.EndUndoRun();
    ResizeBuffer(TextLength());
  }
  BlockStart = newStart;
  BlockEnd = newEnd;
  CheckInvariants();
  RequestUpdate(flags);
}

void TTextEditor::MoveCursor(int32_t p, uint8_t mode) {
  int32_t anchor = p;
  if (mode & selExtend) anchor = CursorOffset == BlockStart ? BlockEnd : BlockStart;
  if (p < anchor) {
    if (mode & selLines) {
      p = PrevLineOf(NextLineOf(p));
      anchor = NextLineOf(PrevLineOf(anchor));
    }
    SetBlock(p, anchor, true);
  } else {
    if (mode & selLines) {
      p = NextLineOf(p);
      anchor = PrevLineOf(NextLineOf(anchor));
    }
    SetBlock(anchor, p, false);
  }
}

void TTextEditor::BeginBlock() {
  HideBlock();
  BlockMarking = true;
}

void TTextEditor::HideBlock() {
  BlockMarking = false;
  SetBlock(CursorOffset, CursorOffset, false);
}

bool TTextEditor::CopyToClipboard() {
  bool result = false;
  if (Clipboard && Clipboard != this) {
    result = Clipboard->InsertFromEditor(this);
    BlockMarking = false;
    RequestUpdate(upCursor);
  }
  return result;
}

void TTextEditor::CutToClipboard() {
  if (CopyToClipboard()) DeleteBlock();
}

void TTextEditor::PasteFromClipboard() {
  if (Clipboard && Clipboard != this) InsertFromEditor(Clipboard);
}
