// The one change of the text, InsertBlock, and the undo data it keeps in
// the gap; deleting, line breaks and the trailing-blank rule build on it.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "editor/EditText.h"
#include "editor/EditorPrompt.h"

TTextChange TEditText::InsertBlock(const char* source, TOffset offset, TOffset count,
                                   bool allowUndo, bool selectNew) {
  int32_t length = count;
  BlockMarking = false;
  int32_t l = End - Start;
  if (l == 0 && length <= 0) return {};
  length = std::max(length, 0);
  const char* src = source ? source + offset : nullptr;

  // Characters of our own buffer (undo, auto indent) are taken before a
  // resize may move them.
  if (src && Buffer.Owns(src)) return InsertCopy(src, length, allowUndo, selectNew);
  // A run recorded with undo cannot continue without it: the counters would
  // no longer describe the buffer.
  if (!allowUndo) {
    if (UndoingRun)
      Buffer.EndUndoRun();
    else
      CloseRun();
  }

  const int32_t inserted = UndoInserted();
  int32_t d = 0;
  if (allowUndo) {
    if (Cursor == Start)
      d = l;
    else if (l > inserted)
      d = l - inserted;
  }
  const int32_t textLength = TextLength();
  int64_t need = int64_t{textLength} + UndoDeleted() - l + d + length;
  if (need > INT32_MAX ||
      (need > textLength + UndoDeleted() && !ResizeBuffer(static_cast<int32_t>(need), Cursor))) {
    AskEditorPrompt(epNoMemory, nullptr);
    // The block is dropped where the cursor stands, which keeps the cursor
    // at one end of it and the undo run intact.
    Start = End = Cursor;
    CheckInvariants();
    if (Client) Client->BlockMoved(true);
    return {false, 0, 0};
  }

  // The history hears of the change before it is made; a typed key that
  // goes on with the open run costs it nothing.
  const bool unrun = UndoEnabled && !allowUndo && !UndoingRun;
  if (unrun) {
    RecordUnrun(length);
  } else if (UndoEnabled && allowUndo && !RunOpen()) {
    Steps.Changing();
    if (!RunBeforeKept) RunBefore = BlockState();
  }
  RunBeforeKept = false;

  const int32_t sl = l == 0 ? 0 : int32_t{CountLineBreaksIn(Start, End)};
  // A change within the cursor's line keeps its start; the column is
  // counted over the new characters only (a long line costs nothing more).
  const int32_t lineStart = KnownLineOffset;
  const int32_t changeColumn = sl == 0 ? ColumnOfChange(src, length) : -1;
  // The change happens at the cursor: the gap goes there first, unless an
  // open undo run already keeps it there.
  Buffer.MoveGap(Cursor);
  if (Cursor == End) {
    Buffer.DeleteBefore(l, d, allowUndo);
    Cursor = Start;
    Point.Line -= sl;
  } else {
    // The block lies right behind the gap; widening the gap removes it and
    // keeps it for undo.
    Buffer.DeleteAfter(l, allowUndo);
  }

  int32_t nl = Buffer.Insert(src, length, allowUndo);
  Cursor += length;
  Point.Line += nl;
  KnownLine = Point.Line;
  if (changeColumn >= 0) {
    KnownLineOffset = lineStart;
    Point.Column = TGapBuffer::ColumnAfter(changeColumn, src, length);
  } else {
    KnownLineOffset = LineStartOf(Cursor);
    Point.Column = ColumnOf(KnownLineOffset, Cursor);
  }
  if (!selectNew) Start = Cursor;
  End = Cursor;
  if (!Modified && (!Client || !Client->KeepsUnmodified())) Modified = true;
  if (unrun) Steps.AmendAfter(BlockState());
  ResizeBuffer(TextLength() + UndoDeleted());
  CheckInvariants();
  const TTextChange change{true, sl, nl};
  if (Client) Client->TextChanged(change);
  return change;
}

