// Auto wrap: a line that grows beyond the wrap margin while typing is broken
// before the word that crosses it. Every cursor movement here drops the
// block (an empty select mode).
#include <algorithm>
#include <cassert>

#include "editor/TextEditor.h"

// The wrap looks back from the cursor only as far as the margin's count
// reaches: what lies further back on a long line cannot be a break. Only a
// line with no word start within the margin is searched to the cursor, and
// then a block of characters at a time.
namespace {

constexpr auto NonWord = [](uint8_t c) { return !IsWordChar(c); };

// The last position in [from, to) whose character passes `test`, or -1.
template <class TTest>
int32_t LastWhere(const TGapBuffer& b, int32_t from, int32_t to, TTest test) {
  auto scan = [&test](const char* text, int32_t lo, int32_t hi, int32_t base) -> int32_t {
    constexpr int32_t Block = 4096;
    for (int32_t end = hi; end > lo;) {
      const int32_t start = std::max(lo, end - Block);
      // A loop without an early exit, which the compiler widens.
      const auto* block = reinterpret_cast<const uint8_t*>(text) + (start - base);
      const auto n = static_cast<size_t>(end - start);
      unsigned any = 0;
      for (size_t i = 0; i < n; ++i) any |= static_cast<unsigned>(test(block[i]));
      if (any)
        for (int32_t q = end; q-- > start;)
          if (test(static_cast<uint8_t>(text[q - base]))) return q;
      end = start;
    }
    return -1;
  };
  const int32_t gap = b.GapOffset();
  if (to > gap) {
    const int32_t r = scan(b.After().data(), std::max(from, gap), to, gap);
    if (r >= 0) return r;
  }
  return from < gap ? scan(b.Before().data(), from, std::min(to, gap), 0) : -1;
}

}  // namespace

int32_t TTextEditor::CursorLineStart() const {
  const int32_t s = CachedLine == CursorPoint.Y ? CachedLineOffset : LineStartOf(CursorOffset);
  assert(s == LineStartOf(CursorOffset));
  return s;
}

int32_t TTextEditor::NextWordWithin(int32_t p, int32_t limit) const {
  const int32_t end = std::min(limit, TextLength());
  while (p < end && IsWordChar(CharAt(p))) ++p;
  while (p < end && !IsWordChar(CharAt(p))) p = NextCharOf(p);
  return p;
}

int32_t TTextEditor::PrevWordWithin(int32_t p, int32_t lineStart) const {
  while (p > lineStart && !IsWordChar(CharAt(p - 1))) --p;
  while (p > lineStart && IsWordChar(CharAt(p - 1))) --p;
  return p;
}

bool TTextEditor::WordStartsIn(int32_t from, int32_t to) const {
  // A word starts at q when a non-word character stands before it.
  for (int32_t hi = to - 1;;) {
    const int32_t r = LastWhere(TextBuffer, from - 1, hi, NonWord);
    if (r < 0) return false;
    if (IsWordChar(CharAt(r + 1))) return true;
    hi = r;
  }
}

void TTextEditor::CheckWrap(bool center, uint8_t /*mode*/) {
  if (CursorPoint.X > WrapMargin) WrapLine(center);
}

bool TTextEditor::WordOnlyUpTo(int32_t s, int32_t c) {
  // What the wrap learnt of the line's first word holds up to the lowest
  // change since.
  const int32_t changed = TextBuffer.TakeLowestChange();
  if (WrapLineStart != s || changed < s || WrapWordTo <= s) {
    WrapLineStart = s;
    WrapWordTo = s;
  }
  WrapWordTo = std::min({WrapWordTo, changed, c});
  if (LastWhere(TextBuffer, WrapWordTo, c, NonWord) >= 0) return false;
  WrapWordTo = c;
  return true;
}

void TTextEditor::WrapLine(bool center) {
  if (BufferSize() - 1 <= TextLength()) return;
  const int32_t s = CursorLineStart();
  // Positions from here on are past the margin's count: never a break.
  const auto limit = static_cast<int32_t>(
      std::min<int64_t>(int64_t{s} + std::max(WrapMargin, 0) + 1, int64_t{TextLength()} + 1));
  // The one break position the wrap refuses: it would leave the line's
  // first word (after its indentation) alone on it. Beyond the limit its
  // exact place does not matter.
  int32_t w = NextWordWithin(s, limit);
  if (AutoIndent && s < TextLength() && CharAt(s) == ' ') w = std::min(w, CursorOffset);
  // Part of a word is being typed: the break never falls inside it.
  const bool inWord = CursorOffset > s && IsWordChar(CharAt(PrevCharOf(CursorOffset)));
  TrimTrailingBlanks(0);
  // The trim may remove blanks behind the cursor as well as the one just
  // typed; the cursor comes back to where the trim left it, shifted by what
  // the wrap then changes before it.
  const int32_t c0 = CursorOffset;
  const int32_t t0 = TextLength();
  if (CursorPoint.X == 0) {
    BreakLine(0);
    return;
  }
  const int32_t c = CursorOffset;
  // Far past the margin on a line of one word (a long line without blanks,
  // say), only what was typed since the last look is searched.
  if (c > limit && IsWordChar(CharAt(s)) && PrevWordWithin(limit, s) == s && WordOnlyUpTo(s, c)) {
    // A line of one word has nowhere to break: it grows unbroken.
    WrapWordTo = CursorOffset;
    return;
  }
  // Whether a word starts after the line's start (before the cursor), and
  // the break: going back word by word from the word being typed (or the
  // cursor) until within the margin's count, a tab counting as one.
  bool wordAfterStart;
  int32_t x;
  if (c <= limit) {
    const int32_t p = PrevWordWithin(c, s);
    wordAfterStart = p > s;
    x = inWord ? p : c;
    while (x - s > WrapMargin) x = PrevWordWithin(x, s);
  } else {
    // Far past the margin the way back ends at the last word start within
    // it, whichever word the cursor is in.
    x = PrevWordWithin(limit, s);
    wordAfterStart = x > s || WordStartsIn(limit, c);
  }
  if (wordAfterStart) {
    // At W, or at the line's start when its first word alone is too long,
    // the line is not broken and the cursor stays after the typed character.
    if (x > w) {
      MoveCursor(x, 0);
      BreakLine(0);
    }
  } else {
    const auto blank = [](uint8_t ch) { return ch == ' '; };
    const auto other = [](uint8_t ch) { return ch != ' '; };
    // A line of one word has nowhere to break: it grows unbroken.
    if (LastWhere(TextBuffer, s + 1, c, blank) < 0) return;
    if (LastWhere(TextBuffer, s + 1, c, other) < 0) {
      const bool indent = AutoIndent;
      AutoIndent = false;
      BreakLine(0);
      AutoIndent = indent;
    }
  }
  KeepCursorVisible(center);
  MoveCursor(c0 + (TextLength() - t0), 0);
}
