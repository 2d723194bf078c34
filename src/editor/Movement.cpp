// The cursor and the block: every movement goes through SetBlock, which
// leaves the gap where it is.
#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "editor/EditText.h"

TLineCount TEditText::LineOf(TOffset p) const {
  // Counted from the nearest place whose line is known, so that a jump to
  // either end of a large text costs nothing and any other jump no more
  // than the text it crosses.
  struct TKnown {
    int32_t Offset, Line;
  };
  const TKnown known[] = {
      {0, 0}, {Cursor, Point.Line}, {KnownLineOffset, KnownLine}, {TextLength(), LineCount() - 1}};
  const TKnown* nearest = &known[0];
  for (const TKnown& k : known)
    if (std::abs(k.Offset - p) < std::abs(nearest->Offset - p)) nearest = &k;
  return p >= nearest->Offset ? nearest->Line + CountLineBreaksIn(nearest->Offset, p)
                              : nearest->Line - CountLineBreaksIn(p, nearest->Offset);
}

TOffset TEditText::CursorLineStart() const {
  // A line start that drawing walked to lies behind a LF whose CR the
  // cursor splits from it; that line starts at the cursor.
  const int32_t s = KnownLine == Point.Line && KnownLineOffset <= Cursor ? TOffset(KnownLineOffset)
                                                                         : LineStartOf(Cursor);
  assert(s == LineStartOf(Cursor));
  return s;
}

void TEditText::SetBlock(TOffset start, TOffset end, bool cursorAtStart) {
  const int32_t newStart = std::clamp<int32_t>(start, 0, TextLength());
  const int32_t newEnd = std::clamp<int32_t>(end, newStart, TextLength());
  int32_t p = cursorAtStart ? newStart : newEnd;
  const bool blockChanged =
      (newStart != Start || newEnd != End) && (HasBlock() || newStart != newEnd);
  if (p != Cursor) {
    // The undo run ends with the movement.
    CloseRun();
    // The gap stays: the next change moves it to the cursor.
    Point.Line = LineOf(p);
    Cursor = p;
    KnownLine = Point.Line;
    KnownLineOffset = LineStartOf(p);
    Point.Column = ColumnOf(KnownLineOffset, p);
    ResizeBuffer(TextLength());
  }
  Start = newStart;
  End = newEnd;
  CheckInvariants();
  if (Client) Client->BlockMoved(blockChanged);
}

void TEditText::MoveCursor(TOffset to, uint8_t mode) {
  int32_t p = to;
  int32_t anchor = p;
  if (mode & selExtend) anchor = Cursor == Start ? End : Start;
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

void TEditText::BeginBlock() {
  HideBlock();
  BlockMarking = true;
}

void TEditText::HideBlock() {
  BlockMarking = false;
  SetBlock(Cursor, Cursor, false);
}