TTextChange TEditText::InsertCopy(const char* source, TOffset length, bool allowUndo,
                                  bool selectNew) {
  std::vector<char> own;
  try {
    own.assign(source, source + length.Value);
  } catch (const std::bad_alloc&) {
    // A long undo run may not fit twice: nothing changes.
    AskEditorPrompt(epNoMemory, nullptr);
    return {false, 0, 0};
  }
  return InsertBlock(own.data(), 0, length, allowUndo, selectNew);
}

int32_t TEditText::ColumnOfChange(const char* text, int32_t length) const {
  if (KnownLine != Point.Line || KnownLineOffset > Start) return -1;
  auto lineBreak = [](char c) { return c == '\r' || c == '\n'; };
  if (text && std::any_of(text, text + length, lineBreak)) return -1;
  bool tab = false;
  for (int32_t p = Start; p < End; ++p) {
    const char c = static_cast<char>(CharAt(p));
    if (lineBreak(c)) return -1;
    tab = tab || c == '\t';
  }
  if (Cursor == Start) return Point.Column;
  // From the block's end back to its start: one column a character, unless a tab
  // lies between.
  return tab ? ColumnOf(KnownLineOffset, Start) : TColumn(Point.Column - (End - Start));
}

bool TEditText::InsertChars(const char* text, TOffset length, bool selectNew) {
  return InsertBlock(text, 0, length, UndoEnabled, selectNew).Done;
}

bool TEditText::InsertFrom(TEditText& source, bool selectNew) {
  if (!source.Allocated()) return false;
  const std::string_view block = source.BlockSpan();
  return InsertBlock(block.data(), 0, static_cast<int32_t>(block.size()), UndoEnabled, selectNew)
      .Done;
}

void TEditText::DeleteBlock() { InsertChars(nullptr, 0, false); }

void TEditText::DeleteSpan(TOffset from, TOffset to, bool blockFirst) {
  if (blockFirst && HasBlock()) {
    DeleteBlock();
    return;
  }
  // The spans are selected on the way; an undo goes back to the cursor.
  const TBlockState before = BlockState();
  const bool fresh = !RunOpen();
  // Nothing after the cursor (Backspace): the selection below tells the view.
  if (to != Cursor || HasBlock()) {
    SetBlock(Cursor, to, true);
    DeleteBlock();
  }
  SetBlock(from, Cursor, false);
  DeleteBlock();
  if (fresh) RunBefore = before;
}

void TEditText::TrimTrailingBlanks(uint8_t mode) {
  const TBlockState before = BlockState();
  int32_t c = Cursor;
  int32_t e = LineEndOf(c);
  int32_t s = CursorLineStart();
  int32_t q = e;
  while (q > s && CharAt(PrevCharOf(q)) == ' ') q = PrevCharOf(q);
  const bool trimmed = q < e;
  if (trimmed) {
    // A run open at the cursor is a step of its own, which the blanks join:
    // one undo brings back both.
    CloseRun();
    SetBlock(q, e, true);
    DeleteBlock();
    RunBefore = before;
    CloseRun(true);
  }
  MoveCursor(c < Cursor ? c : Cursor, mode);
  if (trimmed && UndoEnabled) Steps.AmendAfter(BlockState());
}

void TEditText::BreakLine(uint8_t mode, bool autoIndent) {
  const TEditStep step(*this);
  int32_t s = LineStartOf(Cursor);
  int32_t i = s;
  TrimTrailingBlanks(mode);
  while (i < Cursor && (CharAt(i) == ' ' || CharAt(i) == '\t')) ++i;
  static const char crlf[] = {'\r', '\n'};
  InsertChars(crlf, 2, false);
  if (autoIndent && i > s) {
    const std::string indent = String(s, i);
    InsertChars(indent.data(), i - s, false);
  }
  int32_t t = TextLength();
  int32_t c = Cursor;
  MoveCursor(MoveByLines(Cursor, -1), mode);
  TrimTrailingBlanks(mode);
  MoveCursor(c - (t - TextLength()), mode);
}

void TEditText::SelectCharAtCursor() {
  // The character is selected only on the way to its replacement.
  if (!RunOpen()) {
    RunBefore = BlockState();
    RunBeforeKept = true;
  }
  End = NextCharOf(Cursor);
}
