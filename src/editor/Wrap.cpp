// Auto wrap: a line that grows beyond the wrap margin while typing is broken
// before the word that crosses it. Every cursor movement here drops the
// block (an empty select mode).
#include <algorithm>

#include "editor/TextEditor.h"

void TTextEditor::CheckWrap(bool center, uint8_t /*mode*/) {
  if (Text.CursorPoint().Column > WrapMargin) WrapLine(center);
}

void TTextEditor::WrapLine(bool center) {
  if (Text.BufferSize() - 1 <= Text.TextLength()) return;
  const int32_t s = Text.CursorLineStart();
  // Positions from here on are past the margin's count: never a break.
  const auto limit = static_cast<int32_t>(
      std::min<int64_t>(int64_t{s} + std::max(WrapMargin, 0) + 1, int64_t{Text.TextLength()} + 1));
  // The one break position the wrap refuses: it would leave the line's
  // first word (after its indentation) alone on it. Beyond the limit its
  // exact place does not matter.
  int32_t w = Text.NextWordWithin(s, limit);
  if (AutoIndent && s < Text.TextLength() && Text.CharAt(s) == ' ')
    w = std::min<int32_t>(w, Text.CursorOffset());
  // Part of a word is being typed: the break never falls inside it.
  const bool inWord =
      Text.CursorOffset() > s && IsWordChar(Text.CharAt(Text.PrevCharOf(Text.CursorOffset())));
  // What the trim below would leave: the line up to its last non-blank.
  // The break is chosen on that, before anything changes.
  const int32_t cursor = Text.CursorOffset();
  int32_t q = Text.LineEndOf(cursor);
  while (q > s && Text.CharAt(Text.PrevCharOf(q)) == ' ') q = Text.PrevCharOf(q);
  const int32_t c = std::min(cursor, q);
  if (c == s) {
    // The line consisted of blanks.
    Text.TrimTrailingBlanks(0);
    Text.BreakLine(0, AutoIndent);
    return;
  }
  bool breakAtX = false;
  bool breakAtCursor = false;
  int32_t x = c;
  // Far past the margin on a line of one word (a long line without blanks,
  // say), only what was typed since the last look is searched.
  const bool oneLongWord = c > limit && IsWordChar(Text.CharAt(s)) &&
                           Text.PrevWordWithin(limit, s) == s && Text.WordOnlyUpTo(s, c);
  if (!oneLongWord) {
    // Whether a word starts after the line's start (before the cursor), and
    // the break: going back word by word from the word being typed (or the
    // cursor) until within the margin's count, a tab counting as one.
    bool wordAfterStart;
    if (c <= limit) {
      const int32_t p = Text.PrevWordWithin(c, s);
      wordAfterStart = p > s;
      x = inWord ? p : c;
      while (x - s > WrapMargin) x = Text.PrevWordWithin(x, s);
    } else {
      // Far past the margin the way back ends at the last word start within
      // it, whichever word the cursor is in.
      x = Text.PrevWordWithin(limit, s);
      wordAfterStart = x > s || Text.WordStartsIn(limit, c);
    }
    // At W, or at the line's start when its first word alone is too long,
    // the line is not broken.
    breakAtX = wordAfterStart && x > w;
    // Only blanks between the line's first character and the cursor.
    breakAtCursor =
        !wordAfterStart && Text.LastBlankIn(s + 1, c) >= 0 && Text.LastNonBlankIn(s + 1, c) < 0;
  }
  if (!breakAtX && !breakAtCursor) {
    // The line grows unbroken, and the cursor stays after the typed
    // character. Blanks typed just before the cursor stay too: trimming them
    // would glue the next word to this one.
    if (oneLongWord) Text.WordOnlyTo(cursor);
    if (cursor <= q) Text.TrimTrailingBlanks(0);
    return;
  }
  Text.TrimTrailingBlanks(0);
  // The trim may remove blanks behind the cursor as well as the one just
  // typed; the cursor comes back to where the trim left it, shifted by what
  // the wrap then changes before it.
  const int32_t c0 = Text.CursorOffset();
  const int32_t t0 = Text.TextLength();
  if (breakAtX) {
    Text.MoveCursor(x, 0);
    Text.BreakLine(0, AutoIndent);
  } else {
    Text.BreakLine(0, false);
  }
  KeepCursorVisible(center);
  Text.MoveCursor(c0 + (Text.TextLength() - t0), 0);
}
