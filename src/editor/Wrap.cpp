// Auto wrap: a line that grows beyond the wrap margin while typing is broken
// before the word that crosses it.
#include "editor/TextEditor.h"

void TTextEditor::CheckWrap(bool center, uint8_t /*mode*/) {
  if (CursorPoint.X > WrapMargin) WrapLine(center);
}

void TTextEditor::WrapLine(bool center) {
  if (BufferSize - 1 <= TextLength) return;
  const int32_t c0 = CursorOffset;
  const int32_t t0 = TextLength;
  const int32_t s = LineStartOf(CursorOffset);
  // The one break position the wrap refuses: it would leave the line's
  // first word (after its indentation) alone on it.
  int32_t w = NextWordOf(s);
  if (AutoIndent && s < TextLength && CharAt(s) == ' ') w = std::min(w, CursorOffset);
  TrimTrailingBlanks(0);
  if (CursorPoint.X == 0) {
    BreakLine(0);
    return;
  }
  int32_t p = PrevWordOf(CursorOffset);
  if (p > s) {
    int32_t x = CursorOffset;
    while (x - s > WrapMargin) x = PrevWordOf(x);
    if (x == w) return;
    MoveCursor(x, 0);
    BreakLine(0);
  } else {
    int32_t q = CursorOffset - 1;
    while (q > s && CharAt(q) != ' ') --q;
    if (q == s) {
      DeleteSpan(PrevCharOf(CursorOffset), CursorOffset, true);
      return;
    }
    q = CursorOffset - 1;
    while (q > s && CharAt(q) == ' ') --q;
    if (q == s) {
      bool indent = AutoIndent;
      AutoIndent = false;
      BreakLine(0);
      AutoIndent = indent;
    }
  }
  KeepCursorVisible(center);
  MoveCursor(c0 + (TextLength - t0), 0);
}
