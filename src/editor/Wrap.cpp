// Auto wrap: a line that grows beyond the wrap margin while typing is broken
// before the word that crosses it. Every cursor movement here drops the
// block (an empty select mode).
#include "editor/TextEditor.h"

void TTextEditor::CheckWrap(bool center, uint8_t /*mode*/) {
  if (CursorPoint.X > WrapMargin) WrapLine(center);
}

void TTextEditor::WrapLine(bool center) {
  if (BufferSize() - 1 <= TextLength()) return;
  const int32_t s = LineStartOf(CursorOffset);
  // The one break position the wrap refuses: it would leave the line's
  // first word (after its indentation) alone on it.
  int32_t w = NextWordOf(s);
  if (AutoIndent && s < TextLength() && CharAt(s) == ' ') w = std::min(w, CursorOffset);
  // Part of a word is being typed: the break never falls inside it.
  const bool inWord = CursorOffset > s && IsWordChar(CharAt(PrevCharOf(CursorOffset)));
  const int32_t before = TextLength();
  TrimTrailingBlanks(0);
  // The trim may remove blanks behind the cursor as well as the one just
  // typed; the cursor comes back to where the trim left it, shifted by what
  // the wrap then changes before it.
  const bool trimmed = TextLength() != before;
  const int32_t c0 = CursorOffset;
  const int32_t t0 = TextLength();
  if (CursorPoint.X == 0) {
    BreakLine(0);
    return;
  }
  const int32_t p = PrevWordOf(CursorOffset);
  if (p > s) {
    int32_t x = inWord ? p : CursorOffset;
    while (x - s > WrapMargin) x = PrevWordOf(x);  // a tab counts as one
    // At W, or at the line's start when its first word alone is too long,
    // the line is not broken and the cursor stays after the typed character.
    if (x > w) {
      MoveCursor(x, 0);
      BreakLine(0);
    }
  } else {
    int32_t q = CursorOffset - 1;
    while (q > s && CharAt(q) != ' ') --q;
    if (q == s) {
      // A line of one word cannot grow beyond the margin: the typed
      // character goes again, unless the trim already took it.
      if (!trimmed) DeleteSpan(PrevCharOf(CursorOffset), CursorOffset, true);
      return;
    }
    q = CursorOffset - 1;
    while (q > s && CharAt(q) == ' ') --q;
    if (q == s) {
      const bool indent = AutoIndent;
      AutoIndent = false;
      BreakLine(0);
      AutoIndent = indent;
    }
  }
  KeepCursorVisible(center);
  MoveCursor(c0 + (TextLength() - t0), 0);
}
