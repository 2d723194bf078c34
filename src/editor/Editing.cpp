// The one change of the text, InsertBlock, and the undo data it keeps in
// the gap; deleting, line breaks and the trailing-blank rule build on it.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "editor/EditorPrompt.h"
#include "editor/TextEditor.h"

bool TTextEditor::InsertBlock(const char* source, int32_t offset, int32_t length, bool allowUndo,
                              bool selectNew) {
  BlockMarking = false;
  int32_t l = BlockEnd - BlockStart;
  if (l == 0 && length <= 0) return true;
  length = std::max(length, 0);
  const char* src = source ? source + offset : nullptr;

  // Characters of our own buffer (undo, auto indent) are taken before a
  // resize may move them.
  std::vector<char> own;
  if (src && TextBuffer.Owns(src)) {
    try {
      own.assign(src, src + length);
    } catch (const std::bad_alloc&) {
      // A long undo run may not fit twice: nothing changes.
      AskEditorPrompt(epNoMemory, nullptr);
      return false;
    }
    src = own.data();
  }
  // A run recorded with undo cannot continue without it: the counters would
  // no longer describe the buffer.
  if (!allowUndo) TextBuffer.EndUndoRun();

  const int32_t inserted = UndoInserted();
  int32_t d = 0;
  if (allowUndo) {
    if (CursorOffset == BlockStart)
      d = l;
    else if (l > inserted)
      d = l - inserted;
  }
  const int32_t textLength = TextLength();
  int64_t need = int64_t{textLength} + UndoDeleted() - l + d + length;
  if (need > INT32_MAX ||
      (need > textLength + UndoDeleted() && !ResizeBuffer(static_cast<int32_t>(need)))) {
    AskEditorPrompt(epNoMemory, nullptr);
    // The block is dropped where the cursor stands, which keeps the cursor
    // at one end of it and the undo run intact.
    BlockStart = BlockEnd = CursorOffset;
    CheckInvariants();
    RequestUpdate(upView);
    return false;
  }

  int32_t sl = CountLineBreaksIn(BlockStart, BlockEnd);
  // A change within the cursor's line keeps its start; the column is
  // counted over the new characters only (a long line costs nothing more).
  const int32_t lineStart = CachedLineOffset;
  const int32_t changeColumn = sl == 0 ? ColumnOfChange(src, length) : -1;
  // The change happens at the cursor: the gap goes there first, unless an
  // open undo run already keeps it there.
  TextBuffer.MoveGap(CursorOffset);
  if (CursorOffset == BlockEnd) {
    TextBuffer.DeleteBefore(l, d, allowUndo);
    CursorOffset = BlockStart;
    CursorPoint.Y -= sl;
  } else {
    // The block lies right behind the gap; widening the gap removes it and
    // keeps it for undo.
    TextBuffer.DeleteAfter(l, allowUndo);
  }
  if (ScrollPoint.Y > CursorPoint.Y) ScrollPoint.Y = std::max(ScrollPoint.Y - sl, CursorPoint.Y);

  int32_t nl = TextBuffer.Insert(src, length, allowUndo);
  CursorOffset += length;
  CursorPoint.Y += nl;
  CachedLine = CursorPoint.Y;
  if (changeColumn >= 0) {
    CachedLineOffset = lineStart;
    CursorPoint.X = TGapBuffer::ColumnAfter(changeColumn, src, length);
  } else {
    CachedLineOffset = LineStartOf(CursorOffset);
    CursorPoint.X = ColumnOf(CachedLineOffset, CursorOffset);
  }
  if (!selectNew) BlockStart = CursorOffset;
  BlockEnd = CursorOffset;
  ScrollPoint.Y = std::max(0, std::min(ScrollPoint.Y, TextLimit().Y - std::max(Size.Y, 1)));
  if (!IsClipboard()) Modified = true;
  ResizeBuffer(TextLength() + UndoDeleted());
  CheckInvariants();
  RequestUpdate(sl == 0 && nl == 0 ? upLine : upView);
  return true;
}

int32_t TTextEditor::ColumnOfChange(const char* text, int32_t length) const {
  if (CachedLine != CursorPoint.Y || CachedLineOffset > BlockStart) return -1;
  auto lineBreak = [](char c) { return c == '\r' || c == '\n'; };
  if (text && std::any_of(text, text + length, lineBreak)) return -1;
  bool tab = false;
  for (int32_t p = BlockStart; p < BlockEnd; ++p) {
    const char c = static_cast<char>(CharAt(p));
    if (lineBreak(c)) return -1;
    tab = tab || c == '\t';
  }
  if (CursorOffset == BlockStart) return CursorPoint.X;
  // From the block's end back to its start: one column a character, unless a tab
  // lies between.
  return tab ? ColumnOf(CachedLineOffset, BlockStart) : CursorPoint.X - (BlockEnd - BlockStart);
}

bool TTextEditor::InsertChars(const char* text, int32_t length, bool selectNew) {
  return InsertBlock(text, 0, length, UndoEnabled, selectNew);
}

bool TTextEditor::InsertFromEditor(TTextEditor* editor) {
  if (!editor || !editor->TextBuffer.Allocated()) return false;
  const char* block = editor->TextBuffer.Span(editor->BlockStart, editor->BlockEnd);
  return InsertBlock(block, 0, editor->BlockEnd - editor->BlockStart, UndoEnabled, IsClipboard());
}

void TTextEditor::DeleteBlock() { InsertChars(nullptr, 0, false); }

void TTextEditor::DeleteSpan(int32_t from, int32_t to, bool blockFirst) {
  if (blockFirst && HasBlock()) {
    DeleteBlock();
    return;
  }
  SetBlock(CursorOffset, to, true);
  DeleteBlock();
  SetBlock(from, CursorOffset, false);
  DeleteBlock();
}

void TTextEditor::TrimTrailingBlanks(uint8_t mode) {
  int32_t c = CursorOffset;
  int32_t e = LineEndOf(c);
  int32_t s = CursorLineStart();
  int32_t q = e;
  while (q > s && CharAt(PrevCharOf(q)) == ' ') q = PrevCharOf(q);
  if (q < e) {
    SetBlock(q, e, true);
    DeleteBlock();
  }
  MoveCursor(c < CursorOffset ? c : CursorOffset, mode);
}

void TTextEditor::BreakLine(uint8_t mode) {
  int32_t s = LineStartOf(CursorOffset);
  int32_t i = s;
  TrimTrailingBlanks(mode);
  while (i < CursorOffset && (CharAt(i) == ' ' || CharAt(i) == '\t')) ++i;
  static const char crlf[] = {'\r', '\n'};
  InsertChars(crlf, 2, false);
  if (AutoIndent && i > s) {
    const std::string indent = TextBuffer.Text(s, i);
    InsertChars(indent.data(), i - s, false);
  }
  int32_t t = TextLength();
  int32_t c = CursorOffset;
  MoveCursor(MoveByLines(CursorOffset, -1), mode);
  TrimTrailingBlanks(mode);
  MoveCursor(c - (t - TextLength()), mode);
}

void TTextEditor::Undo() {
  if (UndoDeleted() == 0 && UndoInserted() == 0) return;
  // An open run lies at the gap, which lies at the cursor.
  BlockStart = CursorOffset - UndoInserted();
  BlockEnd = CursorOffset;
  const int32_t k = UndoDeleted();
  InsertBlock(TextBuffer.UndoBytes(), 0, k, false, true);
}

void TTextEditor::ToggleOverwrite() {
  OverwriteMode = !OverwriteMode;
  SetState(sfCursorIns, !GetState(sfCursorIns));
}
