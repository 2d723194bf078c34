// The block and the cursor: every movement goes through SetBlock, which
// leaves the gap where it is; and the exchange of blocks with the clipboard.
#include <cstdlib>
#include <cstring>

#include "editor/EditorState.h"
#include "editor/TextEditor.h"

int32_t TTextEditor::LineOf(int32_t p) const {
  // Counted from the nearest place whose line is known, so that a jump to
  // either end of a large text costs nothing and any other jump no more
  // than the text it crosses.
  struct TKnown {
    int32_t Offset, Line;
  };
  const TKnown known[] = {{0, 0},
                          {CursorOffset, CursorPoint.Y},
                          {CachedLineOffset, CachedLine},
                          {TextLength(), TextLimit().Y - 1}};
  const TKnown* nearest = &known[0];
  for (const TKnown& k : known)
    if (std::abs(k.Offset - p) < std::abs(nearest->Offset - p)) nearest = &k;
  return p >= nearest->Offset ? nearest->Line + CountLineBreaksIn(nearest->Offset, p)
                              : nearest->Line - CountLineBreaksIn(p, nearest->Offset);
}

void TTextEditor::SetBlock(int32_t newStart, int32_t newEnd, bool cursorAtStart) {
  newStart = std::clamp(newStart, 0, TextLength());
  newEnd = std::clamp(newEnd, newStart, TextLength());
  int32_t p = cursorAtStart ? newStart : newEnd;
  uint8_t flags = upCursor;
  if ((newStart != BlockStart || newEnd != BlockEnd) && (HasBlock() || newStart != newEnd))
    flags = upView;
  if (p != CursorOffset) {
    // The gap stays: the next change moves it to the cursor.
    CursorPoint.Y = LineOf(p);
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
  if (EditorState.Clipboard && EditorState.Clipboard != this) {
    result = EditorState.Clipboard->InsertFromEditor(this);
    BlockMarking = false;
    RequestUpdate(upCursor);
  }
  return result;
}

void TTextEditor::CutToClipboard() {
  if (CopyToClipboard()) DeleteBlock();
}

void TTextEditor::PasteFromClipboard() {
  if (EditorState.Clipboard && EditorState.Clipboard != this)
    InsertFromEditor(EditorState.Clipboard);
}
