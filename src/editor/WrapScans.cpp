// The auto wrap's scans. The wrap looks back from the cursor only as far as
// the margin's count reaches: what lies further back on a long line cannot
// be a break. Only a line with no word start within the margin is searched
// to the cursor, and then a block of characters at a time.
#include <algorithm>

#include "editor/EditText.h"

namespace {

constexpr auto NonWord = [](uint8_t c) { return !IsWordChar(c); };

// The last position in [from, to) whose character passes `test`, or -1.
template <class TTest>
int32_t LastWhere(const TGapBuffer& b, int32_t from, int32_t to, TTest test) {
  // Over one run: text holds its position `base`.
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
  int32_t found = -1;
  b.ForEachRunBack(std::max(from, 0), to, [&](const char* run, int32_t lo, int32_t hi) {
    found = scan(run, lo, hi, lo);
    return found >= 0;
  });
  return found;
}

}  // namespace

TOffset TEditText::NextWordWithin(TOffset from, TOffset limit) const {
  int32_t p = from;
  const int32_t end = std::min(limit, TextLength());
  while (p < end && IsWordChar(CharAt(p))) ++p;
  while (p < end && !IsWordChar(CharAt(p))) p = NextCharOf(p);
  return p;
}

TOffset TEditText::PrevWordWithin(TOffset from, TOffset lineStart) const {
  int32_t p = from;
  while (p > lineStart && !IsWordChar(CharAt(p - 1))) --p;
  while (p > lineStart && IsWordChar(CharAt(p - 1))) --p;
  return p;
}

bool TEditText::WordStartsIn(TOffset from, TOffset to) const {
  // A word starts at q when a non-word character stands before it.
  for (int32_t hi = to - 1;;) {
    const int32_t r = LastWhere(Buffer, from - 1, hi, NonWord);
    if (r < 0) return false;
    if (IsWordChar(CharAt(r + 1))) return true;
    hi = r;
  }
}

TOffset TEditText::LastBlankIn(TOffset from, TOffset to) const {
  return LastWhere(Buffer, from, to, [](uint8_t ch) { return ch == ' '; });
}

TOffset TEditText::LastNonBlankIn(TOffset from, TOffset to) const {
  return LastWhere(Buffer, from, to, [](uint8_t ch) { return ch != ' '; });
}

bool TEditText::WordOnlyUpTo(TOffset s, TOffset c) {
  // What the wrap learnt of the line's first word holds up to the lowest
  // change since.
  const int32_t changed = Buffer.TakeLowestChange();
  if (WrapLineStart != s || changed < s || WrapWordTo <= s) {
    WrapLineStart = s;
    WrapWordTo = s;
  }
  WrapWordTo = std::min<int32_t>({WrapWordTo, changed, c});
  if (LastWhere(Buffer, WrapWordTo, c, NonWord) >= 0) return false;
  WrapWordTo = c;
  return true;
}
