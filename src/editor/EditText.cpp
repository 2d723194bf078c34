// The text's memory, its state and its invariants.
#include "editor/EditText.h"

#include <cstdio>
#include <cstdlib>

void TEditText::SetTextLength(TOffset length) {
  Buffer.SetTextLength(length);
  Steps.Clear();
  Start = End = Cursor = 0;
  Point = {};
  KnownLine = KnownLineOffset = 0;
  Modified = false;
  CheckInvariants();
  if (Client) Client->TextReplaced();
}

void TEditText::SetText(std::string_view text) {
  Buffer.SetText(text);
  SetTextLength(Buffer.TextLength());
}

void TEditText::MoveGap(TOffset p) {
  if (p != Buffer.GapOffset()) CloseRun();
  Buffer.MoveGap(p);
}

std::string_view TEditText::BlockSpan() {
  // A gap inside the block moves, which would end the run unrecorded.
  if (Start < Buffer.GapOffset() && Buffer.GapOffset() < End) CloseRun();
  return {Buffer.Span(Start, End), static_cast<size_t>(End - Start)};
}

TOffset TEditText::RememberLine(TLineCount line) {
  if (KnownLine != line) {
    KnownLineOffset = MoveByLines(KnownLineOffset, line - KnownLine);
    KnownLine = line;
  }
  return KnownLineOffset;
}

bool TEditText::InvariantsHold(std::string* why) const {
  auto fail = [why](const char* what) {
    if (why) *why = what;
    return false;
  };
  if (!Buffer.InvariantsHold(why)) return false;
  const int32_t length = TextLength();
  if (!(0 <= Start && Start <= End && End <= length))
    return fail("0 <= BlockStart <= BlockEnd <= TextLength");
  if (Cursor != Start && Cursor != End) return fail("the cursor is at one end of the block");
  if (RunOpen() && Buffer.GapOffset() != Cursor) return fail("an open undo run lies at the cursor");
  // The counting checks cost the whole text; they run on small texts only,
  // so that a debug build stays usable on large files.
  if (length <= (1 << 16)) {
    if (Point.Line != CountLineBreaksIn(0, Cursor))
      return fail("cursor line = CR count before the cursor");
    if (Point.Column != ColumnOf(LineStartOf(Cursor), Cursor)) return fail("cursor column");
    if (KnownLineOffset < 0 || KnownLineOffset > length ||
        KnownLine != CountLineBreaksIn(0, KnownLineOffset))
      return fail("cached line");
  }
  return true;
}

void TEditText::CheckInvariants() const {
#ifndef NDEBUG
  std::string why;
  if (!InvariantsHold(&why)) {
    std::fprintf(stderr, "editor invariant broken: %s\n", why.c_str());
    std::abort();
  }
#endif
}
